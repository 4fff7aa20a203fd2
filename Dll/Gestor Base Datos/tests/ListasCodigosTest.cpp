/*
 * Checks how code lists are loaded from tables and views into one shared collection. Each test
 * connects read-only to the fixture's program database and calls booAgregarLista with the names of
 * the code, text and order columns. The result is read in three steps: the list by its name, the
 * row by K_ plus its code, the value by CODIGO, DES_CAS or DES_EUS.
 */
#include "BaseDatosFixture.h"

namespace {

class ListasTest : public BaseDatosFixture {
protected:
    void SetUp() override
    {
        BaseDatosFixture::SetUp();
        ASSERT_TRUE(bd.booConectar(programa, false, true));
    }
    rt::CollectionPtr listaDe(const char* nombre) const { return listas->item(nombre).as<rt::Collection>(); }

    clsInterfazAlmacDAO36 bd;
    rt::CollectionPtr listas = rt::Collection::create();
};

TEST_F(ListasTest, NumericCodesLoseTheirLeadingZeros)
{
    // The list name is stored trimmed and in capitals. With the numeric flag on, '01' becomes 1
    // and its row is keyed K_1, while '48' stays K_48.
    ASSERT_TRUE(bd.booAgregarLista(" provincias ", "CODIGO", true, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_PROVINCIAS",
                                   listas));
    EXPECT_EQ(listas->keyAt(1), "PROVINCIAS");
    auto provincias = listaDe("PROVINCIAS");
    ASSERT_EQ(provincias->count(), 3);
    auto alava = fila(*provincias, "K_1");
    EXPECT_EQ(alava->keyAt(1), "CODIGO");
    EXPECT_EQ(texto(*alava, "CODIGO"), "1");
    EXPECT_EQ(texto(*alava, "DES_CAS"), "Álava");
    EXPECT_EQ(texto(*alava, "DES_EUS"), "Araba");
    // Row 3 is code 48, whose TXT_EUS is Null in the script and comes out as "".
    EXPECT_EQ(texto(*fila(*provincias, 3), "DES_EUS"), "");
    EXPECT_EQ(provincias->keyAt(3), "K_48");
}

TEST_F(ListasTest, CodesAreUpperCasedTrimmedAndDistinct)
{
    ASSERT_TRUE(bd.booAgregarLista("SIGLAS", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_SIGLAS", listas));
    auto siglas = listaDe("siglas");
    ASSERT_EQ(siglas->count(), 2);  // the repeated row comes once
    EXPECT_EQ(texto(*fila(*siglas, "K_CL"), "CODIGO"), "CL");
    // AV was inserted after 'cl  ' but comes first, because CODIGO is also the order column.
    EXPECT_EQ(siglas->keyAt(1), "K_AV");
}

TEST_F(ListasTest, ListsKeyedByOrderAndListsFromViews)
{
    ASSERT_TRUE(bd.booAgregarLista("PERIODOS", "ORDEN", false, "TXTCAS", "TXTEUS", "ORDEN", "LISTA_PERIODOS", listas,
                                   true));
    ASSERT_TRUE(bd.booAgregarLista("CODIGOS", "ORDEN", false, "CODIGO", "CODIGO", "ORDEN", "LISTA_PERIODOS", listas));
    // The text columns may be numbers: DIAS lands in DES_CAS and MESINI in DES_EUS, so 2M reads 29
    // and 2.
    ASSERT_TRUE(bd.booAgregarLista("INI_PER", "CODIGO", false, "DIAS", "MESINI", "MESINI", "LISTA_PERIODOS", listas));
    ASSERT_TRUE(bd.booAgregarLista("LISTA_EPIGRAFES_0", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO",
                                   "CONSULTA_EPI_0", listas));
    auto periodos = listaDe("PERIODOS");
    ASSERT_EQ(periodos->count(), 3);
    EXPECT_EQ(periodos->keyAt(1), "K_1");
    EXPECT_EQ(periodos->keyAt(3), "K_13");  // ORDEN is a number: 13 after 2
    EXPECT_EQ(texto(*fila(*periodos, "K_2"), "DES_EUS"), "Otsaila");
    EXPECT_EQ(texto(*fila(*listaDe("CODIGOS"), "K_13"), "DES_CAS"), "1T");
    EXPECT_EQ(texto(*fila(*listaDe("INI_PER"), "K_2M"), "DES_CAS"), "29");
    EXPECT_EQ(texto(*fila(*listaDe("INI_PER"), "K_2M"), "DES_EUS"), "2");
    EXPECT_EQ(listaDe("LISTA_EPIGRAFES_0")->count(), 1);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ListasTest, EmptyTableGivesAnEmptyList)
{
    ASSERT_TRUE(bd.booAgregarLista("VACIA", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_VACIA", listas));
    EXPECT_EQ(listaDe("VACIA")->count(), 0);
}

TEST_F(ListasTest, FailuresAddNothing)
{
    // Without leading zeros '01' and '1' both give K_1, and that clash fails the whole list.
    EXPECT_FALSE(bd.booAgregarLista("CEROS", "CODIGO", true, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_CEROS", listas));
    EXPECT_FALSE(bd.booAgregarLista("NADA", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "NO_EXISTE", listas));
    EXPECT_FALSE(bd.booAgregarLista("MAL", "CODIGO", false, "FALTA", "TXT_EUS", "CODIGO", "LISTA_SIGLAS", listas));
    EXPECT_EQ(listas->count(), 0);
    ASSERT_TRUE(bd.booAgregarLista("SIGLAS", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_SIGLAS", listas));
    // List names clash without regard to case, and the list already loaded stays in place.
    EXPECT_FALSE(bd.booAgregarLista("siglas", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_SIGLAS", listas));
    EXPECT_EQ(listas->count(), 1);
    // One title for each failure, in the order of the calls above: clashing codes, missing table,
    // missing column, repeated list name. The load that succeeds between them shows no box.
    const std::vector<QString> titulos = {"Crear Lista", "Consulta SQL", "Consulta SQL", "Agregar Lista"};
    ASSERT_EQ(cajas->calls().size(), titulos.size());
    for (size_t i = 0; i < titulos.size(); ++i) {
        EXPECT_EQ(cajas->calls()[i].title, titulos[i]);
        EXPECT_EQ(cajas->calls()[i].icon(), rt::vbInformation);
    }
}

}  // namespace
