// The declaration's records and its two value collections.
#include "DeclaracionPrueba.h"

namespace {

TEST_F(DeclaracionPrueba, NewAddsTheFourRecordsInOrder)
{
    ASSERT_EQ(declaracion->count(), 4);
    EXPECT_EQ(declaracion->keyAt(1), "DECLARANTE");
    EXPECT_EQ(declaracion->keyAt(4), "XMLIMP");

    // Job data that already holds DEC110: the first record goes in, the second fails.
    auto datos = rt::Collection::create();
    datos->add(rt::Collection::create(), "DEC110");
    clsDeclaracion110 d;
    EXPECT_FALSE(d.booNuevo(*objetos, datos));
    EXPECT_EQ(datos->count(), 2);
    EXPECT_TRUE(datos->contains("DECLARANTE"));
    EXPECT_EQ(cajas->titles(), QStringList{"Agregar Objeto"});
    cajas->clear();

    // A table without XMLIMP: three records, the manager's box.
    base->execute("DELETE FROM QT_OBJETOS WHERE OBJETO = 'XMLIMP'");
    Cargar(base);
    datos = rt::Collection::create();
    EXPECT_FALSE(d.booNuevo(*objetos, datos));
    EXPECT_EQ(datos->count(), 3);
    EXPECT_EQ(cajas->titles(), QStringList{"Crear Objeto"});
}

TEST_F(DeclaracionPrueba, TheFileCollectionCarriesTheResultWithoutPointsAndTheBoxTable)
{
    Asignar("OTROS", "PDF_RESULTADO", rt::Currency::fromDouble(1234.56));
    auto mac = rt::Collection::create();
    mac->add("viejo", "K_999");
    clsDeclaracion110 d;
    ASSERT_TRUE(d.booObtenerMAC_FIC(*objetos, declaracion, mac));
    EXPECT_FALSE(mac->contains("K_999"));
    EXPECT_EQ(mac->item("K_226").toString(), "123456");
    EXPECT_EQ(mac->item("K_112").toString(), "1000.00");  // every other value keeps its points
    EXPECT_EQ(mac->item("K_1").toString(), "12345678Z");
    EXPECT_EQ(mac->keyAt(mac->count()), "TABLA_PARTIDAS");
    const auto tabla = mac->item("TABLA_PARTIDAS").as<rt::Collection>();
    ASSERT_TRUE(tabla);
    QStringList partidas;
    for (const rt::Variant& fila : *tabla)
        partidas << fila.as<rt::Collection>()->item("PARTIDA").toString();
    // Text properties never, empty boxes neither; in the order of the properties.
    EXPECT_EQ(partidas, (QStringList{"1", "12", "23", "34", "35", "36", "39"}));
    EXPECT_TRUE(tabla->contains("K_12"));
    EXPECT_TRUE(cajas->calls().empty());

    // Without a counter PDF_RESULTADO has no key and nothing is replaced.
    base->execute("UPDATE QT_OBJETOS SET CONTADOR = 0 WHERE CAMPO = 'PDF_RESULTADO'");
    Cargar(base);
    ASSERT_TRUE(d.booObtenerMAC_FIC(*objetos, declaracion, mac));
    EXPECT_FALSE(mac->contains("K_226"));
}

TEST_F(DeclaracionPrueba, ThePrintCollectionIsAlwaysSpanish)
{
    clsDeclaracion110 d;
    auto antes = rt::Collection::create();
    antes->add("viejo", "K_999");
    ASSERT_TRUE(d.booObtenerMAC_IMP(*objetos, declaracion, antes, false));
    EXPECT_FALSE(antes->contains("K_999"));
    Idioma("E");
    auto internet = rt::Collection::create();
    ASSERT_TRUE(d.booObtenerMAC_IMP(*objetos, declaracion, internet, true));
    ASSERT_EQ(internet->count(), antes->count());
    for (int i = 1; i <= antes->count(); ++i) {
        EXPECT_EQ(internet->keyAt(i), antes->keyAt(i));
        EXPECT_EQ(internet->item(i).toString(), antes->item(i).toString()) << antes->keyAt(i).toStdString();
    }
    EXPECT_EQ(antes->item("K_112").toString(), "1.000,00");
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
