/*
 * Exercises reading, writing and querying single fields through clsProcesadorFicheros, on layouts
 * that come from a fake definition table. SetUp loads the layouts, builds one valid record of 34
 * characters and empties the message recorder, so each test starts from the same record and counts
 * only its own boxes. Tests that write work on a copy and compare it with the untouched record.
 * Most checks come in pairs, the value returned and the boxes shown, because a refused call gives
 * an empty value, 0 or false and tells the reason only in its box.
 */
#include "ColeccionesPrueba.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

namespace {

const QString VACIO;
// The text expected for a group row below 1 or beyond the group's last.
const QString FILA_ERRONEA = QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar.");

// AC: TIPO 1-2, NOMBRE 3-14, MARCADO 15-25 (NE+ of 7), group T of 2 rows of P and V,
// FLAG 32, DESPUES 33-34; 34 characters.
class AccesoCampo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp keeps the test body from running, so no test works on layouts
        // that failed to load.
        ASSERT_TRUE(prueba::cargar(
            procesador, tabla,
            {
                {.tipoReg = "AC", .orden = 1, .nombre = "TIPO", .tipoDato = "TXT", .longitud = "2", .valDef = "AC",
                 .defineReg = "S"},
                {.tipoReg = "AC", .orden = 2, .nombre = "NOMBRE", .tipoDato = "TXT", .longitud = "12"},
                {.tipoReg = "AC", .orden = 3, .nombre = "MARCADO", .tipoDato = "NE+", .longitud = "7",
                 .contador = "3"},
                {.tipoReg = "AC", .orden = 4, .nombre = "T", .tipoDato = "2", .longitud = "2", .contador = "TAB"},
                {.tipoReg = "AC", .orden = 5, .nombre = "P", .tipoDato = "NUM", .longitud = "2"},
                {.tipoReg = "AC", .orden = 6, .nombre = "V", .tipoDato = "TXT", .longitud = "1"},
                {.tipoReg = "AC", .orden = 7, .nombre = "FLAG", .tipoDato = "TXT", .longitud = "1"},
                {.tipoReg = "AC", .orden = 8, .nombre = "DESPUES", .tipoDato = "TXT", .longitud = "2"},
                {.tipoReg = "BC", .orden = 1, .nombre = "TIPO", .tipoDato = "TXT", .longitud = "2", .valDef = "BC",
                 .defineReg = "S"},
            }));
        // The item K_3 carries the contador of MARCADO, while the rows of T are keyed by field
        // name.
        registro = procesador.strMAC_FTO(
            QStringLiteral("AC"),
            prueba::datos({{"K_3", "0"}, {"T", prueba::lista({prueba::datos({{"P", "0"}, {"V", ""}}),
                                                              prueba::datos({{"P", "0"}, {"V", ""}})})}}));
        // 2 characters of TIPO, 12 blanks of NOMBRE, 11 of MARCADO, two rows of "00" and a blank,
        // then 3 blanks for FLAG and DESPUES: 34 in all.
        ASSERT_EQ(registro, QStringLiteral("AC            *@+0000000#00 00    "));
        // Drops whatever the preparation reported, so that the counts in the tests start from
        // zero.
        cajas->clear();
    }

    // Puts a text into positions 3 to 14 and keeps the rest. leftJustified pads but does not cut,
    // so a text of more than 12 characters would shift all later fields.
    QString conNombre(const QString& nombre) { return QStringLiteral("AC") + nombre.leftJustified(12) + registro.mid(14); }

    TablaFormatosFalsa tabla;
    clsProcesadorFicheros procesador;
    rt::ScopedMsgBoxRecorder cajas;
    QString registro;
};

TEST_F(AccesoCampo, RecordOfNoLayoutGivesNothingWithoutAMessage)
{
    QString otro = QStringLiteral("ZZ");
    // No layout claims a record that starts with ZZ: each read gives the empty value of its type,
    // and the write leaves the record alone.
    EXPECT_EQ(procesador.strFTO_ExtraerCampo(otro, "TIPO", VACIO, 0), QString());
    EXPECT_EQ(procesador.lngFTO_ExtraerCampo(otro, "TIPO", VACIO, 0), 0);
    EXPECT_EQ(procesador.curFTO_ExtraerCampo(otro, "TIPO", VACIO, 0, rt::Currency::fromLong(1)), rt::Currency());
    EXPECT_FALSE(procesador.booFTO_ExtraerCampo(otro, "TIPO", VACIO, 0));
    EXPECT_FALSE(procesador.booFTO_AsignarValor(otro, "x", "TIPO", VACIO, 0));
    EXPECT_EQ(otro, QStringLiteral("ZZ"));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(AccesoCampo, FieldTextsComeBackUntrimmedAndOnlyWhenTheRecordCoversThem)
{
    EXPECT_EQ(procesador.strFTO_ExtraerCampo(conNombre("Ana"), "nombre", VACIO, 0), QStringLiteral("Ana         "));
    // The record ends at position 5, inside NOMBRE (3 to 14); a field outside a group that is
    // covered only in part reads as empty.
    EXPECT_EQ(procesador.strFTO_ExtraerCampo(QStringLiteral("ACAna"), "NOMBRE", VACIO, 0), QString());
    // The marks and the sign belong to the text that is read, 11 characters for a declared length
    // of 7.
    EXPECT_EQ(procesador.strFTO_ExtraerCampo(registro, "MARCADO", VACIO, 0), QStringLiteral("*@+0000000#"));
    // A field of a group may come back shorter.
    EXPECT_EQ(procesador.strFTO_ExtraerCampo(registro.left(29), "P", "T", 2), QStringLiteral("0"));
    // With the layout named in the last argument, the record is read as BC although its own first
    // characters match no layout.
    EXPECT_EQ(procesador.strFTO_ExtraerCampo(QStringLiteral("ZZ"), "TIPO", VACIO, 0, QStringLiteral("BC")),
              QStringLiteral("ZZ"));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(AccesoCampo, TypedReads)
{
    // The texts go through NOMBRE, so both reads meet them padded with blanks to 12 characters.
    const struct {
        const char* texto;
        std::int32_t numero;
        bool bandera;
    } casos[] = {{"+0012", 12, false}, {"-0012", -12, false}, {"", 0, false}, {" x", 0, true}, {"S", 0, true},
                 {"N", 0, false}};
    for (const auto& caso : casos) {
        const QString r = conNombre(QString::fromLatin1(caso.texto));
        // " x", "S" and "N" are no numbers; reading them as such would show a box and spoil the
        // check below that none appeared.
        if (caso.numero != 0 || QString::fromLatin1(caso.texto).trimmed().isEmpty()) {
            EXPECT_EQ(procesador.lngFTO_ExtraerCampo(r, "NOMBRE", VACIO, 0), caso.numero) << caso.texto;
        }
        EXPECT_EQ(procesador.booFTO_ExtraerCampo(r, "NOMBRE", VACIO, 0), caso.bandera) << caso.texto;
    }
    const QString importe = conNombre("+012345");
    // The last argument decides the scale: with 1 the digits 012345 read as 123,45, with zero as
    // the whole number 12345.
    EXPECT_EQ(procesador.curFTO_ExtraerCampo(importe, "NOMBRE", VACIO, 0, rt::Currency::fromLong(1)),
              rt::CCur(QStringLiteral("123,45")));
    EXPECT_EQ(procesador.curFTO_ExtraerCampo(importe, "NOMBRE", VACIO, 0, rt::Currency()), rt::Currency::fromLong(12345));
    EXPECT_EQ(procesador.curFTO_ExtraerCampo(conNombre(""), "NOMBRE", VACIO, 0, rt::Currency::fromLong(1)),
              rt::Currency());
    // This read takes the decimal point from the text itself instead of implying it.
    EXPECT_EQ(procesador.curFTO_ExtraerCampoDecimal(conNombre("-1.2345"), "NOMBRE", VACIO, 0),
              rt::CCur(QStringLiteral("-1,2345")));
    EXPECT_EQ(procesador.curFTO_ExtraerCampoDecimal(conNombre(""), "NOMBRE", VACIO, 0), rt::Currency());
    EXPECT_TRUE(cajas->calls().empty());

    // Texts that are no number, or too large: the box and 0.
    for (const char* texto : {"12abc", "9999999999"}) {
        cajas->clear();
        EXPECT_EQ(procesador.lngFTO_ExtraerCampo(conNombre(QString::fromLatin1(texto)), "NOMBRE", VACIO, 0), 0);
        ASSERT_EQ(cajas->calls().size(), 1u) << texto;
        EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("FTO_ExtraerCampo"));
    }
    cajas->clear();
    // The marks around the digits make MARCADO unreadable as a number, so each of the two reads
    // gives zero and one box.
    EXPECT_EQ(procesador.lngFTO_ExtraerCampo(registro, "MARCADO", VACIO, 0), 0);
    EXPECT_EQ(procesador.curFTO_ExtraerCampo(registro, "MARCADO", VACIO, 0, rt::Currency()), rt::Currency());
    EXPECT_EQ(cajas->calls().size(), 2u);
}

TEST_F(AccesoCampo, WritingReplacesTheFieldAndKeepsTheRecordsLength)
{
    QString r = registro;
    EXPECT_TRUE(procesador.booFTO_AsignarValor(r, "42", "MARCADO", VACIO, 0));
    // "42" is filled up to 7 digits and gets its sign and marks back; left(14) and mid(25) are the
    // parts around positions 15 to 25.
    EXPECT_EQ(r, registro.left(14) + QStringLiteral("*@+0000042#") + registro.mid(25));
    EXPECT_TRUE(procesador.booFTO_AsignarValor(r, "7", "P", "T", 2));
    EXPECT_EQ(procesador.strFTO_ExtraerCampo(r, "P", "T", 2), QStringLiteral("07"));
    EXPECT_EQ(r.size(), 34);
    // A discriminator written changes the record's layout.
    EXPECT_TRUE(procesador.booFTO_AsignarValor(r, "bc", "TIPO", VACIO, 0));
    // Written in lower case, the discriminator is still recognised as that of BC.
    EXPECT_EQ(procesador.strFormato(r), QStringLiteral("BC"));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(AccesoCampo, WritingIntoAShortRecordPadsItUpToTheField)
{
    QString r = QStringLiteral("ACx");
    EXPECT_TRUE(procesador.booFTO_AsignarValor(r, "1", "FLAG", VACIO, 0));
    // FLAG is at position 32, so 28 blanks follow the 3 characters present. The record grows only
    // as far as the field, to 32 and not to 34.
    EXPECT_EQ(r, QStringLiteral("ACx") + QString(28, u' ') + QStringLiteral("1"));
    EXPECT_EQ(procesador.strFTO_ExtraerCampo(r, "FLAG", VACIO, 0), QStringLiteral("1"));
}

TEST_F(AccesoCampo, RowsOutsideTheGroupAreRefused)
{
    // The values just outside the valid rows 1 and 2.
    for (const std::int16_t fila : {std::int16_t(0), std::int16_t(3)}) {
        cajas->clear();
        QString r = registro;
        EXPECT_EQ(procesador.strFTO_ExtraerCampo(r, "P", "T", fila), QString()) << fila;
        EXPECT_FALSE(procesador.booFTO_AsignarValor(r, "9", "P", "T", fila)) << fila;
        EXPECT_EQ(r, registro);
        // One box from the read and one from the write; the record must come out of both
        // unchanged.
        ASSERT_EQ(cajas->calls().size(), 2u);
        EXPECT_EQ(cajas->calls()[0].prompt, FILA_ERRONEA);
        EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Posición Inicial"));
    }
}

TEST_F(AccesoCampo, MissingAndEmptyFieldNames)
{
    QString r = registro;
    EXPECT_EQ(procesador.strFTO_ExtraerCampo(r, "", VACIO, 0), QString());
    EXPECT_FALSE(procesador.booFTO_AsignarValor(r, "x", "", VACIO, 0));
    EXPECT_EQ(procesador.strFTO_ExtraerCampo(r, "NADA", VACIO, 0), QString());
    // P exists only inside T, so without the group's name it counts as missing, just like NADA.
    EXPECT_EQ(procesador.strFTO_ExtraerCampo(r, "P", VACIO, 0), QString());
    EXPECT_EQ(r, registro);
    // One box per refused call, in call order; the indexes below rely on that.
    ASSERT_EQ(cajas->calls().size(), 4u);
    EXPECT_EQ(cajas->calls()[0].prompt, QStringLiteral("Nombre de Campo vacío"));
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Extraer Campo"));
    EXPECT_EQ(cajas->calls()[1].title, QStringLiteral("Asignar Valor"));
    EXPECT_EQ(cajas->calls()[2].prompt, QStringLiteral("El Nombre del Campo NADA no existe en el Formato AC"));
    EXPECT_EQ(cajas->calls()[2].title, QStringLiteral("Identificar Campo"));
    EXPECT_EQ(cajas->calls()[3].prompt, QStringLiteral("El Nombre del Campo P no existe en el Formato AC"));
}

TEST_F(AccesoCampo, LayoutQueries)
{
    // Names are found in either case, and the length is the declared 7, not the 11 characters the
    // field takes up in the record.
    EXPECT_EQ(procesador.lngLongitudCampo("ac", VACIO, "MARCADO"), 7);
    EXPECT_EQ(procesador.lngLongitudCampo("AC", "T", "P"), 2);
    EXPECT_EQ(procesador.lngContadorCampo("AC", "MARCADO"), 3);
    EXPECT_EQ(procesador.lngNumFilasTabla("AC", "t"), 2);
    EXPECT_TRUE(cajas->calls().empty());

    // Each query must fail with 0 and one box. The cases cover an unknown layout, a field named as
    // a group, a group named as a field, and empty names. Titles are compared exactly, down to
    // case and a trailing blank.
    const struct {
        std::function<std::int32_t()> consulta;
        const char* mensaje;  // nullptr: the run time's description
        const char* titulo;
    } errores[] = {
        {[&] { return procesador.lngLongitudCampo("XX", VACIO, "TIPO"); }, nullptr, "Longitud Campo"},
        {[&] { return procesador.lngLongitudCampo("AC", "TIPO", "P"); }, nullptr, "Longitud Campo"},
        {[&] { return procesador.lngLongitudCampo("AC", VACIO, "T"); }, nullptr, "Longitud Campo"},
        {[&] { return procesador.lngContadorCampo("AC", "T"); }, nullptr, "Contador Campo"},
        {[&] { return procesador.lngNumFilasTabla("", "T"); }, "Nombre de Formato vácio", "Número Filas Tabla"},
        {[&] { return procesador.lngNumFilasTabla("XX", "T"); }, nullptr, "Número Filas Tabla "},
        {[&] { return procesador.lngNumFilasTabla("AC", ""); }, "Nombre de Tabla vácio", "Número de Filas Tabla"},
        {[&] { return procesador.lngNumFilasTabla("AC", "ZZ"); }, nullptr, "Número filas Tabla"},
    };
    for (const auto& caso : errores) {
        // Cleared for each case, or the count of one would fail from the second case on.
        cajas->clear();
        EXPECT_EQ(caso.consulta(), 0) << caso.titulo;
        ASSERT_EQ(cajas->calls().size(), 1u) << caso.titulo;
        EXPECT_EQ(cajas->calls()[0].title, QString::fromUtf8(caso.titulo));
        if (caso.mensaje) {
            EXPECT_EQ(cajas->calls()[0].prompt, QString::fromUtf8(caso.mensaje));
        }
        EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    }
}

}  // namespace
