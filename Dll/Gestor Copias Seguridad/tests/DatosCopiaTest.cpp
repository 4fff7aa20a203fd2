#include "daoEngine.h"

#include <gtest/gtest.h>

namespace {

// The report's column rows of the built program database against the summary query of
// the built user database: one row per field, in the field order, titled in both
// languages, and within the width of the report's list.
TEST(COPIASEGURIDAD_CAMPOS, OneRowPerFieldOfTheSummaryInItsOrder)
{
    auto programa = dao::Engine::instance().openIsolated(QStringLiteral(KQ_RALVOR07), true);
    auto usuario = dao::Engine::instance().openIsolated(QStringLiteral(KQ_RALVOW07), true);
    auto rst = programa->openRecordset(QStringLiteral(
        "SELECT CAMPO, TIPO, LONGITUD, ALINEACION, TIT_CAS, TIT_EUS, DES_CAS, DES_EUS FROM COPIASEGURIDAD_CAMPOS "
        "ORDER BY ORDEN"));
    QStringList campos;
    int ancho = 0;
    int importes = 0;
    for (; !rst->eof(); rst->moveNext()) {
        campos << rst->field(0).text();
        ancho += rst->field(2).value().toLong();
        importes += rst->field(1).text().startsWith("IM") ? 1 : 0;
        for (int i = 4; i < 8; ++i)
            EXPECT_FALSE(rst->field(i).text().trimmed().isEmpty()) << campos.last().toStdString() << " " << i;
        EXPECT_NE(rst->field(6).text(), rst->field(7).text()) << campos.last().toStdString();
    }
    EXPECT_EQ(campos, usuario->fieldNames(QStringLiteral("RESUMEN_DECLARANTES")));
    EXPECT_EQ(importes, 1);
    EXPECT_LE(ancho, 7020 - 120);
}

}  // namespace
