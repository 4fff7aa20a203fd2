// The text viewer: its lines from a file and from AddMensaje, its two styles, its printing,
// and the filing manager's booMostrarFichero that opens it.
#include "DialogosPrueba.h"
#include "F_MOSTRAR.h"
#include "PdfPrueba.h"
#include "RecordingPrinterDirectory.h"
#include "clsGesPresentacion.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using DialogosPrueba::control;

namespace {

// Reads the collection instead of the widget, so it also works after the window has closed or, as
// with CargarFichero below, when none was ever shown.
QStringList lineas(const F_MOSTRAR& visor)
{
    QStringList lista;
    for (const rt::Variant& linea : *visor.colMensajes)
        lista << rt::CStr(linea);
    return lista;
}

// Reads the list widget itself, so it has to run while the window is up.
QStringList elementos(QWidget* ventana)
{
    QStringList lista;
    auto* lst = control<QListWidget>(ventana, "lstMensajes");
    for (int i = 0; i < lst->count(); ++i)
        lista << lst->item(i)->text();
    return lista;
}

class Viewer : public ::testing::Test {
protected:
    // The QFile closes when it leaves scope, so the bytes are on disk before the caller hands the
    // path to a viewer. WriteOnly truncates: a second call with the same name replaces the first
    // file.
    QString fichero(const QByteArray& bytes, const QString& nombre = "ZRAERR.TXT") const
    {
        QFile f(dir.filePath(nombre));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

    rt::ScopedMsgBoxRecorder boxes;
    printer::ScopedRecordingPrinters impresoras{{"Laser", "Oficina"}};
    QTemporaryDir dir;
    // Declared last and so destroyed first, while the box recorder, the printers and the folder it
    // works with still exist.
    F_MOSTRAR visor;
};

// One viewer is shown twice: its lines survive the first close, and only the style and the title
// change in between.
TEST_F(Viewer, LinesGivenBeforeShowingAreShownInEitherStyle)
{
    visor.AddMensaje("Primera línea");
    visor.AddMensaje("");
    visor.AddMensaje("Tercera");
    visor.EstiloLista();
    DialogosPrueba::mostrar(visor, [&](QWidget* v) {
        EXPECT_TRUE(v->isMaximized());
        EXPECT_TRUE(control<QWidget>(v, "lstMensajes")->isVisible());
        EXPECT_FALSE(control<QWidget>(v, "txtMensajes")->isVisible());
        EXPECT_EQ(elementos(v), QStringList({"Primera línea", "", "Tercera"}));
        // strTitulo has not been set yet, so the title stays empty; the second showing sets it
        // first.
        EXPECT_EQ(v->windowTitle(), "");
        EXPECT_EQ(control<QListWidget>(v, "lstMensajes")->font().family(), "Courier New");
    });
    visor.EstiloTexto();
    visor.strTitulo = "Errores";
    DialogosPrueba::mostrar(visor, [&](QWidget* v) {
        EXPECT_EQ(v->windowTitle(), "Errores");
        // toPlainText joins the blocks with a single "\n", so each CR LF comes back as one
        // character and the empty second line shows as two in a row.
        auto* txt = control<QPlainTextEdit>(v, "txtMensajes");
        EXPECT_TRUE(txt->isVisible());
        EXPECT_TRUE(txt->isReadOnly());
        // Every line is followed by CR LF, the last one too.
        EXPECT_EQ(txt->toPlainText(), "Primera línea\n\nTercera\n");
    });
    // colMensajes is dereferenced right afterwards, so Clear has to leave an empty collection
    // behind and not a null pointer.
    visor.Clear();
    EXPECT_EQ(visor.colMensajes->count(), 0);
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(Viewer, AFileOfMixedLineEndsIsReadAsWindows1252AfterTheLinesGiven)
{
    visor.AddMensaje("Errores del programa de impresión:");
    // CR LF, a lone CR and a lone LF each end one line. "tres\n\r\n" is therefore "tres" plus an
    // empty line, and the CR LF at the very end adds none. The euro sign is byte 0x80 in
    // Windows-1252, which Latin-1 would turn into a control character.
    visor.strFichero = fichero(rt::toCp1252("Año 2008\r\nÑandú\rtres\n\r\ncinco 100 €\r\n"));
    visor.EstiloLista();
    // Showing the viewer is what loads strFichero; CargarFichero is not called here, as it is for
    // the second viewer below.
    DialogosPrueba::mostrar(visor, [](QWidget* v) { DialogosPrueba::capturar(v, "F_MOSTRAR"); });
    EXPECT_EQ(lineas(visor), QStringList({"Errores del programa de impresión:", "Año 2008", "Ñandú", "tres", "",
                                          "cinco 100 €"}));
    // A last line without its end counts.
    F_MOSTRAR otro;
    otro.strFichero = fichero("uno\r\ndos", "OTRO.TXT");
    otro.CargarFichero();
    EXPECT_EQ(lineas(otro), QStringList({"uno", "dos"}));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(Viewer, AFileThatIsMissingUnreadableOrNotTextShowsNoBoxAndNoCrash)
{
    // Two ways of failing to open: a path that does not exist, and a folder, which exists but
    // cannot be read as a file.
    for (const QString& ruta : {dir.filePath("NO_EXISTE.TXT"), dir.path()}) {
        // A new viewer for each path, so that the count of 0 belongs to that path alone.
        F_MOSTRAR vacio;
        vacio.strFichero = ruta;
        DialogosPrueba::mostrar(vacio, [](QWidget* v) {
            EXPECT_EQ(control<QPlainTextEdit>(v, "txtMensajes")->toPlainText(), "");
        });
        EXPECT_EQ(vacio.colMensajes->count(), 0) << ruta.toStdString();
    }
    QByteArray binario;
    // 37 and 256 share no factor, so i * 37 % 256 runs through all 256 byte values, eight times in
    // 2048 steps. NUL, CR and LF are among them.
    for (int i = 0; i < 2048; ++i)
        binario += char(i * 37 % 256);
    visor.strFichero = fichero(binario, "BINARIO.BIN");
    DialogosPrueba::mostrar(visor, [](QWidget*) {});
    // Where such bytes break into lines does not matter here; what counts is that something is
    // loaded and no box appears.
    EXPECT_GT(visor.colMensajes->count(), 0);
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(Viewer, MoreLinesThanA16BitCounterAreAllShown)
{
    for (int i = 1; i <= 40000; ++i)
        visor.AddMensaje(QString::number(i));
    visor.EstiloLista();
    int cuantos = 0;
    DialogosPrueba::mostrar(visor, [&](QWidget* v) { cuantos = control<QListWidget>(v, "lstMensajes")->count(); });
    EXPECT_EQ(cuantos, 40000);
}

TEST_F(Viewer, PrintsOnThePrinterChosenCuttingLongLinesAndNothingWithoutLines)
{
    // The viewer has no lines yet: the click must not send even an empty page to the current
    // printer.
    DialogosPrueba::mostrar(visor, [](QWidget* v) { control<QPushButton>(v, "cmd")->click(); });
    EXPECT_TRUE(impresoras.printer("Laser")->calls().isEmpty());

    visor.AddMensaje("Error 1");
    visor.AddMensaje(QString(300, u'x'));
    DialogosPrueba::mostrar(visor, [](QWidget* v) {
        auto* cbo = control<QComboBox>(v, "cboImpresoras");
        EXPECT_EQ(cbo->currentText(), "Laser");  // the current printer
        // Entry 1 is "Oficina", the second printer of the fixture. Choosing it has to move the job
        // away from "Laser", whose record must stay empty.
        cbo->setCurrentIndex(1);
        control<QPushButton>(v, "cmd")->click();
    });
    const auto oficina = impresoras.printer("Oficina");
    EXPECT_TRUE(impresoras.printer("Laser")->calls().isEmpty());
    // Two lines give two texts, so the long one is cut and not wrapped. A character takes 0.6 x
    // 8.25 = 4.95 points or 99 twips, and 11906 / 99 = 120.3: 120 of the 300 characters are
    // printed.
    ASSERT_EQ(oficina->texts().size(), 2u);
    const auto& larga = oficina->texts()[1];
    EXPECT_EQ(oficina->texts()[0].text, "Error 1");
    EXPECT_EQ(larga.fontName, "Courier New");
    EXPECT_DOUBLE_EQ(larga.fontSize, 8.25);
    // 0,6 x 8,25 points a character on a page 11906 twips wide: 120 characters fit.
    EXPECT_EQ(larga.text, QString(120, u'x'));
    // Both lines belong to one document, and the printer chosen in the window stays the current
    // one after it closes.
    EXPECT_EQ(oficina->documentsEnded(), 1);
    EXPECT_EQ(&printer::currentPrinter(), oficina.get());
}

TEST_F(Viewer, WithoutPrintersTheListAndThePrintButtonAreDisabled)
{
    // Takes the place of the fixture's two printers for this test, and must do so before the
    // viewer is shown and looks for them.
    printer::ScopedRecordingPrinters ninguna({});
    visor.AddMensaje("x");
    DialogosPrueba::mostrar(visor, [](QWidget* v) {
        EXPECT_FALSE(control<QComboBox>(v, "cboImpresoras")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(v, "cmd")->isEnabled());
    });
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(Viewer, TheControlsFollowTheWindowsSize)
{
    visor.AddMensaje("x");
    DialogosPrueba::mostrar(visor, [](QWidget* v) {
        // 403 x 314 pixels is the size at which the expected places have no offset; one size above
        // it and one below show that the controls both grow and shrink.
        for (const QSize pixeles : {QSize(403 + 100, 314 + 60), QSize(403 - 40, 314 - 20)}) {
            // The viewer opens maximized; it has to be a normal window before a size of its own
            // can be given to it.
            v->showNormal();
            v->resize(pixeles);
            // Lets the resize reach the window before the places are read.
            QCoreApplication::processEvents();
            // At 15 twips a pixel, 100 pixels more are 1500 twips, so "fra" becomes 7455 wide; 40
            // fewer are -600, which makes it 5355.
            const int dW = (pixeles.width() - 403) * 15;
            const int dH = (pixeles.height() - 314) * 15;
            EXPECT_EQ(DisenoTwips::geometria(control<QWidget>(v, "fra")), QRect(30, 0, 5955 + dW, 4635 + dH));
            EXPECT_EQ(DisenoTwips::geometria(control<QWidget>(v, "txtMensajes")), QRect(90, 630, 5685 + dW, 3840 + dH));
            EXPECT_EQ(DisenoTwips::geometria(control<QWidget>(v, "cboImpresoras")).width(), 5145 + dW);
            // The button is moved by the difference in width, while the printer combo before it is
            // stretched by the same amount.
            EXPECT_EQ(DisenoTwips::geometria(control<QWidget>(v, "cmd")).left(), 5370 + dW);
        }
    });
}

TEST_F(Viewer, TheFilingManagerShowsTheErrorsFileInTextStyle)
{
    const QString ruta = fichero(rt::toCp1252("Declaración 1: NIF erróneo\r\nDeclaración 2: sin período\r\n"));
    auto gestor = std::make_shared<clsGesPresentacion>();
    QString texto;
    bool maximizada = false;
    // booMostrarFichero returns only once the viewer is closed, so the checks are queued
    // beforehand and run inside its modal loop.
    QTimer::singleShot(0, [&] {
        // The test holds no handle to the viewer the manager makes and finds it as the active
        // modal window.
        QWidget* v = QApplication::activeModalWidget();
        ASSERT_TRUE(v);
        EXPECT_EQ(v->objectName(), "F_MOSTRAR");
        maximizada = v->isMaximized();
        texto = control<QPlainTextEdit>(v, "txtMensajes")->toPlainText();
        // Ends the modal loop; without it booMostrarFichero would not return. The values needed
        // later were copied out before.
        v->close();
    });
    gestor->booMostrarFichero(ruta);
    EXPECT_TRUE(maximizada);
    EXPECT_EQ(texto, "Declaración 1: NIF erróneo\nDeclaración 2: sin período\n");
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(Viewer, AWindows1252FilePrintedOnThePdfPrinterReadsBack)
{
    if (!PdfPrueba::hayPdftotext())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    PdfPrueba::ImpresoraPdf pdf;
    visor.strFichero = fichero(rt::toCp1252("Año 2008: Ñandú, acción y pingüino\r\nImporte: 1.234,56 €\rÚltima\n"));
    QString salida;
    DialogosPrueba::mostrar(visor, [&](QWidget* v) {
        control<QPushButton>(v, "cmd")->click();
        // Read right after the click, while the printer that took the job is still the current
        // one.
        salida = printer::currentPrinter().outputFile();
    });
    ASSERT_FALSE(salida.isEmpty());
    const QString texto = PdfPrueba::texto(salida);
    // Looks for each line by itself, because pdftotext may put its own spacing and page ends
    // around them. The three lines of the file end in CR LF, CR and LF.
    for (const char* linea : {"Año 2008: Ñandú, acción y pingüino", "Importe: 1.234,56 €", "Última"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(linea))) << linea << "\n" << texto.toStdString();
}

}  // namespace
