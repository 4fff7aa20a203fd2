#include "ZRG_FOR_Presentacion.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>
#include <functional>

using namespace ZRG_FOR::Presentacion;

namespace {

struct Pantalla {
    const char* bas;
    const char* pan;
};

class ScreenForm : public ::testing::TestWithParam<Pantalla> {
protected:
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_P(ScreenForm, OfADatabaseEuroAmount)
{
    EXPECT_EQ(strCurrencyBAS_PAN(QString::fromUtf8(GetParam().bas), "E"), QString::fromUtf8(GetParam().pan));
    EXPECT_TRUE(boxes->calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenForm,
                         ::testing::Values(Pantalla{"", ""}, Pantalla{"0", ""}, Pantalla{"0,00", ""},
                                           Pantalla{"1234,5", "1.234,50"}, Pantalla{"1234.5", "1.234,50"},
                                           Pantalla{"1.234,56", "1.234,56"}, Pantalla{"1,234.56", "1.234,56"},
                                           Pantalla{"1.234", "1,23"}, Pantalla{"12 345,6", "12.345,60"},
                                           Pantalla{"-0,005", "-0,01"}, Pantalla{"0,004", ""},
                                           Pantalla{"0,005", "0,01"}, Pantalla{"999,995", "1.000,00"},
                                           Pantalla{"+5", "5,00"}, Pantalla{"abc", ""},
                                           Pantalla{"1000000", "1.000.000,00"}, Pantalla{"-1234567,891", "-1.234.567,89"},
                                           Pantalla{"922337203685477,58", "922.337.203.685.477,58"}));

rt::Currency importe(std::int64_t diezmilesimas) { return rt::Currency::fromRaw(diezmilesimas); }

struct Llamada {
    const char* nombre;
    std::function<QString()> llamada;
    const char* resultado;
};

void PrintTo(const Llamada& llamada, std::ostream* os) { *os << llamada.nombre; }

QString trocear(const QString& texto, const QString& marca)
{
    QString signo = "?", enteros = "?", decimales = "?";
    voidTrocearNumero(texto, signo, enteros, decimales, marca);
    return signo + "|" + enteros + "|" + decimales;
}

class Steps : public ::testing::TestWithParam<Llamada> {
protected:
    rt::ScopedMsgBoxRecorder boxes;
};

TEST_P(Steps, GiveTheirResult)
{
    EXPECT_EQ(GetParam().llamada(), QString::fromUtf8(GetParam().resultado));
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Steps,
    ::testing::Values(
        Llamada{"curBAS_VAL 2,5 P", [] { return curBAS_VAL("2,5", "P").toString(); }, "3"},
        Llamada{"curBAS_VAL -2,5 P", [] { return curBAS_VAL("-2,5", "P").toString(); }, "-3"},
        Llamada{"curBAS_VAL 1,005 E", [] { return curBAS_VAL("1,005", "E").toString(); }, "1,01"},
        Llamada{"VAL_PAN 2.5 P", [] { return strCurrencyVAL_PAN(importe(25000), "P"); }, "3"},
        Llamada{"VAL_BAS 1234.567 E", [] { return strCurrencyVAL_BAS(importe(12345670), "E"); }, "1234.57"},
        Llamada{"VAL_BAS -0.1 E", [] { return strCurrencyVAL_BAS(importe(-1000), "E"); }, "-0.1"},
        Llamada{"Redondear 125 2", [] { return strRedondearDecimales("125", 2); }, "0.13"},
        Llamada{"Redondear 1249 2", [] { return strRedondearDecimales("1249", 2); }, "0.12"},
        Llamada{"Redondear 5 0", [] { return strRedondearDecimales("5", 0); }, "1"},
        Llamada{"Redondear 4 0", [] { return strRedondearDecimales("4", 0); }, "0"},
        Llamada{"Redondear 5 2", [] { return strRedondearDecimales("5", 2); }, "0.5"},
        Llamada{"Redondear 995 2", [] { return strRedondearDecimales("995", 2); }, "1"},
        Llamada{"Redondear 300 digits", [] { return strRedondearDecimales(QString(300, u'9'), 2); }, "1"},
        Llamada{"Trocear empty", [] { return trocear("", "."); }, "+|0|0"},
        Llamada{"Trocear -12.50", [] { return trocear("-12.50", "."); }, "-|12|5"},
        Llamada{"Trocear 7", [] { return trocear("7", "."); }, "+|7|0"},
        Llamada{"Trocear two-character mark", [] { return trocear("1.5", ".."); }, "+|15|0"},
        Llamada{"Pantalla 1234,5 no thousands", [] { return StrValorPantalla("+", "1234", "5", 2, false); }, "1234,50"},
        Llamada{"Pantalla -0,7 no decimals", [] { return StrValorPantalla("-", "0", "7", 0, true); }, ""},
        Llamada{"Pantalla cuts decimals", [] { return StrValorPantalla("-", "12", "999", 2, true); }, "-12,99"},
        Llamada{"Formalizar ,5", [] { return strFormalizarValorBaseDatos(",5"); }, "0.5"},
        Llamada{"Formalizar 5,", [] { return strFormalizarValorBaseDatos("5,"); }, "5"},
        Llamada{"Formalizar -000", [] { return strFormalizarValorBaseDatos("-000"); }, "0"},
        Llamada{"Formalizar -", [] { return strFormalizarValorBaseDatos(" - "); }, "0"},
        Llamada{"Miles 1234567", [] { return strIncorporarSeparadoresDeMiles(" 1234567 ", "."); }, "1.234.567"},
        Llamada{"Miles 123", [] { return strIncorporarSeparadoresDeMiles("123", "."); }, "123"},
        Llamada{"NoNumericos", [] { return strEliminarCaracteresNoNumericos("a-b"); }, "0"},
        Llamada{"CerosIzquierda", [] { return strEliminarCerosIzquierda("000"); }, "0"},
        Llamada{"CerosDerecha", [] { return strEliminarCerosDerecha("500"); }, "5"},
        Llamada{"CeroSiVacio", [] { return strCeroSiVacio("  "); }, "0"},
        Llamada{"Potencia", [] { return QString::number(lngPotencia(10, 3)); }, "1000"},
        Llamada{"Potencia negative", [] { return QString::number(lngPotencia(10, -1)); }, "0"}));

TEST(FormatOverflow, AnIntegerPartBeyondAnAmountCountsAsZeroAfterItsBox)
{
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_EQ(curCrearCurrency("-", "9223372036854775808", "125", "E").toString(), "-0,13");
    EXPECT_EQ(curCrearCurrency("+", "922337203685478", "", "E").toString(), "0");
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_EQ(boxes->calls()[0].title, QString::fromUtf8("Funciones generales de conversión de formatos:curCrearCurrency"));
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);

    // The largest amount still fits; its rounding up past the range is the next box.
    boxes->clear();
    EXPECT_EQ(strCurrencyBAS_PAN("922337203685477,995", "E"), "922.337.203.685.477,00");
    EXPECT_EQ(boxes->calls().size(), 1u);
    boxes->clear();
    EXPECT_EQ(lngPotencia(10, 400), 0);
    EXPECT_EQ(boxes->titles(),
              QStringList{QString::fromUtf8("Funciones generales de conversión de formatos:lngPotencia")});
}

TEST(FormatOverflow, BadDigitsForTheRoundingGiveABoxAndZero)
{
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_EQ(strRedondearDecimales("1x", 2), "0");
    EXPECT_EQ(strRedondearDecimales("5", -1), "0");
    EXPECT_EQ(boxes->calls().size(), 2u);
}

}  // namespace
