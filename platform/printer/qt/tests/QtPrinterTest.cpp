/*
 * Prints through the PDF printer into a temporary folder and looks at what it leaves there. The
 * fixture points KQ_PDF_DIR at that folder and sets the title that file names are made from; the
 * tests then print, end the document and read the file with poppler's tools, as text, word boxes,
 * page sizes, fonts, images or a rendered page. The last test turns to the list of system
 * printers. Printer, directory, title and variable belong to the whole process, so what a test
 * sets has to be undone after it.
 */
#include "PdfFolderWatch.h"
#include "PrintedFiles.h"
#include "QtPrinter.h"
#include "RecordingPrinter.h"
#include "QtPrinterDirectory.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fonts need a GUI application: one for the whole run.
class GuiApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QGuiApplication keeps references to argc and argv for as long as it lives, so both are
        // members and not locals.
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
        // The application's name is the first part of the file names expected below, as in
        // "RALVO_2007 - Listado.pdf".
        QCoreApplication::setApplicationName("RALVO_2007");
    }
    // Destroys the application once the tests are over, and not during the destruction of static
    // objects.
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    // Four letters and the closing zero, in an array of its own because argv needs characters that
    // can be written to.
    char m_name[5] = "test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};
::testing::Environment* const guiApplication = ::testing::AddGlobalTestEnvironment(new GuiApplication);

// The output of one of poppler's tools on a PDF file.
QString poppler(const QString& tool, QStringList arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value: the failure
    // is recorded and the caller goes on with whatever was printed.
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf)
{
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(poppler("pdfinfo", {pdf}));
    // -1 matches no expected count, so output without the line fails the caller's comparison.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Width and height in points of each page.
QList<QSizeF> pageSizes(const QString& pdf)
{
    QList<QSizeF> sizes;
    // pdfinfo gives a size for each page only when asked for a range; the list therefore stops at
    // page 99.
    const QString info = poppler("pdfinfo", {"-f", "1", "-l", "99", pdf});
    auto pages = QRegularExpression(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)")).globalMatch(info);
    while (pages.hasNext()) {
        const auto page = pages.next();
        sizes.append({page.captured(1).toDouble(), page.captured(2).toDouble()});
    }
    return sizes;
}

// pdftotext ends each page with a form feed, which the tests split on to look at one page at a
// time.
QString pdfText(const QString& pdf) { return poppler("pdftotext", {"-layout", pdf, "-"}); }

// Left and top of a word's box, in points, from pdftotext's bounding boxes.
QPointF wordPosition(const QString& pdf, const QString& word)
{
    const QString html = poppler("pdftotext", {"-bbox", pdf, "-"});
    // The word goes into the pattern as it is, so it must be a single word without characters
    // special to a regular expression. The first occurrence counts; without one the failure is
    // recorded and the position is (0, 0).
    const auto match = QRegularExpression(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>%1<").arg(word)).match(html);
    EXPECT_TRUE(match.hasMatch()) << word.toStdString();
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

// The PDF printer writes into a folder of the test's own.
class PdfPrinter : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("KQ_PDF_DIR", folder.path().toUtf8());
        rt::setApplicationTitle("Listado");
    }
    void TearDown() override
    {
        // Puts back the state shared by the process. The folder goes afterwards, with the fixture.
        printer::setCurrentPrinter(nullptr);
        printer::setPrinterDirectory(nullptr);
        qunsetenv("KQ_PDF_DIR");
        rt::setApplicationTitle(QString());
    }
    QString file(const QString& name) const { return folder.filePath(name); }
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir folder;
};

TEST_F(PdfPrinter, EachDocumentGoesToANewFileNamedAfterTheProgramAndTheJob)
{
    // Someone else's file takes the second name beforehand, so the second document has to move on
    // to "-3".
    QFile taken(file("RALVO_2007 - Listado-2.pdf"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("ajeno");
    taken.close();

    printer::QtPrinter impresora(printer::PdfPrinterName);
    EXPECT_EQ(impresora.deviceName(), "PDF");
    // One printer object serves both documents: the first text after endDoc() begins a new file.
    for (const char* texto : {"Documento uno", "Documento dos"}) {
        impresora.printLine(texto);
        impresora.endDoc();
    }
    EXPECT_EQ(impresora.outputFile(), file("RALVO_2007 - Listado-3.pdf"));
    EXPECT_TRUE(pdfText(file("RALVO_2007 - Listado.pdf")).contains("Documento uno"));
    EXPECT_TRUE(pdfText(file("RALVO_2007 - Listado-3.pdf")).contains("Documento dos"));
    // The file that was in the way keeps its content.
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), "ajeno");

    // A job name with a folder separator stays in the folder.
    rt::setApplicationTitle("Retenciones 1/2008: \"110\"");
    impresora.printLine("x");
    impresora.endDoc();
    // The slash, the colon and both quotes each become "_". No number follows, as this title has
    // no file yet.
    EXPECT_EQ(QFileInfo(impresora.outputFile()).fileName(), "RALVO_2007 - Retenciones 1_2008_ _110_.pdf");
    EXPECT_EQ(QFileInfo(impresora.outputFile()).path(), folder.path());
}

// The next name comes after the names already taken, however many, and a name taken
// meanwhile by someone else is passed over; once the files are gone the names start again.
TEST_F(PdfPrinter, TheNextNameFollowsTheTakenOnesAndNeverOverwrites)
{
    // An ASSERT inside a lambda leaves only the lambda; the test itself would go on.
    const auto crear = [&](const QString& nombre) {
        QFile f(file(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ajeno");
    };
    crear("RALVO_2007 - Listado.pdf");
    // With the unnumbered name, 40 names are taken, "-2" to "-40" among them.
    for (int i = 2; i <= 40; ++i)
        crear(QStringLiteral("RALVO_2007 - Listado-%1.pdf").arg(i));
    printer::QtPrinter impresora(printer::PdfPrinterName);
    const auto imprimir = [&] {
        impresora.printLine("x");
        impresora.endDoc();
        return QFileInfo(impresora.outputFile()).fileName();
    };
    EXPECT_EQ(imprimir(), "RALVO_2007 - Listado-41.pdf");
    EXPECT_EQ(imprimir(), "RALVO_2007 - Listado-42.pdf");
    // Takes the very name that would come next, between two documents of the same printer, which
    // has to notice and give 44.
    crear("RALVO_2007 - Listado-43.pdf");
    EXPECT_EQ(imprimir(), "RALVO_2007 - Listado-44.pdf");
    QFile f43(file("RALVO_2007 - Listado-43.pdf"));
    ASSERT_TRUE(f43.open(QIODevice::ReadOnly));
    EXPECT_EQ(f43.readAll(), "ajeno");

    for (const QString& nombre : files())
        QFile::remove(file(nombre));
    // After the folder is emptied only the plain name and "-3" are taken, so the gap at "-2" is
    // filled first and the next document steps over "-3" to "-4".
    crear("RALVO_2007 - Listado.pdf");
    crear("RALVO_2007 - Listado-3.pdf");
    EXPECT_EQ(imprimir(), "RALVO_2007 - Listado-2.pdf");
    EXPECT_EQ(imprimir(), "RALVO_2007 - Listado-4.pdf");
    // Two files made here and two printed.
    EXPECT_EQ(files().size(), 4);
}

// Each ended document tells where it went: its file, or nothing on paper; a document
// with nothing printed tells nothing. The folder watch finds the files written meanwhile
// by anyone, without those that were there before.
TEST_F(PdfPrinter, EndedDocumentsAndTheFolderWatchReportTheFilesWritten)
{
    // Made before the watch begins, so it must be missing from what the watch reports.
    QFile antes(file("antes.pdf"));
    ASSERT_TRUE(antes.open(QIODevice::WriteOnly));
    antes.close();
    QList<QStringList> avisos;
    // The handler holds avisos by reference and is kept by the process, so it has to be taken away
    // again before this test returns.
    printer::setPrintedFilesHandler([&](const QStringList& ficheros) { avisos.append(ficheros); });
    // Has to be created after "antes.pdf" and before the first document: it tells new files from
    // those present at this moment.
    const printer::PdfFolderWatch vigilancia;
    printer::QtPrinter pdf(printer::PdfPrinterName);
    pdf.endDoc();
    EXPECT_TRUE(avisos.isEmpty());
    pdf.printLine("uno");
    pdf.endDoc();
    pdf.printLine("dos");
    pdf.endDoc();
    // A printer that writes no file still announces its document, with an empty list; that is the
    // third notice.
    printer::RecordingPrinter papel;
    papel.printLine("tres");
    papel.endDoc();
    printer::setPrintedFilesHandler({});
    ASSERT_EQ(avisos.size(), 3);
    EXPECT_EQ(avisos[0], QStringList{file("RALVO_2007 - Listado.pdf")});
    EXPECT_EQ(avisos[1], QStringList{file("RALVO_2007 - Listado-2.pdf")});
    EXPECT_EQ(avisos[2], QStringList());
    // Expected in the order they were written, which is not the byte order of the names, where '-'
    // comes before '.'.
    EXPECT_EQ(vigilancia.newFiles(), QStringList({file("RALVO_2007 - Listado.pdf"), file("RALVO_2007 - Listado-2.pdf")}));
}

TEST_F(PdfPrinter, TwoPagesGoToTheFileWithTheirTextsAndOrientation)
{
    printer::useSystemPrinters();
    // Capitals and surrounding spaces do not matter when a printer is chosen by name.
    printer::Printer& impresora = *printer::selectPrinter(" pdf ");
    impresora.setFontName("Courier New");
    impresora.setFontSize(10);
    impresora.printLine("Primera hoja del informe");
    impresora.printLine("Retenciones: 1.234,56");
    // Changed while the first page already has text: that page stays upright and the next one is
    // landscape.
    impresora.setOrientation(printer::Landscape);
    impresora.newPage();
    impresora.setFontName("Arial");
    impresora.setFontBold(true);
    impresora.printLine("Segunda hoja: Señor Ibáñez");
    impresora.endDoc();

    const QString pdf = impresora.outputFile();
    EXPECT_EQ(pageCount(pdf), 2);
    const QList<QSizeF> sizes = pageSizes(pdf);
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_LT(sizes[0].width(), sizes[0].height());
    EXPECT_GT(sizes[1].width(), sizes[1].height());
    const QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    // The form feed after the last page leaves an empty piece at the end, so two pages split into
    // three; hence "at least".
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Primera hoja del informe"));
    EXPECT_TRUE(pages[0].contains("Retenciones: 1.234,56"));
    EXPECT_TRUE(pages[1].contains("Segunda hoja: Señor Ibáñez"));
}

TEST_F(PdfPrinter, ANewPageRightBeforeTheEndAddsNoBlankPage)
{
    printer::useSystemPrinters();
    printer::Printer& impresora = *printer::selectPrinter("PDF");
    impresora.print("una");
    // Only opens the possibility of a page: with nothing printed on it before endDoc(), it does
    // not reach the file.
    impresora.newPage();
    impresora.endDoc();
    EXPECT_EQ(pageCount(impresora.outputFile()), 1);
    // Two new pages in a row still leave a blank page between the texts.
    impresora.print("uno");
    // The pages are "uno", a blank one, "tres" and another blank one. The fifth, begun by the last
    // newPage(), is dropped, which leaves 4, with "tres" at index 2.
    impresora.newPage();
    impresora.newPage();
    impresora.print("tres");
    impresora.newPage();
    impresora.newPage();
    impresora.endDoc();
    EXPECT_EQ(pageCount(impresora.outputFile()), 4);
    const QStringList pages = pdfText(impresora.outputFile()).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 4);
    EXPECT_TRUE(pages[2].contains("tres"));
}

TEST_F(PdfPrinter, TheOriginalsFontsPrintInTheirLiberationCounterpartsAndReadBackAsAsked)
{
    // For each font: the name asked for, its style, the name that must be read back, and the font
    // that must be in the file.
    const struct {
        const char* name;
        bool bold;
        bool italic;
        const char* readBack;
        const char* embedded;
    } cases[] = {
        {"Courier new", false, false, "Courier New", "LiberationMono"},
        {"Arial", true, false, "Arial", "LiberationSans-Bold"},
        {"MS Sans Serif", false, true, "MS Sans Serif", "LiberationSans-Italic"},
        {"times new roman", false, false, "Times New Roman", "LiberationSerif"},
        {"DejaVu Sans", false, false, "DejaVu Sans", "DejaVuSans"},
    };
    for (const auto& c : cases) {
        printer::QtPrinter impresora(printer::PdfPrinterName);
        impresora.setFontName(c.name);
        EXPECT_EQ(impresora.fontName(), c.readBack);
        impresora.setFontBold(c.bold);
        impresora.setFontItalic(c.italic);
        impresora.printLine("Texto");
        impresora.endDoc();
        const QString fonts = poppler("pdffonts", {impresora.outputFile()});
        // Matches one row of pdffonts. The optional group lets a subset prefix such as "ABCDEF+"
        // through, and the space required after the name keeps "LiberationMono" from matching
        // "LiberationMono-Bold".
        const QRegularExpression listed(QStringLiteral("^(\\w+\\+)?%1\\s.* yes ").arg(c.embedded),
                                        QRegularExpression::MultilineOption);
        EXPECT_TRUE(listed.match(fonts).hasMatch()) << c.name << "\n" << fonts.toStdString();
    }
    // A font the system lacks reads back as the one it takes instead, so a caller sees it.
    printer::QtPrinter impresora(printer::PdfPrinterName);
    impresora.setFontName("Impact");
    EXPECT_FALSE(impresora.fontName().toUpper().startsWith("IMPACT")) << impresora.fontName().toStdString();
    EXPECT_FALSE(impresora.fontName().isEmpty());
}

TEST_F(PdfPrinter, TextsStandByTheTopOfTheirCellAndAreMeasuredInTheRealFont)
{
    printer::QtPrinter impresora(printer::PdfPrinterName);
    impresora.setFontName("Courier New");
    // At 12 points, ten characters take 10 * 0.6 * 12 = 72 points, or 1440 twips.
    impresora.setFontSize(12);
    // Liberation Mono: 0,6 em a character; its line is the font's own height.
    EXPECT_NEAR(impresora.textWidth("0123456789"), 10 * 0.6 * 12 * 20, 2);
    QFont mono("Liberation Mono");
    mono.setPointSizeF(12);
    // QFontMetricsF measures in pixels; dividing by the font's dpi gives inches, and 1440 twips
    // make an inch.
    const double height = QFontMetricsF(mono).height() * 1440 / QFontMetricsF(mono).fontDpi();
    EXPECT_NEAR(impresora.textHeight("["), height, 5);
    EXPECT_NEAR(impresora.textHeight("a\r\nb"), 2 * impresora.textHeight("a"), 0.01);

    impresora.printLine("Origen");
    impresora.printLine("Siguiente");
    // One inch to the right and two down, counted from the same corner as "Origen", so the words
    // must lie 72 and 144 points apart in the file.
    impresora.setCurrentX(1440);
    impresora.setCurrentY(2880);
    impresora.print("Desplazado");
    impresora.endDoc();

    const QString pdf = impresora.outputFile();
    const QPointF origen = wordPosition(pdf, "Origen");
    const QPointF siguiente = wordPosition(pdf, "Siguiente");
    const QPointF desplazado = wordPosition(pdf, "Desplazado");
    EXPECT_NEAR(siguiente.x() - origen.x(), 0, 0.1);
    // The second line starts one line height lower; 20 twips are a point.
    EXPECT_NEAR(siguiente.y() - origen.y(), height / 20, 0.3);
    EXPECT_NEAR(desplazado.x() - origen.x(), 72, 0.1);
    EXPECT_NEAR(desplazado.y() - origen.y(), 144, 0.1);
    // The first text's cell starts at the corner of the printable area.
    EXPECT_GT(impresora.pageHeight(), 15000);
    // 16840 twips are the 842 points of an A4 page, which the printable height cannot exceed.
    EXPECT_LE(impresora.pageHeight(), 16840);
    // Takes the margins above and below as equal: a printable height of 16120 twips is 806 points,
    // which leaves (842 - 806) / 2 = 18.
    const double margin = (842 - impresora.pageHeight() / 20) / 2;
    EXPECT_NEAR(origen.x(), margin, 0.5);
    EXPECT_NEAR(origen.y(), margin, 1.5);
}

TEST_F(PdfPrinter, EndingADocumentWithNothingPrintedMakesNoFile)
{
    printer::QtPrinter impresora(printer::PdfPrinterName);
    // Ended twice, so that ending a document already ended is covered as well.
    impresora.endDoc();
    impresora.endDoc();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(impresora.outputFile(), QString());
}

TEST_F(PdfPrinter, AFolderThatCannotBeWrittenIsAPrinterError)
{
    // A plain file stands where a folder would have to be, so the path cannot be created whoever
    // runs the test; taking permissions away would not stop root.
    QFile blocker(file("fichero"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("KQ_PDF_DIR", file("fichero/debajo").toUtf8());
    printer::QtPrinter impresora(printer::PdfPrinterName);
    try {
        // The error has to come with the first text and not with the constructor, which stands
        // outside the try block.
        impresora.printLine("x");
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), printer::PrinterError);
        // The message must name the folder, so that the user can tell which one failed.
        EXPECT_TRUE(e.description().contains("fichero/debajo")) << e.what();
    }
    // Ending the document after that failure must not throw again.
    impresora.endDoc();
}

QByteArray imageData(const QImage& image, const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    // The data is written to memory, so no file suffix tells the format; it has to be passed to
    // save().
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

TEST_F(PdfPrinter, PicturesBackgroundsStampsLinesAndBoxesReachThePage)
{
    // A barcode: BMP data in a ".tmp" file.
    QImage barras(120, 40, QImage::Format_RGB32);
    barras.fill(Qt::white);
    // 30 bars, each two pixels wide, with gaps of two. The painter is a temporary that ends with
    // its statement, before the next one begins on the same image.
    for (int x = 0; x < 120; x += 4)
        QPainter(&barras).fillRect(x, 0, 2, 40, Qt::black);
    QFile tmp(file("ZRA1F.tmp"));
    ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
    tmp.write(imageData(barras, "BMP"));
    tmp.close();
    const auto codigo = printer::Picture::load(tmp.fileName());
    // The format is told from the data, as the suffix says nothing.
    EXPECT_EQ(codigo.format(), printer::Picture::Format::Bmp);

    // An unusual size, to be recognised below among the images of the file. The grey band covers
    // columns 20 to 179 and rows 60 to 79.
    QImage sello(209, 137, QImage::Format_RGB32);
    sello.fill(Qt::white);
    QPainter(&sello).fillRect(20, 60, 160, 20, QColor(128, 128, 128));
    const auto estampa = printer::Picture::fromData(imageData(sello, "PNG"));

    // A background whose black square lies partly under the stamp's white.
    const auto fondo = printer::Picture::fromData(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\">"
        "<rect x=\"10\" y=\"10\" width=\"20\" height=\"20\" fill=\"black\"/></svg>");

    printer::QtPrinter impresora(printer::PdfPrinterName);
    // The background goes first: the stamp is combined by And with what is already on the page,
    // and its white keeps it.
    impresora.paintPicture(fondo, 0, 0);
    impresora.paintPicture(estampa, 0, 0, printer::RasterOp::And);
    impresora.paintPicture(codigo, 1000, 8000);
    impresora.setForeColor(printer::rgb(128, 128, 128));
    impresora.line(0, 10000, 5000, 10000);
    impresora.box(0, 10500, 5000, 11000, true);
    impresora.setForeColor(printer::Black);
    impresora.setFontTransparent(false);
    // Places the text below the box, which ends at 11000.
    impresora.setCurrentY(12000);
    impresora.printLine("Importe 1.234,56");
    impresora.endDoc();

    const QString pdf = impresora.outputFile();
    EXPECT_TRUE(pdfText(pdf).contains("Importe 1.234,56"));
    // Both raster pictures are in the file at their own pixel size.
    const QString images = poppler("pdfimages", {"-list", pdf});
    EXPECT_TRUE(QRegularExpression("\\s120\\s+40\\s").match(images).hasMatch()) << images.toStdString();
    EXPECT_TRUE(QRegularExpression("\\s209\\s+137\\s").match(images).hasMatch()) << images.toStdString();

    // On the page at 72 dpi (20 twips a pixel, from the printable area's corner): the
    // background shows through the stamp's white, the stamp's grey covers the page, and the
    // filled box is grey.
    poppler("pdftoppm", {"-r", "72", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, file("pagina")});
    // "-singlefile" leaves the page number out of the name, so "pagina" becomes "pagina.png".
    const QImage pagina(file("pagina.png"));
    ASSERT_FALSE(pagina.isNull());
    const double margin = (842 - impresora.pageHeight() / 20) / 2;
    const auto pixel = [&](double x, double y) { return qGray(pagina.pixel(int(margin + x / 20), int(margin + y / 20))); };
    // 1134 and 794 twips are 20 and 14 mm, inside the black square that runs from 10 to 30 mm. The
    // stamp is white there, as its band begins at row 60, or 900 twips at 15 a pixel.
    EXPECT_LT(pixel(1134, 794), 40);             // background under the stamp's white
    EXPECT_NEAR(pixel(2500, 1050), 128, 20);     // the stamp's grey band
    EXPECT_GT(pixel(2500, 1800), 215);           // the stamp's white over white paper
    // Halfway between 10500 and 11000, the box's top and bottom.
    EXPECT_NEAR(pixel(2500, 10750), 128, 20);    // the filled box
}

// A word's box in points, from pdftotext's bounding boxes; empty when it is not in the text.
QRectF wordBox(const QString& pdf, const QString& word)
{
    const auto match = QRegularExpression(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                         "yMax=\"([\\d.]+)\">%1<").arg(word))
                           .match(poppler("pdftotext", {"-bbox", pdf, "-"}));
    // Unlike wordPosition(), records no failure: the caller checks for an empty box.
    if (!match.hasMatch())
        return {};
    return QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                  QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
}

TEST_F(PdfPrinter, ABackgroundsTextsArePrintedAsTextAtTheirAnchors)
{
    // One user unit is 56.7 twips, 2.835 points; the texts' baseline lies at 30 units.
    const auto fondo = printer::Picture::fromData(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\">"
        "<rect x=\"10\" y=\"100\" width=\"20\" height=\"20\" fill=\"black\"/>"
        "<text x=\"20\" y=\"30\" font-family=\"Arial\" font-size=\"6\">Izquierda</text>"
        "<text x=\"105\" y=\"30\" text-anchor=\"middle\" font-family=\"Liberation Sans\" font-size=\"6\" "
        "font-weight=\"bold\" fill=\"#1f4e79\">Centro</text>"
        "<text x=\"190\" y=\"30\" text-anchor=\"end\" font-family=\"Liberation Sans\" font-size=\"6\">Derecha</text>"
        "<g fill=\"black\"><text x=\"20\" y=\"200\" font-size=\"20\">IIIIIIII</text></g></svg>");
    printer::QtPrinter impresora(printer::PdfPrinterName);
    impresora.paintPicture(fondo, 0, 0);
    impresora.endDoc();
    const QString pdf = impresora.outputFile();

    // 595.276 by 841.89 points are A4's 210 by 297 mm. The margins are half of what the printable
    // area leaves, and positions in the drawing count from its corner.
    const double left = (595.276 - impresora.scaleWidth() / 20) / 2;
    const double top = (841.89 - impresora.pageHeight() / 20) / 2;
    const double unidad = 841.89 / 297;
    const QRectF izquierda = wordBox(pdf, "Izquierda");
    const QRectF centro = wordBox(pdf, "Centro");
    const QRectF derecha = wordBox(pdf, "Derecha");
    ASSERT_FALSE(izquierda.isEmpty());
    ASSERT_FALSE(centro.isEmpty());
    ASSERT_FALSE(derecha.isEmpty());
    // Each anchor is checked at the edge it fixes: "Izquierda" by its left, "Centro" by its middle
    // and "Derecha" by its right. For the first, 20 units are 56.7 points from the margin.
    EXPECT_NEAR(izquierda.left(), left + 20 * unidad, 1);
    EXPECT_NEAR(centro.center().x(), left + 105 * unidad, 1);
    EXPECT_NEAR(derecha.right(), left + 190 * unidad, 1);
    for (const QRectF& caja : {izquierda, centro, derecha}) {
        // 6 units are 17 points: the words stand on the baseline, at their size.
        EXPECT_NEAR(caja.height(), 6 * unidad, 3);
        // The box reaches below the baseline at 30 units by the letters' descent, for which two
        // units, 5.7 points, are allowed.
        EXPECT_GT(caja.bottom(), top + 30 * unidad);
        EXPECT_LT(caja.bottom(), top + 32 * unidad);
    }

    // The drawing and a text that inherits its group's style are drawn as they were.
    poppler("pdftoppm", {"-r", "72", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, file("pagina")});
    const QImage pagina(file("pagina.png"));
    ASSERT_FALSE(pagina.isNull());
    // The middle of the black square, which spans 10 to 30 units across and 100 to 120 down.
    EXPECT_LT(qGray(pagina.pixel(int(left + 20 * unidad), int(top + 110 * unidad))), 40);
    int oscuros = 0;
    // Walks one row of pixels 5 units above the last text's baseline, where it cuts the stems of
    // the eight letters; more than 8 dark pixels are asked for.
    for (int x = int(left + 20 * unidad); x < int(left + 60 * unidad); ++x)
        oscuros += qGray(pagina.pixel(x, int(top + 195 * unidad))) < 100;
    EXPECT_GT(oscuros, 8);
}

TEST(InstalledPrinters, TheVirtualPrinterIsAlwaysListedLast)
{
    // Asked directly, to have a list to compare with the one installedPrinters() gives below. The
    // machine's own queues may be in it, so only the place of the PDF printer is fixed.
    printer::QtPrinterDirectory sistema;
    const QStringList names = sistema.names();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last(), printer::PdfPrinterName);
    EXPECT_EQ(names.count(printer::PdfPrinterName), 1);
    // The default has to be one of the printers listed, also on a machine where the PDF printer is
    // the only one.
    EXPECT_TRUE(names.contains(sistema.defaultName()));

    printer::useSystemPrinters();
    EXPECT_EQ(printer::installedPrinters(), names);
    EXPECT_EQ(printer::currentPrinter().deviceName(), sistema.defaultName());
    try {
        // An unknown name is an error; no other printer is chosen in its place.
        printer::selectPrinter("Impresora inexistente");
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), printer::PrinterError);
    }
    // This test has no fixture to clean up after it, so it puts the shared printer and directory
    // back itself.
    printer::setCurrentPrinter(nullptr);
    printer::setPrinterDirectory(nullptr);
}

}  // namespace
