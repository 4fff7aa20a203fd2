/*
 * Checks how clsFPCampo, one field of a fixed-width record, cuts its value out of a record,
 * validates it, formats it for output and saves or loads its definition in an INI file. The value
 * tests are tables of cases run on a field built in memory, with a message box recorder where a
 * warning or an error is expected. The INI tests use a fixture that supplies the file path,
 * helpers to write and read keys, and its own recorder. The two halves meet in the default value,
 * which loading turns into the key form tested among the value cases.
 */
#include "ColeccionesPrueba.h"
#include "FormatoINIPrueba.h"
#include "clsFPCampo.h"
#include "rtStrings.h"

#include <gtest/gtest.h>

namespace {

// The name is fixed as 'Importe', so the output tests supply values under that name in upper or
// lower case. Properties without a parameter here keep the defaults of the class, such as not
// importable.
clsFPCampo campo(const char* tipo, int inicio, int longitud, bool obligatorio = false)
{
    clsFPCampo c;
    c.setStrNombre(QStringLiteral("Importe"));
    c.setStrTipo(QString::fromLatin1(tipo));
    c.setLngPosicionInicial(inicio);
    c.setLnglongitud(longitud);
    c.setBooObligatorio(obligatorio);
    return c;
}

const QString SECCION = QStringLiteral("Formato01_Campo01");

using CampoPersonalizado = FormatoINIPrueba;

// Columns count from 1. Start 3 with length 4 gives CDEF from ABCDEFGH, but only CD from ABCD,
// with no padding. Blanks inside the slice are kept. A start of 0, a start past the end and a
// length of zero or less each give an empty text.
TEST(CampoPersonalizadoValores, ExtractionTakesTheSliceOrWhatOfItTheRecordHolds)
{
    struct Caso {
        int inicio, longitud;
        const char* registro;
        const char* esperado;
    } casos[] = {
        {3, 4, "ABCDEFGH", "CDEF"}, {3, 4, "ABCD", "CD"},  {5, 4, "ABCD", ""},   {4, 3, "AB   E", "  E"},
        {0, 4, "ABCDEFGH", ""},     {1, 0, "ABCDEFGH", ""}, {1, -2, "ABCD", ""}, {5, 2, "ABCD", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.registro);
        EXPECT_EQ(campo("NUM", c.inicio, c.longitud).strExtraerValor(QString::fromLatin1(c.registro)),
                  QString::fromLatin1(c.esperado));
    }
}

// The key form lets values written differently compare as equal. NUM reads the leading number and
// skips blanks, so '007' and ' 7' both give 7, '1 2' gives 12, and an empty text gives 0. TXT is
// trimmed and upper-cased. Type codes match by exact case, so 'num' gives an empty key just as the
// unhandled FEC does.
TEST(CampoPersonalizadoValores, KeyFormReadsNumbersAndFoldsTexts)
{
    struct Caso {
        const char* tipo;
        const char* valor;
        const char* esperado;
    } casos[] = {
        {"NUM", "007", "7"}, {"NUM", " 7", "7"},     {"NUM", "", "0"},       {"NUM", "12AB", "12"},
        {"NUM", "-0", "0"},  {"NUM", "1 2", "12"},   {"TXT", " ab ", "AB"},  {"TXT", "", ""},
        {"FEC", "abc", ""},  {"num", "007", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.valor);
        EXPECT_EQ(campo(c.tipo, 1, 5).strValorClave(QString::fromLatin1(c.valor)), QString::fromLatin1(c.esperado));
    }
}

// The two flags are independent. A mandatory NUM counts as empty when its numeric value is zero,
// so '0000' fails, and '0A' sets both flags because it reads as 0 and also holds a letter. A
// mandatory TXT fails only on an empty text; three blanks pass. FEC is not checked even when it is
// mandatory.
TEST(CampoPersonalizadoValores, ValidationSetsTheMandatoryAndTypeFlags)
{
    struct Caso {
        const char* tipo;
        bool obligatorio;
        const char* valor;
        bool errorObligatorio, errorTipo;
    } casos[] = {
        {"NUM", true, "0000", true, false}, {"NUM", true, "", true, false},    {"NUM", true, "12A", false, true},
        {"NUM", true, "0012", false, false}, {"NUM", true, "0A", true, true},  {"NUM", false, "", false, false},
        {"NUM", false, "1.5", false, true}, {"TXT", true, "", true, false},    {"TXT", true, "   ", false, false},
        {"TXT", false, "", false, false},   {"FEC", true, "", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " '" + c.valor + "'");
        // Both flags start as true, so a method that only ever set them would fail the cases that
        // expect false.
        bool obligatorio = true;
        bool tipo = true;
        const bool valido = campo(c.tipo, 1, 4, c.obligatorio).booValidar(QString::fromLatin1(c.valor), obligatorio, tipo);
        EXPECT_EQ(obligatorio, c.errorObligatorio);
        EXPECT_EQ(tipo, c.errorTipo);
        EXPECT_EQ(valido, !c.errorObligatorio && !c.errorTipo);
    }
}

// NUM is filled with zeros on the left and keeps its rightmost digits, so 1234567 in five columns
// gives 34567. TXT loses its outer blanks, is filled with blanks on the right and keeps its
// leftmost characters. FEC passes through unchanged, even when it is longer than the field. A NUM
// value with a sign or a decimal point is cut to its leading digits, and a box warns of it: '12.5'
// gives 00012 and '-5' gives 00000.
TEST(CampoPersonalizadoValores, OutputFillsTheSliceExactlyAndWarnsOfNonDigits)
{
    struct Caso {
        const char* tipo;
        const char* valor;  // nullptr: the collection lacks the field
        const char* esperado;
        bool aviso;
    } casos[] = {
        {"NUM", "123", "00123", false}, {"NUM", "1234567", "34567", false}, {"NUM", "", "00000", false},
        {"NUM", " 42 ", "00042", false}, {"NUM", "12.5", "00012", true},    {"NUM", "-5", "00000", true},
        {"NUM", nullptr, "00000", false}, {"TXT", "abc", "abc  ", false},   {"TXT", " abcdefg", "abcde", false},
        {"TXT", nullptr, "     ", false}, {"TXT", "abcde", "abcde", false}, {"FEC", "1234567", "1234567", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + (c.valor ? c.valor : "(missing)"));
        // A recorder for each case makes the box count start from zero every time.
        rt::ScopedMsgBoxRecorder cajas;
        // An empty collection stands for a missing field, which is written as filler without a
        // warning.
        auto valores = c.valor ? prueba::datos({{"IMPORTE", QString::fromLatin1(c.valor)}}) : prueba::datos({});
        EXPECT_EQ(campo(c.tipo, 1, 5).strObtenerValorSalida(valores), QString::fromLatin1(c.esperado));
        ASSERT_EQ(cajas->calls().size(), c.aviso ? 1u : 0u);
        if (c.aviso) {
            EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Fichero con Formato Personalizado"));
            EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
        }
    }
}

// The message quotes the digits before zero filling, so it says 12 and not 00012. The value is
// stored under 'importe' in lower case and is still found.
TEST(CampoPersonalizadoValores, OutputWarningNamesTheValueTheFieldAndWhatIsWritten)
{
    rt::ScopedMsgBoxRecorder cajas;
    campo("NUM", 1, 5).strObtenerValorSalida(prueba::datos({{"importe", "12.5"}}));
    ASSERT_EQ(cajas->prompts().size(), 1);
    EXPECT_EQ(cajas->prompts()[0], QStringLiteral("Intenta asignar un valor no numérico '12.5' al campo 'Importe'.\r\n"
                                                  "El valor que será asignado será: '12'"));
}

// A Null value, a length of two billion and a null collection each end in an empty text and one
// box, and no exception reaches the caller.
TEST(CampoPersonalizadoValores, OutputOfAValueThatIsNoTextOrOfADamagedLengthIsEmptyAfterABox)
{
    rt::ScopedMsgBoxRecorder cajas;
    EXPECT_EQ(campo("TXT", 1, 5).strObtenerValorSalida(prueba::datos({{"IMPORTE", rt::Variant(rt::Null)}})), "");
    EXPECT_EQ(campo("TXT", 1, 2000000000).strObtenerValorSalida(prueba::datos({{"IMPORTE", "x"}})), "");
    EXPECT_EQ(campo("TXT", 1, 5).strObtenerValorSalida(nullptr), "");
    EXPECT_EQ(cajas->titles(), QStringList(3, QStringLiteral("Obtener Valor Salida")));
}

// The eleven items are appended to whatever the row already holds: one earlier item plus eleven
// makes 12. The second item is the last column, here 3 + 4 - 1 = 6.
TEST(CampoPersonalizadoValores, DisplayRowHoldsElevenItemsOfTheirTypes)
{
    clsFPCampo c = campo("NUM", 3, 4, true);
    c.setStrValorDefecto(QStringLiteral("7"));
    c.setStrDescripcionCAS(QStringLiteral("Importe íntegro"));
    auto fila = rt::Collection::create();
    fila->add(QStringLiteral("antes"));
    c.ObtenerDatosCampo(fila);
    ASSERT_EQ(fila->count(), 12);
    const rt::Variant esperados[] = {std::int32_t(3), std::int32_t(6), std::int32_t(4), QStringLiteral("NUM"),
                                     QStringLiteral("7"), QStringLiteral("Importe"), QStringLiteral("Importe íntegro"),
                                     true, false, std::int32_t(4), QStringLiteral("IMPORTACION_OCULTO")};
    // Collection positions start at 1 and 'antes' takes the first, so expected item i stands at i
    // + 2.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(fila->item(i + 2), esperados[i]) << i + 1;
    // For an importable field the last item is an empty text instead of the hidden mark. This row
    // starts empty, so that item is at 11.
    c.setBooImportable(true);
    auto otra = rt::Collection::create();
    c.ObtenerDatosCampo(otra);
    EXPECT_EQ(otra->item(11), rt::Variant(QString()));
}

// The last column is start + length - 1, so 5 and 3 give 7, and an empty field at 0 gives -1. A
// sum beyond the 32-bit range gives 0 instead of wrapping round.
TEST(CampoPersonalizadoValores, LastColumnFollowsStartAndLength)
{
    EXPECT_EQ(campo("TXT", 5, 3).lngPosicionFinal(), 7);
    EXPECT_EQ(campo("TXT", 0, 0).lngPosicionFinal(), -1);
    EXPECT_EQ(campo("TXT", 2147483647, 5).lngPosicionFinal(), 0);
}

// The section number comes from the last argument and not from the field's own number, which is
// neither written nor changed by a save or a load. Numbers with more than two digits are written
// in full, as in Campo100.
TEST_F(CampoPersonalizado, SavingWritesTheFourteenKeysInOrderAndLoadingReadsThemBack)
{
    clsFPCampo c = campo("NUM", 10, 4, true);
    c.setBooClave(true);
    c.setStrDescripcionCAS(QStringLiteral("Año"));
    c.setStrDescripcionEUS(QStringLiteral("Urtea"));
    c.setStrValorDefecto(QStringLiteral("007"));
    c.setStrTag(QStringLiteral("etiqueta"));
    c.setBooImportable(true);
    c.setBooModificable(false);
    c.setLngContador(25);
    c.setLngNumero(9);
    ASSERT_TRUE(c.booGuardar(ini, QStringLiteral("Formato01"), 100));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(c.lngNumero(), 9);
    const QString seccion = QStringLiteral("Formato01_Campo100");
    EXPECT_EQ(secciones(), QStringList{seccion});
    EXPECT_EQ(claves(seccion), (QStringList{"NOMBRE", "OBLIGATORIO", "CLAVE", "DES_CAS", "DES_EUS", "TIPO", "P_INICIAL",
                                            "LONGITUD", "LMAX", "VDEF", "IMPORTABLE", "MODIFICABLE", "TAG", "CONTADOR"}));
    const std::pair<const char*, const char*> valores[] = {
        {"NOMBRE", "Importe"}, {"OBLIGATORIO", "S"}, {"CLAVE", "S"},    {"DES_CAS", "Año"},    {"DES_EUS", "Urtea"},
        {"TIPO", "NUM"},       {"P_INICIAL", "10"},  {"LONGITUD", "4"}, {"LMAX", "-1"},        {"VDEF", "007"},
        {"IMPORTABLE", "S"},   {"MODIFICABLE", "N"}, {"TAG", "etiqueta"}, {"CONTADOR", "25"},
    };
    // The table holds UTF-8 literals because of 'Año', so the values are decoded as UTF-8; the
    // keys are plain ASCII.
    for (const auto& [clave, valor] : valores)
        EXPECT_EQ(leer(seccion, QString::fromLatin1(clave)), QString::fromUtf8(valor)) << clave;

    clsFPCampo leido;
    leido.setLngNumero(3);
    ASSERT_TRUE(leido.booCargar(ini, QStringLiteral("Formato01"), 100));
    EXPECT_EQ(leido.strNombre(), "Importe");
    EXPECT_TRUE(leido.booObligatorio());
    EXPECT_TRUE(leido.booClave());
    EXPECT_EQ(leido.strDescripcionCAS(), QStringLiteral("Año"));
    EXPECT_EQ(leido.strDescripcionEUS(), "Urtea");
    EXPECT_EQ(leido.strTipo(), "NUM");
    EXPECT_EQ(leido.lngPosicionInicial(), 10);
    EXPECT_EQ(leido.lnglongitud(), 4);
    EXPECT_EQ(leido.lngLongitudMaxima(), -1);
    EXPECT_EQ(leido.strValorDefecto(), "7");  // the key form of 007
    EXPECT_EQ(leido.strTag(), "etiqueta");
    EXPECT_TRUE(leido.booImportable());
    EXPECT_FALSE(leido.booModificable());
    EXPECT_EQ(leido.lngContador(), 25);
    EXPECT_EQ(leido.lngNumero(), 3);

    // Saving the loaded field writes the key form, so a default of 007 becomes 7 in the file after
    // one load and save.
    ASSERT_TRUE(leido.booGuardar(ini, QStringLiteral("Formato01"), 100));
    EXPECT_EQ(leer(seccion, QStringLiteral("VDEF")), "7");
}

// A missing section is not an error. The load succeeds and overwrites the values set beforehand,
// so nothing of the earlier field survives. Importable and modifiable become true, and the maximum
// length becomes 0, not the -1 of a new field.
TEST_F(CampoPersonalizado, LoadingAMissingSectionGivesTheDefaults)
{
    escribir({"[Formato01]", "NOMBRE=R1"});
    clsFPCampo c = campo("NUM", 4, 4, true);
    c.setBooClave(true);
    c.setLngContador(5);
    c.setStrValorDefecto(QStringLiteral("9"));
    ASSERT_TRUE(c.booCargar(ini, QStringLiteral("Formato01"), 1));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(c.strNombre(), "");
    EXPECT_EQ(c.strTipo(), "TXT");
    EXPECT_EQ(c.lngPosicionInicial(), 0);
    EXPECT_EQ(c.lnglongitud(), 0);
    EXPECT_EQ(c.lngLongitudMaxima(), 0);
    EXPECT_TRUE(c.booImportable());
    EXPECT_TRUE(c.booModificable());
    EXPECT_FALSE(c.booObligatorio());
    EXPECT_FALSE(c.booClave());
    EXPECT_EQ(c.strDescripcionEUS(), "@");
    EXPECT_EQ(c.strValorDefecto(), "");
    EXPECT_EQ(c.lngContador(), 0);
}

TEST_F(CampoPersonalizado, DamagedKeysAreReportedOneByOneAndKeepTheirProperty)
{
    // The three bad numbers are a word, an empty text and one too large for 32 bits. The flags
    // count as true only for an exact upper-case S, so 's' and 'SI' both read as false.
    escribir({"[Formato02_Campo07]", "NOMBRE=Ejercicio", "OBLIGATORIO=s", "CLAVE=SI", "TIPO=NUM", "P_INICIAL=abc",
              "LONGITUD=", "LMAX=99999999999", "IMPORTABLE=N", "CONTADOR=12abc"});
    clsFPCampo c = campo("TXT", 4, 6);
    EXPECT_FALSE(c.booCargar(ini, QStringLiteral("Formato02"), 7));
    EXPECT_EQ(cajas->titles(), QStringList(3, QStringLiteral("Cargar campo de formato personalizado")));
    for (const auto& caja : cajas->calls())
        EXPECT_EQ(caja.icon(), rt::vbInformation);
    // Each damaged key leaves the value the field had before the load: 4 and 6 from the helper and
    // -1 from the class.
    EXPECT_EQ(c.lngPosicionInicial(), 4);
    EXPECT_EQ(c.lnglongitud(), 6);
    EXPECT_EQ(c.lngLongitudMaxima(), -1);
    // The keys after the damaged ones are still read.
    EXPECT_EQ(c.strNombre(), "Ejercicio");
    EXPECT_EQ(c.strTipo(), "NUM");
    EXPECT_FALSE(c.booObligatorio());
    EXPECT_FALSE(c.booClave());
    EXPECT_FALSE(c.booImportable());
    // The counter is read leniently: '12abc' gives 12 and raises no box.
    EXPECT_EQ(c.lngContador(), 12);
}

// The save does not stop at the first failure. It tries each of the fourteen keys, and each one
// raises its own box.
TEST_F(CampoPersonalizado, AFileThatCannotBeWrittenMakesTheSaveFail)
{
    const QString fichero = ruta(QStringLiteral("no/existe/formato.ini"));
    EXPECT_FALSE(campo("TXT", 1, 2).booGuardar(fichero, QStringLiteral("Formato01"), 1));
    ASSERT_EQ(cajas->calls().size(), 14u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Guardar campo de formato personalizado"));
    EXPECT_TRUE(cajas->calls()[0].prompt.contains(fichero));
}

}  // namespace
