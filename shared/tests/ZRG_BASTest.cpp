/*
 * Checks the reading of query results into keyed collections, the test for a table or query in a
 * database file, and the messages about the previous year. `SetUp` builds a small database in a
 * temporary folder and opens it as `dtb`; most queries then fill the shared `col`. A result is a
 * collection of rows, and a row is itself a collection keyed by field name. Failures return false
 * and show a box, which `boxes` records.
 */
#include "ZRG_BAS.h"
#include "ZRG_COL.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The data carries the edge cases: a field name in mixed case, trailing blanks, a row of Nulls and
// two rows of the same year. NOCASE lets a query for 'A1' find 'a1'.
const char* const Declarantes = R"(
CREATE TABLE DECLARANTES (Nif TEXT COLLATE NOCASE, EJERCICIO INTEGER, NOMBRE TEXT COLLATE NOCASE, TIPO REAL);
INSERT INTO DECLARANTES VALUES ('a1', 2008, 'ANA  ', 1.5);
INSERT INTO DECLARANTES VALUES (NULL, 2008, NULL, NULL);
INSERT INTO DECLARANTES VALUES ('b2', 2007, 'BEGOÑA', 2);
CREATE VIEW RESUMEN_DECLARANTES AS SELECT Nif, NOMBRE FROM DECLARANTES;
)";

QString text(const rt::Collection& row, const char* key) { return rt::CStr(row.item(key)); }

class ZRG_BASTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = dir.filePath("RALVOW07.MDB");
        dao::Engine::instance().createDatabase(file, Declarantes);
        dtb = dao::Engine::instance().openDatabase(file);
    }
    // Positions count from 1.
    rt::CollectionPtr row(int i) const { return col->item(i).as<rt::Collection>(); }

    // Members are destroyed in reverse order, so the database handle goes before the folder that
    // holds its file.
    QTemporaryDir dir;
    QString file;
    dao::DatabasePtr dtb;
    rt::CollectionPtr col = rt::Collection::create();
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_F(ZRG_BASTest, RowsAreKeyedByUpperCaseFieldNamesWithRegionalTexts)
{
    // This leftover item must be gone after the query: three rows are expected, not four.
    col->add("antigua");
    // Nulls sort first, so row 1 is the Null row of 2008, row 2 is 'a1' and row 3 is the 2007 row.
    ASSERT_TRUE(ZRG_BAS::booConsultaBaseDatos(dtb, col, "SELECT * FROM DECLARANTES ORDER BY EJERCICIO DESC, Nif"));
    ASSERT_EQ(col->count(), 3);
    // No key fields were given, so the rows have no key.
    EXPECT_EQ(col->keyAt(1), "");
    EXPECT_EQ(text(*row(2), "NIF"), "a1");
    EXPECT_EQ(text(*row(2), "nif"), "a1");
    EXPECT_EQ(row(2)->keyAt(1), "NIF");
    EXPECT_EQ(text(*row(2), "NOMBRE"), "ANA  ");  // not trimmed
    EXPECT_EQ(text(*row(2), "TIPO"), "1,5");
    EXPECT_EQ(text(*row(1), "NOMBRE"), "");       // Null
    EXPECT_EQ(text(*row(1), "EJERCICIO"), "2008");
    EXPECT_EQ(rt::CStr(row(3)->item(1)), "b2");    // by position, in the order of the SQL
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ZRG_BASTest, EmptyResultEmptiesTheCollectionAndMaximumCutsTheRows)
{
    col->add("antigua");
    EXPECT_TRUE(ZRG_BAS::booConsultaBaseDatos(dtb, col, "SELECT * FROM DECLARANTES WHERE EJERCICIO = 1900"));
    EXPECT_EQ(col->count(), 0);
    EXPECT_TRUE(ZRG_BAS::booConsultaBaseDatos(dtb, col, "SELECT * FROM DECLARANTES", 1));
    EXPECT_EQ(col->count(), 1);
    // A maximum of 0 means no limit.
    EXPECT_TRUE(ZRG_BAS::booConsultaBaseDatos(dtb, col, "SELECT * FROM DECLARANTES", 0, "", false, true));
    EXPECT_EQ(col->count(), 3);
}

TEST_F(ZRG_BASTest, RowKeysJoinTheKeyFieldValues)
{
    // Names in the list are trimmed and blank entries skipped. Values are joined with "_" in upper
    // case, and a Null adds neither text nor separator: the second row gets "2008", not "_2008".
    ASSERT_TRUE(ZRG_BAS::booConsultaBaseDatos(dtb, col, "SELECT Nif, EJERCICIO FROM DECLARANTES", 0,
                                              " nif , ,EJERCICIO"));
    EXPECT_EQ(col->keyAt(1), "A1_2008");
    EXPECT_EQ(col->keyAt(2), "2008");
    EXPECT_TRUE(col->contains("b2_2007"));
}

TEST_F(ZRG_BASTest, FailuresShowTheBoxAndKeepTheRowsReadBefore)
{
    // The Null row comes first and takes the key "2008"; 'a1' has the same year and fails. The row
    // already added stays in the collection.
    EXPECT_FALSE(ZRG_BAS::booConsultaBaseDatos(dtb, col, "SELECT * FROM DECLARANTES ORDER BY Nif", 0, "EJERCICIO"));
    EXPECT_EQ(col->count(), 1);  // the second 2008 row repeats the key
    EXPECT_FALSE(ZRG_BAS::booConsultaBaseDatos(dtb, col, "SELECT * FROM DECLARANTES", 0, "NIF", true));
    EXPECT_EQ(col->count(), 0);  // a pair cannot make a key
    EXPECT_FALSE(ZRG_BAS::booConsultaBaseDatos(dtb, col, "SELECT * FROM NO_EXISTE"));
    EXPECT_FALSE(ZRG_BAS::booConsultaBaseDatos(nullptr, col, "SELECT 1"));
    // The order is repeated key, pair as key, unknown table and null database, so index 2 below is
    // the unknown table.
    ASSERT_EQ(boxes->calls().size(), 4u);
    for (const auto& call : boxes->calls()) {
        EXPECT_EQ(call.title, "Consulta Base Datos");
        EXPECT_EQ(call.icon(), rt::vbInformation);
    }
    EXPECT_TRUE(boxes->calls()[2].prompt.contains("NO_EXISTE"));
}

TEST_F(ZRG_BASTest, PairFormHoldsNameAndValue)
{
    // In this form a field holds a small collection with NOMBRE and VALOR instead of the bare
    // value. The field name is in upper case in both places, although the SQL writes it in lower
    // case.
    ASSERT_TRUE(ZRG_BAS::booConsultaBaseDatos(dtb, col, "SELECT nombre FROM DECLARANTES WHERE Nif = 'A1'", 0, "", true));
    auto par = row(1)->item("NOMBRE").as<rt::Collection>();
    ASSERT_TRUE(par);
    EXPECT_EQ(par->keyAt(1), "NOMBRE");
    EXPECT_EQ(text(*par, "NOMBRE"), "NOMBRE");
    EXPECT_EQ(text(*par, "VALOR"), "ANA  ");
}

TEST_F(ZRG_BASTest, CheckingADatabaseFileForTablesAndQueries)
{
    // The fixture's own handle is closed before the file is checked. Another one held open, as
    // `held` is below, makes the same check fail.
    dtb->close();
    EXPECT_TRUE(ZRG_BAS::booComprobarBaseDatos(file, ZRG_BAS::TIPO_TABLA, "declarantes"));
    EXPECT_TRUE(ZRG_BAS::booComprobarBaseDatos(file, ZRG_BAS::TIPO_CONSULTA, "RESUMEN_DECLARANTES"));
    // A view answers only to the query type, and an unknown type gives false without a box.
    EXPECT_FALSE(ZRG_BAS::booComprobarBaseDatos(file, ZRG_BAS::TIPO_TABLA, "RESUMEN_DECLARANTES"));
    EXPECT_FALSE(ZRG_BAS::booComprobarBaseDatos(file, 3, "DECLARANTES"));
    EXPECT_TRUE(ZRG_BAS::booComprobarBaseDatos(dir.filePath("ralvow07.mdb"), ZRG_BAS::TIPO_TABLA, "DECLARANTES"));
    EXPECT_TRUE(boxes->calls().empty());

    // `held` has to live until the next check is done, since it is what makes that check fail.
    auto held = dao::Engine::instance().openDatabase(file, false, true);
    EXPECT_FALSE(ZRG_BAS::booComprobarBaseDatos(file, ZRG_BAS::TIPO_TABLA, "DECLARANTES"));
    EXPECT_FALSE(ZRG_BAS::booComprobarBaseDatos(dir.filePath("NADA.MDB"), ZRG_BAS::TIPO_TABLA, "EJERCICIO"));
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].title, "Comprobar Base de Datos");
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
    EXPECT_EQ(boxes->calls()[1].title, "Comprobar Base de Datos");
    EXPECT_FALSE(ZRG_BAS::booExisteTabla(nullptr, "DECLARANTES"));
}

TEST_F(ZRG_BASTest, PreviousYearMessages)
{
    // Answers are queued and used in order: the first question gets Yes and returns true, the
    // second gets No and returns false.
    boxes->answer(rt::vbYes);
    boxes->answer(rt::vbNo);
    EXPECT_TRUE(ZRG_BAS::booPreguntarRecuperarEjercicioAnterior());
    EXPECT_FALSE(ZRG_BAS::booPreguntarRecuperarEjercicioAnterior());
    ZRG_BAS::AvisarBaseDatosNoEjercicioAnterior();
    ASSERT_EQ(boxes->calls().size(), 3u);
    const auto& question = boxes->calls()[0];
    EXPECT_EQ(question.prompt, "No se ha encontrado la instalación del programa del ejercicio anterior.\r\n"
                               "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?");
    EXPECT_EQ(question.style, rt::vbYesNo | rt::vbQuestion);
    EXPECT_EQ(question.title, "Orvanda");
    EXPECT_EQ(boxes->calls()[2].prompt, "La base de datos escogida no corresponde al programa del ejercicio anterior");
    EXPECT_EQ(boxes->calls()[2].icon(), rt::vbInformation);
    EXPECT_EQ(boxes->calls()[2].title, "Orvandia");
}

TEST(ZRG_COLTest, VaciarColeccionEmptiesAndIgnoresAMissingCollection)
{
    auto col = rt::Collection::create();
    // One item with a key and one without, since both kinds have to go.
    col->add(1, "A");
    col->add(2);
    ZRG_COL::VaciarColeccion(col);
    EXPECT_EQ(col->count(), 0);
    EXPECT_NO_THROW(ZRG_COL::VaciarColeccion(nullptr));
}

}  // namespace
