/*
 * Checks how format rows become XML lines, from a single element up to a whole section. Each
 * fixture test loads a small FORMATO table into the same clsFormato_XML member and then asks for a
 * section, either as a list of lines through Lineas or written to a file through clsFicheroXML.
 * Problems show up in two ways, a false result or a recorded message box, and many tests check
 * which of the two occurs. A load must come before any section is asked for.
 */
#include "FormatoPrueba.h"
#include "LineaXML.h"
#include "clsFicheroXML.h"
#include "clsFormato_XML.h"
#include "rtClock.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using prueba::Fila;

namespace {

class FormatoXML : public ::testing::Test {
protected:
    // Expects success on each call, so a test that also finds message boxes shows that the problem
    // was reported without failing the section. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    QStringList Lineas(const QString& tipo, const rt::CollectionPtr& datos, const rt::CollectionPtr& tablas = nullptr,
                       bool simples = true, bool desarrollo = false)
    {
        QStringList lineas;
        EXPECT_TRUE(formato.booGenerarSeccion(tipo, datos, tablas, simples, QStringLiteral("HASHTEXT"), desarrollo,
                                              lineas));
        return lineas;
    }

    QTemporaryDir carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    clsFormato_XML formato;
};

struct CasoLinea {
    const char* nombre;
    const char* valor;
    int banderas;  // -1 plain, else bit 1 printable, bit 2 processable
    const char* linea;
};

TEST(LineaXML, FormsEveryElementLine)
{
    // An empty value and one of spaces alone both give the short element, but spaces around other
    // text are kept. An apostrophe is escaped inside an attribute, as in the ID of C'1, and left
    // alone in element text.
    const CasoLinea casos[] = {
        {"NIF", "12345678Z", -1, "<NIF>12345678Z</NIF>"},
        {"NIF", "", -1, "<NIF />"},
        {"NIF", "   ", -1, "<NIF />"},
        {"NIF", " A ", -1, "<NIF> A </NIF>"},
        {"NOMBRE", "A&B <S.L.>", -1, "<NOMBRE>A&amp;B &lt;S.L.&gt;</NOMBRE>"},
        {"NOMBRE", "O'Donnell", -1, "<NOMBRE>O'Donnell</NOMBRE>"},
        {"C01", "12", 3, "<CMP ID='C01' IMP='S' PRC='S'>12</CMP>"},
        {"C01", "12", 1, "<CMP ID='C01' IMP='S' PRC='N'>12</CMP>"},
        {"C01", "", 2, "<CMP ID='C01' IMP='N' PRC='S' />"},
        {"C'1", "x<y", 0, "<CMP ID='C&apos;1' IMP='N' PRC='N'>x&lt;y</CMP>"},
    };
    for (const CasoLinea& c : casos) {
        const QString nombre = QString::fromUtf8(c.nombre);
        const QString valor = QString::fromUtf8(c.valor);
        // A negative value picks the two-argument form without attributes. Otherwise the bits
        // become the two flags: 2 gives IMP='N' and PRC='S'.
        const QString linea = c.banderas < 0
                                  ? LineaXML::varFormarLineaXML(nombre, valor)
                                  : LineaXML::varFormarLineaXML(nombre, valor, c.banderas & 1, c.banderas & 2);
        EXPECT_EQ(linea, QString::fromUtf8(c.linea)) << c.nombre << " / " << c.valor;
    }
    EXPECT_EQ(LineaXML::strElementoConAtributo("SUBREG", "ORDEN", "1", "PAG: GRUPO='A&B'"),
              "<SUBREG ORDEN='1'>PAG: GRUPO='A&amp;B'</SUBREG>");
}

// Ten rows give eight lines. VACIO and FIJO both have a value under K_1, yet their VALOR column
// wins: V forces an empty element and any other text is written as it is. The second HASH row
// shows that GENERABLE is looked at before the special names, and that n counts like N.
TEST_F(FormatoXML, ValueRulesInTheirOrder)
{
    // Fixes the time that FCREAC and HCREAC are made from; 9:05:07 must come out padded as 090507.
    const rt::ScopedClock reloj(QDateTime(QDate(2008, 7, 20), QTime(9, 5, 7)));
    ASSERT_TRUE(formato.booCargarFormato(
        prueba::BaseFormato(carpeta, {{1, "R0", "VACIO", 1, "V"},
                                      {2, "R0", "FIJO", 1, "110"},
                                      {3, "R0", "DATO", 1},
                                      {4, "R0", "FCREAC", 0},
                                      {5, "R0", "HCREAC", 0},
                                      {6, "R0", "HASH", 0},
                                      {7, "R0", "OCULTO", 1, "", "", "", "", "", "N"},
                                      {8, "R0", "HASH", 0, "", "", "", "", "", "n"},
                                      {9, "R0", "BLANCOS", 2},
                                      {10, "R0", "ESPACIO", 3}}),
        "FORMATO"));
    EXPECT_EQ(Lineas("R0", prueba::MAC({{1, "dato"}, {2, "   "}, {3, " x"}})),
              QStringList({"<VACIO />", "<FIJO>110</FIJO>", "<DATO>dato</DATO>", "<FCREAC>20080720</FCREAC>",
                           "<HCREAC>090507</HCREAC>", "<HASH>HASHTEXT</HASH>", "<BLANCOS />", "<ESPACIO> x</ESPACIO>"}));
    EXPECT_TRUE(cajas->calls().empty());
}

// The type " rp " is stored as RP and found again as Rp. RP110 is a group of its own, not part of
// RP, although its section is still written between RP tags.
TEST_F(FormatoXML, GroupsAreKeyedTrimmedAndWithoutCase)
{
    ASSERT_TRUE(formato.booCargarFormato(prueba::BaseFormato(carpeta, {{1, "R0", "A", 1},
                                                                       {2, " rp ", "C01", 1, "", "S", ""},
                                                                       {3, "RP110", "C02", 2, "", "", "S"}}),
                                         "FORMATO"));
    // Passing false for simples switches to CMP elements, where a blank IMPRIMIBLE or TRATABLE
    // becomes N.
    EXPECT_EQ(Lineas("Rp", prueba::MAC({{1, "7"}}), nullptr, false),
              QStringList({"<CMP ID='C01' IMP='S' PRC='N'>7</CMP>"}));
    clsFicheroXML fichero;
    const QString ruta = carpeta.filePath("seccion.txt");
    fichero.AbrirFichero(ruta);
    formato.EscribirSeccion("RP110", fichero, prueba::MAC({{2, "8"}}), nullptr, false, {}, false);
    // Closed before it is read back, so that the comparison sees the complete text.
    fichero.CerrarFichero();
    EXPECT_EQ(prueba::Bytes(ruta), QByteArray("<RP>\r\n<CMP ID='C02' IMP='N' PRC='S'>8</CMP>\r\n</RP>\r\n"));
}

// The rows of one group must follow each other. Row 4 returns to R0 after RI, so it is refused and
// R0 keeps only A and B, while the load carries on to RC and returns false at the end.
TEST_F(FormatoXML, AGroupThatComesBackFailsTheLoad)
{
    EXPECT_FALSE(formato.booCargarFormato(
        prueba::BaseFormato(carpeta, {{1, "R0", "A", 1}, {2, "R0", "B", 2}, {3, "RI", "C", 3}, {4, "R0", "D", 4},
                                      {5, "RC", "HASH", 0}}),
        "FORMATO"));
    ASSERT_EQ(cajas->titles(), QStringList({"booCargarFormato"}));
    ASSERT_NE(formato.grupo("RC"), nullptr);  // the rows after the failure are still read
    EXPECT_EQ(formato.grupo("R0")->size(), 2u);
}

TEST_F(FormatoXML, AnEmptyTableLoadsAndEachSectionIsItsTwoTags)
{
    ASSERT_TRUE(formato.booCargarFormato(prueba::BaseFormato(carpeta, {}), "FORMATO"));
    clsFicheroXML fichero;
    const QString ruta = carpeta.filePath("vacio.txt");
    fichero.AbrirFichero(ruta);
    // Neither collection is needed here, because a group without fields has no value to look up.
    // The unknown group is reported, but its tags are still written.
    formato.EscribirSeccion("RC", fichero, nullptr, nullptr, true, {}, false);
    fichero.CerrarFichero();
    EXPECT_EQ(prueba::Bytes(ruta), QByteArray("<RC>\r\n</RC>\r\n"));
    EXPECT_EQ(cajas->titles(), QStringList({"Generar sección"}));
}

TEST_F(FormatoXML, ALoadWithoutTheTableOrItsColumnsIsReported)
{
    EXPECT_FALSE(formato.booCargarFormato(prueba::BaseFormato(carpeta, {}), "NO_EXISTE"));
    EXPECT_TRUE(cajas->prompts().contains("Error al cargar el formato XML."));
    // Emptied so that the second half counts only its own boxes.
    cajas->clear();

    // The schema lacks GENERABLE and brings its own two inserts, since BaseFormato's insert names
    // that column. Each row then gives one message, but both are kept and the load succeeds; the
    // unread flag leaves the field marked as not generable.
    const auto sinColumnas = prueba::BaseFormato(carpeta, {}, "CREATE TABLE FORMATO (ORDEN INTEGER, TIPO_REG TEXT, "
                                                              "NOMBRE TEXT, CONTADOR INTEGER, VALOR TEXT, OBJETO TEXT, "
                                                              "PROPIEDAD TEXT, IMPRIMIBLE TEXT, TRATABLE TEXT, TIPO_DATO "
                                                              "TEXT, LONGITUD INTEGER, BILING TEXT, TABLA TEXT, FTO TEXT);"
                                                              "INSERT INTO FORMATO (ORDEN, TIPO_REG, NOMBRE) VALUES "
                                                              "(1, 'R0', 'A'), (2, 'R0', 'B');");
    EXPECT_TRUE(formato.booCargarFormato(sinColumnas, "FORMATO"));
    EXPECT_EQ(cajas->titles(), QStringList({"Agregar Elemento Formato", "Agregar Elemento Formato"}));
    EXPECT_FALSE(formato.grupo("R0")->front()->booGenerable());
}

// Fields without a table come first, even FINAL, which stands after the table rows in the format.
// Then each table is written row by row: T1 gives 3 rows of 2 fields and T2 gives 2 rows of 1, so
// with the 2 plain fields there are 10 lines. FTO shapes the row number added to the name: 00
// turns row 1 into 01, and a blank FTO gives a plain 1.
TEST_F(FormatoXML, TableSectionsRepeatPerRowWithNumberedNames)
{
    ASSERT_TRUE(formato.booCargarFormato(prueba::BaseFormato(carpeta, {{1, "RP", "COMUN", 1},
                                                                       {2, "RP", "NOMBRE", 5, "", "", "", "T1", "00"},
                                                                       {3, "RP", "IMPORTE", 6, "", "", "", "T1", "00"},
                                                                       {4, "RP", "OTRO", 7, "", "", "", "T2"},
                                                                       {5, "RP", "FINAL", 2},
                                                                       {6, "RP", "VACIA", 8, "", "", "", "T3"}}),
                                         "FORMATO"));
    auto tablas = rt::Collection::create();
    auto t1 = rt::Collection::create();
    for (int i = 1; i <= 3; ++i)
        t1->add(prueba::MAC({{5, QStringLiteral("n%1").arg(i)}, {6, QString::number(i)}}));
    tablas->add(t1, "T1");
    auto t2 = rt::Collection::create();
    t2->add(prueba::MAC({{7, "a"}}));
    t2->add(prueba::MAC({{7, "b"}}));
    tablas->add(t2, "T2");
    // A table that is present but has no rows is valid and writes nothing.
    tablas->add(rt::Collection::create(), "T3");
    EXPECT_EQ(Lineas("RP", prueba::MAC({{1, "c"}, {2, "f"}}), tablas),
              QStringList({"<COMUN>c</COMUN>", "<FINAL>f</FINAL>", "<NOMBRE01>n1</NOMBRE01>", "<IMPORTE01>1</IMPORTE01>",
                           "<NOMBRE02>n2</NOMBRE02>", "<IMPORTE02>2</IMPORTE02>", "<NOMBRE03>n3</NOMBRE03>",
                           "<IMPORTE03>3</IMPORTE03>", "<OTRO1>a</OTRO1>", "<OTRO2>b</OTRO2>"}));
    EXPECT_TRUE(cajas->calls().empty());

    // A table absent from the collection, unlike an empty one, is reported by name; the section
    // itself still succeeds.
    tablas->remove("T2");
    Lineas("RP", prueba::MAC({{1, "c"}, {2, "f"}}), tablas);
    EXPECT_EQ(cajas->prompts(), QStringList({"No se pudo recuperar la lista de datos de la tabla 'T2'."}));
}

TEST_F(FormatoXML, AMissingValueIsReportedUnlessInDevelopment)
{
    ASSERT_TRUE(formato.booCargarFormato(
        prueba::BaseFormato(carpeta, {{1, "RI", "NIF", 1}, {2, "RI", "LISTA", 4, "", "", "", "T", "0"}}), "FORMATO"));
    auto tablas = rt::Collection::create();
    tablas->add(prueba::Lista({}), "T");
    // One row without any value: the row exists, so LISTA1 is written, but its K_4 is not found.
    tablas->object<rt::Collection>("T")->add(rt::Collection::create());
    EXPECT_EQ(Lineas("RI", rt::Collection::create(), tablas), QStringList({"<NIF />", "<LISTA1 />"}));
    // The message names the element as written, with its row number. The element is still
    // produced, empty.
    EXPECT_EQ(cajas->prompts(), QStringList({"Elemento no tratado:NIF", "Elemento no tratado:LISTA1"}));
    EXPECT_EQ(cajas->titles().front(), "Generar Sección");
    cajas->clear();
    // With the development flag set, the same gaps stay silent.
    Lineas("RI", rt::Collection::create(), tablas, true, true);
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
