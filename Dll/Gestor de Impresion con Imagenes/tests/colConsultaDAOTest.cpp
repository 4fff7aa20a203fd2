#include "colConsultaDAO.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class colConsultaDAOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString file = dir.filePath("DA07.MDB");
        dao::Engine::instance().createDatabase(file, R"(
            CREATE TABLE QT_MENSAJES (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, DES_CAS TEXT, DES_EUS TEXT);
            INSERT INTO QT_MENSAJES VALUES ('ACEPTAR_BOTON', 'Aceptar', 'Onartu');
            INSERT INTO QT_MENSAJES VALUES ('CANCELAR_BOTON', 'Cancelar', 'Utzi');
        )");
        dtb = dao::Engine::instance().openDatabase(file, false, true);
    }
    QTemporaryDir dir;
    dao::DatabasePtr dtb;
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_F(colConsultaDAOTest, GivesAFreshRowCollection)
{
    auto rows = ZRG_BAS::colConsultaDAO(dtb, "SELECT DES_CAS,DES_EUS,CODIGO FROM QT_MENSAJES ORDER BY CODIGO");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->count(), 2);
    auto first = rows->item(1).as<rt::Collection>();
    EXPECT_EQ(rt::CStr(first->item("codigo")), "ACEPTAR_BOTON");
    EXPECT_EQ(rt::CStr(first->item(2)), "Onartu");
    auto again = ZRG_BAS::colConsultaDAO(dtb, "SELECT * FROM QT_MENSAJES");
    EXPECT_NE(again, rows);
    EXPECT_EQ(rows->count(), 2);
}

TEST_F(colConsultaDAOTest, NoRowsGiveAnEmptyCollectionAndAFailureNothing)
{
    auto empty = ZRG_BAS::colConsultaDAO(dtb, "SELECT * FROM QT_MENSAJES WHERE CODIGO = 'NADA'");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->count(), 0);
    EXPECT_TRUE(boxes->calls().empty());

    EXPECT_EQ(ZRG_BAS::colConsultaDAO(dtb, "SELECT * FROM NO_EXISTE"), nullptr);
    // Rows read before a failure are dropped too.
    EXPECT_EQ(ZRG_BAS::colConsultaDAO(dtb, "SELECT DES_CAS FROM QT_MENSAJES", 0, "DES_CAS", true), nullptr);
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].title, "Consulta Base Datos");
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
}

}  // namespace
