/*
 * Checks page flow, measures, scales, fonts, pictures and the choice of printer by running them
 * against a recorder. RecordingPrinter keeps the texts, lines, pictures and calls it was given, so
 * a test prints first and then compares the record with numbers worked out by hand, in twips (1440
 * to the inch). Picture tests build their input from headers alone, while tests of the current
 * printer put recorders in place through scoped guards. Refusals are checked by error number
 * through errorNumber.
 */
#include "InstalledPrinters.h"
#include "RecordingPrinter.h"
#include "RecordingPrinterDirectory.h"
#include "rtError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using printer::RecordingPrinter;

namespace {

// Gives 0 when the step raises nothing, so an expected refusal that does not happen shows up as a
// wrong number. Exceptions other than rt::Error pass through to the test framework.
int errorNumber(const std::function<void()>& step)
{
    try {
        step();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}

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
    // The second line ends at 384 twips. A third would end at 576, past the 400 of the page, so it
    // opens page 2 at the top.
    EXPECT_EQ(impresora.texts()[2].page, 2);
    EXPECT_EQ(impresora.texts()[2].y, 0);
    EXPECT_EQ(impresora.texts()[2].fontName, QStringLiteral("Courier New"));
    EXPECT_EQ(impresora.texts()[2].fontSize, 8);
    EXPECT_EQ(impresora.page(), 2);
    EXPECT_EQ(impresora.documentsEnded(), 0);
    impresora.endDoc();
    EXPECT_EQ(impresora.documentsEnded(), 1);
    // Ending the document also puts the position and the page number back to their start, ready
    // for the next one.
    EXPECT_EQ(impresora.currentY(), 0);
    EXPECT_EQ(impresora.page(), 1);
    EXPECT_EQ(impresora.calls(), QStringList({"text", "text", "newPage", "text", "endDoc"}));
}

TEST(Printer, ALineHigherThanThePageIsPrintedOnItsOwnPage)
{
    // A line at the starting size of 10 points takes 240 twips and can never fit in 100. The first
    // text must still go out without a newPage before it, or an empty page would lead the
    // document; the second finds the page used and moves on.
    RecordingPrinter impresora(100);
    impresora.printLine("alta");
    impresora.printLine("otra");
    EXPECT_EQ(impresora.calls(), QStringList({"text", "newPage", "text"}));
}

TEST(Printer, EndingADocumentWithNothingPrintedSendsNoJob)
{
    RecordingPrinter impresora;
    impresora.endDoc();
    EXPECT_EQ(impresora.documentsEnded(), 0);
    impresora.printLine(QStringLiteral("x"));
    impresora.endDoc();
    // This second endDoc follows one that already closed the document, so the count stays at 1. A
    // bare newPage does count as content, which is why the last endDoc brings it to 2.
    impresora.endDoc();
    EXPECT_EQ(impresora.documentsEnded(), 1);
    impresora.newPage();
    impresora.endDoc();
    EXPECT_EQ(impresora.documentsEnded(), 2);
}

TEST(Printer, PrintingWithoutALineBreakGoesOnAfterTheText)
{
    RecordingPrinter impresora;
    impresora.setFontSize(10);  // 120 twips a character, 240 a line
    impresora.setCurrentX(100);
    impresora.setCurrentY(50);
    impresora.print("abc");
    EXPECT_EQ(impresora.currentX(), 100 + 360);
    EXPECT_EQ(impresora.currentY(), 50);
    impresora.printLine("de");
    // "abc" took 3 × 120 twips from 100, so "de" starts at 460. Only printLine returns x to 0 and
    // moves y down a line, from 50 to 290.
    EXPECT_EQ(impresora.texts()[1].x, 460);
    EXPECT_EQ(impresora.currentX(), 0);
    EXPECT_EQ(impresora.currentY(), 290);
    // The widest line counts, "abcd" with 4 × 120, and the height is three lines of 240. "\r\n"
    // must pass for one break, otherwise the height would be 960.
    EXPECT_EQ(impresora.textWidth("ab\r\nabcd\nc"), 480);
    EXPECT_EQ(impresora.textHeight("ab\r\nabcd\nc"), 720);
    EXPECT_EQ(impresora.textHeight(), 240);
}

TEST(Printer, PositionsAndMeasuresFollowTheScale)
{
    RecordingPrinter impresora;
    impresora.setFontSize(10);
    const struct {
        int mode;
        double twipsPerUnit;
    } scales[] = {{printer::ScaleTwips, 1},     {printer::ScalePoints, 20},
                  {printer::ScalePixels, 15},   {printer::ScaleInches, 1440},
                  {printer::ScaleMillimeters, 1440 / 25.4}, {printer::ScaleCentimeters, 1440 / 2.54}};
    for (const auto& scale : scales) {
        impresora.setScaleMode(scale.mode);
        impresora.setCurrentX(2);
        impresora.setCurrentY(3);
        impresora.print("x");
        // Positions go in as scale units and are recorded in twips: x = 2 in inches is recorded as
        // 2880. Measures come back the other way, so a line of 240 twips is 12 points high.
        EXPECT_DOUBLE_EQ(impresora.texts().back().x, 2 * scale.twipsPerUnit) << scale.mode;
        EXPECT_DOUBLE_EQ(impresora.texts().back().y, 3 * scale.twipsPerUnit) << scale.mode;
        EXPECT_DOUBLE_EQ(impresora.textHeight("x"), 240 / scale.twipsPerUnit) << scale.mode;
        EXPECT_DOUBLE_EQ(impresora.scaleWidth(), 11906 / scale.twipsPerUnit) << scale.mode;
    }
    for (int mode : {0, 4, 8})
        EXPECT_EQ(errorNumber([&] { impresora.setScaleMode(mode); }), printer::InvalidPropertyValue) << mode;
    // The refused modes leave the last accepted one, which is the final row of the table;
    // reordering the rows changes what is expected here.
    EXPECT_EQ(impresora.scaleMode(), printer::ScaleCentimeters);
}

TEST(Printer, SettingsOutOfRangeAreRefusedAndLeaveTheOldValue)
{
    RecordingPrinter impresora;
    for (int value : {0, 3, -1})
        EXPECT_EQ(errorNumber([&] { impresora.setOrientation(value); }), printer::InvalidPropertyValue) << value;
    // Each value expected after a refusal is the one a new printer starts with, since no valid
    // value was set before.
    EXPECT_EQ(impresora.orientation(), printer::Portrait);
    EXPECT_EQ(errorNumber([&] { impresora.setCopies(0); }), printer::InvalidPropertyValue);
    EXPECT_EQ(impresora.copies(), 1);
    for (double size : {0.0, -2.0, 3000.0})
        EXPECT_EQ(errorNumber([&] { impresora.setFontSize(size); }), printer::InvalidPropertyValue) << size;
    EXPECT_EQ(impresora.fontSize(), 10);
}

TEST(Printer, LandscapeTurnsThePageAndCopiesGoWithTheDocument)
{
    RecordingPrinter impresora;
    EXPECT_EQ(impresora.pageHeight(), 16838);
    impresora.setOrientation(printer::Landscape);
    impresora.setCopies(3);
    // Turning the page swaps its two sides: 11906 × 16838 becomes 16838 × 11906.
    EXPECT_EQ(impresora.pageHeight(), 11906);
    EXPECT_EQ(impresora.scaleWidth(), 16838);
    impresora.printLine("apaisado");
    impresora.endDoc();
    EXPECT_EQ(impresora.texts()[0].orientation, printer::Landscape);
    // The number of copies is recorded once for each document sent, so one endDoc gives a list of
    // one entry.
    EXPECT_EQ(impresora.copiesSent(), std::vector<int>({3}));
}

TEST(Printer, TheFontNameReadsBackAsThePrinterTookIt)
{
    RecordingPrinter impresora;
    impresora.setFontName("courier new");
    EXPECT_EQ(impresora.fontName(), "Courier New");
    impresora.setFontName("  Arial ");
    EXPECT_EQ(impresora.fontName(), "Arial");
    // A font the printer lacks: it takes its first one.
    impresora.setFonts({"Arial", "Courier"});
    EXPECT_EQ(impresora.fontName(), "Arial");
    // The whole name has to match: "Courier New" does not settle for "Courier" but falls to the
    // first font, whereas "COURIER" differs only in case and is found.
    impresora.setFontName("Courier New");
    EXPECT_EQ(impresora.fontName(), "Arial");
    impresora.setFontName("COURIER");
    EXPECT_EQ(impresora.fontName(), "Courier");

    impresora.setFontBold(true);
    impresora.setFontItalic(true);
    impresora.setFontTransparent(false);
    impresora.setForeColor(printer::rgb(128, 128, 128));
    impresora.print("gris");
    const auto& texto = impresora.texts().back();
    EXPECT_TRUE(texto.bold);
    EXPECT_TRUE(texto.italic);
    EXPECT_FALSE(texto.transparent);
    EXPECT_EQ(texto.color, 0x808080u);
    // Red sits in the lowest byte. The grey above has three equal bytes and could not show a
    // swapped order, so this uses three different ones.
    EXPECT_EQ(printer::rgb(1, 2, 3), 0x030201u);
}

TEST(Printer, LinesAndBoxesInTheForeColour)
{
    RecordingPrinter impresora;
    impresora.setForeColor(printer::rgb(255, 0, 0));
    impresora.line(100, 200, 300, 400);
    EXPECT_EQ(impresora.currentX(), 300);
    EXPECT_EQ(impresora.currentY(), 400);
    impresora.setForeColor(printer::Black);
    impresora.box(500, 600, 50, 60, true);
    ASSERT_EQ(impresora.lines().size(), 2u);
    EXPECT_EQ(impresora.lines()[0].from_to, QRectF(QPointF(100, 200), QPointF(300, 400)));
    EXPECT_FALSE(impresora.lines()[0].box);
    EXPECT_EQ(impresora.lines()[0].color, 0xFFu);
    // The corners were given from bottom right to top left. The recorded box is put in order: it
    // starts at (50, 60) and measures 500 - 50 by 600 - 60.
    EXPECT_EQ(impresora.lines()[1].from_to, QRectF(50, 60, 450, 540));
    EXPECT_TRUE(impresora.lines()[1].filled);
}

// A BMP file of w × h pixels at that many pixels a metre (only its headers count here).
QByteArray bmp(int width, int height, qint32 perMetre)
{
    // 54 bytes are the 14 of the file header and the 40 of the info header; no pixels follow.
    QByteArray data(54, '\0');
    data[0] = 'B';
    data[1] = 'M';
    qToLittleEndian<quint32>(54, data.data() + 10);
    qToLittleEndian<quint32>(40, data.data() + 14);
    qToLittleEndian<qint32>(width, data.data() + 18);
    // A negative height marks rows stored from the top down. The tests expect the plain height
    // back, so the reader has to drop the sign.
    qToLittleEndian<qint32>(-height, data.data() + 22);
    qToLittleEndian<quint16>(1, data.data() + 26);
    qToLittleEndian<quint16>(24, data.data() + 28);
    qToLittleEndian<qint32>(perMetre, data.data() + 38);
    qToLittleEndian<qint32>(perMetre, data.data() + 42);
    return data;
}

// Builds the signature, the IHDR chunk and, unless perMetre is 0, a pHYs chunk with the
// resolution. A chunk is length, type, data and checksum, hence 4 + 4 + 13 + 4 = 25 bytes and 4 +
// 4 + 9 + 4 = 21. The checksums stay zero, so these bytes suit only a reader that does not verify
// them.
QByteArray png(int width, int height, quint32 perMetre)
{
    QByteArray data("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr(25, '\0');
    qToBigEndian<quint32>(13, ihdr.data());
    ihdr.replace(4, 4, "IHDR");
    qToBigEndian<quint32>(width, ihdr.data() + 8);
    qToBigEndian<quint32>(height, ihdr.data() + 12);
    data += ihdr;
    if (perMetre) {
        QByteArray phys(21, '\0');
        qToBigEndian<quint32>(9, phys.data());
        phys.replace(4, 4, "pHYs");
        qToBigEndian<quint32>(perMetre, phys.data() + 8);
        qToBigEndian<quint32>(perMetre, phys.data() + 12);
        // Unit 1 says that the two numbers before it are pixels per metre.
        phys[16] = 1;
        data += phys;
    }
    return data;
}

TEST(Picture, ThePictureIsKnownByItsContentAndHasItsOwnSize)
{
    // Without a resolution a pixel is 15 twips (96 dpi): 209 × 15 = 3135. With 11811 pixels a
    // metre, about 300 dpi, 300 pixels make an inch, 1440 twips. The SVG is expected at the full
    // page size despite its width of 10.
    const struct {
        const char* what;
        QByteArray data;
        printer::Picture::Format format;
        QSize pixels;
        QSizeF twips;
    } cases[] = {
        {"BMP at 96 dpi", bmp(209, 137, 0), printer::Picture::Format::Bmp, {209, 137}, {3135, 2055}},
        {"BMP at 300 dpi", bmp(300, 600, 11811), printer::Picture::Format::Bmp, {300, 600}, {1440, 2880}},
        {"PNG without resolution", png(100, 10, 0), printer::Picture::Format::Png, {100, 10}, {1500, 150}},
        {"PNG at 200 dpi", png(200, 100, 7874), printer::Picture::Format::Png, {200, 100}, {1440, 720}},
        {"SVG", "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"/>",
         printer::Picture::Format::Svg, {794, 1123}, {11906, 16838}},
    };
    QTemporaryDir carpeta;
    for (const auto& c : cases) {
        // Barcodes come as BMP data in ".tmp" files: the name says nothing.
        const QString ruta = carpeta.filePath("ZRA1A.tmp");
        QFile fichero(ruta);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(c.data);
        // Closing writes out what is still buffered, so load sees the whole content. The next case
        // opens the same path again and replaces it.
        fichero.close();
        const auto imagen = printer::Picture::load(ruta);
        EXPECT_EQ(imagen.format(), c.format) << c.what;
        EXPECT_EQ(imagen.pixelSize(), c.pixels) << c.what;
        // Pixels per metre are whole numbers and do not hit 300 or 200 dpi exactly, so one twip of
        // difference is allowed.
        EXPECT_NEAR(imagen.size().width(), c.twips.width(), 1) << c.what;
        EXPECT_NEAR(imagen.size().height(), c.twips.height(), 1) << c.what;
    }
}

TEST(Picture, DataThatIsNoPictureAndMissingFilesAreErrors)
{
    // Covers empty data, a signature with nothing behind it, a format that is not accepted, a
    // width of zero in both builders, and markup that is not SVG.
    for (const QByteArray& data : {QByteArray(), QByteArray("BM"), QByteArray("GIF89a..."), bmp(0, 5, 0),
                                   QByteArray("<html><body/></html>"), png(0, 3, 0)})
        EXPECT_EQ(errorNumber([&] { printer::Picture::fromData(data); }), printer::InvalidPicture) << data.toStdString();
    QTemporaryDir carpeta;
    EXPECT_EQ(errorNumber([&] { printer::Picture::load(carpeta.filePath("no.bmp")); }), rt::err::FileNotFound);
}

TEST(Printer, PicturesAreDrawnAtTheirOwnSizeOrTheOneGiven)
{
    RecordingPrinter impresora;
    const auto sello = printer::Picture::fromData(bmp(209, 137, 0));
    impresora.paintPicture(sello, 4000, 2000, printer::RasterOp::And);
    impresora.paintPicture(sello, 0, 0, 100, 50);
    ASSERT_EQ(impresora.pictures().size(), 2u);
    // With no size given, the picture takes its own, 209 × 15 by 137 × 15 twips; with no operation
    // given, it is copied.
    EXPECT_EQ(impresora.pictures()[0].place, QRectF(4000, 2000, 3135, 2055));
    EXPECT_EQ(impresora.pictures()[0].op, printer::RasterOp::And);
    EXPECT_EQ(impresora.pictures()[1].place, QRectF(0, 0, 100, 50));
    EXPECT_EQ(impresora.pictures()[1].op, printer::RasterOp::Copy);
}

TEST(Printer, TheCurrentPrinterIsTheInstalledOne)
{
    EXPECT_EQ(errorNumber([] { printer::currentPrinter(); }), printer::PrinterError);
    {
        printer::ScopedRecordingPrinter grabadora;
        printer::currentPrinter().printLine(QStringLiteral("x"));
        EXPECT_EQ(grabadora->texts().size(), 1u);
    }
    // The guard has ended with the block, so there is no current printer again.
    EXPECT_EQ(errorNumber([] { printer::currentPrinter(); }), printer::PrinterError);
}

TEST(InstalledPrinters, TheDefaultPrinterIsCurrentUntilAnotherIsChosen)
{
    printer::ScopedRecordingPrinters impresoras({"Laser", "Oficina 2", "PDF"});
    EXPECT_EQ(printer::installedPrinters(), QStringList({"Laser", "Oficina 2", "PDF"}));
    EXPECT_EQ(printer::defaultPrinterName(), "Laser");
    EXPECT_EQ(printer::currentPrinter().deviceName(), "Laser");

    const auto elegida = printer::selectPrinter("  oficina 2 ");
    EXPECT_EQ(elegida, impresoras.printer("Oficina 2"));
    EXPECT_EQ(&printer::currentPrinter(), elegida.get());
    EXPECT_EQ(errorNumber([] { printer::selectPrinter("Otra"); }), printer::PrinterError);
    // A failed choice must leave the earlier one in force.
    EXPECT_EQ(&printer::currentPrinter(), elegida.get());
}

TEST(InstalledPrinters, ANameGivenExactlyOpensThatPrinterBeforeOneThatOnlyLooksAlike)
{
    // The first two names differ only in case and a trailing space. "laser " has to reach the
    // second entry by exact match; "LASER" matches neither exactly and gets the first that is
    // alike.
    printer::ScopedRecordingPrinters impresoras({"Laser", "laser ", "PDF"});
    EXPECT_EQ(printer::openPrinter("laser "), impresoras.printer("laser "));
    EXPECT_EQ(printer::openPrinter("LASER"), impresoras.printer("Laser"));
}

TEST(InstalledPrinters, WithoutPrintersThereIsNoCurrentPrinter)
{
    printer::ScopedRecordingPrinters ninguna({});
    EXPECT_TRUE(printer::installedPrinters().isEmpty());
    EXPECT_EQ(printer::defaultPrinterName(), QString());
    EXPECT_EQ(errorNumber([] { printer::currentPrinter(); }), printer::PrinterError);
    EXPECT_EQ(errorNumber([] { printer::selectPrinter(""); }), printer::PrinterError);
}

}  // namespace
