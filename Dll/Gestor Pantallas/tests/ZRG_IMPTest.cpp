// Lines of a listing on the recording printer.
#include "ZRG_IMP.h"
#include "rtMsgBox.h"

#include "RecordingPrinter.h"

#include <gtest/gtest.h>

TEST(ZRG_IMP, PrintsOneLineInAFixedPitchFont)
{
    printer::ScopedRecordingPrinter impresora;
    ZRG_IMP::ImprimirCadena(true, QStringLiteral("Primera"), 9);
    ZRG_IMP::ImprimirCadena(false, QStringLiteral("Segunda"), 7);
    const auto& textos = impresora->texts();
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0].fontName, "Courier New");
    EXPECT_TRUE(textos[0].bold);
    EXPECT_EQ(textos[0].fontSize, 9);
    EXPECT_TRUE(textos[0].transparent);
    EXPECT_FALSE(textos[1].bold);
    EXPECT_GT(textos[1].y, textos[0].y);

    // A printer without the font prints in the plain fixed-pitch one.
    impresora->setFonts({QStringLiteral("Arial"), QStringLiteral("Courier")});
    ZRG_IMP::ImprimirCadena(true, QStringLiteral("Tercera"), 8);
    EXPECT_EQ(impresora->texts().back().fontName, "Courier");
    EXPECT_TRUE(impresora->texts().back().bold);

    // A size the printer refuses is passed over: the line is still printed.
    ZRG_IMP::ImprimirCadena(false, QStringLiteral("Cuarta"), 0);
    EXPECT_EQ(impresora->texts().back().text, "Cuarta");
    EXPECT_EQ(impresora->texts().back().fontSize, 8);
}

TEST(ZRG_IMP, WithoutAPrinterNothingHappens)
{
    ZRG_IMP::ImprimirCadena(false, QStringLiteral("x"), 8);
}
