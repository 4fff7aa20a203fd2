// The code lists of the delivered program database, loaded as the main program loads
// them at start-up: fourteen lists into one collection, none keyed by order.
#include "clsInterfazAlmacDAO36.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

namespace {

// The arguments of one booAgregarLista call in the order it takes them, without the target
// collection. The table below fills the fields by position, so swapping two text fields here would
// still compile and pass the wrong columns.
struct DefinicionLista {
    const char* nombre;
    const char* codigo;
    bool numerico;
    const char* desCas;
    const char* desEus;
    const char* orden;
    const char* tabla;
};

// Only PROVINCIAS drops leading zeros. LISTA_PERIODOS is read four times: by ORDEN for the codes
// and the names, and by CODIGO for the first and the last month of each period.
const DefinicionLista ListasInicio[] = {
    {"SIGLAS", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_SIGLAS"},
    {"SECCIONES", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "LISTA_SECCIONES"},
    {"LISTA_EPIGRAFES_0", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "CONSULTA_EPI_0"},
    {"LISTA_EPIGRAFES_1", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "CONSULTA_EPI_1"},
    {"LISTA_EPIGRAFES_2", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "CONSULTA_EPI_2"},
    {"LISTA_EPIGRAFES_3", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "CONSULTA_EPI_3"},
    {"EPIGRAFES", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO", "LISTA_EPIGRAFES"},
    {"PROVINCIAS", "CODIGO", true, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_PROVINCIAS"},
    {"MESES", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_MESES"},
    {"ERRORES", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO", "LISTA_ERRORES"},
    {"CODIGOS", "ORDEN", false, "CODIGO", "CODIGO", "ORDEN", "LISTA_PERIODOS"},
    {"PERIODOS", "ORDEN", false, "TXTCAS", "TXTEUS", "ORDEN", "LISTA_PERIODOS"},
    {"INI_PER", "CODIGO", false, "DIAS", "MESINI", "MESINI", "LISTA_PERIODOS"},
    {"FIN_PER", "CODIGO", false, "DIAS", "MESFIN", "MESFIN", "LISTA_PERIODOS"},
};

// Loads all the lists anew for each test from the file named by PROGRAM_DB, which the build must
// define as a string literal.
class ListasPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::ScopedMsgBoxRecorder cajas;
        // The connection is local and gone before the test body runs, so the lists have to hold
        // their values without an open database.
        clsInterfazAlmacDAO36 bd;
        // A fatal failure here keeps the test body from running, so no test reads lists that were
        // never loaded. The loads below use EXPECT instead, so that each list that fails is named.
        ASSERT_TRUE(bd.booConectar(QStringLiteral(PROGRAM_DB), false, true));
        for (const DefinicionLista& d : ListasInicio)
            EXPECT_TRUE(bd.booAgregarLista(d.nombre, d.codigo, d.numerico, d.desCas, d.desEus, d.orden, d.tabla,
                                           listas))
                << d.nombre;
        EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
    }

    rt::CollectionPtr lista(const char* nombre) const { return listas->item(nombre).as<rt::Collection>(); }
    // Goes from the list to the row to the field. `clave` includes the K_ prefix, and `campo` is
    // CODIGO, DES_CAS or DES_EUS, whatever the source column is called.
    QString texto(const char* nombre, const QString& clave, const char* campo) const
    {
        return rt::CStr(lista(nombre)->item(clave).as<rt::Collection>()->item(campo));
    }

    rt::CollectionPtr listas = rt::Collection::create();
};

TEST_F(ListasPrograma, StartUpListsLoadWithTheirRows)
{
    ASSERT_EQ(listas->count(), 14);
    EXPECT_EQ(lista("SIGLAS")->count(), 16);
    // The key is found without regard to case: codes are stored in capitals, yet K_cl finds the
    // row.
    EXPECT_EQ(texto("SIGLAS", "K_cl", "DES_EUS"), "Kalea");
    EXPECT_EQ(lista("SECCIONES")->count(), 4);
    EXPECT_EQ(lista("MESES")->count(), 12);
    const int porSeccion = lista("LISTA_EPIGRAFES_0")->count() + lista("LISTA_EPIGRAFES_1")->count() +
                           lista("LISTA_EPIGRAFES_2")->count() + lista("LISTA_EPIGRAFES_3")->count();
    EXPECT_EQ(porSeccion, lista("EPIGRAFES")->count());  // every heading in exactly one section
    // The numeric flag is off for this list, so the zeros stay in the key.
    EXPECT_EQ(lista("LISTA_EPIGRAFES_0")->keyAt(1), "K_00000");
    EXPECT_EQ(texto("LISTA_EPIGRAFES_2", "K_731", "DES_CAS"), "Abogados");
    EXPECT_EQ(texto("LISTA_EPIGRAFES_3", "K_013", "DES_EUS"), "Aktoreak");
}

TEST_F(ListasPrograma, ProvincesRunFromOneToFiftyTwoInOrder)
{
    const auto provincias = lista("PROVINCIAS");
    ASSERT_EQ(provincias->count(), 52);
    // Position and code agree only if no province is missing and the order follows the number.
    // Sorted as unpadded text, 10 would come second, before 2.
    for (int i = 1; i <= 52; ++i)
        EXPECT_EQ(provincias->keyAt(i), QStringLiteral("K_%1").arg(i));
    EXPECT_EQ(texto("PROVINCIAS", "K_1", "DES_CAS"), "ARABA");
    EXPECT_EQ(texto("PROVINCIAS", "K_15", "DES_CAS"), "CORUÑA A");
    EXPECT_EQ(texto("PROVINCIAS", "K_48", "DES_EUS"), "BIZKAIA");
}

TEST_F(ListasPrograma, PeriodsAreTheMonthsThenTheQuarters)
{
    // Twelve months and four quarters: ORDEN 1 to 12 are 1M to 12M and 13 to 16 are the quarters,
    // so K_14 is 2T.
    ASSERT_EQ(lista("PERIODOS")->count(), 16);
    ASSERT_EQ(lista("CODIGOS")->count(), 16);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(texto("CODIGOS", QStringLiteral("K_%1").arg(i), "DES_CAS"), QStringLiteral("%1M").arg(i));
    EXPECT_EQ(texto("PERIODOS", "K_2", "DES_CAS"), "Febrero");
    EXPECT_EQ(texto("CODIGOS", "K_14", "DES_CAS"), "2T");
    EXPECT_EQ(texto("PERIODOS", "K_14", "DES_EUS"), "Bigarren hiruhilekoa");
    // INI_PER carries the first month in DES_EUS and FIN_PER the last one, both with DIAS in
    // DES_CAS. For 2T that gives month 4, month 6 and 30 days, the length of June.
    EXPECT_EQ(texto("INI_PER", "K_2T", "DES_EUS"), "4");
    EXPECT_EQ(texto("FIN_PER", "K_2T", "DES_CAS"), "30");
    EXPECT_EQ(texto("FIN_PER", "K_2T", "DES_EUS"), "6");
    EXPECT_EQ(texto("FIN_PER", "K_2M", "DES_CAS"), "29");
}

}  // namespace
