/*
 * Checks how a row of the format table becomes the fields of clsFormato. Fila builds a full row of
 * texts and Cargado loads it, so a test names just the columns it cares about. FORMATO_GENERICO
 * decides which other columns count. Problems are shown in message boxes; booCargar returns false
 * for a missing column, but still true for an unknown or contradictory format.
 */
#include "clsFormato.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace {
// A row with every column of the format table, empty unless given.
rt::CollectionPtr Fila(std::initializer_list<std::pair<const char*, const char*>> p_valores)
{
    // The row needs all these columns, since a missing one makes booCargar fail. A name misspelt
    // in a test matches nothing here and is dropped silently, leaving its column empty; of a
    // repeated name the last value stays.
    static const char* const columnas[] = {
        "FORMATO",      "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO",       "LONGITUD",    "DECIMALES",
        "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS",        "MOSTRAR_CERO", "PUNTO_COMA", "CUALQUIER_CARACTER",
        "ALFABETICOS",  "DIGITOS",          "ESPACIOS",          "OTROS_CARACTERES", "PROHIBIDOS"};
    auto fila = rt::Collection::create();
    for (const char* columna : columnas) {
        QString valor;
        for (const auto& [nombre, dado] : p_valores)
            if (QLatin1String(nombre) == QLatin1String(columna))
                valor = QString::fromUtf8(dado);
        fila->add(valor, QString::fromUtf8(columna));
    }
    return fila;
}

clsFormato Cargado(std::initializer_list<std::pair<const char*, const char*>> p_valores, bool* p_resultado = nullptr)
{
    clsFormato formato;
    const bool resultado = formato.booCargar(Fila(p_valores));
    if (p_resultado)
        *p_resultado = resultado;
    return formato;
}
}  // namespace

TEST(clsFormato, AnAmountHasTwoDecimalsAndLength21WhenNoneIsGiven)
{
    rt::ScopedMsgBoxRecorder cajas;
    for (const char* longitud : {"", "0"}) {
        // DECIMALES says 4 and the result is still 2: an amount does not take its decimals from
        // the row.
        const clsFormato f = Cargado({{"FORMATO", " importe "}, {"FORMATO_GENERICO", "IMPORTE"}, {"LONGITUD", longitud},
                                      {"DECIMALES", "4"}, {"SEPARADORES_MILES", "S"}, {"SIGNO", "N"},
                                      {"MAYUSCULAS", "S"}, {"MOSTRAR_CERO", "x"}, {"PUNTO_COMA", "S"}});
        EXPECT_EQ(f.strFormato, "IMPORTE");
        EXPECT_EQ(f.lngLongitud, 21);
        EXPECT_EQ(f.lngDecimales, 2);
        EXPECT_TRUE(f.booSeparadoresMiles);
        EXPECT_FALSE(f.booSigno);
        EXPECT_TRUE(f.booPuntoComa);
        EXPECT_TRUE(f.booMostrarCero);
        EXPECT_FALSE(f.booMayusculas);  // not a column of an amount
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(clsFormato, NumbersReadTheirLeadingDigits)
{
    rt::ScopedMsgBoxRecorder cajas;
    // Reading stops at the first character that is not a digit: the minus sign of -3 leaves
    // nothing, hence 0, and 2,5 gives 2.
    clsFormato f = Cargado({{"FORMATO_GENERICO", "NUMERO"}, {"LONGITUD", "-3"}, {"DECIMALES", "2,5"}});
    EXPECT_EQ(f.lngLongitud, 0);
    EXPECT_EQ(f.lngDecimales, 2);
    f = Cargado({{"FORMATO_GENERICO", "CODIGO"}, {"LONGITUD", "000000000000000000001234"}});
    EXPECT_EQ(f.lngLongitud, 0);  // the first 20 characters are all zeros
    f = Cargado({{"FORMATO_GENERICO", "codigo"}, {"LONGITUD", "5"}, {"CEROS_IZQUIERDA", " s "}});
    EXPECT_EQ(f.lngLongitud, 5);
    EXPECT_TRUE(f.booCerosIZQ);
    EXPECT_FALSE(f.booCerosDER);
}

TEST(clsFormato, YesNoColumns)
{
    // N, no, 0 and an empty text mean no, while even an x means yes, so a mistyped value can
    // switch an option on.
    const std::pair<const char*, bool> casos[] = {{"x", true},  {" s ", true}, {"1", true},  {"True", true},
                                                  {"N", false}, {"", false},   {"0", false}, {"no", false}};
    for (const auto& [texto, valor] : casos) {
        const clsFormato f = Cargado({{"FORMATO_GENERICO", "IMPORTE"}, {"SEPARADORES_MILES", texto}});
        EXPECT_EQ(f.booSeparadoresMiles, valor) << texto;
    }
}

TEST(clsFormato, DateTimeAndUnknownKinds)
{
    rt::ScopedMsgBoxRecorder cajas;
    EXPECT_EQ(Cargado({{"FORMATO_GENERICO", "fecha"}, {"SIGNO", "N"}}).lngLongitud, 10);
    // SIGNO has no effect on a date: despite the N, booSigno is true.
    EXPECT_TRUE(Cargado({{"FORMATO_GENERICO", "fecha"}, {"SIGNO", "N"}}).booSigno);
    EXPECT_EQ(Cargado({{"FORMATO_GENERICO", "HORA"}}).lngLongitud, 8);
    EXPECT_TRUE(cajas->calls().empty());

    bool resultado = false;
    // An unknown generic format is reported but does not make the load fail. Its name is still
    // stored, in capitals, and the LONGITUD of 7 is ignored.
    const clsFormato f = Cargado({{"FORMATO", "RARO"}, {"FORMATO_GENERICO", "moneda"}, {"LONGITUD", "7"}}, &resultado);
    EXPECT_TRUE(resultado);
    EXPECT_EQ(f.strFormatoGenerico, "MONEDA");
    EXPECT_EQ(f.lngLongitud, 0);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Formato Genérico desconocido: 'MONEDA'");
    EXPECT_EQ(cajas->calls()[0].title, "Cargar Formatos");
}

TEST(clsFormato, TextWithAnyCharacterIgnoresTheCharacterClasses)
{
    rt::ScopedMsgBoxRecorder cajas;
    bool resultado = false;
    // CUALQUIER_CARACTER and DIGITOS contradict each other: a box says so, booDigitos stays false
    // and the load still returns true. PROHIBIDOS is read all the same and keeps its leading
    // blank, so a blank can be a forbidden character too.
    clsFormato f = Cargado({{"FORMATO", "nif"}, {"FORMATO_GENERICO", "TEXTO"}, {"LONGITUD", "9"},
                            {"CUALQUIER_CARACTER", "S"}, {"DIGITOS", "S"}, {"PROHIBIDOS", " %"}},
                           &resultado);
    EXPECT_TRUE(resultado);
    EXPECT_EQ(f.lngLongitud, 0);
    EXPECT_FALSE(f.booDigitos);
    EXPECT_EQ(f.strProhibidos, " %");
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt,
              "Error al cargar el formato de pantalla 'NIF'\r\nEn un campo del tipo 'TEXTO' si ha marcado la opción "
              "'Cualquier Caracter', no puede utilizar ninguna de las siguientes opciones: 'Alfabetico', 'Digitos', "
              "'Espacios', 'Otros Caracteres'.");
    EXPECT_EQ(cajas->calls()[0].title, "Cargar Formato");

    cajas->clear();
    f = Cargado({{"FORMATO_GENERICO", "TEXTO"}, {"CUALQUIER_CARACTER", "N"}, {"ALFABETICOS", "S"}, {"DIGITOS", "S"},
                 {"ESPACIOS", "S"}, {"OTROS_CARACTERES", " -/ "}, {"MAYUSCULAS", "S"}});
    EXPECT_FALSE(f.booCualquierCaracter);
    EXPECT_TRUE(f.booAlfabeticos && f.booDigitos && f.booEspacios && f.booMayusculas);
    // Unlike PROHIBIDOS, this list loses its outer blanks; spaces are allowed through ESPACIOS.
    EXPECT_EQ(f.strOtrosCaracteres, "-/");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(clsFormato, AMissingColumnIsReportedAndTheRestIsRead)
{
    rt::ScopedMsgBoxRecorder cajas;
    auto fila = rt::Collection::create();
    fila->add(QStringLiteral("NUM"), QStringLiteral("FORMATO"));
    fila->add(QStringLiteral("NUMERO"), QStringLiteral("FORMATO_GENERICO"));
    fila->add(QStringLiteral("4"), QStringLiteral("LONGITUD"));
    clsFormato f;
    EXPECT_FALSE(f.booCargar(fila));
    EXPECT_EQ(f.lngLongitud, 4);
    // SIGNO is missing from the row, and the sign is then allowed.
    EXPECT_TRUE(f.booSigno);
    ASSERT_FALSE(cajas->calls().empty());
    EXPECT_EQ(cajas->calls()[0].title, "Cargar");
}
