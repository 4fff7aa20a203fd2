/*
 * Checks the amount type, which keeps a whole number of ten-thousandths in 64 bits: its texts,
 * arithmetic, rounding and overflow errors.
 */
#include "ErrorOf.h"
#include "rtConvert.h"
#include "rtCurrency.h"
#include "rtError.h"

#include <gtest/gtest.h>

using rt::Currency;

TEST(Currency, TextsAndArithmetic)
{
    EXPECT_EQ(Currency::fromRaw(-125000).toString(), "-12,5");
    EXPECT_EQ(Currency::fromRaw(1).toString(), "0,0001");
    EXPECT_EQ(Currency::fromLong(3).toString(), "3");
    // The plain text has a decimal point and cuts the surplus digits: 12345.6789 gives 12345.67,
    // and -0.5 without decimals keeps its sign as -0.
    EXPECT_EQ(Currency::fromRaw(123456789).toPlainText(2), "12345.67");
    EXPECT_EQ(Currency::fromRaw(-5000).toPlainText(0), "-0");
    // The raw product is scaled back once: 20000 * 12345 / 10000 = 24690.
    EXPECT_EQ((Currency::fromLong(2) * Currency::fromRaw(12345)).raw(), 24690);
    EXPECT_EQ((Currency::fromLong(1) / Currency::fromLong(3)).raw(), 3333);
    EXPECT_EQ((Currency::fromLong(2) + Currency::fromRaw(-1)).raw(), 19999);
}

TEST(Currency, FromDoubleRoundsTiesToEven)
{
    EXPECT_EQ(Currency::fromDouble(0.00005).raw(), 0);   // 0.5 ten-thousandths -> 0
    EXPECT_EQ(Currency::fromDouble(0.00025).raw(), 2);   // 2.5 -> 2
    EXPECT_EQ(Currency::fromDouble(0.00035).raw(), 4);   // 3.5 -> 4
    EXPECT_EQ(Currency::fromDouble(-1.23456).raw(), -12346);
}

TEST(Currency, OverflowIsErrorSix)
{
    const Currency max = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(errorOf([&] { (void)(max + Currency::fromRaw(1)); }), 6);
    EXPECT_EQ(errorOf([&] { (void)(max * Currency::fromLong(2)); }), 6);
    EXPECT_EQ(errorOf([] { (void)Currency::fromDouble(1e300); }), 6);
    // The text is a valid number, but in ten-thousandths it is about 1e20, past the 64-bit limit
    // near 9.2e18.
    EXPECT_EQ(errorOf([] { (void)rt::CCur(rt::Variant("9999999999999999"));
                }), 6);
    EXPECT_EQ(errorOf([] { (void)(Currency::fromLong(1) / Currency()); }), 11);
}
