// The system's printers on a CUPS server the test starts itself, and on a machine with no
// print server at all.
#include "QtPrinter.h"
#include "QtPrinterDirectory.h"
#include "ServidorCupsPrueba.h"
#include "ServidorCupsNombrado.h"
#include "ServidorQueCuenta.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <gtest/gtest.h>

namespace {

QString pdfText(const QString& pdf)
{
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString& pdf)
{
    QProcess process;
    process.start("pdfinfo", {"-f", "1", "-l", "99", pdf});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class CupsPrinters : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!servidor.enMarcha()) {
            ASSERT_FALSE(ServidorCupsPrueba::obligatorio()) << servidor.motivo().toStdString();
            GTEST_SKIP() << "sin servidor CUPS de prueba: " << servidor.motivo().toStdString();
        }
        ASSERT_TRUE(servidor.anyadirCola("Oficina"));
        ASSERT_TRUE(servidor.anyadirCola("Planta-2", true));
    }
    void TearDown() override
    {
        printer::setCurrentPrinter(nullptr);
        printer::setPrinterDirectory(nullptr);
        rt::setApplicationTitle(QString());
    }

    ServidorCupsPrueba servidor;
};

TEST_F(CupsPrinters, TheQueuesAreListedBeforePdfWithTheSystemsDefault)
{
    printer::useSystemPrinters();
    EXPECT_EQ(printer::installedPrinters(), QStringList({"Oficina", "Planta-2", "PDF"}));
    EXPECT_EQ(printer::defaultPrinterName(), "Planta-2");
    EXPECT_EQ(printer::currentPrinter().deviceName(), "Planta-2");
    EXPECT_EQ(printer::selectPrinter(" oficina ")->deviceName(), "Oficina");
}

// A document on a queue is a job of the server under the job's name, with its copies and
// on A4, whatever the queue's own paper; the server filters it and its device writes it.
TEST_F(CupsPrinters, ADocumentArrivesAsAJobOnA4WithItsNameAndCopies)
{
    rt::setApplicationTitle("Mod. 110 - Administración");
    printer::QtPrinter impresora("Oficina");
    impresora.setCopies(2);
    impresora.printLine("Primera 12345678Z");
    impresora.newPage();
    impresora.printLine("Segunda 2.151,85");
    impresora.endDoc();
    ASSERT_TRUE(servidor.esperarTrabajos(1)) << servidor.registro().right(3000).toStdString();
    const auto trabajos = servidor.trabajos();
    ASSERT_EQ(trabajos.size(), 1u);
    EXPECT_EQ(trabajos[0].cola, "Oficina");
    EXPECT_EQ(trabajos[0].nombre, "Mod. 110 - Administración");
    EXPECT_EQ(trabajos[0].copias, 2);
    EXPECT_EQ(trabajos[0].papel.toLower(), "a4") << trabajos[0].papel.toStdString();
    const QString salida = servidor.fichero(trabajos[0]);
    const QString texto = pdfText(salida);
    EXPECT_TRUE(texto.contains("Primera 12345678Z")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Segunda 2.151,85")) << texto.toStdString();
    const QString info = pdfInfo(salida);
    EXPECT_TRUE(info.contains(QRegularExpression("Page +1 size: +595(\\.\\d+)? x 842"))) << info.toStdString();
}

// The system is asked for its printers once: a queue removed afterwards is still listed,
// and opening it is the printer error that a print reports; so is ending a document on a
// queue removed meanwhile.
TEST_F(CupsPrinters, TheListIsReadOnceAndAQueueRemovedSinceCannotBeOpened)
{
    printer::useSystemPrinters();
    ASSERT_TRUE(printer::installedPrinters().contains("Oficina"));
    ASSERT_TRUE(servidor.quitarCola("Oficina"));
    EXPECT_EQ(printer::installedPrinters(), QStringList({"Oficina", "Planta-2", "PDF"}));
    try {
        printer::selectPrinter("Oficina");
        FAIL() << "opened";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), printer::PrinterError);
        EXPECT_TRUE(e.description().contains("no está instalada")) << e.description().toStdString();
    }
    // A queue removed while a document was under way refuses it: a printer error, not a
    // document lost without a word.
    printer::QtPrinter planta("Planta-2");
    planta.printLine("Documento perdido");
    ASSERT_TRUE(servidor.quitarCola("Planta-2"));
    try {
        planta.endDoc();
        FAIL() << "sent";
    } catch (const printer::DocumentRefused& e) {
        EXPECT_EQ(e.number(), printer::PrinterError);
        EXPECT_EQ(e.deviceName(), "Planta-2");
        EXPECT_FALSE(e.serverText().isEmpty());
        EXPECT_TRUE(e.description().contains("no ha aceptado el documento")) << e.description().toStdString();
    }
    EXPECT_TRUE(servidor.trabajos().empty());
    ASSERT_TRUE(servidor.anyadirCola("Planta-2"));
    // The next run of the program lists what the system has then.
    printer::useSystemPrinters();
    EXPECT_EQ(printer::installedPrinters(), QStringList({"Planta-2", "PDF"}));
}

// The print server named to the program: one that is not there, or one that refuses.
class SinServidor : public ::testing::Test {
protected:
    void usar(const QString& ruta) { nombrado.emplace(ruta); }
    void TearDown() override
    {
        printer::setCurrentPrinter(nullptr);
        printer::setPrinterDirectory(nullptr);
    }
    QTemporaryDir carpeta{QDir::tempPath() + "/kqsin-XXXXXX"};
    std::optional<ServidorCupsNombrado> nombrado;
};

TEST_F(SinServidor, OnlyPdfIsListedAtOnce)
{
    usar(carpeta.filePath("nadie.sock"));
    QElapsedTimer reloj;
    reloj.start();
    printer::useSystemPrinters();
    EXPECT_EQ(printer::installedPrinters(), QStringList{"PDF"});
    EXPECT_EQ(printer::defaultPrinterName(), "PDF");
    EXPECT_EQ(printer::currentPrinter().deviceName(), "PDF");
    EXPECT_LT(reloj.elapsed(), 2000);
}

// Every choice of a printer and every options dialog asks for the printer list: it reaches
// the print server once.
TEST_F(SinServidor, ThePrinterListReachesTheServerOnce)
{
    ServidorQueCuenta servidor(carpeta.filePath("cuenta.sock"));
    ASSERT_TRUE(servidor.escucha());
    printer::useSystemPrinters();
    ASSERT_EQ(printer::installedPrinters(), QStringList{"PDF"});
    EXPECT_EQ(printer::defaultPrinterName(), "PDF");
    const int primeras = servidor.conexiones();
    EXPECT_GT(primeras, 0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(printer::installedPrinters(), QStringList{"PDF"});
        EXPECT_EQ(printer::defaultPrinterName(), "PDF");
    }
    EXPECT_EQ(servidor.conexiones(), primeras);
}

// A test's print server is named only while the test runs: the server named before it (the
// harness names one that is not there, so that no test reaches the machine's) is named again.
TEST(ServidorCupsDeUnaPrueba, DejaNombradoElServidorDeAntes)
{
    ServidorCupsNombrado antes("/tmp/kq-antes.sock");  // and the harness's own again at the end
    {
        ServidorCupsNombrado prueba("/tmp/kq-prueba.sock");
        EXPECT_EQ(qgetenv("CUPS_SERVER"), "/tmp/kq-prueba.sock");
        EXPECT_STREQ(cupsServer(), "/tmp/kq-prueba.sock");
    }
    EXPECT_EQ(qgetenv("CUPS_SERVER"), "/tmp/kq-antes.sock");
    EXPECT_STREQ(cupsServer(), "/tmp/kq-antes.sock");
    qunsetenv("CUPS_SERVER");
    {
        ServidorCupsNombrado prueba("/tmp/kq-prueba.sock");
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("CUPS_SERVER"));
}

}  // namespace
