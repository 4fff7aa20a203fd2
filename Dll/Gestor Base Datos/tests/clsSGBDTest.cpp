/*
 * Checks the engine operations directly, with the database handle passed to each call instead of
 * kept by an interface object. The fixture opens the user database read-only, and the tests go
 * through building SELECT text, reading rows with given or learned field names, failing reads and
 * failing opens. Both the returned flag and the recorded boxes are checked.
 */
#include "BaseDatosFixture.h"

namespace {

class SGBDTest : public BaseDatosFixture {
protected:
    void SetUp() override
    {
        BaseDatosFixture::SetUp();
        ASSERT_TRUE(sgbd.booAbrirBaseDatos(dtb, usuario, false, true, true));
    }
    clsSGBD sgbd;
    dao::DatabasePtr dtb;
};

TEST_F(SGBDTest, SelectStatementsBuiltFromNameLists)
{
    // The text is compared exactly, spaces included. An empty or blank `where` adds no WHERE but
    // leaves two spaces before ORDER BY, and an empty order list leaves the clause out. The tables
    // need not exist, since nothing is run.
    struct Caso {
        rt::CollectionPtr campos, tablas;
        const char* where;
        rt::CollectionPtr orden;
        const char* sql;
    } casos[] = {
        {lista({"CONEXION", "TABLA"}), lista({"INTERFACES_BAS"}), "", lista({"CONEXION"}),
         "SELECT DISTINCT [CONEXION],[TABLA] FROM [INTERFACES_BAS]  ORDER BY [CONEXION]"},
        {lista({"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"}), lista({"INTERFACES_BAS"}),
         "  ", lista({"CONEXION", "TABLA", "CAMPO"}),
         "SELECT DISTINCT [CONEXION],[TABLA],[CAMPO],[CLAVE],[OBJETO],[PROPIEDAD],[TIPO_BAS] FROM [INTERFACES_BAS]  "
         "ORDER BY [CONEXION],[TABLA],[CAMPO]"},
        {lista({"A"}), lista({"T"}), "", lista({}), "SELECT DISTINCT [A] FROM [T]"},
        {lista({"A"}), lista({"T", "U"}), "[A]=1", lista({}), "SELECT DISTINCT [A] FROM [T],[U] WHERE [A]=1"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(sgbd.strConstruirSELECT(c.campos, c.tablas, c.where, c.orden), c.sql);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(SGBDTest, EmptyFieldListLearnsTheNamesAndAGivenStatementRunsUnchanged)
{
    // The empty list receives the names in the order of the SELECT, NOMBRE before NIF. The
    // statement is given, so the table list is not used and its unknown name does no harm.
    auto campos = rt::Collection::create();
    auto datos = rt::Collection::create();
    ASSERT_TRUE(sgbd.booRecuperarDatos(dtb, campos, lista({"NO_SE_USA"}), "", lista({}), datos,
                                       "SELECT NOMBRE, NIF FROM DECLARANTES WHERE NIF = 'A1'"));
    ASSERT_EQ(campos->count(), 2);
    EXPECT_EQ(texto(*campos, 1), "NOMBRE");
    EXPECT_EQ(texto(*fila(*datos, 1), 1), "ANA");

    auto vacios = rt::Collection::create();
    EXPECT_TRUE(sgbd.booRecuperarDatos(dtb, vacios, lista({}), "", lista({}), datos,
                                       "SELECT * FROM DECLARANTES WHERE NIF = 'Z'"));
    EXPECT_EQ(datos->count(), 0);
    // With no rows the names are not learned, so a caller must not count on the list being filled
    // after a success.
    EXPECT_EQ(vacios->count(), 0);
}

TEST_F(SGBDTest, FailuresShowTheirBoxes)
{
    auto datos = rt::Collection::create();
    EXPECT_FALSE(sgbd.booRecuperarDatos(dtb, lista({"NIF"}), lista({"NADA"}), "", lista({}), datos, ""));
    // The first call fails when its built SELECT is opened. This one opens, then fails on reading
    // FALTA from the row, so its box names the field, and the NIF already asked for leaves no
    // partial row.
    EXPECT_FALSE(sgbd.booRecuperarDatos(dtb, lista({"NIF", "FALTA"}), lista({}), "", lista({}), datos,
                                        "SELECT NIF FROM DECLARANTES"));
    EXPECT_EQ(datos->count(), 0);
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[0].title, "Consulta SQL");
    EXPECT_EQ(cajas->calls()[1].title, "booObtenerValores 'FALTA'");
    for (const auto& caja : cajas->calls())
        EXPECT_EQ(caja.icon(), rt::vbInformation);
    EXPECT_FALSE(sgbd.booClaveDuplicada());
}

}  // namespace

namespace {

TEST_F(SGBDTest, FailedOpenLeavesTheDatabaseAsItWas)
{
    const dao::DatabasePtr abierta = dtb;
    // The handle is replaced only when the open succeeds. Without messages the failure is silent;
    // the second attempt shows one box, and Cancel ends it.
    EXPECT_FALSE(sgbd.booAbrirBaseDatos(dtb, dir.filePath("FALTA.MDB"), false, false, true));
    EXPECT_TRUE(cajas->calls().empty());
    cajas->answer(rt::vbCancel);
    EXPECT_FALSE(sgbd.booAbrirBaseDatos(dtb, dir.filePath("FALTA.MDB"), false, false, false));
    EXPECT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(dtb, abierta);
    EXPECT_TRUE(dtb->isOpen());
}

}  // namespace
