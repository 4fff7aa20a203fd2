/*
 * Checks how clsProcesadorFicheros verifies and corrects fixed-layout records against two small
 * layouts, R1 and RG, that SetUp loads from an in-memory table. The tests compare three outputs:
 * the returned value, the error or notice collection that the caller passes in, and the message
 * boxes caught by the recorder. Faults in a record's content are expected as texts or notices in
 * the collection, while an unknown layout name is expected to raise a box. The expected texts
 * carry field positions, so a change to a layout in SetUp shifts them.
 */
#include "ColeccionesPrueba.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

using prueba::coleccion;
using prueba::lista;
using prueba::textos;

namespace {

// This text is expected both when no layout matches a record and as the closing text of
// booFTO_VerificarRegistro when a named layout fails.
const QString NO_PERTENECE = QStringLiteral("El registro no pertenece a ninguno de los formatos posibles.");
// By position: 1-2 "R1", 3-10 IMPORTE as "*@" + "+0123" + "#", 11-13 CANTIDAD "007", 14-17 CLAVE
// "ABCD". The markers make IMPORTE take 8 characters although its length is 5.
const QString VALIDO = QStringLiteral("R1*@+0123#007ABCD");
// Same shape as VALIDO, with letters inside both numbers: "+12AB" in IMPORTE and "0A7" in
// CANTIDAD.
const QString ERRONEO = QStringLiteral("R1*@+12AB#0A7ABCD");
// The texts end with the field's name and its 1-based start in the record. Here the name follows
// the message without a blank, and the comparison is exact.
const QString CONTENIDO_IMPORTE = QStringLiteral("Contenido Erroneo en un Campo numérico con signoIMPORTE 3");
const QString CONTENIDO_CANTIDAD = QStringLiteral("Contenido Alfanumerico en un Campo numérico CANTIDAD 11");

class VerificacionRegistro : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp keeps the test body from running, so a failed load is not
        // reported again as wrong verification results.
        ASSERT_TRUE(prueba::cargar(
            procesador, tabla,
            {
                {.tipoReg = "R1", .orden = 1, .nombre = "TIPO", .tipoDato = "TXT", .longitud = "2", .valDef = "R1",
                 .defineReg = "S"},
                {.tipoReg = "R1", .orden = 2, .nombre = "IMPORTE", .tipoDato = "NE+-", .longitud = "5",
                 .contador = "12", .descripcion = "Importe"},
                {.tipoReg = "R1", .orden = 3, .nombre = "CANTIDAD", .tipoDato = "NUM", .longitud = "3"},
                {.tipoReg = "R1", .orden = 4, .nombre = "CLAVE", .tipoDato = "TXT", .longitud = "4",
                 .obligatorio = "S"},
                // RG: a group of 2 rows of one signed number.
                {.tipoReg = "RG", .orden = 1, .nombre = "TIPO", .tipoDato = "TXT", .longitud = "2", .valDef = "RG",
                 .defineReg = "S"},
                {.tipoReg = "RG", .orden = 2, .nombre = "T", .tipoDato = "2", .longitud = "1", .contador = "TAB"},
                {.tipoReg = "RG", .orden = 3, .nombre = "N", .tipoDato = "NUM+-", .longitud = "3"},
            }));
    }

    // Runs one verification with a fresh collection, so texts of an earlier call cannot mix in.
    // The returned flag is checked here, with the record in the failure message, and the texts go
    // back to the test for comparison.
    QStringList verificar(const QString& registro, bool validarNum, bool esperado)
    {
        auto errores = rt::Collection::create();
        EXPECT_EQ(procesador.booVerificarRegistro(registro, errores, validarNum), esperado) << registro.toStdString();
        return textos(errores);
    }

    // Declared before the processor, so the table is built first and destroyed last.
    TablaFormatosFalsa tabla;
    clsProcesadorFicheros procesador;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(VerificacionRegistro, EveryProblemOfTheRecordIsListedInLayoutOrder)
{
    EXPECT_EQ(verificar(VALIDO, true, true), QStringList());
    // Text beyond position 17, the end of the layout, is not an error.
    EXPECT_EQ(verificar(VALIDO + QStringLiteral("sobra"), true, true), QStringList());
    EXPECT_EQ(verificar(ERRONEO, true, false), QStringList({CONTENIDO_IMPORTE, CONTENIDO_CANTIDAD}));
    // With validarNum off the unsigned CANTIDAD is no longer tested, but the signed IMPORTE still
    // is.
    EXPECT_EQ(verificar(ERRONEO, false, false), QStringList({CONTENIDO_IMPORTE}));
    // The opening marker is "#@" instead of "*@". The one text expected is about the prefix, at
    // the field's position 3.
    EXPECT_EQ(verificar(QStringLiteral("R1#@+0123#007ABCD"), true, false),
              QStringList({"El prefijo de campo no es correcto IMPORTE 3"}));
    // The record stops at position 13, so CLAVE has no characters at all.
    EXPECT_EQ(verificar(QStringLiteral("R1*@+0123#007"), true, false),
              QStringList({"El campo CLAVEes obligatorio. No tiene valor."}));
    // Four blanks are enough for a mandatory field: what counts is that the record reaches it.
    EXPECT_EQ(verificar(QStringLiteral("R1*@+0123#007    "), true, true), QStringList());
    // An empty region passes the unsigned test and fails the signed one.
    EXPECT_EQ(verificar(QStringLiteral("R1*@+0123#"), true, false),
              QStringList({"El campo CLAVEes obligatorio. No tiene valor."}));
    // The group's first row takes positions 3-5 and its second 6-8, so the missing second number
    // is reported at 6.
    EXPECT_EQ(verificar(QStringLiteral("RG+01"), true, false),
              QStringList({"Contenido Erroneo en un Campo numérico con signoN 6"}));
    // The second row is there but holds "+9X": the same text and position as for a missing one.
    EXPECT_EQ(verificar(QStringLiteral("RG+01+9X"), true, false),
              QStringList({"Contenido Erroneo en un Campo numérico con signoN 6"}));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(VerificacionRegistro, RecordOfNoLayoutGetsOneTextAfterTheCallersOwn)
{
    auto errores = lista({"anterior"});
    QString formato = QStringLiteral("viejo");
    // The layout name is an output here: the old "viejo" must be cleared when nothing matches, and
    // the new text goes after the caller's "anterior".
    EXPECT_FALSE(procesador.booFTO_Validar_Extendida(QStringLiteral("ZZ"), errores, formato, true));
    EXPECT_EQ(textos(errores), QStringList({"anterior", NO_PERTENECE}));
    EXPECT_EQ(formato, QString());
    EXPECT_TRUE(procesador.booFTO_Validar_Extendida(VALIDO, errores, formato, true));
    EXPECT_EQ(formato, QStringLiteral("R1"));
    EXPECT_FALSE(procesador.booFTO_Validar(QStringLiteral("ZZ"), errores, true));
    // "anterior" plus one text for each of the two "ZZ" calls; the valid record in between added
    // nothing.
    EXPECT_EQ(errores->count(), 3);
}

TEST_F(VerificacionRegistro, NamedLayoutVerifications)
{
    auto errores = rt::Collection::create();
    // The layout is named in lower case and still found. The general text follows the two field
    // texts.
    EXPECT_FALSE(procesador.booFTO_VerificarRegistro(ERRONEO, errores, QStringLiteral("r1")));
    EXPECT_EQ(textos(errores), QStringList({CONTENIDO_IMPORTE, CONTENIDO_CANTIDAD, NO_PERTENECE}));

    errores->clear();
    EXPECT_FALSE(procesador.booFTO_VerificarRegistro(VALIDO, errores, QStringLiteral("XX")));
    EXPECT_EQ(textos(errores), QStringList({NO_PERTENECE}));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("FTO_VerificarRegistro"));

    // The box count is asserted again below, so the recorder has to start from zero.
    cajas->clear();
    errores->clear();
    QString formato = QStringLiteral("XX");
    // Unlike booFTO_VerificarRegistro, an unknown name adds no text to the collection; the box
    // alone reports it, with the name in its title.
    EXPECT_FALSE(procesador.booVerificarRegistro_Extendida(VALIDO, errores, formato));
    EXPECT_EQ(errores->count(), 0);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("booVerificarRegistro_Extendida: 'XX'"));
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);

    // The numeric check is always on; an empty name is filled with the layout found.
    formato.clear();
    EXPECT_FALSE(procesador.booVerificarRegistro_Extendida(ERRONEO, errores, formato));
    EXPECT_EQ(formato, QStringLiteral("R1"));
    EXPECT_EQ(textos(errores), QStringList({CONTENIDO_IMPORTE, CONTENIDO_CANTIDAD}));
}

TEST_F(VerificacionRegistro, CorrectionWritesTheDefaultsAndNoticesTheFieldsWithACounter)
{
    auto avisos = lista({"anterior"});
    // Both numbers become their defaults, "+0000" and "000", but a single notice is added: IMPORTE
    // has a counter ("12") and CANTIDAD has none.
    EXPECT_EQ(procesador.strCorregirErroresFormato(ERRONEO, QStringLiteral("R1"), avisos),
              QStringLiteral("R1*@+0000#000ABCD"));
    ASSERT_EQ(avisos->count(), 2);
    const auto aviso = coleccion(avisos->item(2));
    EXPECT_EQ(rt::CStr(aviso->item("ERROR_DESCRIPCION")), QStringLiteral("Contenido no numérico, se asume '*@+0000#'."));
    EXPECT_EQ(rt::CStr(aviso->item("CAMPO_DESCRIPCION")), QStringLiteral("Importe"));
    // The notice keeps the replaced content without its markers.
    EXPECT_EQ(rt::CStr(aviso->item("CAMPO_VALOR")), QStringLiteral("+12AB"));

    // A wrong marker is corrected with the same notice.
    avisos->clear();
    // The whole field is rewritten, so the good number "+0123" is lost along with the wrong
    // marker.
    EXPECT_EQ(procesador.strCorregirErroresFormato(QStringLiteral("R1#@+0123#007ABCD"), QStringLiteral("R1"), avisos),
              QStringLiteral("R1*@+0000#007ABCD"));
    EXPECT_EQ(rt::CStr(coleccion(avisos->item(1))->item("CAMPO_VALOR")), QStringLiteral("+0123"));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(VerificacionRegistro, MissingMandatoryValueIsNotCorrected)
{
    auto avisos = rt::Collection::create();
    // There is no default to write for CLAVE, so the record comes back as it was and without a
    // notice.
    EXPECT_EQ(procesador.strCorregirErroresFormato(QStringLiteral("R1*@+0123#007"), QStringLiteral("R1"), avisos),
              QStringLiteral("R1*@+0123#007"));
    EXPECT_EQ(avisos->count(), 0);
    // An unknown layout gives empty text and a box, not the record unchanged.
    EXPECT_EQ(procesador.strCorregirErroresFormato(VALIDO, QStringLiteral("NO"), avisos), QString());
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("strCorregirErroresFormato"));
}

TEST_F(VerificacionRegistro, DefaultOfAFieldPastTheRecordsEndGoesToTheFieldsPosition)
{
    auto avisos = rt::Collection::create();
    // IMPORTE starts at position 3 and the record has one character, so position 2 is filled with
    // a blank and the result is 10 characters long. The fields after IMPORTE are not added.
    EXPECT_EQ(procesador.strCorregirErroresFormato(QStringLiteral("R"), QStringLiteral("R1"), avisos),
              QStringLiteral("R *@+0000#"));
    // Opening marker, closing marker and content: one notice each.
    EXPECT_EQ(avisos->count(), 3);
}

}  // namespace
