#include "RecordingPrinter.h"
#include "rtError.h"

#include <gtest/gtest.h>

using printer::RecordingPrinter;

TEST(Printer, LinesFollowOneAnotherAndAFullPageStartsANewOne)
{
    // 8 points give lines of 192 twips: two lines fit a page of 400.
    RecordingPrinter impresora(400);
    impresora.setFontName(QStringLiteral("Courier New"));
    impresora.setFontSize(8);
    for (const char* texto : {"uno", "dos", "tres"})
        impresora.printLine(QString::fromLatin1(texto));
    ASSERT_EQ(impresora.texts().size(), 3u);
    EXPECT_EQ(impresora.texts()[0].y, 0);
    EXPECT_EQ(impresora.texts()[1].y, 192);
    EXPECT_EQ(impresora.texts()[1].page, 1);
    EXPECT_EQ(impresora.texts()[2].page, 2);
    EXPECT_EQ(impresora.texts()[2].y, 0);
    EXPECT_EQ(impresora.texts()[2].fontName, QStringLiteral("Courier New"));
    EXPECT_EQ(impresora.texts()[2].fontSize, 8);
    EXPECT_EQ(impresora.documentsEnded(), 0);
    impresora.endDoc();
    EXPECT_EQ(impresora.documentsEnded(), 1);
    EXPECT_EQ(impresora.currentY(), 0);
}

TEST(Printer, EndingADocumentWithNothingPrintedSendsNoJob)
{
    RecordingPrinter impresora;
    impresora.endDoc();
    EXPECT_EQ(impresora.documentsEnded(), 0);
    impresora.printLine(QStringLiteral("x"));
    impresora.endDoc();
    impresora.endDoc();
    EXPECT_EQ(impresora.documentsEnded(), 1);
    impresora.newPage();
    impresora.endDoc();
    EXPECT_EQ(impresora.documentsEnded(), 2);
}

TEST(Printer, TheCurrentPrinterIsTheInstalledOne)
{
    EXPECT_THROW(printer::currentPrinter(), rt::Error);
    {
        printer::ScopedRecordingPrinter grabadora;
        printer::currentPrinter().printLine(QStringLiteral("x"));
        EXPECT_EQ(grabadora->texts().size(), 1u);
    }
    try {
        printer::currentPrinter();
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), printer::PrinterError);
    }
}
