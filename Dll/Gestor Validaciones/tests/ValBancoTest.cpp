#include "clsValBanco.h"

#include <gtest/gtest.h>

namespace {

struct Cuenta {
    const char *entidad, *sucursal, *dc, *cuenta;
    bool valida;
};

bool validar(const Cuenta& c)
{
    clsValBanco banco;
    banco.setStrCuenta(c.cuenta);  // the parts may come in any order
    banco.setStrDC(c.dc);
    banco.setStrEntidad(c.entidad);
    banco.setStrSucursal(c.sucursal);
    return banco.booValidar();
}

TEST(clsValBanco, ControlDigits)
{
    const Cuenta casos[] = {
        {"1234", "5678", "06", "1234567890", true},
        {"1234", "5678", "6", "1234567890", true},  // stored as 06
        {"1234", "5678", "60", "1234567890", false},
        {"1234", "5678", "07", "1234567890", false},
        {"2100", "0418", "45", "0200051332", true},
        {"0049", "1500", "05", "1234567892", true},
        {"49", "1500", "05", "1234567892", true},   // padded to 0049
        {"0049", "1500", "50", "1234567892", false},
        // Sums leaving remainder 1 give the digit 1 (not 10), remainder 0 the digit 0.
        {"0001", "0000", "11", "1000000000", true},
        {"0001", "0000", "10", "1000000000", false},
        {"0001", "0000", "10", "0100001000", true},
        {"0001", "0000", "11", "0100001000", false},
        // A bank code or account number that reads as 0 is never valid.
        {"0", "5678", "06", "1234567890", false},
        {"0000", "5678", "06", "1234567890", false},
        {"1234", "5678", "00", "0", false},
        {"A234", "5678", "06", "1234567890", false},
        // Letters count as 0 in the sums.
        {"12AB", "0000", "21", "1000000000", true},
        // An account number longer than ten characters: the rest is ignored.
        {"1234", "5678", "06", "123456789012", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(validar(c), c.valida) << c.entidad << " " << c.sucursal << " " << c.dc << " " << c.cuenta;
}

TEST(clsValBanco, PartsAreNormalisedWhenSet)
{
    clsValBanco banco;
    EXPECT_EQ(banco.strEntidad(), "0000");
    EXPECT_EQ(banco.strSucursal(), "0000");
    EXPECT_EQ(banco.strDC(), "00");
    EXPECT_EQ(banco.strCuenta(), "0000000000");
    EXPECT_FALSE(banco.booValidar());

    banco.setStrEntidad("49");
    EXPECT_EQ(banco.strEntidad(), "0049");
    banco.setStrDC(" 7 ");
    EXPECT_EQ(banco.strDC(), "07");
    banco.setStrSucursal("123456");
    EXPECT_EQ(banco.strSucursal(), "123456");
    banco.setStrSucursal("12AB");
    EXPECT_EQ(banco.strSucursal(), "12AB");
    banco.setStrCuenta("");
    EXPECT_EQ(banco.strCuenta(), "");
}

}  // namespace
