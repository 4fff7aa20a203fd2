#include "ListaFixture.h"
#include "RecordingPrinter.h"

#include <QTreeWidget>

using namespace ListaFixture;

namespace {

// The fixture with the amounts' column read as a percentage whose type names no decimals.
class ListaRevision : public Lista {
protected:
    QString definiciones() const override
    {
        QString sql = Lista::definiciones();
        return sql.replace("'C030_IMPORTE', 'IMP'", "'C030_IMPORTE', 'PRX'");
    }
    QStringList columna(int c) const
    {
        QStringList textos;
        for (int i = 0; i < lista->lsvLista()->topLevelItemCount(); ++i)
            textos << lista->lsvLista()->topLevelItem(i)->text(c);
        return textos;
    }
    QStringList imprimir()
    {
        printer::ScopedRecordingPrinter impresora;
        cajas->answer(rt::vbYes);
        lista->cmdImprimirLista_Click();
        QStringList lineas;
        for (const auto& t : impresora->texts())
            lineas << t.text;
        return lineas;
    }
};

}  // namespace

// Names with accents and "ñ" sort as Spanish does, not by their character codes.
TEST_F(ListaRevision, TheOrderSortsTextsTheSpanishWay)
{
    const char* nombres[] = {"Zubieta", "Álava", "Nuñez", "Ñandú", "Nuria", "ab"};
    for (int i = 0; i < 6; ++i)
        otraConexion(QString("UPDATE DECLARANTES SET C020_NOMBRE = '%1' WHERE C010_NIF = 'D00%2'").arg(nombres[i]).arg(i + 1));
    lista->setStrSQLWhere("C010_NIF <= 'D006'");
    ASSERT_TRUE(lista->booEstablecerOrden("C020_NOMBRE", nullptr, "ASC"));
    lista->CargarDatos(true, true);
    EXPECT_EQ(columna(1), QStringList({"ab", "Álava", "Nuñez", "Nuria", "Ñandú", "Zubieta"}));
    auto orden = rt::Collection::create();
    clsControlLista().booEstablecerOrden("C020_NOMBRE", *orden, "DESC");
    lista->setOrden(orden);
    lista->CargarDatos(true, true);
    EXPECT_EQ(columna(1), QStringList({"Zubieta", "Ñandú", "Nuria", "Nuñez", "Álava", "ab"}));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ListaRevision, TheListingLeavesOutADeletedRecordAndPrintsBadPercentagesAsTheyAre)
{
    lista->setStrSQLWhere("C010_NIF <= 'D004'");
    lista->CargarDatos(true, true);
    otraConexion("DELETE FROM DECLARANTES WHERE C010_NIF = 'D002'");
    const QStringList lineas = imprimir();
    QStringList filas;
    for (const QString& l : lineas)
        if (l.startsWith("   ") && l.mid(4, 1) == ".")
            filas << l;
    // The record deleted meanwhile is left out; the others keep their numbers in the list.
    ASSERT_EQ(filas.size(), 3) << lineas.join("\n").toStdString() << cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(filas[0].startsWith("   1.  D001"));
    EXPECT_TRUE(filas[1].startsWith("   2.  D003"));
    EXPECT_TRUE(filas[2].startsWith("   3.  D004"));
    // The percentage without its number of decimals: each value unformatted, one box each.
    bool hay30 = false;
    for (const QString& l : lineas)
        hay30 = hay30 || (l.contains("D003") && l.contains(" 30 "));
    EXPECT_TRUE(hay30) << lineas.join("\n").toStdString();
    int cajasImprimir = 0;
    for (const auto& t : cajas->titles())
        cajasImprimir += t == "Imprimir ListView";
    EXPECT_EQ(cajasImprimir, 3);
}
