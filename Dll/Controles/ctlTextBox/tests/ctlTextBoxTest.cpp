/*
 * Drives a ctlTextBox through real and synthetic Qt events and checks what its inner QLineEdit
 * ends up holding, showing and signalling. The fixture builds a shown window with the box and a
 * plain line edit beside it, and its helpers send key presses and focus events to the inner box,
 * where the box's event filter sees them first. Most tests walk a table of cases over one box, so
 * each pass sets the format and the text again before it acts. Tests that depend on real focus
 * activate a window and wait for it, while the others send focus events directly.
 */
#include "B_Controles.h"
#include "Control.h"
#include "TestApplication.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// Colours are 0x00BBGGRR, red in the low byte: Azul has 0xFF in the blue byte, and Amarillo is red
// FF, green FF, blue C0, a pale yellow.
constexpr std::int32_t Blanco = 0xFFFFFF;
constexpr std::int32_t Azul = 0xFF0000;
constexpr std::int32_t Amarillo = 0xC0FFFF;

// Qt ownership does the clean-up: both controls are children of m_ventana, a member by value, so
// they are destroyed with it and no TearDown is needed.
class CajaTipada : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ventana.resize(300, 100);
        m_caja = new ctlTextBox(&m_ventana);
        m_caja->setGeometry(10, 10, 120, 20);
        m_otra = new QLineEdit(&m_ventana);
        // Shown last, because a child added to a window already visible stays hidden until it is
        // shown itself.
        m_ventana.show();
    }
    // The inner box is private to ctlTextBox; it is reached as the focus proxy that the
    // constructor sets.
    QLineEdit* interior() const { return qobject_cast<QLineEdit*>(m_caja->focusProxy()); }
    // Types through QTest, which sends a press and a release per character. A character outside
    // Latin-1 would become char(0), so such texts go through teclearTexto.
    void teclear(const QString& teclas)
    {
        for (const QChar c : teclas)
            QTest::keyClick(interior(), c.toLatin1() ? c.toLatin1() : char(0), Qt::NoModifier);
    }
    // Characters beyond Latin-1 letters arrive as the text of a key press.
    void teclearTexto(const QString& teclas)
    {
        for (const QChar c : teclas) {
            // With key 0 the filter finds no special key and no Ctrl letter, so it judges the
            // character by the event's text alone.
            QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(interior(), &pulsada);
        }
    }
    // Delivers the event without moving the application's focus. The Tab reason matters: a
    // focus-out for a window change or a pop-up is no leave for the box, and a mouse focus-in
    // would make it hold back the next click.
    void foco(QEvent::Type tipo)
    {
        QFocusEvent evento(tipo, Qt::TabFocusReason);
        QApplication::sendEvent(interior(), &evento);
    }

    QWidget m_ventana;
    ctlTextBox* m_caja = nullptr;
    QLineEdit* m_otra = nullptr;
};

// The defaults match a new box: "TEXTO" with any character accepted. Cases name just the fields
// they change, and designated initializers must keep the order of declaration.
struct Formato {
    const char* formato = "TEXTO";
    bool signo = false;
    bool mayusculas = false;
    bool cualquiera = true;
    bool alfabeticos = false;
    bool digitos = false;
    bool espacios = false;
    const char* otros = "";
    const char* prohibidos = "";
};

// Sets every field, defaults included, so no flag of an earlier case stays on the shared box. The
// maximum length and the digit counts are not touched here.
void aplicar(ctlTextBox& caja, const Formato& f)
{
    caja.strFormato(QString::fromUtf8(f.formato));
    caja.booSigno(f.signo);
    caja.booMayusculas(f.mayusculas);
    caja.booCualquierCaracter(f.cualquiera);
    caja.booAlfabeticos(f.alfabeticos);
    caja.booDigitos(f.digitos);
    caja.booEspacios(f.espacios);
    caja.strOtrosCaracteres(QString::fromUtf8(f.otros));
    caja.strProhibidos(QString::fromUtf8(f.prohibidos));
}

}  // namespace

TEST_F(CajaTipada, ElFiltroDeTeclasSigueElFormatoYLasClases)
{
    struct Caso {
        Formato formato;
        const char* tecleado;
        const char* queda;
    };
    // Some less obvious rules: the sign is accepted at any position ("1-2.3"); with no class
    // chosen the accepted set is empty, which means no restriction; upper-casing comes before the
    // forbidden check, so with "X" forbidden a typed "x" is refused in an upper-case box but kept
    // in a plain one.
    const Caso casos[] = {
        {{.formato = "NUMERO"}, "-12,5x", "12,5"},
        {{.formato = "NUMERO", .signo = true}, "1-2.3", "1-2.3"},
        {{.formato = "IMPORTE"}, "1.234,56 ", "1.234,56"},
        {{.formato = "CODIGO"}, "1,2.3-", "123"},
        {{.cualquiera = false}, "aZ9 .-", "aZ9 .-"},
        {{.mayusculas = true, .cualquiera = false, .alfabeticos = true}, "añb1 Ñ", "AÑBÑ"},
        {{.cualquiera = false, .digitos = true, .espacios = true, .otros = "/-"}, "1 -/a.", "1 -/"},
        {{}, "a*b\"c<d>e[f]g|h'i", "abcdefghi"},
        {{}, "ÁéüçÑñ€", "Ññ"},
        {{.prohibidos = "X"}, "aXbx", "abx"},
        {{.mayusculas = true, .prohibidos = "X"}, "axb", "AB"},
        {{.formato = "fecha"}, "12/05/2008", "12/05/2008"},
        {{.formato = "hora"}, "10:30", "10:30"},
    };
    for (const Caso& c : casos) {
        aplicar(*m_caja, c.formato);
        // Text bypasses the filter, so the box is emptied whatever format is in force.
        m_caja->Text(QString());
        teclearTexto(QString::fromUtf8(c.tecleado));
        EXPECT_EQ(interior()->text(), QString::fromUtf8(c.queda)) << c.tecleado;
    }
}

TEST_F(CajaTipada, CaracteresAceptadosPorFormato)
{
    struct Caso {
        Formato formato;
        const char* aceptados;
    };
    // Format names are trimmed and upper-cased, and an unknown one falls back to "TEXTO". The sign
    // counts for "NUMERO" and "IMPORTE" but not for "CODIGO", and the class flags do nothing in
    // "FECHA". The expected strings also fix the order: digits, capitals, small letters, space,
    // other characters.
    const Caso casos[] = {
        {{.formato = " numero "}, "0123456789,."},
        {{.formato = "IMPORTE", .signo = true}, "0123456789,.-"},
        {{.formato = "Codigo", .signo = true}, "0123456789"},
        {{.formato = "TEXTO"}, ""},
        {{.formato = "FECHA", .cualquiera = false, .digitos = true}, ""},
        {{.formato = "cualquiera", .cualquiera = false, .digitos = true}, "0123456789"},
        {{.cualquiera = false}, ""},
        {{.cualquiera = false, .alfabeticos = true, .digitos = true, .espacios = true, .otros = "./"},
         "0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz ./"},
    };
    for (const Caso& c : casos) {
        aplicar(*m_caja, c.formato);
        EXPECT_EQ(m_caja->strCaracteresAceptados(), QString::fromUtf8(c.aceptados)) << c.formato.formato;
    }
}

TEST_F(CajaTipada, TeclasDeControlYAtajos)
{
    QApplication::clipboard()->setText(QStringLiteral("ab"));
    aplicar(*m_caja, {});
    m_caja->Text(QStringLiteral("12"));
    interior()->end(false);
    QTest::keyClick(interior(), Qt::Key_Return);
    QTest::keyClick(interior(), Qt::Key_J, Qt::ControlModifier);  // line feed
    // Ctrl + V has code 22, which an unrestricted box does not refuse, so the key goes on to the
    // inner box and pastes there.
    QTest::keyClick(interior(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(interior()->text(), "12ab");
    QTest::keyClick(interior(), Qt::Key_Backspace);
    EXPECT_EQ(interior()->text(), "12a");

    // A box with an accepted set refuses the shortcuts too; Backspace still works.
    aplicar(*m_caja, {.formato = "NUMERO"});
    // Code 22 is not among "0123456789,.", so the key is swallowed before any paste happens;
    // Backspace is let through ahead of that check.
    QTest::keyClick(interior(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(interior()->text(), "12a");
    QTest::keyClick(interior(), Qt::Key_Backspace);
    EXPECT_EQ(interior()->text(), "12");
}

TEST_F(CajaTipada, UnaCajaLlenaSoloAdmiteLoSeleccionado)
{
    aplicar(*m_caja, {});
    m_caja->lngMaxLength(3);
    // The "d" meets three characters with nothing selected and is refused.
    teclear("abcd");
    EXPECT_EQ(interior()->text(), "abc");
    QTest::keyClick(interior(), Qt::Key_Backspace);
    teclear("xy");
    EXPECT_EQ(interior()->text(), "abx");
    // Enfocar selects the whole text, and a selection lifts the length check for keys, so the "q"
    // below replaces "abx" in a full box.
    m_caja->Enfocar();
    EXPECT_EQ(interior()->selectedText(), "abx");
    teclear("q");
    EXPECT_EQ(interior()->text(), "q");

    // A longer text set by the program stays whole; a paste that does not fit puts in
    // what fits.
    m_caja->Text(QStringLiteral("123456"));
    EXPECT_EQ(m_caja->Text(), "123456");
    QApplication::clipboard()->setText(QStringLiteral("zzzz"));
    m_caja->Text(QString());
    // The validator does the cutting here: the box is empty, so three of the four characters fit.
    QTest::keyClick(interior(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(interior()->text(), "zzz");

    // A maximum length of 0 sets no limit.
    m_caja->lngMaxLength(0);
    m_caja->Text(QString());
    teclear("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(interior()->text().size(), 26);
}

TEST_F(CajaTipada, AlPerderElFocoAcortaLosNumeros)
{
    struct Caso {
        const char* formato;
        std::int32_t digitos;
        std::int32_t decimales;
        const char* texto;
        const char* queda;
    };
    // Integer digits allowed are the total less the decimals. With 5 and 2, "123456,789" keeps its
    // last three integer digits and first two decimals, "456,78"; "-,12345" gains a 0 for its
    // missing integer part. With 2 and 2 no integer digit is left, so the number is not touched.
    // Formats other than "IMPORTE" and "NUMERO" are not shortened.
    const Caso casos[] = {
        {"IMPORTE", 5, 2, "123456,789", "456,78"}, {"IMPORTE", 5, 2, "1.234,5", "234,5"},
        {"IMPORTE", 5, 2, "-,12345", "-0,12"},     {"IMPORTE", 5, 2, "12,3", "12,3"},
        {"IMPORTE", 5, 2, "12.5", "12.5"},         {"NUMERO", 3, 0, "12,5", "12"},
        {"NUMERO", 5, 2, "+99999999", "+999"},     {"NUMERO", 5, 2, "1.2.3", "1.2.3"},
        {"NUMERO", 2, 2, "123,456", "123,456"},    {"TEXTO", 5, 2, "123456,789", "123456,789"},
        {"CODIGO", 3, 0, "12345", "12345"},
    };
    for (const Caso& c : casos) {
        aplicar(*m_caja, {.formato = c.formato});
        m_caja->lngNumeroMaximoDigitos(c.digitos);
        m_caja->lngDecimales(c.decimales);
        m_caja->Text(QString::fromUtf8(c.texto));
        foco(QEvent::FocusIn);
        // The shortening runs on this focus-out, which counts as a leave because its reason is
        // Tab.
        foco(QEvent::FocusOut);
        EXPECT_EQ(m_caja->Text(), QString::fromUtf8(c.queda)) << c.texto;
    }
}

TEST_F(CajaTipada, ColoresDelFocoYValorAlEntrar)
{
    QSignalSpy entra(m_caja, &ctlTextBox::GotFocus);
    QSignalSpy sale(m_caja, &ctlTextBox::LostFocus);
    m_caja->Text(QStringLiteral("abc"));
    foco(QEvent::FocusIn);
    EXPECT_EQ(m_caja->strValorGotFocus(), "abc");
    EXPECT_EQ(interior()->selectedText(), "abc");
    EXPECT_EQ(m_caja->lngBackColor(), Azul);
    EXPECT_EQ(interior()->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::white));
    foco(QEvent::FocusOut);
    EXPECT_FALSE(interior()->hasSelectedText());
    EXPECT_EQ(interior()->cursorPosition(), 0);
    EXPECT_EQ(m_caja->lngBackColor(), Blanco);
    EXPECT_EQ(interior()->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(entra.count(), 1);
    EXPECT_EQ(sale.count(), 1);

    // The focus a window gives its box when it opens is an entry; switching windows
    // afterwards is no focus change of the form.
    for (QEvent::Type tipo : {QEvent::FocusIn, QEvent::FocusOut, QEvent::FocusIn}) {
        // The first focus-in enters the box; the focus-out is ignored for its reason, so the
        // second focus-in finds the box still holding the form's focus and emits nothing. That
        // gives one more GotFocus and no more LostFocus.
        QFocusEvent ventana(tipo, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(interior(), &ventana);
        EXPECT_EQ(m_caja->lngBackColor(), Azul);
    }
    EXPECT_EQ(entra.count(), 2);
    EXPECT_EQ(sale.count(), 1);
}

TEST_F(CajaTipada, ChangeConCadaCambioDelTexto)
{
    QSignalSpy cambios(m_caja, &ctlTextBox::Change);
    m_caja->Text(QStringLiteral("  uno  "));
    EXPECT_EQ(interior()->text(), "uno");
    // The text becomes "unos", the second change; the refused "*" below leaves the text alone, so
    // no signal follows.
    teclear("s");
    EXPECT_EQ(cambios.count(), 2);
    teclearTexto(QStringLiteral("*"));
    EXPECT_EQ(cambios.count(), 2);
    // Set on the inner box directly, past the trimming of the Text setter; the spaces go when Text
    // reads it back.
    interior()->setText(QStringLiteral(" dos "));
    EXPECT_EQ(m_caja->Text(), "dos");
    EXPECT_EQ(cambios.count(), 3);
}

TEST_F(CajaTipada, HabilitarPintaBlancoYElGestorPintaDespuesElAmarillo)
{
    m_caja->lngBackColor(Amarillo);
    m_caja->Enabled(false);
    // Enabled reads the inner box, which Qt disables along with its parent.
    EXPECT_FALSE(m_caja->Enabled());
    EXPECT_EQ(m_caja->lngBackColor(), Blanco);
    m_caja->Enabled(true);
    EXPECT_TRUE(m_caja->Enabled());
    EXPECT_EQ(m_caja->lngBackColor(), Blanco);

    // As the screen manager disables a field: the control's Enabled, then the colour.
    forms::Control control(m_caja);
    control.setEnabled(false);
    // Yellow has to come after the disabling, since the enabled-state change itself paints the box
    // white.
    m_caja->lngBackColor(Amarillo);
    EXPECT_FALSE(m_caja->Enabled());
    EXPECT_EQ(m_caja->lngBackColor(), Amarillo);
    control.setEnabled(true);
    EXPECT_EQ(m_caja->lngBackColor(), Blanco);

    // Clears the Tab bit on both the control and its inner box; their other focus bits stay, so a
    // click can still focus it.
    m_caja->booTabStop(false);
    EXPECT_FALSE(m_caja->booTabStop());
    EXPECT_FALSE(control.tabStop());
    control.setTabStop(true);
    EXPECT_TRUE(m_caja->booTabStop());
}

TEST_F(CajaTipada, CodigoYSuNumero)
{
    // The leading number counts and halves round to even: "12.5" gives 12 and "13.5" gives 14. A
    // comma ends the number, so "2,5" gives 2. "99999999999" exceeds 32 bits, the conversion
    // throws, and the result is 0.
    const std::pair<const char*, std::int32_t> casos[] = {
        {"0048", 48}, {"", 0},     {" 7b ", 7},   {"12.5", 12},         {"13.5", 14},
        {"abc", 0},   {"-3", -3}, {"2,5", 2},    {"99999999999", 0},   {"2147483647", 2147483647},
    };
    for (const auto& [codigo, numero] : casos) {
        m_caja->strCodigo(QString::fromUtf8(codigo));
        EXPECT_EQ(m_caja->lngCodigo(), numero) << codigo;
    }
    m_caja->strCodigo(QStringLiteral(" ab1 "));
    EXPECT_EQ(m_caja->strCodigo(), "AB1");
}

// The screen manager sets a field's format on the box through its interface.
TEST_F(CajaTipada, ElGestorDePantallasLaConfigura)
{
    // Passes a lower-case format with spaces around it; the "-" in the accepted set below shows
    // that both the format and the sign arrived.
    B_Controles::InicializarControl(forms::Control(m_caja), "CUSTOM_TEXTBOX", "DER", " importe ", true, false, 14,
                                    "Importe de la casilla", 2, 13, true, false, false, false, "", "");
    EXPECT_EQ(m_caja->strCaracteresAceptados(), "0123456789,.-");
    EXPECT_EQ(m_caja->lngDecimales(), 2);
    EXPECT_EQ(m_caja->lngNumeroMaximoDigitos(), 13);
    EXPECT_EQ(interior()->toolTip(), "Importe de la casilla");
    EXPECT_EQ(interior()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    B_Controles::AsignarValorControl(forms::Control(m_caja), "CUSTOM_TEXTBOX", " 12,5 ");
    QString valor;
    B_Controles::RecuperarValorControl(forms::Control(m_caja), "CUSTOM_TEXTBOX", valor);
    EXPECT_EQ(valor, "12,5");

    m_caja->resize(200, 30);
    EXPECT_EQ(interior()->geometry(), QRect(0, 0, 200, 30));
    // Optional picture of the box in its focus colours, saved when KQ_CAPTURAS names a folder;
    // nothing is checked on it.
    if (const QByteArray carpeta = qgetenv("KQ_CAPTURAS"); !carpeta.isEmpty()) {
        foco(QEvent::FocusIn);
        m_ventana.grab().save(QString::fromLocal8Bit(carpeta) + "/ctlTextBox.png");
    }
}

// A paste passes the same filter as typing: what a box refuses to be typed never gets in,
// and of what passes, as much as fits in the maximum length.
TEST_F(CajaTipada, LoPegadoPasaPorElFiltroDeTeclas)
{
    struct Caso {
        Formato formato;
        std::int32_t longitud;
        QString habia;
        QString pegado;
        QString queda;
    };
    // Six repeats of 27 characters make 162, cut to 140, well over the limit of 60 used below.
    const QString strLargo = QString::fromUtf8("ZUBIRIKOA ETA BESTEAK S.L. ").repeated(6).left(140);
    // Filtering comes before cutting, so refused characters take no room: "c'd" becomes "cd" and
    // fills "ab" up to 4. For "abcdef" with a limit of 4, the allowed size is the old length 6,
    // which leaves 0 for the "x". The null character is joined on separately because it would end
    // a plain literal.
    const Caso casos[] = {
        {{.mayusculas = true}, 0, "", "O'BRIEN <X> \"Y\"", "OBRIEN X Y"},
        {{.mayusculas = true}, 0, "", QString::fromUtf8("peña*[ñu]|é\tfin\n"), QString::fromUtf8("PEÑAÑUFIN")},
        {{.formato = "IMPORTE"}, 0, "", QString::fromUtf8("1.234,56 €"), "1.234,56"},
        {{.cualquiera = false, .digitos = true}, 0, "12", "3a4", "1234"},
        {{.prohibidos = "#"}, 0, "", "a#b", "ab"},
        {{}, 0, "", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), "ab"},
        {{}, 4, "ab", "cde", "abcd"},  // what passes the maximum length is left out
        {{}, 4, "ab", "c'd", "abcd"},
        {{.mayusculas = true}, 5, "", "o'brien", "OBRIE"},
        {{}, 60, "", strLargo, strLargo.left(60)},
        {{}, 4, "abcdef", "x", "abcdef"},  // a longer text set by the program does not grow
    };
    for (const Caso& c : casos) {
        aplicar(*m_caja, c.formato);
        m_caja->lngMaxLength(c.longitud);
        m_caja->Text(c.habia);
        interior()->end(false);
        QApplication::clipboard()->setText(c.pegado);
        // Shift + Insert carries no character code, so the key filter lets it pass in every format
        // and on a full box, where Ctrl + V could be swallowed. The paste then depends on the
        // validator.
        QTest::keyClick(interior(), Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(interior()->text(), c.queda) << c.pegado.toStdString();
        m_caja->Text(c.habia);
        interior()->end(false);
        // No key event is involved this time, so the validator is the sole filter.
        interior()->paste();  // the context menu's Paste
        EXPECT_EQ(interior()->text(), c.queda) << "menu " << c.pegado.toStdString();
    }
}

// A click into the box selects its whole text, as entering it by Tab does, and the first
// key typed replaces it; the press, a drag and the release of that click leave the
// selection as it is. A click into the box that has the focus places the cursor.
TEST_F(CajaTipada, EntrarConUnClicSeleccionaTodoElTexto)
{
    // A press moves the real focus, which needs an active window.
    m_ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_ventana));
    struct Caso {
        Formato formato;
        std::int32_t longitud;
        const char* habia;
        const char* tecleado;
        const char* queda;
    };
    const Caso casos[] = {
        {{.formato = "NUMERO"}, 3, "0", "3", "3"},
        {{.formato = "IMPORTE"}, 14, "0,00", "5", "5"},
        {{.mayusculas = true}, 6, "ZUBIRI", "ane", "ANE"},  // a full box too
    };
    for (const Caso& c : casos) {
        aplicar(*m_caja, c.formato);
        m_caja->lngMaxLength(c.longitud);
        m_caja->Text(QString::fromUtf8(c.habia));
        // Takes the focus away from the box, so that the press below is an entering click in each
        // case.
        m_otra->setFocus(Qt::TabFocusReason);
        const int y = interior()->height() / 2;
        QTest::mousePress(interior(), Qt::LeftButton, {}, QPoint(2, y));
        // Two pixels are meant to stay under the drag distance, so the move is held back from the
        // inner box like the press.
        QTest::mouseMove(interior(), QPoint(4, y));
        QTest::mouseRelease(interior(), Qt::LeftButton, {}, QPoint(4, y));
        ASSERT_EQ(QApplication::focusWidget(), interior()) << c.habia;
        EXPECT_EQ(interior()->selectedText(), QString::fromUtf8(c.habia));
        teclear(QString::fromUtf8(c.tecleado));
        EXPECT_EQ(m_caja->Text(), QString::fromUtf8(c.queda)) << c.habia;
    }
    // The box already has the focus, so no focus-in arms the click filter and the inner box
    // handles the click itself.
    QTest::mouseClick(interior(), Qt::LeftButton, {}, QPoint(2, interior()->height() / 2));
    EXPECT_FALSE(interior()->hasSelectedText());
    EXPECT_EQ(interior()->cursorPosition(), 0);
}

// A drag from the click that gives the box the focus selects what it goes over, as in a box
// that had the focus already.
TEST_F(CajaTipada, UnArrastreAlEntrarSeleccionaLoArrastrado)
{
    m_ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_ventana));
    m_caja->lngMaxLength(30);
    m_caja->Text(QStringLiteral("ZUBIRI ETXEBERRIA"));
    m_otra->setFocus(Qt::TabFocusReason);
    const int y = interior()->height() / 2;
    // Finds the first x where the cursor falls after the 6 letters of "ZUBIRI", whatever the font.
    int x = 1;
    while (interior()->cursorPositionAt(QPoint(x, y)) < 6)
        ++x;
    QTest::mousePress(interior(), Qt::LeftButton, {}, QPoint(1, y));
    // Four moves, the last exactly at x. When one passes the drag distance, the box sends the
    // withheld press at its original point, so the selection starts at position 0 and not where
    // the drag was recognised.
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(interior(), QPoint(1 + (x - 1) * i / 4, y));
    QTest::mouseRelease(interior(), Qt::LeftButton, {}, QPoint(x, y));
    ASSERT_EQ(QApplication::focusWidget(), interior());
    EXPECT_EQ(interior()->selectedText(), "ZUBIRI");
    teclear("ane");
    EXPECT_EQ(m_caja->Text(), "ane ETXEBERRIA");
}

// A dialog destroyed while its box has the focus, as a window destroys a dialog it has
// just closed, or a box destroyed alone: the box lets its inner box go without reaching
// into itself any more (the sanitizers watch the focus-out that comes then).
TEST_F(CajaTipada, UnDialogoSeDestruyeConElFocoEnSuCaja)
{
    // First the dialog is hidden and deleted with its box inside; then the box is deleted alone
    // while its dialog is still shown.
    for (bool booCerrado : {true, false}) {
        auto* dialogo = new QDialog(&m_ventana);
        auto* caja = new ctlTextBox(dialogo);
        caja->lngMaxLength(5);
        caja->Text(QStringLiteral("12"));
        dialogo->show();
        dialogo->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo));
        // Gives the inner box the real focus, so that its destruction brings a focus-out.
        caja->Enfocar();
        ASSERT_EQ(QApplication::focusWidget(), caja->focusProxy());
        if (booCerrado) {
            dialogo->hide();
            delete dialogo;
        } else {
            delete caja;
            delete dialogo;
        }
        QWidget* foco = QApplication::focusWidget();
        // The focus may be nowhere or back in the fixture's window, but not on a widget of the
        // destroyed dialog.
        EXPECT_TRUE(!foco || foco->window() == &m_ventana) << booCerrado;
    }
}
