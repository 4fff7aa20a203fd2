#include "InstalledPrinters.h"
#include "QtPrinter.h"
#include "rtError.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fonts need a GUI application: one for the whole run.
class GuiApplication : public ::testing::Environment {
public:
    void SetUp() override { m_app = std::make_unique<QGuiApplication>(m_argc, m_argv); }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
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
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf)
{
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(poppler("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfText(const QString& pdf) { return poppler("pdftotext", {pdf, "-"}); }

// Left and top of a word's box, in points, from pdftotext's bounding boxes.
QPointF wordPosition(const QString& pdf, const QString& word)
{
    const QString html = poppler("pdftotext", {"-bbox", pdf, "-"});
    const auto match = QRegularExpression(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>%1<").arg(word)).match(html);
    EXPECT_TRUE(match.hasMatch()) << word.toStdString();
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

class PdfPrinter : public ::testing::Test {
protected:
    void TearDown() override { printer::setCurrentPrinter(nullptr); }
    QString file(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

TEST_F(PdfPrinter, TwoPagesGoToTheFileWithTheirTexts)
{
    const QString pdf = file("informe.pdf");
    printer::installPrinter(printer::PdfPrinterName, pdf);
    printer::Printer& impresora = printer::currentPrinter();
    impresora.setFontName("Courier New");
    impresora.setFontSize(10);
    impresora.printLine("Primera hoja del informe");
    impresora.printLine("Retenciones: 1.234,56");
    impresora.newPage();
    impresora.setFontName("Arial");
    impresora.setFontBold(true);
    impresora.printLine("Segunda hoja: Señor Ibáñez");
    impresora.endDoc();

    EXPECT_EQ(pageCount(pdf), 2);
    const QString text = pdfText(pdf);
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Primera hoja del informe")) << text.toStdString();
    EXPECT_TRUE(pages[0].contains("Retenciones: 1.234,56")) << text.toStdString();
    EXPECT_TRUE(pages[1].contains("Segunda hoja: Señor Ibáñez")) << text.toStdString();
}

TEST_F(PdfPrinter, TheOriginalsFontsPrintInTheirLiberationCounterparts)
{
    const struct {
        const char* name;
        bool bold;
        const char* embedded;
    } cases[] = {
        {"Courier New", false, "LiberationMono"},
        {"Arial", true, "LiberationSans-Bold"},
        {"MS Sans Serif", false, "LiberationSans"},
        {"times new roman", false, "LiberationSerif"},
    };
    for (const auto& c : cases) {
        const QString pdf = file(QStringLiteral("%1.pdf").arg(c.name));
        printer::QtPrinter impresora(printer::PdfPrinterName, pdf);
        impresora.setFontName(c.name);
        impresora.setFontBold(c.bold);
        impresora.printLine("Texto");
        impresora.endDoc();
        const QString fonts = poppler("pdffonts", {pdf});
        const QRegularExpression listed(QStringLiteral("^(\\w+\\+)?%1\\s").arg(c.embedded),
                                        QRegularExpression::MultilineOption);
        EXPECT_TRUE(listed.match(fonts).hasMatch()) << c.name << "\n" << fonts.toStdString();
    }
}

TEST_F(PdfPrinter, TextsStandAtTheirPositionInTwips)
{
    const QString pdf = file("posiciones.pdf");
    printer::QtPrinter impresora(printer::PdfPrinterName, pdf);
    impresora.setFontSize(12);
    EXPECT_EQ(impresora.textHeight(), 288);
    impresora.printLine("Origen");
    impresora.printLine("Siguiente");
    impresora.setCurrentX(1440);
    impresora.setCurrentY(2880);
    impresora.printLine("Desplazado");
    impresora.endDoc();

    // 1440 twips are 72 points; a 12-point line is 14,4 points high.
    const QPointF origen = wordPosition(pdf, "Origen");
    const QPointF siguiente = wordPosition(pdf, "Siguiente");
    const QPointF desplazado = wordPosition(pdf, "Desplazado");
    EXPECT_NEAR(siguiente.x() - origen.x(), 0, 0.1);
    EXPECT_NEAR(siguiente.y() - origen.y(), 14.4, 0.1);
    EXPECT_NEAR(desplazado.x() - origen.x(), 72, 0.1);
    EXPECT_NEAR(desplazado.y() - origen.y(), 144, 0.1);
    // The first text's cell starts at the corner of the printable area: an A4 page of
    // 842 points less its margins.
    EXPECT_GT(impresora.pageHeight(), 15000);
    EXPECT_LE(impresora.pageHeight(), 16840);
    const double margin = (842 - impresora.pageHeight() / 20) / 2;
    EXPECT_NEAR(origen.x(), margin, 0.5);
    EXPECT_NEAR(origen.y(), margin, 0.5);
}

TEST_F(PdfPrinter, EndingADocumentWithNothingPrintedMakesNoFile)
{
    const QString pdf = file("vacio.pdf");
    printer::QtPrinter impresora(printer::PdfPrinterName, pdf);
    impresora.endDoc();
    impresora.endDoc();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(PdfPrinter, ALaterDocumentGoesToANewFileBesideTheFirst)
{
    const QString pdf = file("copia.pdf");
    QFile taken(file("copia-2.pdf"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("ajeno");
    taken.close();

    printer::QtPrinter impresora(printer::PdfPrinterName, pdf);
    for (const char* texto : {"Documento uno", "Documento dos"}) {
        impresora.printLine(texto);
        impresora.endDoc();
    }
    EXPECT_TRUE(pdfText(pdf).contains("Documento uno"));
    EXPECT_TRUE(pdfText(file("copia-3.pdf")).contains("Documento dos"));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), "ajeno");
}

TEST_F(PdfPrinter, AFileThatCannotBeWrittenIsAPrinterError)
{
    printer::QtPrinter impresora(printer::PdfPrinterName, file("no/existe/informe.pdf"));
    try {
        impresora.printLine("x");
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), printer::PrinterError);
        EXPECT_TRUE(e.description().contains("no/existe/informe.pdf")) << e.what();
    }
    impresora.endDoc();
}

TEST(InstalledPrinters, TheVirtualPrinterIsAlwaysListedLast)
{
    const QStringList names = printer::installedPrinters();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last(), printer::PdfPrinterName);
    EXPECT_EQ(names.count(printer::PdfPrinterName), 1);
    EXPECT_TRUE(names.contains(printer::defaultPrinterName()));
}

TEST(InstalledPrinters, InstallingFindsTheNameTrimmedAndWithoutRegardToCase)
{
    QTemporaryDir folder;
    const auto installed = printer::installPrinter("  pdf ", folder.filePath("x.pdf"));
    EXPECT_EQ(installed->deviceName(), printer::PdfPrinterName);
    EXPECT_EQ(&printer::currentPrinter(), installed.get());

    // An unknown printer, or the virtual one without a file, leaves the current one.
    for (const char* name : {"Impresora inexistente", "PDF"}) {
        try {
            printer::installPrinter(name);
            FAIL() << name;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), printer::PrinterError) << name;
        }
        EXPECT_EQ(&printer::currentPrinter(), installed.get());
    }
    printer::setCurrentPrinter(nullptr);
}

}  // namespace
