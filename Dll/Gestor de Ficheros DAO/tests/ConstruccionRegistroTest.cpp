/*
 * Checks how the engine builds fixed-width records from values keyed by counter (MAC), nested by
 * object and property (MAO) or given by position (COL), and from the defaults of a layout alone.
 * SetUp loads a small set of layouts from a fake table; each test then checks the record text and
 * the message boxes caught by the recorder. The order of the boxes is checked too, so moving a
 * check inside the engine can break a test while the record stays the same.
 */
#include "TablaFormatosFalsa.h"
#include "clsProcesadorFicheros.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

using filas::Definicion;

namespace {

// Runtime error expected for an unknown layout, group table, row field or object, ahead of the
// engine's own message. A missing counter gives only the engine's message.
const QString NO_ENCONTRADO = rt::errorText(rt::err::InvalidCall);

// Record data: a keyed collection of texts (and nested collections).
rt::CollectionPtr datos(std::initializer_list<std::pair<const char*, rt::Variant>> valores)
{
    auto coleccion = rt::Collection::create();
    // Keys are read as Latin-1, so keep them ASCII: an accented letter in a UTF-8 source would
    // become two characters.
    for (const auto& [clave, valor] : valores)
        coleccion->add(valor, QString::fromLatin1(clave));
    return coleccion;
}

rt::CollectionPtr lista(std::initializer_list<rt::Variant> valores)
{
    auto coleccion = rt::Collection::create();
    for (const auto& valor : valores)
        coleccion->add(valor);
    return coleccion;
}

class ConstruccionRegistro : public ::testing::Test {
protected:
    void SetUp() override
    {
        // C++20 wants designators in the order of the struct's members. In a group's entry
        // tipoDato is the number of rows and longitud the number of fields in each: T with "3" and
        // "2" repeats P and V three times, (2 + 1) * 3 = 9 characters.
        tabla.filas = {
            // R01: the record type, a mandatory name and an amount, both with a counter.
            {.tipoReg = "R01", .orden = 1, .nombre = "TIPO_REG", .tipoDato = "TXT", .longitud = "3", .valDef = "R01",
             .defineReg = "S"},
            {.tipoReg = "R01", .orden = 2, .nombre = "NOMBRE", .tipoDato = "TXT", .longitud = "5", .contador = "7",
             .objeto = "DECL", .propiedad = "NOMBRE", .obligatorio = "S"},
            {.tipoReg = "R01", .orden = 3, .nombre = "IMPORTE", .tipoDato = "NUM", .longitud = "3", .contador = "8",
             .objeto = "DECL", .propiedad = "IMPORTE"},
            // GR: a field, a group T of 3 rows of P and V, a field.
            {.tipoReg = "GR", .orden = 1, .nombre = "A", .tipoDato = "TXT", .longitud = "2", .contador = "1"},
            {.tipoReg = "GR", .orden = 2, .nombre = "T", .tipoDato = "3", .longitud = "2", .contador = "TAB"},
            {.tipoReg = "GR", .orden = 3, .nombre = "P", .tipoDato = "NUM", .longitud = "2"},
            {.tipoReg = "GR", .orden = 4, .nombre = "V", .tipoDato = "TXT", .longitud = "1"},
            {.tipoReg = "GR", .orden = 5, .nombre = "E", .tipoDato = "TXT", .longitud = "1", .contador = "2"},
            // G0: a group of no rows, then a field.
            {.tipoReg = "G0", .orden = 1, .nombre = "Z", .tipoDato = "0", .longitud = "1", .contador = "TAB"},
            {.tipoReg = "G0", .orden = 2, .nombre = "Q", .tipoDato = "TXT", .longitud = "1"},
            {.tipoReg = "G0", .orden = 3, .nombre = "E", .tipoDato = "TXT", .longitud = "2"},
            // OB: a mandatory field without counter, object or property.
            {.tipoReg = "OB", .orden = 1, .nombre = "X", .tipoDato = "TXT", .longitud = "2", .obligatorio = "S"},
            // NEG: a field whose length cannot be written.
            {.tipoReg = "NEG", .orden = 1, .nombre = "A", .tipoDato = "TXT", .longitud = "3"},
            {.tipoReg = "NEG", .orden = 2, .nombre = "B", .tipoDato = "TXT", .longitud = "-2"},
        };
        // A fatal failure here keeps the test body from running, so no test works on an engine
        // without layouts.
        ASSERT_TRUE(procesador.booFormatos_Cargar(std::ref(tabla), QStringLiteral("QT_FORMATO_ENTRADA")));
        // Drops whatever the load showed, so that the tests count only their own boxes.
        cajas->clear();
    }

    TablaFormatosFalsa tabla;
    clsProcesadorFicheros procesador;
    rt::ScopedMsgBoxRecorder cajas;
};

// The code is trimmed and matched without case, and counter 7 is found under the key "K_7". Widths
// 3, 5 and 3 give "R01", "Ana  " and "005", whether the amount comes as an integer or as text.
TEST_F(ConstruccionRegistro, MacValuesGoToTheFieldsOfTheirCounters)
{
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral(" r01 "), datos({{"K_7", "Ana"}, {"K_8", std::int32_t(5)}})),
              QStringLiteral("R01Ana  005"));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(procesador.lngValoresRechazados(), 0);
    EXPECT_EQ(procesador.strGenerarRegistro(QStringLiteral("R01"), datos({{"K_7", "Ana"}, {"k_8", "12"}})),
              QStringLiteral("R01Ana  012"));
}

// K_99 belongs to no field, but it makes the collection non-empty, so the build goes ahead with
// defaults. The mandatory rule speaks before the missing counter, which gives NOMBRE two boxes and
// IMPORTE one.
TEST_F(ConstruccionRegistro, MacWithoutTheLayoutsKeysGivesTheDefaultsAndOneMessageAField)
{
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("R01"), datos({{"K_99", "x"}})), QStringLiteral("R01     000"));
    EXPECT_EQ(cajas->prompts(), (QStringList{"El campo NOMBREes obligatorio. No tiene valor",
                                             "No se encuentra el contador '7' en el objeto 'DECL'.",
                                             "No se encuentra el contador '8' en el objeto 'DECL'."}));
    EXPECT_EQ(cajas->titles(), (QStringList{"Carga Maestro", "Valor Fichero", "Valor Fichero"}));
    for (const auto& caja : cajas->calls())
        EXPECT_EQ(caja.icon(), rt::vbInformation);
}

// X names no counter, object or property, so MAC and MAO have nothing to look up and leave it
// blank without a box; K_0 and the X inside OTRO are not picked up. COL goes by position and does
// apply the rule.
TEST_F(ConstruccionRegistro, MandatoryRuleOnlyWhereTheValueIsLookedUp)
{
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("OB"), datos({{"K_0", "no"}})), QStringLiteral("  "));
    EXPECT_EQ(procesador.strMAO_FTO(QStringLiteral("OB"), datos({{"OTRO", datos({{"X", "no"}})}})),
              QStringLiteral("  "));
    EXPECT_EQ(procesador.strMAVAC_FTO(QStringLiteral("OB")), QStringLiteral("  "));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("OB"), lista({""})), QStringLiteral("  "));
    EXPECT_EQ(cajas->prompts(), QStringList{"El campo Xes obligatorio. No tiene valor"});
}

// "1234" has four digits for a width of 3. It is refused rather than cut, and IMPORTE becomes
// "000", so the record keeps its 3 + 5 + 3 = 11 characters. The caller learns of the loss from the
// box and the count, as the record looks complete.
TEST_F(ConstruccionRegistro, RejectedValueKeepsTheRecordLengthAndIsCounted)
{
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("R01"), datos({{"K_7", "Ana"}, {"K_8", "1234"}})),
              QStringLiteral("R01Ana  000"));
    EXPECT_EQ(procesador.lngValoresRechazados(), 1);
    EXPECT_EQ(cajas->prompts(),
              QStringList{"Intenta asignar un valor no numérico '1234' en un campo numérico 'IMPORTE'"});
    EXPECT_EQ(cajas->titles(), QStringList{"Formatear Valor Fichero"});
    // The next record starts counting again.
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("R01"), datos({{"K_7", "Ana"}, {"K_8", "1"}})),
              QStringLiteral("R01Ana  001"));
    EXPECT_EQ(procesador.lngValoresRechazados(), 0);
}

// An empty collection stops the build with one box per call. The default-value calls take no data,
// so this check does not touch them, and NOMBRE stays blank without the mandatory box.
TEST_F(ConstruccionRegistro, DataWithoutItemsGivesNoRecordButDefaultsNeedNone)
{
    const QString sinDatos = QStringLiteral("Intenta generar un registro del tipo 'R01' sin datos.");
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("r01"), rt::Collection::create()), QString());
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("r01"), rt::Collection::create()), QString());
    EXPECT_EQ(procesador.strMAO_FTO(QStringLiteral("r01"), rt::Collection::create()), QString());
    EXPECT_EQ(cajas->prompts(), QStringList(3, sinDatos));
    EXPECT_EQ(cajas->titles(), QStringList(3, QStringLiteral("Generar Registro")));
    cajas->clear();
    EXPECT_EQ(procesador.strMAVAC_FTO(QStringLiteral("r01")), QStringLiteral("R01     000"));
    EXPECT_EQ(procesador.strGenerarRegistroValDefecto(QStringLiteral("R01")), QStringLiteral("R01     000"));
    EXPECT_TRUE(cajas->calls().empty());
}

// A null pointer gives the runtime's error under the method's own title, then the same no-data
// message as an empty collection.
TEST_F(ConstruccionRegistro, DataThatIsNoCollectionIsReportedFirst)
{
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("R01"), nullptr), QString());
    EXPECT_EQ(cajas->prompts(), (QStringList{rt::errorText(rt::err::ObjectRequired),
                                             "Intenta generar un registro del tipo 'R01' sin datos."}));
    EXPECT_EQ(cajas->titles(), (QStringList{"strCOL_FTO", "Generar Registro"}));
}

// Each call shows the runtime error first and then the missing layout. strMAVAC_FTO reports under
// the title MAC_FTO, so that title does not tell it from strMAC_FTO.
TEST_F(ConstruccionRegistro, UnknownRecordTypeIsReportedTwice)
{
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("r09"), datos({{"K_7", "x"}})), QString());
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("r09"), lista({"x"})), QString());
    EXPECT_EQ(procesador.strMAVAC_FTO(QStringLiteral("r09")), QString());
    const QString falta = QStringLiteral("No se encuentra el formato 'R09'.");
    EXPECT_EQ(cajas->prompts(), (QStringList{NO_ENCONTRADO, falta, NO_ENCONTRADO, falta, NO_ENCONTRADO, falta}));
    EXPECT_EQ(cajas->titles(), (QStringList{"MAC_FTO", "Generar registro", "strCOL_FTO", "Generar registro", "MAC_FTO",
                                            "Generar registro"}));
}

TEST_F(ConstruccionRegistro, ShortColTakesTheDefaultsWithoutAMissingValueMessage)
{
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("R01"), lista({"R01"})), QStringLiteral("R01     000"));
    // Only the mandatory rule speaks: COL applies it to every field.
    EXPECT_EQ(cajas->prompts(), QStringList{"El campo NOMBREes obligatorio. No tiene valor"});
    cajas->clear();
    // A value given by position wins over the default: "X" replaces "R01" in the type field and is
    // padded to 3.
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("R01"), lista({"X", "Luis", "7"})), QStringLiteral("X  Luis 007"));
    EXPECT_TRUE(cajas->calls().empty());
}

// T takes one position of the list although it covers nine characters of the record, so "e" in
// third place goes to E. The parts are "xy", "01a", "22b", "00 " and "e", 12 characters in all;
// the keys p and v match P and V.
TEST_F(ConstruccionRegistro, ColReadsTheGroupByNameAndCountsItAsOnePosition)
{
    auto filas = lista({datos({{"P", "1"}, {"V", "a"}}), datos({{"p", "22"}, {"v", "b"}})});
    auto col = rt::Collection::create();
    col->add(QStringLiteral("xy"));
    col->add(filas, QStringLiteral("T"));
    col->add(QStringLiteral("e"));
    // The third row is missing: it is built from the fields' defaults.
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("GR"), col), QStringLiteral("xy01a22b00 e"));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ConstruccionRegistro, MacReadsTheGroupByNameToo)
{
    auto filas = lista({datos({{"P", "3"}, {"V", "c"}})});
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("GR"), datos({{"K_1", "ab"}, {"T", filas}, {"K_2", "z"}})),
              QStringLiteral("ab03c00 00 z"));
    EXPECT_TRUE(cajas->calls().empty());
}

// A row that is present but lacks V gives a runtime error and a message, while the two absent rows
// are filled silently. Both boxes therefore belong to the first row.
TEST_F(ConstruccionRegistro, RowWithoutAFieldIsReported)
{
    auto filas = lista({datos({{"P", "3"}})});
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("GR"), datos({{"K_1", "ab"}, {"T", filas}, {"K_2", "z"}})),
              QStringLiteral("ab03 00 00 z"));
    EXPECT_EQ(cajas->prompts(), (QStringList{NO_ENCONTRADO, "No se encuentra el Campo 'V' en el objeto ''."}));
    EXPECT_EQ(cajas->titles(), (QStringList{"Valor Fichero", "Valor Fichero"}));
}

// Without an item T the record is given up, even in the default-value call, which has no data to
// hold one. G0 shows the same pair of boxes, but zero rows leave nothing to build: Q adds no
// character and the record is the two blanks of E.
TEST_F(ConstruccionRegistro, MissingGroupRowsCostTheRecordUnlessTheGroupHasNoRows)
{
    const QStringList mensajes{NO_ENCONTRADO, "No se encuentra la Tabla 'T' en el objeto 'T'."};
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("GR"), datos({{"K_1", "ab"}, {"K_2", "z"}})), QString());
    EXPECT_EQ(cajas->prompts(), mensajes);
    EXPECT_EQ(cajas->titles(), (QStringList{"Fichero Datos", "Valor Fichero"}));
    cajas->clear();
    EXPECT_EQ(procesador.strGenerarRegistroValDefecto(QStringLiteral("GR")), QString());
    EXPECT_EQ(cajas->prompts(), mensajes);
    cajas->clear();
    EXPECT_EQ(procesador.strMAVAC_FTO(QStringLiteral("G0")), QStringLiteral("  "));
    EXPECT_EQ(cajas->prompts(), (QStringList{NO_ENCONTRADO, "No se encuentra la Tabla 'Z' en el objeto 'Z'."}));
}

// T itself is found, but the text inside it cannot serve as a row, so the record is lost with a
// single box.
TEST_F(ConstruccionRegistro, GroupRowsThatAreNoCollectionAreReported)
{
    EXPECT_EQ(procesador.strMAC_FTO(QStringLiteral("GR"), datos({{"K_1", "ab"}, {"T", lista({"no es una fila"})}, {"K_2", "z"}})),
              QString());
    EXPECT_EQ(cajas->titles(), QStringList{"Fichero Datos"});
}

// No text can have the length -2 of B, so the good value of A is lost with it. Since no box
// appears, the empty result is the only sign of failure.
TEST_F(ConstruccionRegistro, ValueOfTheWrongLengthCostsTheWholeRecordSilently)
{
    EXPECT_EQ(procesador.strCOL_FTO(QStringLiteral("NEG"), lista({"abc", "x"})), QString());
    EXPECT_TRUE(cajas->calls().empty());
}

// Objects and properties are matched without case: "decl" serves DECL and "Nombre" serves NOMBRE.
// TIPO_REG names no object and keeps its default.
TEST_F(ConstruccionRegistro, MaoValuesByObjectAndProperty)
{
    auto mao = datos({{"decl", datos({{"Nombre", "Eva"}, {"IMPORTE", "42"}})}});
    EXPECT_EQ(procesador.strMAO_FTO(QStringLiteral("R01"), mao), QStringLiteral("R01Eva  042"));
    EXPECT_TRUE(cajas->calls().empty());
}

// DECL is absent, so each of its two fields gives the runtime error and then the missing-property
// message. NOMBRE is mandatory and puts that box in between, which makes 3 + 2 = 5 boxes.
TEST_F(ConstruccionRegistro, MaoMissingValuesInTheirMessageOrder)
{
    EXPECT_EQ(procesador.strMAO_FTO(QStringLiteral("R01"), datos({{"OTRO", datos({{"NOMBRE", "x"}})}})),
              QStringLiteral("R01     000"));
    EXPECT_EQ(cajas->prompts(), (QStringList{NO_ENCONTRADO, "El campo NOMBREes obligatorio. No tiene valor",
                                             "No se encuentra la propiedad 'NOMBRE' en el objeto 'DECL'.",
                                             NO_ENCONTRADO,
                                             "No se encuentra la propiedad 'IMPORTE' en el objeto 'DECL'."}));
    EXPECT_EQ(cajas->titles(),
              (QStringList{"Valor Fichero", "Carga Maestro", "Valor Fichero", "Valor Fichero", "Valor Fichero"}));
}

}  // namespace
