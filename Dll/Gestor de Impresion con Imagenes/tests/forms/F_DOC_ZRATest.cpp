/*
 * Drives the package viewer as a user would, with real packages written to a temporary folder and
 * with recorders in place of printers, message boxes and input boxes. The fixture builds a
 * processor and a package manager, writes a package of the wanted shape and opens it in a viewer
 * tied to that manager. The tests then press buttons and keys or call the handlers, and read back
 * page number, position, button states and recorded prompts. Reactions to modal windows must be
 * set up before the call that opens them, because that call does not return until the window is
 * closed. Tests that replace a global factory or message box backend put another one, or none, in
 * its place.
 */
#include "F_DOC_ZRA.h"
#include "ScreenFonts.h"
#include "TextFit.h"
#include "F_LISTA_PAGINAS.h"
#include "F_OPCIMP.h"
#include "FormatoZraPrueba.h"
#include "HostZraPrueba.h"
#include "InputBox.h"
#include "PaginasPrueba.h"
#include "RecordingPrinterDirectory.h"
#include "SpecialFolders.h"
#include "TemporalPrueba.h"
#include "WhenReady.h"
#include "ZRG_FINI.h"
#include "clsFTP.h"
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The package viewer over a manager whose library holds the background of document DA07.
class VisorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points the program folder at an empty temporary one before the processor and the viewer
        // are created. TearDown removes the variable again.
        qputenv(win::ProgramDirVariable, QFile::encodeName(programa.path()));
        pi = std::make_shared<ClsProcesadorImpresion>();
        auto dtbPrograma = dao::Engine::instance().openDatabase(PROGRAM_DB, false, true);
        ASSERT_TRUE(pi->booIniciar(dtbPrograma, "C", "110", FONDOS_WMF, "KQM11007", 1, 0, 0, "QT_DEFIMP_DOCUMENTOS",
                                   "QT_DEFIMP_PAGINAS", "QT_DEFIMP_CAMPOS", "QT_DEFIMP_LISTAS", "QT_MENSAJES_PROIMP"));
        gesDoc.setObjPI(pi);
        gesDoc.setObjDTB(dtbFormatoZra(dir.filePath("F.MDB")));
        gesDoc.setObjInterfaz(std::make_shared<HostZraPrueba>());
        auto ftp = std::make_shared<clsFTP>();
        // Loopback with port 1 keeps any transfer attempt on this machine.
        ftp->setStrURL("127.0.0.1:1");
        gesDoc.setObjFTP(ftp);
        gesDoc.setStrBiblioteca(dir.filePath("BIB"));
        gesDoc.setStrArchivoINI(dir.filePath("VISOR.INI"));
        QDir().mkpath(dir.filePath("BIB/DA07/V0100"));
        // The background's size, 400 x 560, is what the first test expects from imgPagina().
        QImage fondo(400, 560, QImage::Format_RGB32);
        fondo.fill(Qt::white);
        // PNG data under a .WMF name: the format has to be given because the extension does not
        // name one that Qt can write.
        fondo.save(dir.filePath("BIB/DA07/V0100/HOJA.WMF"), "PNG");
        // At 1200 pixels this one is much wider than the 300 pixel window used in the drag test.
        QImage ancho(1200, 300, QImage::Format_RGB32);
        ancho.fill(Qt::yellow);
        ancho.save(dir.filePath("BIB/DA07/V0100/ANCHO.WMF"), "PNG");
    }
    void TearDown() override { qunsetenv(win::ProgramDirVariable); }
    // A package of documents of so many pages each, as a ZRX text (name it ".zrx").
    QString paquete(const QString& nombre, std::initializer_list<int> paginas, const char* fondo = "HOJA.WMF")
    {
        // Each number opens a REG block, that is, one document: {2, 10, 1} gives three documents
        // of 2, 10 and 1 pages. Page i has a single text field reading "VALOR i", which lets the
        // printing test tell which pages came out.
        QStringList lineas{"<IMPRESOS>"};
        for (int n : paginas) {
            lineas << "<REG NAME='1'>"
                   << "<SUBREG>DOC: CODIGO_APLICACION='DA07' VERSION_APLICACION='V0100'</SUBREG>";
            for (int i = 1; i <= n; ++i)
                lineas << QStringLiteral("<SUBREG>PAG: COD_PAGINA='P%1' PREIMPRESO_WMF='%2' NUM_HOJA='%1' DESCRIPCION='Hoja %1'</SUBREG>")
                              .arg(i)
                              .arg(fondo)
                       << QStringLiteral("<SUBREG>CAM: PX='1000' PY='1000' VALOR='VALOR %1' TIPO='TXT'</SUBREG>").arg(i);
            lineas << "</REG>";
        }
        lineas << "</IMPRESOS>";
        const QString ruta = dir.filePath(nombre);
        // The lines are joined with CRLF, turned into code page 1252 and stored in base64 as the
        // package's one file.
        HostZraPrueba::escribirArchivo(ruta, {{"I.TXT", HostZraPrueba::b64(rt::toCp1252(lineas.join("\r\n")))}});
        return ruta;
    }
    // The manager and the printer are set before the document is opened, and the event loop runs
    // once after Show so that pending window events are handled before the test looks. A failed
    // opening is recorded, yet the viewer is still returned.
    std::unique_ptr<F_DOC_ZRA> abrir(const QString& archivo)
    {
        auto v = std::make_unique<F_DOC_ZRA>();
        v->setObjGesDoc(&gesDoc);
        v->strImpresora = "Laser";
        EXPECT_TRUE(v->booAbrirDocumento(archivo, false));
        v->Show();
        QCoreApplication::processEvents();
        return v;
    }
    static QToolButton* boton(const F_DOC_ZRA& v, int i) { return control<QToolButton>(&v, "cmdPaginacion", i); }
    static QLineEdit* caja(const F_DOC_ZRA& v) { return control<QLineEdit>(&v, "txtPagina"); }
    // Gives the enabled state as one digit per button, in the order 0, 1, 2, 3, 4, 6; button 5 is
    // left out. On the last of several pages the result is "110011": buttons 2 and 3 are off and
    // the rest are on.
    static QString navegacion(const F_DOC_ZRA& v)
    {
        QString estados;
        for (int i : {0, 1, 2, 3, 4, 6})
            estados += boton(v, i)->isEnabled() ? u'1' : u'0';
        return estados;
    }
    TemporalPrueba temporal;
    // Declared before the manager, so the folders outlive it: members are destroyed in reverse
    // order.
    QTemporaryDir dir, programa;
    rt::ScopedMsgBoxRecorder boxes;
    forms::ScopedInputBoxRecorder entradas;
    // The name must match the one that abrir() gives to the viewer, since the printing test looks
    // up this printer to read what it received.
    printer::ScopedRecordingPrinters impresoras{{"Laser"}};
    std::shared_ptr<ClsProcesadorImpresion> pi;
    clsGesDocZRA gesDoc;
};

TEST_F(VisorTest, APageIsShownWithItsValuesAndTheWindowTexts)
{
    const QString ruta = paquete("uno.zrx", {1});
    auto v = abrir(ruta);
    EXPECT_TRUE(v->booActivo());
    EXPECT_EQ(v->windowTitle(), ruta);
    EXPECT_EQ(v->lngPaginaActual(), 1);
    // With a single page there is nowhere to go, so the first four buttons are off while 4 and 6
    // stay on.
    EXPECT_EQ(navegacion(*v), "000011");
    EXPECT_EQ(caja(*v)->text(), "1 / 1");
    EXPECT_EQ(control<QLabel>(v.get(), "lblDescripcionHoja")->text(), "Hoja 1");
    EXPECT_EQ(v->lngPaginaTop(), 300);
    EXPECT_EQ(v->imgPagina().size(), QSize(400, 560));
    auto* barra = v->findChild<QToolBar*>("Toolbar1");
    ASSERT_TRUE(barra);
    EXPECT_EQ(barra->actions().at(0)->text(), "Abrir");
    EXPECT_EQ(barra->actions().at(4)->toolTip(), "Cerrar el visor");
    EXPECT_EQ(boton(*v, 0)->toolTip(), pi->objGesMensajes()->strMensaje("PRIMERA_PAGINA"));
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("\n").toStdString();
    // Every caption shows whole, in the fonts the program maps.
    forms::useInstalledScreenFonts();
    const auto cortados = forms::unfitTexts(v.get());
    EXPECT_TRUE(cortados.empty()) << forms::describe(cortados).toStdString();
    // The picture of the window is saved only when this variable names a folder; the test's result
    // does not depend on it.
    const QString captura = qEnvironmentVariable("KQ_CAPTURAS");
    if (!captura.isEmpty())
        v->grab().save(QDir(captura).filePath("F_DOC_ZRA.png"));
    // Leaving through the toolbar also makes the viewer let go of the manager, which is why its
    // pointer is null afterwards.
    v->Toolbar1_ButtonClick("SALIR");
    EXPECT_FALSE(v->booActivo());
    EXPECT_EQ(v->objGesDoc, nullptr);
}

TEST_F(VisorTest, OneOfSeveralDocumentsIsChosen)
{
    const QString tres = paquete("tres.zrx", {2, 10, 1});
    auto v = abrir(paquete("uno.zrx", {1}));
    // Below the range, above it, not a number and empty: each answer is refused without a message,
    // and the document already on show stays open.
    for (const char* respuesta : {"0", "4", "x", ""}) {
        entradas->answer(respuesta);
        EXPECT_FALSE(v->booAbrirDocumento(tres, true)) << respuesta;
        EXPECT_EQ(v->lngDocumento(), 1);
        EXPECT_EQ(v->objDocZRA()->strArchivo(), dir.filePath("uno.zrx"));
    }
    EXPECT_TRUE(boxes->calls().empty());
    ASSERT_EQ(entradas->calls().size(), 4u);
    EXPECT_EQ(entradas->calls()[0].title, "Abrir Documento");
    EXPECT_EQ(entradas->calls()[0].prompt,
              "El archivo contiene 3 documentos.\r\nIndique el número del documento que desea visualizar (1-3)");
    // The leading blank and the ",4" do not spoil the answer: it is taken as 2, the document with
    // ten pages.
    entradas->answer(" 2,4");
    ASSERT_TRUE(v->booAbrirDocumento(tres, true));
    EXPECT_EQ(v->lngDocumento(), 2);
    EXPECT_EQ(caja(*v)->text(), "1 / 10");
    EXPECT_EQ(navegacion(*v), "001111");

    // Paging by the page box and the keys.
    caja(*v)->setText("3");
    QTest::keyClick(caja(*v), Qt::Key_Return);
    EXPECT_EQ(v->lngPaginaActual(), 3);
    // Just outside 1 to 10 on either side; the page stays at 3.
    for (const char* malo : {"0", "11"}) {
        caja(*v)->setText(malo);
        QTest::keyClick(caja(*v), Qt::Key_Return);
        EXPECT_EQ(v->lngPaginaActual(), 3);
    }
    // The box still holds the rejected "11". Losing the focus puts back the current page and the
    // total.
    QFocusEvent salida(QEvent::FocusOut);
    QCoreApplication::sendEvent(caja(*v), &salida);
    EXPECT_EQ(caja(*v)->text(), "3 / 10");
    // Button 3 jumps to the last page, 10, so the two forward buttons go off.
    v->cmdPaginacion_Click(3);
    EXPECT_EQ(navegacion(*v), "110011");
    // At the last page the key is still reported as handled, though there is no page 11 to go to.
    EXPECT_TRUE(v->Form_KeyDown(Qt::Key_PageDown, Qt::NoModifier));
    EXPECT_EQ(v->lngPaginaActual(), 10);
    // With Shift the key is not handled and the page does not move; otherwise the plain key after
    // it would end at 8 instead of 9.
    EXPECT_FALSE(v->Form_KeyDown(Qt::Key_PageUp, Qt::ShiftModifier));
    EXPECT_TRUE(v->Form_KeyDown(Qt::Key_PageUp, Qt::NoModifier));
    EXPECT_EQ(v->lngPaginaActual(), 9);
    v->cmdPaginacion_Click(0);
    EXPECT_EQ(v->lngPaginaActual(), 1);

    // A file that cannot be read keeps the document on show.
    EXPECT_FALSE(v->booAbrirDocumento(dir.filePath("no.zra"), true));
    // The message text is followed by the path on a line of its own.
    EXPECT_EQ(boxes->prompts(),
              QStringList{pi->objGesMensajes()->strMensaje("ERROR_CARGA") + "\r\n" + dir.filePath("no.zra")});
    EXPECT_EQ(v->lngDocumento(), 2);
    EXPECT_EQ(v->lngPaginaActual(), 1);
}

TEST_F(VisorTest, ThePadAndTheDragMoveThePage)
{
    auto v = abrir(paquete("uno.zrx", {1}));
    // Positions are in twips, 15 to the pixel, so the step of 1500 is 100 pixels.
    const int left = v->lngPaginaLeft();
    v->imgMover_Click(0);
    EXPECT_EQ(v->lngPaginaLeft(), left + 1500);
    v->imgMover_Click(3);
    EXPECT_EQ(v->lngPaginaTop(), 300 - 1500);
    // Button 4 undoes the earlier moves: it centres the page across the viewport and sets the top
    // to 10.
    v->imgMover_Click(4);
    EXPECT_EQ(v->lngPaginaTop(), 10);
    // Half the free width, turned from pixels into twips: a viewport of 800 with a page of 400
    // gives 400 x 15 / 2 = 3000.
    const int centro = (control<QWidget>(v.get(), "picFondo")->width() - control<QLabel>(v.get(), "picPagina")->width()) * 15 / 2;
    EXPECT_EQ(v->lngPaginaLeft(), centro);
    v->IniciarArrastre(Qt::LeftButton, 100, 100);
    // The page follows the distance from the point where the drag began: 400 - 100 adds 300 to the
    // left, and 250 - 100 adds 150 to the top of 10, giving 160.
    v->MoverArrastre(Qt::LeftButton, 400, 250);
    EXPECT_EQ(v->lngPaginaLeft(), centro + 300);
    EXPECT_EQ(v->lngPaginaTop(), 160);
    // A move without the button ends the drag. The next one has the button down again but no new
    // start, so it leaves the page where it was.
    v->MoverArrastre(Qt::NoButton, 900, 900);
    v->MoverArrastre(Qt::LeftButton, 900, 900);
    EXPECT_EQ(v->lngPaginaTop(), 160);

    // A page wider than the viewport is placed at the left edge.
    auto ancho = abrir(paquete("ancho.zrx", {1}, "ANCHO.WMF"));
    // The page is loaded again after the resize so that its position is worked out for the narrow
    // window. Centring would give a negative left here, and 0 is used instead.
    ancho->resize(300, 400);
    ancho->CargarPagina(1, true);
    EXPECT_EQ(ancho->lngPaginaLeft(), 0);
}

TEST_F(VisorTest, SavingAsksBeforeReplacingAndShowsTheSavedFile)
{
    auto v = abrir(paquete("uno.zrx", {2}));
    // Leaves page 1 so that the check after saving can show that the saved file was opened afresh
    // at its first page.
    v->cmdPaginacion_Click(2);
    const QString destino = dir.filePath("copia.zra");
    // An empty file already at the target brings up the question about replacing it, and its size
    // of 0 shows whether it was overwritten.
    QFile(destino).open(QIODevice::WriteOnly);
    // The chooser is a replaceable function, so no file dialog opens during the test.
    v->EscogerGuardar = [&](const QString&) { return destino; };
    boxes->answer(rt::vbNo);
    v->cmd_Click(0);
    EXPECT_EQ(QFileInfo(destino).size(), 0);
    EXPECT_EQ(boxes->prompts(), QStringList{pi->objGesMensajes()->strMensaje("ARCHIVO_EXISTENTE")});
    boxes->answer(rt::vbYes);
    // The toolbar button reaches the same saving as cmd_Click(0) above.
    v->Toolbar1_ButtonClick("GUARDAR");
    EXPECT_GT(QFileInfo(destino).size(), 0);
    EXPECT_EQ(v->objDocZRA()->strArchivo(), destino);
    EXPECT_EQ(v->lngPaginaActual(), 1);
    // The folder of the saved file is remembered in the INI file, while the refusal before it had
    // nothing to store.
    EXPECT_EQ(ZRG_FINI::strLeerIni(dir.filePath("VISOR.INI"), "Opciones", "CarpetaGuardar", ""), dir.path());
    EXPECT_EQ(v->strCarpetaGuardar(), dir.path());
    EXPECT_EQ(v->strCarpetaAbrir(), dir.path());
    // A folder that does not exist is not handed back; the getter gives an existing one instead.
    v->setStrCarpetaAbrir(dir.filePath("NO_EXISTE"));
    EXPECT_EQ(v->strCarpetaAbrir(), dir.path());
    // Cancel in the dialogs does nothing.
    v->EscogerGuardar = [](const QString&) { return QString(); };
    v->EscogerAbrir = [](const QString&) { return QString(); };
    v->cmd_Click(0);
    EXPECT_FALSE(v->booAbrirDocumento("", true));
    // Both boxes come from the two attempts to save over the file. The cancelled dialogs added
    // none.
    EXPECT_EQ(boxes->calls().size(), 2u);
}

TEST_F(VisorTest, DraftsArePrintedPageByPageForEachCopy)
{
    auto v = abrir(paquete("diez.zrx", {10}));
    // Registered before the print button is pressed, because the options dialog holds that call
    // until it is closed.
    alAbrirse<F_OPCIMP>([](F_OPCIMP* opciones) {
        EXPECT_EQ(opciones->lngPaginaMax, 10);
        control<QRadioButton>(opciones, "optOpciones", 2)->click();
        control<QLineEdit>(opciones, "txtRango")->setText("1,3");
        control<QLineEdit>(opciones, "txtCopias")->setText("2");
        control<QPushButton>(opciones, "cmd", 0)->click();
    });
    v->cmdPaginacion_Click(4);
    QStringList impresos;
    for (const auto& t : impresoras.printer("Laser")->texts())
        impresos << t.text.trimmed();
    // The whole selection is repeated for each copy: pages 1 and 3 twice give 1, 3, 1, 3 and not
    // 1, 1, 3, 3.
    EXPECT_EQ(impresos, (QStringList{"VALOR 1", "VALOR 3", "VALOR 1", "VALOR 3"}));
    // Two pages by two copies make four entries: copies are made by printing again, page by page.
    EXPECT_EQ(impresoras.printer("Laser")->copiesSent().size(), 4u);
    EXPECT_TRUE(boton(*v, 4)->isEnabled());

    alAbrirse<F_LISTA_PAGINAS>([](F_LISTA_PAGINAS* lista) {
        // Fills in the result directly instead of picking a row, as the viewer reads just these
        // fields once the dialog closes.
        lista->lngPaginaSeleccionada = 7;
        lista->booAceptar = true;
        lista->close();
    });
    v->Toolbar1_ButtonClick("BUSCAR");
    EXPECT_EQ(v->lngPaginaActual(), 7);
}

// A box shown while a page is being drawn, answered by trying to close the window.
class CierreDuranteCarga : public rt::MsgBoxBackend {
public:
    explicit CierreDuranteCarga(F_DOC_ZRA*& ventana) : m_ventana(ventana) {}
    // Notes whether a page is being loaded, tries to close the window from inside that load, and
    // then notes whether the viewer is still active. The answer lets the interrupted load go on.
    int show(const rt::MsgBoxCall&) override
    {
        cargando = m_ventana->booCargandoPagina();
        m_ventana->close();
        activaTrasCerrar = m_ventana->booActivo();
        return rt::vbOK;
    }
    bool cargando = false;
    bool activaTrasCerrar = false;

private:
    // A reference to the caller's pointer variable, so that variable has to outlive any box shown
    // through this backend.
    F_DOC_ZRA*& m_ventana;
};

TEST_F(VisorTest, WithoutADocumentOnlyThePageListWorksAndClosingWaitsForTheLoad)
{
    auto v = std::make_unique<F_DOC_ZRA>();
    v->setObjGesDoc(&gesDoc);
    // This failure comes before the special backend is installed, so the box it raises goes to the
    // fixture's recorder.
    EXPECT_FALSE(v->booAbrirDocumento(dir.filePath("no.zra"), false));
    F_DOC_ZRA* ventana = v.get();
    auto cierre = std::make_shared<CierreDuranteCarga>(ventana);
    // Show loads the page and raises the box, so the backend must be in place before it. A plain
    // recorder replaces it afterwards, and later boxes no longer try to close the window.
    rt::setMsgBoxBackend(cierre);
    v->Show();
    QCoreApplication::processEvents();
    rt::setMsgBoxBackend(std::make_shared<rt::MsgBoxRecorder>());
    EXPECT_TRUE(cierre->cargando);
    EXPECT_TRUE(cierre->activaTrasCerrar);
    EXPECT_TRUE(v->booActivo());
    EXPECT_EQ(navegacion(*v), "000001");
    // The same close that was refused during the load is accepted now that the load is over.
    v->close();
    EXPECT_FALSE(v->booActivo());
}

TEST_F(VisorTest, ThePackageManagerShowsTheViewerAndWaits)
{
    F_DOC_ZRA::Registrar();
    // The manager creates the viewer itself and gives no pointer to it, so it is looked for among
    // the visible top-level windows.
    const auto visible = []() -> F_DOC_ZRA* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* visor = dynamic_cast<F_DOC_ZRA*>(w); visor && visor->isVisible())
                return visor;
        return nullptr;
    };
    // Has to be set up first: PrevisualizarDocumento waits until the viewer is closed, and this
    // callback is what closes it.
    forms::whenReady([&] { return visible() != nullptr; }, [&] {
        F_DOC_ZRA* visor = visible();
        EXPECT_EQ(visor->lngPaginaActual(), 1);
        visor->Toolbar1_ButtonClick("SALIR");
    });
    gesDoc.PrevisualizarDocumento(dir.filePath("no.zra"), paquete("blanco.zrx", {1}));
    // Removes the global factory that Registrar installed, so that later tests do not open this
    // window.
    F_DOC_ZRA_Fabrica::setFabrica(nullptr);
    EXPECT_EQ(boxes->prompts().size(), 1u);  // the first file could not be read
}

}  // namespace
