/*
 * Checks the arithmetic of the progress bar without any window: from a value to the bar's width
 * and the figure's place, and from a width back to a whole percentage. Widths are in twips, and
 * 4995 is the full bar.
 */
#include "BarraProgreso.h"

#include <gtest/gtest.h>

namespace {

rt::Currency cur(double v) { return rt::Currency::fromDouble(v); }

TEST(BarraProgreso, TheFigureStandsAtTheEdgeThenCentred)
{
    // A made-up text measure keeps the expected places independent of the installed fonts.
    const auto ancho = [](const QString& cifra) { return cifra.size() * 100.0; };  // 100 twips a character
    const double L = 900;
    const struct {
        double v;
        bool visible;
        double barra;
        const char* cifra;
        double izquierda;
    } casos[] = {
        {0, false, 0, "", L},
        {-5, false, 0, "", L},
        {3, true, 149.85, "3%", L},
        {5.5, true, 274.725, "5,5%", L},
        {6, true, 299.7, "6%", L + 299.7 / 2 - 100},
        {50, true, 2497.5, "50%", L + 2497.5 / 2 - 150},
        {100, true, 4995, "100%", L + 4995 / 2.0 - 200},
        {250, true, 4995, "100%", L + 4995 / 2.0 - 200},
    };
    for (const auto& c : casos) {
        // For 6 the bar is 299.7 wide and "6%" measures 200, so the figure starts at 900 + 149.85
        // - 100 = 949.85.
        const auto p = BarraProgreso::posicion(cur(c.v), L, ancho);
        EXPECT_EQ(p.visible, c.visible) << c.v;
        EXPECT_EQ(p.anchoBarra, cur(c.barra)) << c.v;
        EXPECT_EQ(p.cifra, c.cifra) << c.v;
        EXPECT_DOUBLE_EQ(p.izquierdaCifra, c.izquierda) << c.v;
    }
}

TEST(BarraProgreso, ReadBackRoundsToAWholeNumberHalvesToEven)
{
    const struct {
        double ancho;
        double progreso;
    } casos[] = {{2497.5, 50}, {33.3 * 49.95, 33}, {4995, 100}, {0, 0}, {24.975, 0}, {74.925, 2}, {124.875, 2}};
    // One per cent is 49.95 twips, so 74.925 is 1.5 and 124.875 is 2.5; both read back as 2.
    for (const auto& c : casos)
        EXPECT_EQ(BarraProgreso::curProgreso(cur(c.ancho)), cur(c.progreso)) << c.ancho;
}

}  // namespace
