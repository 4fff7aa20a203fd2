/*
 * Opens the print preview window over small generated page files and checks what it shows, which
 * buttons it enables, how the page moves, how the window closes and what it prints. One helper
 * builds and shows the window; the tests then click or press keys and read the result from its
 * widgets and accessors, from the recorded message boxes and from a recording printer. A derived
 * fixture adds the printing of drafts through the options dialog. Where a click opens a dialog,
 * the handler that answers it is registered before that click. One test lets the print processor
 * create the window itself and has to find it among the open ones.
 */
#include "F_LISTA_PAGINAS.h"
#include "F_OPCIMP.h"
#include "F_PREVIEW.h"
#include "PaginasPrueba.h"
#include "RecordingPrinterDirectory.h"
#include "ScreenFonts.h"
#include "TextFit.h"
#include "WhenReady.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <iostream>

namespace {

using Ventana = F_PREVIEW::F_PREVIEW;

// The window gets the address of motor.pi, so it must not outlive the fixture: the tests keep it
// in a local pointer, which goes before the fixture's members do. The recorders stand in for real
// boxes and printers, so no test waits for a user.
class PreviewVentanaTest : public ::testing::Test {
protected:
    // The window over the file in a mode, shown and past its first activation.
    std::unique_ptr<Ventana> abrir(const QString& p_strFichero, int p_intModo = 1, const QString& p_strReferencia = "REF1",
                                   bool p_booNoValido = true)
    {
        // Everything the window needs is set before Show, because the first page is already
        // loaded, or its failure reported, when this helper returns.
        auto v = std::make_unique<Ventana>();
        v->setStrImpresora("Laser");
        v->setStrReferencia(p_strReferencia);
        v->setBooMostrarEjemplarNoValido(p_booNoValido);
        v->setObjPI(&motor.pi);
        v->setStrFichero(p_strFichero);
        v->setLngTipoPreview(p_intModo);
        v->Show();
        // Show leaves events queued; running them here lets a test check the window straight after
        // this call.
        QCoreApplication::processEvents();
        return v;
    }
    // The index picks the action: 0 first page, 1 previous, 2 next, 3 last, 4 print a draft, 6
    // page list.
    static QToolButton* boton(const Ventana& v, int i) { return control<QToolButton>(&v, "cmdPaginacion", i); }
    static QLineEdit* caja(const Ventana& v) { return control<QLineEdit>(&v, "txtPagina"); }
    // Enabled states of the navigation buttons 0, 1, 2, 3, 4 and 6.
    static QString navegacion(const Ventana& v)
    {
        // The string follows the order of the list below, so with three pages "001111" is page 1,
        // "111111" page 2 and "110011" page 3. Index 5 is left out, and the last character belongs
        // to button 6.
        QString estados;
        for (int i : {0, 1, 2, 3, 4, 6})
            estados += boton(v, i)->isEnabled() ? u'1' : u'0';
        return estados;
    }
    static void teclear(Ventana& v, const QString& texto)
    {
        // Replaces the whole text, position included ("1 / 5"); it is the Return key that makes
        // the window read the number.
        caja(v)->setText(texto);
        QTest::keyClick(caja(v), Qt::Key_Return);
    }
    rt::ScopedMsgBoxRecorder boxes;
    // The name must match the printer that abrir gives the window and the one the draft tests look
    // up.
    printer::ScopedRecordingPrinters impresoras{{"Laser"}};
    MotorPrueba motor;
    PaginasPrueba fichero;
};

// A file that can be read but whose only page is marked as not printable gives an index with no
// entries. The window still tries page 1, reports it once and stays open with only the page list
// enabled. The action button is hidden because abrir uses mode 1 by default.
TEST_F(PreviewVentanaTest, AFileWithoutPrintablePages)
{
    PaginaPrueba oculta;
    oculta.especial = "NOIMPRIMIBLE";
    auto v = abrir(fichero.escribir({oculta}));
    EXPECT_EQ(boxes->prompts(), QStringList({"No se puede cargar la página 1."}));
    EXPECT_EQ(navegacion(*v), "000001");
    EXPECT_TRUE(caja(*v)->isEnabled());
    EXPECT_TRUE(control<QPushButton>(v.get(), "cmd", 0)->isHidden());
    EXPECT_TRUE(control<QPushButton>(v.get(), "cmd", 1)->isEnabled());
    // The event is sent straight to the box, so the check does not depend on which widget really
    // has the focus. Losing the focus makes the box write its position text again.
    QFocusEvent salida(QEvent::FocusOut);
    QCoreApplication::sendEvent(caja(*v), &salida);
    EXPECT_EQ(caja(*v)->text(), "0 / 0");
    EXPECT_FALSE(v->colPaginaMostrada());

    // The box about page 1 is dropped so that the checks below count only what the two clicks
    // raise.
    boxes->clear();
    alAbrirse<F_LISTA_PAGINAS>([](F_LISTA_PAGINAS* lista) {
        EXPECT_EQ(lista->lvPaginas()->topLevelItemCount(), 0);
        lista->cmd_Click(1);
    });
    v->cmdPaginacion_Click(6);
    EXPECT_TRUE(boxes->calls().empty());
    v->cmdPaginacion_Click(4);  // no page on show: nothing
    EXPECT_TRUE(boxes->calls().empty());
}

// Here no index could be built at all, unlike a file with no printable pages: the page box is
// disabled too, and button 6 stays enabled but opens nothing. Mode 2 is used because its action
// button is visible.
TEST_F(PreviewVentanaTest, AnUnreadableFileLeavesOnlyTheTopButtons)
{
    // ruta only names a path; nothing is written there.
    auto v = abrir(fichero.ruta("NO_EXISTE.TXT"), 2);
    // An assertion that ends the test, since the next line reads element 0.
    ASSERT_EQ(boxes->titles().size(), 1u);
    EXPECT_EQ(boxes->titles()[0], "colCargarIndicePaginas");
    EXPECT_EQ(navegacion(*v), "000001");
    EXPECT_FALSE(caja(*v)->isEnabled());
    v->cmdPaginacion_Click(6);  // no index: the page list does nothing
    // The action button closes the window and answers that printing is wanted, even with no page
    // loaded.
    control<QPushButton>(v.get(), "cmd", 0)->click();
    EXPECT_FALSE(v->booActivo());
    EXPECT_TRUE(v->booImprimir());
}

// With one page, first and last coincide and no move is enabled. With three, the clicks walk 1, 2,
// 3, 2, 1 and the button states follow the position, the middle page being the one place where all
// are enabled.
TEST_F(PreviewVentanaTest, OnePageAndTheButtonsByPosition)
{
    auto uno = abrir(fichero.escribir(1));
    EXPECT_EQ(navegacion(*uno), "000011");
    EXPECT_EQ(caja(*uno)->text(), "1 / 1");
    EXPECT_EQ(control<QLabel>(uno.get(), "lblNumHoja")->text(), "1");
    EXPECT_EQ(control<QLabel>(uno.get(), "lblDescripcionHoja")->text(), "Hoja 1");
    EXPECT_TRUE(uno->colPaginaMostrada());
    uno->close();

    auto v = abrir(fichero.escribir(3));
    EXPECT_EQ(navegacion(*v), "001111");
    v->cmdPaginacion_Click(2);
    EXPECT_EQ(v->lngPaginaActual(), 2);
    EXPECT_EQ(navegacion(*v), "111111");
    v->cmdPaginacion_Click(3);
    EXPECT_EQ(navegacion(*v), "110011");
    EXPECT_EQ(caja(*v)->text(), "3 / 3");
    EXPECT_EQ(control<QLabel>(v.get(), "lblDescripcionHoja")->text(), "Hoja 3");
    v->cmdPaginacion_Click(1);
    EXPECT_EQ(v->lngPaginaActual(), 2);
    v->cmdPaginacion_Click(0);
    EXPECT_EQ(v->lngPaginaActual(), 1);
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(PreviewVentanaTest, ThePageBoxTakesAWholePageNumberOnEnter)
{
    auto v = abrir(fichero.escribir(5));
    // The rows run in one window, so each starts on the page the row before left. Zero, negatives,
    // words and numbers past the end leave page 1 in place. Halves round to the even number: 2.5
    // gives 2 and 3.5 gives 4. From " 5 / 5" the leading number is taken, so the box's own text
    // can be entered again. The last row goes back to page 1 for the check that follows.
    const struct {
        const char* texto;
        int pagina;
    } casos[] = {{"0", 1}, {"-3", 1}, {"seis", 1}, {"6", 1}, {"2.5", 2}, {"3.5", 4}, {" 5 / 5", 5}, {"1", 1}};
    for (const auto& caso : casos) {
        teclear(*v, QString::fromLatin1(caso.texto));
        EXPECT_EQ(v->lngPaginaActual(), caso.pagina) << caso.texto;
    }
    // Page 9 of 5 is refused without a message; the wrong text goes away when the box loses the
    // focus and the position is written back.
    teclear(*v, "9");
    QFocusEvent salida(QEvent::FocusOut);
    QCoreApplication::sendEvent(caja(*v), &salida);
    EXPECT_EQ(caja(*v)->text(), "1 / 5");
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(PreviewVentanaTest, PageUpAndDownWithoutModifiers)
{
    auto v = abrir(fichero.escribir(2));
    // The key is sent to the page box, so this also proves that the window handles it while a
    // child widget has the focus.
    QTest::keyClick(caja(*v), Qt::Key_PageDown);
    EXPECT_EQ(v->lngPaginaActual(), 2);
    // On the last page the key does nothing and goes no further.
    EXPECT_TRUE(v->Form_KeyDown(Qt::Key_PageDown, Qt::NoModifier));
    EXPECT_EQ(v->lngPaginaActual(), 2);
    // Run from page 2, where an accepted Page Up would show as a move to page 1. False means that
    // the key was not taken.
    for (const auto modificador : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        EXPECT_FALSE(v->Form_KeyDown(Qt::Key_PageUp, modificador));
        QTest::keyClick(caja(*v), Qt::Key_PageUp, modificador);
        EXPECT_EQ(v->lngPaginaActual(), 2);
    }
    QTest::keyClick(control<QPushButton>(v.get(), "cmd", 1), Qt::Key_PageUp);
    EXPECT_EQ(v->lngPaginaActual(), 1);
    // On page 1 there is nowhere to go, yet the key is still reported as taken.
    EXPECT_TRUE(v->Form_KeyDown(Qt::Key_PageUp, Qt::NoModifier));
}

TEST_F(PreviewVentanaTest, TheArrowKeysMoveThePageAsThePadDoesExceptInThePageBox)
{
    auto v = abrir(fichero.escribir(2));
    auto* cerrar = control<QPushButton>(v.get(), "cmd", 1);
    // The focus must be away from the page box, which keeps the arrow keys for itself.
    cerrar->setFocus();
    const int left = v->lngPaginaLeft();
    const int top = v->lngPaginaTop();
    // The offsets are measured from the starting place, not from the row before. Left adds 1500 to
    // the left position, Up adds 1500 to the top, and Right and Down take them off again, so the
    // page ends where it began and the final checks can compare with the same start.
    const struct {
        Qt::Key tecla;
        int left, top;
    } casos[] = {{Qt::Key_Left, 1500, 0}, {Qt::Key_Up, 1500, 1500}, {Qt::Key_Right, 0, 1500}, {Qt::Key_Down, 0, 0}};
    for (const auto& c : casos) {
        QTest::keyClick(cerrar, c.tecla);
        EXPECT_EQ(v->lngPaginaLeft(), left + c.left) << c.tecla;
        EXPECT_EQ(v->lngPaginaTop(), top + c.top) << c.tecla;
    }
    EXPECT_FALSE(v->Form_KeyDown(Qt::Key_Left, Qt::ShiftModifier));
    caja(*v)->setFocus();
    // In the page box the arrows belong to the text cursor, so the page must not move.
    QTest::keyClick(caja(*v), Qt::Key_Left);
    QTest::keyClick(caja(*v), Qt::Key_Down);
    EXPECT_EQ(v->lngPaginaLeft(), left);
    EXPECT_EQ(v->lngPaginaTop(), top);
}

TEST_F(PreviewVentanaTest, ThePageStaysCentredWhenTheWindowGrowsUntilTheUserMovesIt)
{
    auto v = abrir(fichero.escribir(2));
    // Reads the width anew on each call, so it is right after each resize. The page is 400 pixels
    // wide and a pixel is 15 twips: an area 900 wide gives (900 - 400) / 2 * 15 = 3750. Halving
    // whole pixels can lose up to half of one, which the tolerance of 15 below allows for.
    const auto centrado = [&] { return std::max(0, (control<QWidget>(v.get(), "picFondo")->width() - 400) / 2 * 15); };
    // Takes the window out of any maximised state, so that the sizes asked for below apply.
    v->showNormal();
    v->resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_NEAR(v->lngPaginaLeft(), centrado(), 15);
    v->resize(1200, 700);
    QCoreApplication::processEvents();
    EXPECT_NEAR(v->lngPaginaLeft(), centrado(), 15);
    // One move by hand ends the automatic centring: the next resize must leave the left position
    // exactly as it was.
    v->imgMover_Click(0);
    const int movida = v->lngPaginaLeft();
    v->resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(v->lngPaginaLeft(), movida);
}

TEST_F(PreviewVentanaTest, CaptionsAndButtonsByMode)
{
    // Called before a window is built, because the check for cut captions measures the texts in
    // these fonts.
    forms::useInstalledScreenFonts();
    const QString ruta = fichero.escribir(1);
    // Mode 0 shows both the action and the draft button, mode 1 only the draft one, mode 2 only
    // the action one. The null caption marks the row whose action button is hidden, where the text
    // is not compared.
    const struct {
        int modo;
        bool accion, borrador;
        const char* cmd0;
        const char* cmd1;
    } casos[] = {{0, true, true, "&Imprimir", "&Cerrar"},
                 {1, false, true, nullptr, "&Cerrar"},
                 {2, true, false, "Obtener declaración", "&Cancelar"}};
    for (const auto& caso : casos) {
        auto v = abrir(ruta, caso.modo);
        EXPECT_EQ(v->windowTitle(), "Previsualización");
        EXPECT_EQ(!control<QPushButton>(v.get(), "cmd", 0)->isHidden(), caso.accion);
        EXPECT_EQ(!boton(*v, 4)->isHidden(), caso.borrador);
        if (caso.cmd0)
            EXPECT_EQ(control<QPushButton>(v.get(), "cmd", 0)->text(), QString::fromUtf8(caso.cmd0));
        EXPECT_EQ(control<QPushButton>(v.get(), "cmd", 1)->text(), QString::fromUtf8(caso.cmd1));
        EXPECT_EQ(boton(*v, 0)->toolTip(), "Primera página");
        EXPECT_EQ(control<QLabel>(v.get(), "imgMover", 4)->toolTip(), "Centrar");
        EXPECT_EQ(control<QLabel>(v.get(), "imgMover", 0)->property("tag").toString(), "IZ");
        for (const QString& texto : textosVentana(v.get()))
            EXPECT_FALSE(texto.endsWith(" _")) << texto.toStdString();
        // Every caption shows whole, in the fonts the program maps.
        const auto cortados = forms::unfitTexts(v.get());
        EXPECT_TRUE(cortados.empty()) << forms::describe(cortados).toStdString();
        // With the variable set, a picture of the window in each mode is saved in that folder;
        // unset or empty, nothing is written. The result of the test does not depend on it.
        const QString captura = qEnvironmentVariable("KQ_CAPTURAS");
        if (!captura.isEmpty())
            v->grab().save(QDir(captura).filePath(QStringLiteral("F_PREVIEW_%1.png").arg(caso.modo)));
    }
}

// In mode 2 the window's answer is read after it closes, so the close box must answer as the
// cancel button does: no printing. Only the action button answers yes.
TEST_F(PreviewVentanaTest, TheCloseBoxInReturnModeAsksForNoPrinting)
{
    auto v = abrir(fichero.escribir(1), 2);
    EXPECT_TRUE(v->booActivo());
    v->close();
    EXPECT_FALSE(v->booActivo());
    EXPECT_FALSE(v->booImprimir());
    auto w = abrir(fichero.escribir(1), 2);
    control<QPushButton>(w.get(), "cmd", 1)->click();
    EXPECT_FALSE(w->booActivo());
    EXPECT_FALSE(w->booImprimir());
}

// A box that, while it is up, tries to close the window.
class CajaQueCierra : public rt::MsgBoxBackend {
public:
    // Runs inside show, while the code that raised the box is still waiting for its answer; this
    // is how a test acts in the middle of a load.
    std::function<void()> alMostrar;
    QStringList textos;
    int show(const rt::MsgBoxCall& call) override
    {
        textos << call.prompt;
        // Calling an empty std::function throws, so a box without a callback only records its
        // prompt.
        if (alMostrar)
            alMostrar();
        return rt::vbOK;
    }
};

TEST_F(PreviewVentanaTest, ClosingIsRefusedWhileAPageLoads)
{
    // The second page names a background that does not exist, so loading it raises a box halfway
    // through and gives the callback its moment.
    PaginaPrueba sinFondo;
    sinFondo.fondo = fichero.ruta("NO_HAY.PNG");
    const QString ruta = fichero.escribir({PaginaPrueba{}, sinFondo});
    auto v = abrir(ruta);
    // This local hides the fixture's helper of the same name for the rest of the test.
    auto caja = std::make_shared<CajaQueCierra>();
    bool cargando = false;
    // The lambda captures locals by reference, so the backend must be replaced before the test
    // ends.
    caja->alMostrar = [&] {
        cargando = v->booCargando();
        v->close();
        v->CargarPagina(1, false);  // a second load returns at once
    };
    rt::setMsgBoxBackend(caja);
    v->cmdPaginacion_Click(2);
    rt::setMsgBoxBackend(std::make_shared<rt::BatchMsgBox>());
    // Exactly one prompt: neither the refused close nor the nested load raised another.
    EXPECT_EQ(caja->textos, QStringList({"No se encuentra la imagen a cargar: '" + sinFondo.fondo + "'."}));
    EXPECT_TRUE(cargando);
    EXPECT_TRUE(v->booActivo());
    // The page number has moved on to 2 although nothing is shown for it, while the sheet label
    // still holds the number of the last page that loaded.
    EXPECT_EQ(v->lngPaginaActual(), 2);
    EXPECT_FALSE(v->colPaginaMostrada());
    EXPECT_EQ(control<QLabel>(v.get(), "lblNumHoja")->text(), "1");
    EXPECT_TRUE(control<QPushButton>(v.get(), "cmd", 1)->isEnabled());
}

// Positions are in twips. The page opens 300 below the top, whereas the centre arrow puts it at
// 10, so the sums that follow start from 10.
TEST_F(PreviewVentanaTest, PlacementArrowsAndDrag)
{
    auto v = abrir(fichero.escribir(2));
    // The background is 400 pixels wide: 6000 twips.
    const int ancho = control<QWidget>(v.get(), "picFondo")->width() * 15;
    const int centrado = std::max(0, (ancho - 6000) / 2);
    EXPECT_EQ(v->lngPaginaTop(), 300);
    EXPECT_EQ(v->imgPagina().width(), 400);
    v->imgMover_Click(4);
    EXPECT_EQ(v->lngPaginaTop(), 10);
    EXPECT_EQ(v->lngPaginaLeft(), centrado);
    // Arrow 0 adds 1500 to the left position and arrow 3 takes 1500 from the top: 10 - 1500 =
    // -1490. A negative top is allowed.
    v->imgMover_Click(0);
    v->imgMover_Click(3);
    EXPECT_EQ(v->lngPaginaLeft(), centrado + 1500);
    EXPECT_EQ(v->lngPaginaTop(), -1490);
    v->cmdPaginacion_Click(2);  // another page keeps the place
    EXPECT_EQ(v->lngPaginaLeft(), centrado + 1500);
    EXPECT_EQ(v->lngPaginaTop(), -1490);
    v->imgMover_Click(4);
    EXPECT_EQ(v->lngPaginaTop(), 10);
    EXPECT_EQ(v->lngPaginaLeft(), centrado);

    // The pointer's coordinates are relative to the page, which moves with it, so each step adds
    // the distance from the grab point to the current place. From (150, 300) to (450, 150) is +300
    // and -150, which makes the top 10 - 150 = -140.
    v->IniciarArrastre(Qt::LeftButton, 150, 300);
    EXPECT_TRUE(v->booArrastrando());
    v->MoverArrastre(Qt::LeftButton, 450, 150);
    EXPECT_EQ(v->lngPaginaLeft(), centrado + 300);
    EXPECT_EQ(v->lngPaginaTop(), -140);
    // Measured again from the grab point: 180 - 150 = 30 on top of the 300 already moved gives
    // 330.
    v->MoverArrastre(Qt::LeftButton, 180, 300);
    EXPECT_EQ(v->lngPaginaLeft(), centrado + 330);
    v->TerminarArrastre();
    EXPECT_FALSE(v->booArrastrando());
    // After the drag has ended, a move with the button down changes nothing.
    v->MoverArrastre(Qt::LeftButton, 900, 900);
    EXPECT_EQ(v->lngPaginaLeft(), centrado + 330);
    v->IniciarArrastre(Qt::RightButton, 0, 0);
    EXPECT_FALSE(v->booArrastrando());

    // The highlighted arrow follows the pointer; pressing the plain arrow hides it.
    v->imgMover_MouseMove(1);
    EXPECT_FALSE(control<QLabel>(v.get(), "imgAzul", 1)->isHidden());
    EXPECT_TRUE(control<QLabel>(v.get(), "imgAzul", 0)->isHidden());
    v->imgMover_MouseDown(1);
    EXPECT_TRUE(control<QLabel>(v.get(), "imgAzul", 1)->isHidden());
}

TEST_F(PreviewVentanaTest, APageWiderThanTheAreaStandsAtTheLeft)
{
    // At 2000 pixels the page is wider than the area, so half the difference would be negative and
    // hide the left edge; the position stops at 0, on opening and on centring.
    QImage ancha(2000, 300, QImage::Format_RGB32);
    ancha.fill(Qt::white);
    PaginaPrueba pagina;
    pagina.fondo = fichero.ruta("ANCHA.PNG");
    ancha.save(pagina.fondo, "PNG");
    auto v = abrir(fichero.escribir({pagina}));
    EXPECT_EQ(v->lngPaginaLeft(), 0);
    v->imgMover_Click(4);
    EXPECT_EQ(v->lngPaginaLeft(), 0);
}

// Adds a way through the options dialog and reads the outcome from the recording printer. Its
// tests tell draft from plain printing by the texts and by the number of stamps.
class PreviewBorradorTest : public PreviewVentanaTest {
protected:
    // Prints drafts of the pages of the options dialog's choice.
    void imprimir(Ventana& v, int p_intOpcion, const QString& p_strRango = {}, const QString& p_strCopias = "1")
    {
        // Registered before the click on button 4 that opens the dialog. Option 1 prints all the
        // pages and option 2 those of the range; the range text is filled in whatever the option
        // is.
        alAbrirse<F_OPCIMP>([&v, p_intOpcion, p_strRango, p_strCopias](F_OPCIMP* opciones) {
            EXPECT_EQ(opciones->lngPaginaMax, v.colIndicePaginas()->count());
            control<QRadioButton>(opciones, "optOpciones", p_intOpcion)->click();
            control<QLineEdit>(opciones, "txtRango")->setText(p_strRango);
            control<QLineEdit>(opciones, "txtCopias")->setText(p_strCopias);
            control<QPushButton>(opciones, "cmd", 0)->click();
        });
        v.cmdPaginacion_Click(4);
    }
    // Values are trimmed so that a search compares the text without its padding.
    QStringList textos() const
    {
        QStringList lista;
        for (const auto& t : impresoras.printer("Laser")->texts())
            lista << t.text.trimmed();
        return lista;
    }
    // The stamp is the picture drawn with the And operation, so counting those leaves the
    // backgrounds out. Each match adds 1.
    int sellos() const
    {
        int n = 0;
        for (const auto& p : impresoras.printer("Laser")->pictures())
            n += p.op == printer::RasterOp::And;
        return n;
    }
};

TEST_F(PreviewBorradorTest, DraftModeSubstitutesTheReferenceAndStamps)
{
    PaginaPrueba pagina;
    // The reference is matched whole, ignoring case and outer spaces: " ref1 " is printed as
    // Borrador, while REF1X only begins with it and stays.
    pagina.valores = {" ref1 ", "REF1X", "Otro"};
    auto v = abrir(fichero.escribir({pagina, pagina}), 1, "REF1");
    imprimir(*v, 1, {}, "2");
    const QStringList impresos = textos();
    // Two pages in two copies make four printed sheets, each with one substituted value and three
    // stamps: 4 * 3 = 12.
    EXPECT_EQ(impresos.count("Borrador"), 4);
    EXPECT_EQ(impresos.count("REF1X"), 4);
    EXPECT_FALSE(impresos.contains("ref1"));
    EXPECT_EQ(sellos(), 4 * 3);
    EXPECT_EQ(impresoras.printer("Laser")->copiesSent().size(), 4u);
    // Neither the file nor the page on show changed.
    const auto campos = v->colPaginaMostrada()->item("CAMPOS").as<rt::Collection>();
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(campos->item(1).as<rt::Collection>(), "VALOR"), " ref1 ");
    EXPECT_TRUE(control<QPushButton>(v.get(), "cmd", 1)->isEnabled());
    EXPECT_TRUE(boton(*v, 4)->isEnabled());
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(PreviewBorradorTest, FreeModePrintsValuesUnchangedWithoutStamp)
{
    PaginaPrueba pagina;
    pagina.valores = {"REF1"};
    // Mode 0 with the stamp switched off: the same value that draft mode replaces must come out as
    // written.
    auto v = abrir(fichero.escribir({pagina}), 0, "", false);
    imprimir(*v, 0);
    EXPECT_TRUE(textos().contains("REF1"));
    EXPECT_FALSE(textos().contains("Borrador"));
    EXPECT_EQ(sellos(), 0);
}

TEST_F(PreviewBorradorTest, PrintingStopsAtThePageThatCannotBeRead)
{
    PaginaPrueba buena;
    buena.valores = {"UNO"};
    const QString ruta = fichero.escribir({buena, buena, buena});
    // The second page's values are cut short: its NUM_CAMPOS no longer matches.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lineas = f.readAll().split('\n');
    f.close();
    // Finds the second PAG: line and removes the line after it, a value, so the page declares one
    // field and has none. The loop stops there because the list has changed. Working on bytes
    // keeps the file's encoding as it was.
    int pag = 0;
    for (int i = 0; i < lineas.size(); ++i)
        if (lineas[i].startsWith("PAG:") && ++pag == 2) {
            lineas.removeAt(i + 1);
            break;
        }
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lineas.join('\n'));
    f.close();
    auto v = abrir(ruta);

    // Page 1 is printed, page 2 fails, and neither page 3 nor the second page 1 is reached: one
    // copy sent and one box. The same single prompt shows that opening the window raised none, so
    // building the index does not notice the missing value.
    imprimir(*v, 2, "1, 2, 3, 1");
    EXPECT_EQ(impresoras.printer("Laser")->copiesSent().size(), 1u);
    EXPECT_EQ(boxes->prompts(), QStringList({"Error al cargar la página, se esperaba cargar 1, pero se cargaron 0."}));
    // The window goes on: the page shows and printing stays at hand.
    EXPECT_TRUE(boton(*v, 4)->isEnabled());
    EXPECT_TRUE(caja(*v)->isEnabled());
    boxes->clear();
    v->cmdPaginacion_Click(2);
    EXPECT_EQ(boxes->prompts(), QStringList({"Error al cargar la página, se esperaba cargar 1, pero se cargaron 0."}));
    EXPECT_FALSE(v->colPaginaMostrada());
    // A page that fails does not block the way: the number is already 2, so the next click reaches
    // page 3.
    v->cmdPaginacion_Click(2);
    EXPECT_EQ(v->lngPaginaActual(), 3);
    EXPECT_TRUE(v->colPaginaMostrada());
}

// The file changes under the open window: cut short after its index was built, or cut in
// the middle of a record before it opens. Each unreadable page gets a box and the window
// goes on.
TEST_F(PreviewVentanaTest, ATruncatedFileGetsABoxAndTheWindowStaysUsable)
{
    const QString ruta = fichero.escribir(3);
    auto v = abrir(ruta);
    ASSERT_EQ(v->colIndicePaginas()->count(), 3);
    QFile f(ruta);
    // SEEK is the byte offset at which the page's record starts, as noted when the index was
    // built.
    const qint64 lngTercera = B_FUN_IMAGEN::strPropiedadObjeto(v->colIndicePaginas()->item(3).as<rt::Collection>(), "SEEK").toLongLong();
    // Leaves only ten bytes of the third page, with the first two whole. The window still holds an
    // index of three.
    ASSERT_TRUE(f.resize(lngTercera + 10));
    v->cmdPaginacion_Click(3);
    EXPECT_EQ(boxes->titles().size(), 1u) << boxes->prompts().join("|").toStdString();
    EXPECT_EQ(v->lngPaginaActual(), 3);
    EXPECT_FALSE(v->colPaginaMostrada());
    EXPECT_TRUE(caja(*v)->isEnabled());
    // The buttons follow the page number, not whether the page loaded, so button 4 is enabled here
    // and it is the click itself that does nothing.
    EXPECT_EQ(navegacion(*v), "110011");
    boxes->clear();
    v->cmdPaginacion_Click(4);  // no page on show: no options, no print
    EXPECT_TRUE(boxes->calls().empty());
    v->cmdPaginacion_Click(0);
    EXPECT_TRUE(v->colPaginaMostrada());
    // The file gone: the draft of a listed page stops with a box.
    ASSERT_TRUE(QFile::remove(ruta));
    // One box for three listed pages: printing stops at the first that cannot be read.
    boxes->clear();
    alAbrirse<F_OPCIMP>([](F_OPCIMP* opciones) {
        control<QRadioButton>(opciones, "optOpciones", 1)->click();
        control<QPushButton>(opciones, "cmd", 0)->click();
    });
    v->cmdPaginacion_Click(4);
    EXPECT_EQ(boxes->titles().size(), 1u) << boxes->prompts().join("|").toStdString();
    EXPECT_TRUE(boton(*v, 4)->isEnabled());
    control<QPushButton>(v.get(), "cmd", 1)->click();
    EXPECT_FALSE(v->booActivo());

    const QString cortado = fichero.escribir(2);
    QFile g(cortado);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    // The position is that of the line break before the last value's tag. It is -1 if there is
    // none, which the assertion below catches before the file is cut.
    const qint64 lngUltimoCampo = g.readAll().lastIndexOf("\nCAM:");
    g.close();
    ASSERT_GT(lngUltimoCampo, 0);
    // Keeps the line break and the two letters after it, "CA", so the tag itself is incomplete.
    ASSERT_TRUE(g.resize(lngUltimoCampo + 3));  // the last page's value cut inside its record
    boxes->clear();
    // The index still lists both pages and the first one shows; only going to the last raises the
    // box.
    auto w = abrir(cortado);
    EXPECT_TRUE(w->colPaginaMostrada());
    w->cmdPaginacion_Click(3);
    EXPECT_FALSE(w->colPaginaMostrada());
    EXPECT_EQ(boxes->prompts(), QStringList({"Error al cargar la página, se esperaba cargar 1, pero se cargaron 0."}));
    EXPECT_TRUE(control<QPushButton>(w.get(), "cmd", 1)->isEnabled());
}

TEST_F(PreviewVentanaTest, ThePageListJumpsToThePickedPage)
{
    auto v = abrir(fichero.escribir(4));
    // The list opens with the current page, 1, as its selection. Rows count from 0 and pages from
    // 1, so row 2 is page 3. The old selection is cleared first so that one row alone is picked.
    alAbrirse<F_LISTA_PAGINAS>([](F_LISTA_PAGINAS* lista) {
        EXPECT_FALSE(lista->booModoSeleccion);
        EXPECT_EQ(lista->lngPaginaSeleccionada, 1);
        lista->lvPaginas()->clearSelection();
        lista->lvPaginas()->topLevelItem(2)->setSelected(true);
        lista->cmd_Click(0);
    });
    v->cmdPaginacion_Click(6);
    EXPECT_EQ(v->lngPaginaActual(), 3);
}

TEST_F(PreviewVentanaTest, TheProcessorWaitsForTheWindowAndReadsWhetherToPrint)
{
    // Makes the processor use this window for its previews until setFabrica(nullptr) at the end
    // takes it away again.
    F_PREVIEW::instalar();
    const auto copia = motor.pi.objProcesadorImpresion_ModoFichero("A", "REF", true);
    ASSERT_TRUE(copia);
    // The preview reads the copy's finished page file, so a page is written and the document
    // closed first.
    copia->COL_ImprimirAnexo(rt::Collection::create(), "110A");
    copia->FinalizarDocumento();
    for (const int boton : {0, 1}) {
        QString pagina;
        // The window is created inside the processor's call, so the test has no pointer to it and
        // looks for it among the top-level widgets. Asking for an active one passes over a window
        // already closed.
        const auto activa = []() -> Ventana* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = dynamic_cast<Ventana*>(w); v && v->booActivo())
                    return v;
            return nullptr;
        };
        // Scheduled before the preview call, which returns only once the window has been closed by
        // this click.
        forms::whenReady([&] { return activa() != nullptr; }, [&] {
            Ventana* v = activa();
            pagina = caja(*v)->text();
            control<QPushButton>(v, "cmd", boton)->click();
        });
        // Starts as the opposite of the expected answer, so the check fails if the call does not
        // write it: button 0 goes from false to true, button 1 from true to false.
        bool solicitada = boton == 1;
        copia->Preview_ModoDeclaracion("ref", "C", "Laser", solicitada);
        EXPECT_EQ(solicitada, boton == 0);
        EXPECT_EQ(pagina, "1 / 1");
    }
    F_PREVIEW::setFabrica(nullptr);
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(PreviewVentanaTest, BenchmarkTwoHundredPagesOpenedAndTheLastShown)
{
    // The file is written before the clock starts; the time covers building the index, showing the
    // first page and jumping to the last. The wide limit catches a gross slowdown only, and the
    // figure itself goes to the test report.
    const QString ruta = fichero.escribir(200);
    QElapsedTimer reloj;
    reloj.start();
    auto v = abrir(ruta);
    v->cmdPaginacion_Click(3);
    const qint64 ms = reloj.elapsed();
    RecordProperty("milliseconds", static_cast<int>(ms));
    std::cout << "200 pages opened, last page shown: " << ms << " ms\n";
    EXPECT_EQ(caja(*v)->text(), "200 / 200");
    EXPECT_LT(ms, 20000);
}

}  // namespace
