/*
 * Checks the screen conversions in both directions: text typed by a user into a value of the type
 * that a code such as CUR or LNG names, and a value back into the text that a control shows. A
 * recorder collects the message boxes where they matter, so a test can tell a reported value from
 * one converted silently.
 */
#include "FuncConversionYColeccionesPantallas.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

using namespace FuncConversionYColecciones;

namespace {
rt::Currency Importe(const char* p_strTexto) { return rt::CCur(QString::fromUtf8(p_strTexto)); }
}  // namespace

TEST(ConversionesPantalla, AmountsFromTheScreen)
{
    // With puntoComa a lone point is the decimal sign: 1234.56 gives 1234,56, but 123456 without
    // it. Two points, or a comma as well, leave the points as thousands separators. A negative
    // amount without signo becomes 0, and 12,345 rounds up to 12,35 at two decimals.
    struct Caso {
        const char* texto;
        bool puntoComa, signo;
        const char* importe;
    } casos[] = {{"1234.56", false, true, "123456"},   {"1234.56", true, true, "1234,56"},
                 {"1.234.567", true, true, "1234567"}, {"1.234,5", true, true, "1234,5"},
                 {"-7", false, true, "-7"},            {"-7", false, false, "0"},
                 {" 12,345 ", false, true, "12,35"},   {"", false, true, "0"}};
    for (const Caso& c : casos) {
        const rt::Variant v = varPAN_MEM(c.texto, " cur ", 21, 2, "IMPORTE", c.puntoComa, c.signo);
        ASSERT_EQ(v.type(), rt::VarType::Currency) << c.texto;
        EXPECT_EQ(v.currencyValue(), Importe(c.importe)) << c.texto;
    }
}

TEST(ConversionesPantalla, WholeNumbersTextsAndYesNoFromTheScreen)
{
    rt::ScopedMsgBoxRecorder cajas;
    EXPECT_EQ(varPAN_MEM("-7", "LNG", 9, 0, "", false, true), rt::Variant(std::int32_t{-7}));
    EXPECT_EQ(varPAN_MEM("-7", "LNG", 9, 0, "", false, false), rt::Variant(std::int32_t{0}));
    // A long takes the point as decimal sign, so 1.234 gives 1. Halves go to the even neighbour:
    // 2.5 gives 2, but 3.5 gives 4. Text without digits gives 0 and no message.
    const std::pair<const char*, std::int32_t> numeros[] = {{"12 34", 1234}, {"2.5", 2}, {"3.5", 4},
                                                            {"1.234", 1},    {"abc", 0}, {"", 0}};
    for (const auto& [texto, valor] : numeros)
        EXPECT_EQ(lngLongPAN_MEM(texto), valor) << texto;
    EXPECT_TRUE(cajas->calls().empty());
    // Too large for 32 bits: the result is 0, as for empty text, and just the box tells them
    // apart.
    EXPECT_EQ(lngLongPAN_MEM("99999999999"), 0);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "PAN->MEM (long)");

    // Length 0 leaves a date as typed. Length 10 rewrites it with two-digit day and month, and a
    // day that does not exist gives an empty text.
    EXPECT_EQ(strStringPAN_MEM("1/2/2008", 0, "FECHA"), "1/2/2008");
    EXPECT_EQ(strStringPAN_MEM("1/2/2008", 10, "fecha"), "01-02-2008");
    EXPECT_EQ(strStringPAN_MEM("31/2/2008", 10, "FECHA"), "");
    EXPECT_EQ(strStringPAN_MEM("7:5:3", 8, "HORA"), "07:05:03");
    EXPECT_EQ(strStringPAN_MEM(" abcdef ", 4, "TEXTO"), "abcd");
    // The cut to four characters ends in two blanks, which are trimmed afterwards.
    EXPECT_EQ(strStringPAN_MEM("ab  cdef", 4, ""), "ab");
    EXPECT_TRUE(booBooleanPAN_MEM(" s "));
    EXPECT_FALSE(booBooleanPAN_MEM("SI"));
    EXPECT_EQ(varPAN_MEM(" s ", "BOO", 1, 0, "", false, true), rt::Variant(true));
    EXPECT_EQ(varPAN_MEM(" Hola ", "STR", 0, 0, "", false, true), rt::Variant("Hola"));

    cajas->clear();
    EXPECT_EQ(varPAN_MEM(" x ", "DAT", 0, 0, "", false, true), rt::Variant("x"));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Variable de tipo no tratable 'DAT'");
}

TEST(ConversionesPantalla, PointAsDecimalSeparator)
{
    const std::pair<const char*, const char*> casos[] = {
        {"12.5", "12,5"}, {"12,5", "12,5"}, {"125", "125"}, {"1.234.567", "1.234.567"}, {"1.234,5", "1.234,5"}};
    for (const auto& [texto, resultado] : casos)
        EXPECT_EQ(strPuntoComa(texto), resultado) << texto;
}

TEST(ConversionesPantalla, WholeNumbersToTheScreen)
{
    // Zeros on the left win when both sides are asked for. A number longer than the field keeps
    // its first digits, 1234567 becoming 12345. Filling -42 to length 4 drops its sign, while the
    // negative length leaves it unpadded and signed.
    struct Caso {
        std::int32_t valor;
        int longitud;
        bool cero, miles, rellenar, derecha, izquierda;
        const char* texto;
    } casos[] = {{0, 5, false, false, false, false, false, ""},
                 {0, 5, true, false, false, false, false, "0"},
                 {42, 5, false, false, true, false, true, "00042"},
                 {42, 5, false, false, true, true, false, "42000"},
                 {42, 5, false, false, true, true, true, "00042"},
                 {1234567, 5, false, false, true, false, false, "12345"},
                 {-42, 4, false, false, true, false, true, "0042"},
                 {-42, -4, false, false, true, false, true, "-42"},
                 {-1234, 0, true, true, false, false, false, "1.234-"}};
    for (const Caso& c : casos)
        EXPECT_EQ(strLongMEM_PAN(c.valor, c.longitud, c.cero, c.miles, c.rellenar, c.derecha, c.izquierda), c.texto)
            << c.valor;
}

TEST(ConversionesPantalla, AnyValueToTheScreenByItsType)
{
    rt::ScopedMsgBoxRecorder cajas;
    EXPECT_EQ(strMEM_PAN(std::int32_t{7}, 4, 0, false, true, false, "CODIGO", true, false), "0007");
    EXPECT_EQ(strMEM_PAN(Importe("1234,5"), 21, 2, false, false, true, "IMPORTE", false, false), "1.234,50");
    EXPECT_EQ(strMEM_PAN(rt::Currency(), 21, 2, false, false, true, "IMPORTE", false, false), "");
    EXPECT_EQ(strMEM_PAN(QStringLiteral("49"), 4, 0, false, true, false, "CODIGO", true, false), "0049");
    EXPECT_EQ(strMEM_PAN(QStringLiteral("2008-02-01"), 10, 0, false, false, false, "FECHA", false, false),
              "");
    EXPECT_EQ(strMEM_PAN(true, 1, 0, false, false, false, "", false, false), "S");
    EXPECT_TRUE(cajas->calls().empty());

    // An empty variant, a double and a 16-bit integer are not converted: each gives an empty text
    // and one box with its varType.
    for (const rt::Variant& otro : {rt::Variant(), rt::Variant(2.5), rt::Variant(std::int16_t{3})}) {
        cajas->clear();
        EXPECT_EQ(strMEM_PAN(otro, 0, 0, false, false, false, "", false, false), "");
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->calls()[0].prompt, QStringLiteral("Variable de tipo no tratable '%1'").arg(otro.varType()));
    }
}
