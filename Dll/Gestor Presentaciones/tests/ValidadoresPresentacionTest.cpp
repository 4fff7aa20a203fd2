// What the filing dialogs rely on of the date and bank-account validators.
#include "clsValBanco.h"
#include "clsValFecha.h"

#include <gtest/gtest.h>

namespace {

TEST(FilingValidators, DateIsDayMonthYearWithThreeSeparatorsAndYears1500To2500)
{
    const std::pair<const char*, bool> fechas[] = {
        {"15/06/2008", true}, {"1-2-08", true},     {"29.2.2008", true}, 
        {"29/02/2007", false}, {"31/04/2008", false}, {"01/13/2008", false}, {"01/02-2008", false},
        {"2008/06/15", false}, {"01/01/1500", true},  {"31/12/2500", true},  {"31/12/1499", false},
        {"01/01/2501", false}, {"15/06/2008x", false}, {"", false},          {"15 06 2008", false}};
    for (const auto& [fecha, correcta] : fechas) {
        clsValFecha objFecha(2008);
        objFecha.setStrValor(QString::fromLatin1(fecha));
        EXPECT_EQ(objFecha.booVal_Correcto(), correcta) << fecha;
    }
    clsValFecha objFecha(2008);
    objFecha.setStrValor("1-2-08");
    EXPECT_EQ(objFecha.intAno_con_siglo(), 2008);
}

TEST(FilingValidators, BankPartsArePaddedWithZerosBeforeTheCheck)
{
    clsValBanco objBanco;
    objBanco.setStrEntidad("12");
    objBanco.setStrSucursal("34");
    objBanco.setStrDC("84");
    objBanco.setStrCuenta("56");
    EXPECT_EQ(objBanco.strEntidad(), "0012");
    EXPECT_EQ(objBanco.strSucursal(), "0034");
    EXPECT_EQ(objBanco.strDC(), "84");
    EXPECT_EQ(objBanco.strCuenta(), "0000000056");
    EXPECT_TRUE(objBanco.booValidar());
    objBanco.setStrDC("4");
    EXPECT_EQ(objBanco.strDC(), "04");
    EXPECT_FALSE(objBanco.booValidar());
}

}  // namespace
