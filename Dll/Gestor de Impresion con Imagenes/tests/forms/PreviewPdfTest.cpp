// The preview over form 110 of the program database printed to file by the engine, and
// its draft printing on the virtual printer "PDF" and on a queue of a CUPS server.
#include "F_OPCIMP.h"
#include "F_PREVIEW.h"
#include "InstalledPrinters.h"
#include "PaginasPrueba.h"
#include "QtPrinterDirectory.h"
#include "ServidorCupsPrueba.h"
#include "clsCampoImpresion.h"
#include "rtMsgBox.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using Ventana = F_PREVIEW::F_PREVIEW;
const QString Referencia = QStringLiteral("1101234567890");

// Gives the first top-level preview that reports itself active, or null while there is none, so a
// caller polling from a timer has to expect null.
Ventana* ventanaAbierta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = dynamic_cast<Ventana*>(w); v && v->booActivo())
            return v;
    return nullptr;
}

// Runs the action on the preview once it shows its first page.
void alMostrarse(std::function<void(Ventana*)> p_Accion)
{
    // The timer has to be armed before the call that opens the preview: the tests read their
    // results as soon as that call returns, so the action must run from the event loop inside it.
    auto* reloj = new QTimer;
    reloj->setInterval(20);
    QObject::connect(reloj, &QTimer::timeout, [reloj, p_Accion] {
        Ventana* v = ventanaAbierta();
        if (!v || !v->colPaginaMostrada())
            return;
        // Stopped before the action runs, because the action may open a dialog with an event loop
        // of its own, where a running timer would fire again and repeat the action. The deletion
        // is deferred because this code is still running from the timer's own signal.
        reloj->stop();
        reloj->deleteLater();
        p_Accion(v);
    });
    reloj->start();
}

// Prepares in copia a two-page document of form 110 that the engine prints to file, and collects
// in a temporary directory what the "PDF" printer writes.
class PreviewPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip here keeps the test body from running, but TearDown still runs, so it must cope
        // with a copia that was never set.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "poppler-utils is not installed";
        qputenv("KQ_PDF_DIR", QFile::encodeName(pdfs.path()));
        printer::useSystemPrinters();
        F_PREVIEW::instalar();
        copia = motor.pi.objProcesadorImpresion_ModoFichero("A", Referencia, true);
        ASSERT_TRUE(copia);
        // Every field of the page first gets an empty text under "K_" plus its counter. The check
        // keeps a counter shared by several fields from being added twice under one key.
        auto datos = rt::Collection::create();
        for (const rt::Variant& item : *motor.pi.colCamposPagina("110A")) {
            const QString clave = "K_" + QString::number(item.as<clsCampoImpresion>()->lngContador);
            if (!datos->contains(clave))
                datos->add(QString(), clave);
        }
        // The empty entry has to go before its key can be used again: for counter 2, "K_2" changes
        // from empty to "GARCIA LOPEZ JUAN". Counter 168 carries the same digits as Referencia, so
        // the draft test can check that they are not printed.
        for (const auto& [contador, valor] : {std::pair{1, "12345678Z"}, std::pair{2, "GARCIA LOPEZ JUAN"},
                                              std::pair{168, "1101234567890"}, std::pair{161, "2008"}}) {
            datos->remove("K_" + QString::number(contador));
            datos->add(QString::fromLatin1(valor), "K_" + QString::number(contador));
        }
        // The same page goes in twice, which gives the "1 / 2" of the preview and the two pages
        // per copy of the queue test.
        copia->ImprimirPagina(datos, "110A", "Modelo 110", false, nullptr);
        copia->ImprimirPagina(datos, "110A", "Modelo 110", false, nullptr);
        copia->FinalizarDocumento();
    }
    void TearDown() override
    {
        F_PREVIEW::setFabrica(nullptr);
        copia.reset();
        printer::setPrinterDirectory(nullptr);
        qunsetenv("KQ_PDF_DIR");
    }
    rt::ScopedMsgBoxRecorder boxes;
    QTemporaryDir pdfs;
    MotorPrueba motor;
    std::shared_ptr<ClsProcesadorImpresion> copia;
};

TEST_F(PreviewPdfTest, TheReturnPreviewShowsPageOneOfItsCountAndItsDraftPrintsBorradorForTheReference)
{
    QString pagina;
    alMostrarse([&](Ventana* v) {
        pagina = control<QLineEdit>(v, "txtPagina")->text();
        control<QPushButton>(v, "cmd", 1)->click();
    });
    // Starts as true so that the check below proves that the call wrote false.
    bool solicitada = true;
    copia->Preview_ModoDeclaracion(Referencia, "C", "PDF", solicitada);
    EXPECT_EQ(pagina, "1 / 2");
    EXPECT_FALSE(solicitada);

    // The inner action is armed before the click on cmdPaginacion, since that click brings up the
    // modal options dialog. The click on cmd 1 comes last, once the options have been accepted.
    alMostrarse([](Ventana* v) {
        alAbrirse<F_OPCIMP>([](F_OPCIMP* opciones) {
            EXPECT_EQ(control<QComboBox>(opciones, "cboImpresoras")->currentText(), "PDF");
            control<QPushButton>(opciones, "cmd", 0)->click();
        });
        control<QToolButton>(v, "cmdPaginacion", 4)->click();
        control<QPushButton>(v, "cmd", 1)->click();
    });
    copia->Preview_ModoBorrador(Referencia, "C", "PDF");
    ASSERT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();

    const QStringList ficheros = QDir(pdfs.path()).entryList({"*.pdf"});
    ASSERT_EQ(ficheros.size(), 1);
    QProcess proceso;
    // The final "-" sends the extracted text to standard output, where the test reads it.
    proceso.start("pdftotext", {"-layout", pdfs.filePath(ficheros[0]), "-"});
    ASSERT_TRUE(proceso.waitForFinished(60000));
    const QString texto = QString::fromUtf8(proceso.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("Borrador")) << texto.toStdString();
    EXPECT_FALSE(texto.contains(Referencia)) << texto.toStdString();
    EXPECT_TRUE(texto.contains("GARCIA LOPEZ JUAN"));
}

// The printer chosen in the draft options, the copies and the pages: each page of each copy a
// job of its own on that queue, on A4, with the draft's texts.
class PreviewCupsTest : public PreviewPdfTest {
protected:
    void SetUp() override
    {
        // The server is checked and the queue added before the base set-up selects the system
        // printers and prints the document.
        if (!servidor.enMarcha())
            GTEST_SKIP() << "sin servidor CUPS de prueba: " << servidor.motivo().toStdString();
        ASSERT_TRUE(servidor.anyadirCola("Oficina"));
        PreviewPdfTest::SetUp();
    }
    ServidorCupsPrueba servidor;
};

TEST_F(PreviewCupsTest, TheDraftPrintsEachPageOfEachCopyAsAJobOnTheQueueChosen)
{
    QStringList impresoras;
    alMostrarse([&](Ventana* v) {
        alAbrirse<F_OPCIMP>([&](F_OPCIMP* opciones) {
            auto* lista = control<QComboBox>(opciones, "cboImpresoras");
            for (int i = 0; i < lista->count(); ++i)
                impresoras << lista->itemText(i);
            // findText gives -1 when the queue is not listed, which would leave no printer chosen;
            // the comparison of impresoras below then shows what the list held.
            lista->setCurrentIndex(lista->findText("Oficina"));
            control<QLineEdit>(opciones, "txtCopias")->setText("2");
            control<QRadioButton>(opciones, "optOpciones", 1)->click();
            control<QPushButton>(opciones, "cmd", 0)->click();
        });
        control<QToolButton>(v, "cmdPaginacion", 4)->click();
        control<QPushButton>(v, "cmd", 1)->click();
    });
    copia->Preview_ModoBorrador(Referencia, "C", "PDF");
    ASSERT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
    EXPECT_EQ(impresoras, QStringList({"Oficina", "PDF"}));
    EXPECT_TRUE(QDir(pdfs.path()).entryList({"*.pdf"}).isEmpty());

    // Two copies of two pages make 2 × 2 = 4 jobs. They reach the server on their own time, so the
    // test waits before counting; a failure shows the end of the server's log.
    ASSERT_TRUE(servidor.esperarTrabajos(4)) << servidor.registro().right(3000).toStdString();
    const auto trabajos = servidor.trabajos();
    ASSERT_EQ(trabajos.size(), 4u);
    for (const TrabajoCups& trabajo : trabajos) {
        EXPECT_EQ(trabajo.cola, "Oficina");
        // Copies are made by repeating the jobs, so each job asks for a single copy even though 2
        // was typed.
        EXPECT_EQ(trabajo.copias, 1);
        EXPECT_EQ(trabajo.papel.toLower(), "a4");
        QProcess proceso;
        proceso.start("pdftotext", {"-layout", servidor.fichero(trabajo), "-"});
        ASSERT_TRUE(proceso.waitForFinished(60000));
        const QString texto = QString::fromUtf8(proceso.readAllStandardOutput());
        EXPECT_TRUE(texto.contains("Borrador")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("GARCIA LOPEZ JUAN")) << texto.toStdString();
    }
}

}  // namespace
