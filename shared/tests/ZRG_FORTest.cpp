#include "ZRG_FOR.h"

#include <gtest/gtest.h>

TEST(ZRG_FOR, VoidTrocearNumeroSplitsSignIntegerAndDecimalDigits)
{
    struct Caso {
        QString texto, signo, enteros, decimales;
    };
    const Caso casos[] = {
        {"-1.234,56", "-", "1234", "56"},
        {"1234.56", "", "1234", "56"},
        {"1.234.567", "", "1234567", ""},
        {"+7", "+", "7", ""},
        {"12,5,3", "", "12", "53"},
        {"12-", "", "12", ""},
        {"  -0,5  ", "-", "0", "5"},
        {"1.234,5.6", "", "1234", "56"},
        {"abc", "", "", ""},
        {"", "", "", ""},
        {"   ", "", "", ""},
    };
    for (const auto& caso : casos) {
        QString signo = "x", enteros = "x", decimales = "x";
        ZRG_FOR::voidTrocearNumero(caso.texto, signo, enteros, decimales);
        EXPECT_EQ(signo, caso.signo) << caso.texto.toStdString();
        EXPECT_EQ(enteros, caso.enteros) << caso.texto.toStdString();
        EXPECT_EQ(decimales, caso.decimales) << caso.texto.toStdString();
    }
}

TEST(ZRG_FOR, VoidTrocearNumeroHandlesLongTexts)
{
    const QString digitos(40000, u'9');
    QString signo, enteros, decimales;
    ZRG_FOR::voidTrocearNumero(digitos + ",5", signo, enteros, decimales);
    EXPECT_EQ(enteros, digitos);
    EXPECT_EQ(decimales, "5");
}

TEST(ZRG_FOR, WholeNumberOfAStoredOrShownText)
{
    struct Caso {
        const char* texto;
        std::int32_t numero;
    };
    const Caso casos[] = {{"  42 ", 42}, {"4a", 0}, {"", 0}, {"   ", 0}, {"2,5", 2}, {"3,5", 4}, {"-7", -7}};
    for (const Caso& caso : casos) {
        EXPECT_EQ(ZRG_FOR::lngBAS_VAL(caso.texto), caso.numero) << caso.texto;
        EXPECT_EQ(ZRG_FOR::lngPAN_VAL(caso.texto), double(caso.numero)) << caso.texto;
    }
}
