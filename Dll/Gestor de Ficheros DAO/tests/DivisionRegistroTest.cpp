/*
 * Checks how the engine cuts a record text back into collections and lists a whole data file.
 * DivisionRegistro builds a record with strMAC_FTO and splits it into the different container
 * forms, so a change on the building side shows up here too. The later tests cover records with
 * separators, which need no layouts, and TratarFicheroDatos, which reads a file from a temporary
 * folder. Containers often start with an item "viejo" to show that the engine empties them; the
 * field-value list is appended to instead.
 */
#include "ColeccionesPrueba.h"
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using filas::Definicion;
using prueba::coleccion;
using prueba::datos;
using prueba::lista;
using prueba::textos;

namespace {

// One entry of the table below: type and length go to the layout, the value to the builder, and
// the text is what the record must hold.
struct Tipo {
    const char* tipo;
    // Declared length, not always the width in the record. INE+ with 4 counts only the digits and
    // takes eight characters, with "*\+" before and "#" after them; NE+- with 5 counts its sign as
    // well and also takes eight.
    int longitud;
    const char* valor;
    const char* texto;  // the field's text in the record
};

// One field of every type, each with a counter from 1 and its own property of object "O".
const Tipo TIPOS[] = {
    {"TXT", 5, "Ana", "Ana  "},           {"NUM", 4, "12", "0012"},         {"NUM+-", 5, "-12", "-0012"},
    {"DEC3+-", 7, "12.5", "+12.500"},     {"DEC3", 6, "12.5", "12.500"},    {"INE+", 4, "12", "*\\+0012#"},
    {"NE+", 4, "12", "*@+0012#"},         {"NNE+", 4, "3", "*&+0003#"},     {"NE+-", 5, "-7", "*@-0007#"},
    {"NNE+-", 5, "7", "*&+0007#"},        {"CENT+-", 7, "-123.45", "-012345"}, {"CENT", 6, "123.45", "012345"},
    {"CENT3+-", 7, "12.345", "+012345"},  {"CENT3", 6, "12.345", "012345"}, {"NUMN", 4, "N5", "-005"},
};

class DivisionRegistro : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TIPO has no counter, object or property, so it appears in the COL and the field-value
        // list but not in MAC, MAO or MAP.
        std::vector<Definicion> definiciones{
            {.tipoReg = "R1", .orden = 0, .nombre = "TIPO", .tipoDato = "TXT", .longitud = "2", .valDef = "R1",
             .defineReg = "S"},
        };
        int orden = 1;
        // Entry n becomes field Fn with counter n and property Pn, so tests reach a type by its
        // place in the table: F3 is NUM+-, F11 is CENT+-. New types belong at the end, with orden
        // below the 20 of G, and the counts in the tests change with them.
        for (const Tipo& t : TIPOS) {
            const QString numero = QString::number(orden);
            definiciones.push_back({.tipoReg = "R1", .orden = orden++, .nombre = QStringLiteral("F") + numero,
                                    .tipoDato = t.tipo, .longitud = QString::number(t.longitud), .contador = numero,
                                    .objeto = "O", .propiedad = QStringLiteral("P") + numero});
        }
        // A group G of two rows of C (NUM 2, object "L") and D (TXT 1, object "M"), then a last field.
        definiciones.push_back({.tipoReg = "R1", .orden = 20, .nombre = "G", .tipoDato = "2", .longitud = "2",
                                .contador = "TAB"});
        definiciones.push_back({.tipoReg = "R1", .orden = 21, .nombre = "C", .tipoDato = "NUM", .longitud = "2",
                                .objeto = "L", .propiedad = "CANT"});
        definiciones.push_back({.tipoReg = "R1", .orden = 22, .nombre = "D", .tipoDato = "TXT", .longitud = "1",
                                .objeto = "M", .propiedad = "MARCA"});
        definiciones.push_back({.tipoReg = "R1", .orden = 23, .nombre = "FIN", .tipoDato = "TXT", .longitud = "1",
                                .contador = "99", .objeto = "Z", .propiedad = "FIN"});
        // R2: told apart by its type; a mandatory last field.
        definiciones.push_back({.tipoReg = "R2", .orden = 1, .nombre = "TIPO", .tipoDato = "TXT", .longitud = "3",
                                .valDef = "r2", .defineReg = "S"});
        definiciones.push_back({.tipoReg = "R2", .orden = 2, .nombre = "A", .tipoDato = "TXT", .longitud = "2",
                                .contador = "1", .objeto = "O", .propiedad = "A"});
        definiciones.push_back({.tipoReg = "R2", .orden = 3, .nombre = "B", .tipoDato = "TXT", .longitud = "2",
                                .contador = "2", .objeto = "O", .propiedad = "B", .obligatorio = "S"});
        ASSERT_TRUE(prueba::cargar(procesador, tabla, definiciones));

        auto mac = rt::Collection::create();
        int contador = 1;
        // The keys repeat the counters given above, so both loops must go through the table in the
        // same order.
        for (const Tipo& t : TIPOS)
            mac->add(QString::fromLatin1(t.valor), QStringLiteral("K_") + QString::number(contador++));
        // The group is keyed by its name, not by a counter.
        mac->add(lista({datos({{"C", "5"}, {"D", "x"}}), datos({{"C", "17"}, {"D", "y"}})}), QStringLiteral("G"));
        mac->add(QStringLiteral("f"), QStringLiteral("K_99"));
        // The tests that split registro depend on this build; the first one compares it with the
        // expected text before using it.
        registro = procesador.strMAC_FTO(QStringLiteral("R1"), mac);
        cajas->clear();
    }

    TablaFormatosFalsa tabla;
    clsProcesadorFicheros procesador;
    rt::ScopedMsgBoxRecorder cajas;
    QString registro;
};

TEST_F(DivisionRegistro, BuiltRecordSplitsBackIntoItsFieldTextsInEveryContainer)
{
    QString esperado = QStringLiteral("R1");
    for (const Tipo& t : TIPOS)
        esperado += QString::fromLatin1(t.texto);
    esperado += QStringLiteral("05x17yf");
    // Fatal on purpose: with a wrong record the checks on its parts below would mean nothing.
    ASSERT_EQ(registro, esperado);
    EXPECT_EQ(procesador.strFormato(registro), QStringLiteral("R1"));

    // COL: the plain fields in order, the group's rows nested at its place.
    auto col = lista({"viejo"});
    ASSERT_TRUE(procesador.booFTO_COL(registro, col));
    // The type field, fifteen typed fields, two rows and FIN make 1 + 15 + 2 + 1 = 19, so "viejo"
    // is gone. Positions count from 1 and the type field comes first, hence the i + 2 below.
    ASSERT_EQ(col->count(), 19);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(rt::CStr(col->item(i + 2)), QString::fromLatin1(TIPOS[i].texto)) << TIPOS[i].tipo;
    EXPECT_EQ(textos(coleccion(col->item(17))), QStringList({"05", "x"}));
    EXPECT_EQ(textos(coleccion(col->item(18))), QStringList({"17", "y"}));
    EXPECT_TRUE(col->keyAt(17).isEmpty());
    EXPECT_EQ(rt::CStr(col->item(19)), QStringLiteral("f"));

    // MAC: by counter, groups left out.
    auto mac = rt::Collection::create();
    QString nombre;
    ASSERT_TRUE(procesador.booFTO_MAC(registro, mac, nombre));
    EXPECT_EQ(nombre, QStringLiteral("R1"));
    // Fifteen typed fields and FIN have a counter.
    EXPECT_EQ(mac->count(), 16);
    EXPECT_EQ(rt::CStr(mac->item("K_9")), QStringLiteral("*@-0007#"));
    EXPECT_EQ(rt::CStr(mac->item("K_99")), QStringLiteral("f"));

    // MAO: objects before the group, one unkeyed collection per row, then the objects after.
    auto mao = rt::Collection::create();
    QString sinNombre;
    ASSERT_TRUE(procesador.booFTO_MAO(registro, mao, sinNombre));
    ASSERT_EQ(mao->count(), 4);
    EXPECT_EQ(mao->keyAt(1), QStringLiteral("O"));
    EXPECT_EQ(rt::CStr(coleccion(mao->item("O"))->item("P11")), QStringLiteral("-012345"));
    EXPECT_TRUE(mao->keyAt(2).isEmpty());
    // Items 2 and 3 are the two rows, each with its own L and M, so the 17 of the second row is
    // reached through item 3.
    EXPECT_EQ(rt::CStr(coleccion(coleccion(mao->item(3))->item("L"))->item("CANT")), QStringLiteral("17"));
    EXPECT_EQ(rt::CStr(coleccion(coleccion(mao->item(2))->item("M"))->item("MARCA")), QStringLiteral("x"));
    EXPECT_EQ(mao->keyAt(4), QStringLiteral("Z"));

    // MAP: one {OBJETO, PROPIEDAD, VALOR} per plain field with both, groups left out.
    auto map = rt::Collection::create();
    ASSERT_TRUE(procesador.booFTO_MAP(registro, map));
    ASSERT_EQ(map->count(), 16);
    const auto primero = coleccion(map->item(1));
    EXPECT_EQ(textos(primero), QStringList({"O", "P1", "Ana  "}));
    EXPECT_EQ(primero->keyAt(3), QStringLiteral("VALOR"));

    // Field-value list: group fields named with their row, appended to what was there.
    auto pares = lista({"antes"});
    ASSERT_TRUE(procesador.booFTO_CamposValoresCOL(registro, pares));
    // The item already there, 17 plain fields including TIPO and FIN, and two rows of two fields:
    // 22 in all.
    ASSERT_EQ(pares->count(), 1 + 17 + 4);
    QStringList nombres;
    for (int i = 2; i <= pares->count(); ++i)
        nombres << rt::CStr(coleccion(pares->item(i))->item("CAMPO"));
    // nombres skips "antes", so index 0 is TIPO and index 15 is F15. In pares positions count from
    // 1 and include "antes", which puts C1 at 18.
    EXPECT_EQ(nombres.mid(15), QStringList({"F15", "C1", "D1", "C2", "D2", "FIN"}));
    EXPECT_EQ(rt::CStr(coleccion(pares->item(18))->item("VALOR")), QStringLiteral("05"));
}

// The typed reads undo the written form: "-0012" gives -12, "-005" gives -5, and "-012345" gives
// -123.45, its last two digits being the decimals. A group field also needs the group's name and a
// row counted from 1: C is 5 in the first row and 17 in the second.
TEST_F(DivisionRegistro, TypedReadsGiveBackTheValuesBuilt)
{
    const QString vacio;
    EXPECT_EQ(procesador.lngFTO_ExtraerCampo(registro, "F3", vacio, 0), -12);
    EXPECT_EQ(procesador.lngFTO_ExtraerCampo(registro, "F15", vacio, 0), -5);
    EXPECT_EQ(procesador.curFTO_ExtraerCampo(registro, "F11", vacio, 0, rt::Currency::fromLong(1)),
              rt::CCur(QStringLiteral("-123,45")));
    EXPECT_EQ(procesador.curFTO_ExtraerCampoDecimal(registro, "F4", vacio, 0), rt::CCur(QStringLiteral("12,5")));
    EXPECT_EQ(procesador.lngFTO_ExtraerCampo(registro, "C", "G", 2), 17);
    EXPECT_TRUE(cajas->calls().empty());
}

// The type field of R2 is three characters wide and its default is "r2", so "r2 " matches once
// trimmed. A record that fits no layout is not treated as an error: the split returns false
// without a box, and the COL has been emptied all the same.
TEST_F(DivisionRegistro, DiscriminatorsCompareTrimmedAndWithoutCaseAndNoLayoutGivesNothing)
{
    EXPECT_EQ(procesador.strFormato(QStringLiteral("r2 abcd")), QStringLiteral("R2"));
    EXPECT_EQ(procesador.strFormato(QStringLiteral("XX")), QString());
    auto col = lista({"viejo"});
    EXPECT_FALSE(procesador.booFTO_COL(QStringLiteral("XX"), col));
    EXPECT_EQ(col->count(), 0);
    QString nombre;
    auto mac = lista({"viejo"});
    EXPECT_FALSE(procesador.booFTO_MAC(QStringLiteral("XX"), mac, nombre));
    EXPECT_EQ(nombre, QString());
    EXPECT_TRUE(cajas->calls().empty());
}

// "R2 a" fills TIPO, holds one of the two characters of A and none of B. A keeps the partial "a";
// B is mandatory, so the split returns false, but the two items taken before it stay in the
// collection. A false result therefore does not mean an empty container.
TEST_F(DivisionRegistro, ShortRecordKeepsPartialTextsAndAMissingMandatoryFieldLeavesAGap)
{
    auto col = rt::Collection::create();
    EXPECT_FALSE(procesador.booFTO_COL(QStringLiteral("R2 a"), col));
    EXPECT_EQ(textos(col), QStringList({"R2 ", "a"}));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, QStringLiteral("El campo Bes obligatorio. No tiene valor"));
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Carga Maestro"));

    cajas->clear();
    auto pares = rt::Collection::create();
    EXPECT_FALSE(procesador.booFTO_CamposValoresCOL(QStringLiteral("R2 a"), pares));
    EXPECT_EQ(pares->count(), 2);
    EXPECT_EQ(cajas->calls().at(0).title, QStringLiteral("Carga Maestro Campos Valores"));

    // Blanks are a value: the mandatory field passes; MAC has no mandatory check.
    EXPECT_TRUE(procesador.booFTO_COL(QStringLiteral("R2 a   "), col));
    EXPECT_EQ(textos(col), QStringList({"R2 ", "a ", "  "}));
    QString nombre;
    auto mac = rt::Collection::create();
    EXPECT_TRUE(procesador.booFTO_MAC(QStringLiteral("R2 a"), mac, nombre));
    EXPECT_EQ(textos(mac), QStringList({"a", ""}));
}

TEST_F(DivisionRegistro, NamedLayoutsForMaoMacAndTheFieldValueList)
{
    // MAO takes a name of blanks as a request to find the layout and writes the name found back.
    // MAC, further down, takes the same blanks as a name, does not find it and fails with a box.
    QString nombre = QStringLiteral("   ");
    auto mao = rt::Collection::create();
    EXPECT_TRUE(procesador.booFTO_MAO(QStringLiteral("R2 abcd"), mao, nombre));
    EXPECT_EQ(nombre, QStringLiteral("R2"));

    nombre = QStringLiteral("   ");
    auto mac = rt::Collection::create();
    EXPECT_FALSE(procesador.booFTO_MAC(QStringLiteral("R2 abcd"), mac, nombre));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("FTO_MAC"));
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);

    // A named layout is taken without testing the record against it.
    nombre = QStringLiteral("r2");
    EXPECT_TRUE(procesador.booFTO_MAC(QStringLiteral("R1abcd"), mac, nombre));
    EXPECT_EQ(nombre, QStringLiteral("R2"));
    // R2 cuts at widths 3, 2 and 2 whatever the text says, giving "R1a", "bc" and the short "d".
    // TIPO has no counter, so MAC keeps the last two.
    EXPECT_EQ(textos(mac), QStringList({"bc", "d"}));

    auto pares = rt::Collection::create();
    EXPECT_TRUE(procesador.booFTO_CamposValoresCOL(QStringLiteral("R1abcd"), pares, QStringLiteral("R2")));
    EXPECT_EQ(pares->count(), 3);
    // Each call adds the three fields of R2 without clearing, so callers that reuse a list must
    // empty it themselves.
    EXPECT_TRUE(procesador.booFTO_CamposValoresCOL(QStringLiteral("R1abcd"), pares, QStringLiteral("R2")));
    EXPECT_EQ(pares->count(), 6);
}

// A and B share counter 5 and so the same key. Adding B raises the duplicate-key error, which ends
// the split: the "a" already added stays, and C is not reached although its own counter is free.
TEST(DivisionMaestro, DuplicateCounterStopsTheMacAtTheSecondField)
{
    TablaFormatosFalsa tabla;
    clsProcesadorFicheros procesador;
    ASSERT_TRUE(prueba::cargar(
        procesador, tabla,
        {{.tipoReg = "X", .orden = 1, .nombre = "A", .tipoDato = "TXT", .longitud = "1", .contador = "5"},
         {.tipoReg = "X", .orden = 2, .nombre = "B", .tipoDato = "TXT", .longitud = "1", .contador = "5"},
         {.tipoReg = "X", .orden = 3, .nombre = "C", .tipoDato = "TXT", .longitud = "1", .contador = "6"}}));
    rt::ScopedMsgBoxRecorder cajas;
    auto mac = rt::Collection::create();
    QString nombre;
    EXPECT_FALSE(procesador.booFTO_MAC(QStringLiteral("abc"), mac, nombre));
    EXPECT_EQ(textos(mac), QStringList({"a"}));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, rt::errorText(rt::err::DuplicateKey));
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Carga Maestro"));
    // A layout without discriminator recognises every record.
    EXPECT_EQ(procesador.strFormato(QStringLiteral("anything")), QStringLiteral("X"));
}

// ---------------------------------------------------------------- separated records

TEST(RegistroSeparado, ValuesAreTrimmedAndPaddedToTheCountAsked)
{
    clsProcesadorFicheros procesador;
    // campos is a lower bound: 6 pads four values up to six, while 2 still returns all three of
    // "a;b;c". A separator at the very end opens no further value, but blanks after it do, so
    // "a;b;  " gives three. With a separator of two characters, "a;;b" comes back in one piece.
    const struct {
        const char* registro;
        const char* separador;
        int campos;
        QStringList valores;
    } casos[] = {
        {" a ;b;;d;", ";", 0, {"a", "b", "", "d"}},
        {" a ;b;;d;", ";", 6, {"a", "b", "", "d", "", ""}},
        {"a;b;  ", ";", 0, {"a", "b", ""}},
        {"a;b;c", ";", 2, {"a", "b", "c"}},
        {"a\tb\r\nc", "", 0, {"a", "b", "", "c"}},
        {"a\tb", "\t", 0, {"ab"}},
        {"a;;b", ";;", 0, {"a;;b"}},
        {"", ";", 0, {}},
    };
    for (const auto& caso : casos) {
        auto valores = lista({"viejo"});
        EXPECT_TRUE(procesador.booFSP_COL(QString::fromLatin1(caso.registro), valores,
                                          QString::fromLatin1(caso.separador), caso.campos));
        EXPECT_EQ(textos(valores), caso.valores) << caso.registro;
    }
    auto valores = rt::Collection::create();
    EXPECT_TRUE(procesador.booDescomponerRegistro(QStringLiteral("x|y"), valores, QStringLiteral("|"), 0));
    EXPECT_EQ(textos(valores), QStringList({"x", "y"}));
}

// The limit is the top of a signed 16-bit integer: 32767 characters pass and one more gives the
// overflow error. The text has no separator, so the length alone decides.
TEST(RegistroSeparado, RecordTooLongIsAnOverflow)
{
    clsProcesadorFicheros procesador;
    rt::ScopedMsgBoxRecorder cajas;
    auto valores = rt::Collection::create();
    EXPECT_FALSE(procesador.booFSP_COL(QString(32768, u'a'), valores, QStringLiteral(";"), 0));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, rt::errorText(rt::err::Overflow));
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("FSP_COL"));
    EXPECT_TRUE(procesador.booFSP_COL(QString(32767, u'a'), valores, QStringLiteral(";"), 0));
}

// ---------------------------------------------------------------- data-file listing

class ListadoFichero : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<Definicion> definiciones;
        for (const char* tipo : {"INI", "DEC", "FIR"}) {
            definiciones.push_back({.tipoReg = tipo, .orden = 1, .nombre = "TIPO", .tipoDato = "TXT",
                                    .longitud = "3", .valDef = tipo, .defineReg = "S"});
            definiciones.push_back({.tipoReg = tipo, .orden = 2, .nombre = "RESTO", .tipoDato = "TXT",
                                    .longitud = "3"});
        }
        // The recorder is not cleared after this, so a box shown by the load would fail the tests
        // that count boxes.
        ASSERT_TRUE(prueba::cargar(procesador, tabla, definiciones));
        ASSERT_TRUE(carpeta.isValid());
    }

    // Writes the text to a file and returns the listing made from it. The open is checked with
    // EXPECT_TRUE because a fatal ASSERT returns without a value and does not compile in a
    // function that must return one.
    rt::CollectionPtr listar(const QString& texto)
    {
        const QString ruta = carpeta.filePath(QStringLiteral("datos.txt"));
        QFile fichero(ruta);
        // Opened without QIODevice::Text, so CR and LF reach the file just as the test gives them.
        EXPECT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(rt::toCp1252(texto));
        // Closing flushes the buffered bytes before the engine opens the same path.
        fichero.close();
        auto listado = lista({"viejo"});
        procesador.TratarFicheroDatos(ruta, listado);
        return listado;
    }

    TablaFormatosFalsa tabla;
    clsProcesadorFicheros procesador;
    // Deletes the folder and the file in it when the fixture is destroyed.
    QTemporaryDir carpeta;
    rt::ScopedMsgBoxRecorder cajas;
};

// Items 1 to 3 are the header of the INI section and item 4 is its record; the DEC section has its
// name at 6 and its first record at 8. The FIR record is item 12 and the last one: neither XXX,
// which has no layout, nor the INI line after it adds an item.
TEST_F(ListadoFichero, SectionsOpenAtIniAtTheFirstBodyRecordAndAtFir)
{
    const auto listado = listar(QStringLiteral("INIabc\r\n   \r\nDEC\u00e9x\rDECyy\r\nFIRz\nw\r\nXXX\r\nINIq"));
    const QString guiones(100, u'-');
    ASSERT_EQ(listado->count(), 12);
    EXPECT_EQ(rt::CStr(listado->item(1)), guiones);
    EXPECT_EQ(rt::CStr(listado->item(2)), QStringLiteral("    Formato: INI"));
    EXPECT_EQ(rt::CStr(listado->item(3)), guiones);
    EXPECT_EQ(textos(coleccion(listado->item(4))), QStringList({"INI", "abc"}));
    EXPECT_EQ(rt::CStr(listado->item(6)), QStringLiteral("    Formato: DEC"));
    // cp1252 text, and a line that ends at a lone CR.
    EXPECT_EQ(textos(coleccion(listado->item(8))), QStringList({"DEC", "\u00e9x"}));
    // A lone LF stays inside its line.
    EXPECT_EQ(textos(coleccion(listado->item(12))), QStringList({"FIR", "z\nw"}));
    EXPECT_TRUE(cajas->calls().empty());
}

// The DEC and FIR lines are dropped although both have a layout, because no INI came before them.
// What remains is a header of three items and one record.
TEST_F(ListadoFichero, NothingIsListedBeforeTheFirstIniRecord)
{
    const auto listado = listar(QStringLiteral("DECaaa\r\nFIRbbb\r\nINIccc\r\n"));
    ASSERT_EQ(listado->count(), 4);
    EXPECT_EQ(textos(coleccion(listado->item(4))), QStringList({"INI", "ccc"}));
}

// The listing is emptied even when the file does not open, so old items cannot pass for its
// content; the box reports the failure.
TEST_F(ListadoFichero, FileThatCannotBeOpenedLeavesTheListingEmpty)
{
    auto listado = lista({"viejo"});
    procesador.TratarFicheroDatos(carpeta.filePath(QStringLiteral("no_existe.txt")), listado);
    EXPECT_EQ(listado->count(), 0);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, rt::errorText(rt::err::FileNotFound));
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Tratamiento Datos"));
}

}  // namespace
