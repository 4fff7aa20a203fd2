/*
 * Drives the printing-options dialog as a user would and checks what it shows, accepts and stores.
 * The fixture gives each test an empty settings folder, two recorded printers and a clock fixed at
 * 15 June 2008, so defaults and dates are known in advance. A test hands mostrar an action that
 * runs against the shown window, and reads the outcome afterwards from frm, from ZRA.INI and from
 * the recorded message boxes. Two parameterised suites cover the typing of dates and the checks
 * made on accepting. The last fixture reaches the same dialog through the printing of a document.
 */
#include "F_IMPRESORA_DA.h"
#include "EntornoDocumentos.h"
#include "B_Utilidades_Comun.h"
#include "DialogoPrueba.h"
#include "DisenoTwips.h"
#include "RecordingPrinterDirectory.h"
#include "TabWalk.h"
#include "rtClock.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The marker comes back for a key that was not written, which is how the tests prove that an
// option was not stored.
QString leerIni(const QString& p_strClave)
{
    return B_Utilidades_Comun::strLeerIniCarpeta("($WINDIR)", "ZRA.INI", "OPCIONES IMPRESION", p_strClave, "<falta>");
}

void escribirIni(const QString& p_strClave, const QString& p_strValor)
{
    B_Utilidades_Comun::EscribirIniCarpeta("($WINDIR)", "ZRA.INI", "OPCIONES IMPRESION", p_strClave, p_strValor);
}

template <class T>
T* control(QWidget* w, const char* nombre, int indice = -1)
{
    // An index of -1 is for a control that stands alone, such as cboImpresoras; members of a
    // control array, such as the txt boxes, pass their own.
    return DisenoTwips::buscar<T>(w, QString::fromLatin1(nombre), indice);
}
QLineEdit* caja(QWidget* w, int i) { return control<QLineEdit>(w, "txt", i); }
QComboBox* impresoras(QWidget* w) { return control<QComboBox>(w, "cboImpresoras"); }

// Points the Windows folder, where ZRA.INI lives, at an empty folder.
class CarpetaWindows {
public:
    // The former value is read in the initialiser list, before the body overwrites the variable.
    // On the way out the destructor body puts it back before m_Carpeta is destroyed, so the
    // variable does not point at a folder already removed.
    CarpetaWindows() : m_Anterior(qgetenv("KQ_WINDOWS_DIR")) { qputenv("KQ_WINDOWS_DIR", m_Carpeta.path().toUtf8()); }
    ~CarpetaWindows() { qputenv("KQ_WINDOWS_DIR", m_Anterior); }

private:
    QTemporaryDir m_Carpeta;
    QByteArray m_Anterior;
};

class OpcionesDocumento : public ::testing::Test {
protected:
    // Every call shows the same frm, so options set or accepted in one showing are still in the
    // object at the next one in that test.
    void mostrar(const std::function<void(QWidget*)>& p_Accion) { DialogoPrueba::mostrar(frm, p_Accion); }

    // Types into the box as the user does, through the window's key handling.
    static void teclear(QWidget* w, int i, const QString& teclas)
    {
        caja(w, i)->setFocus();
        QTest::keyClicks(caja(w, i), teclas);
    }

    // Members are built in this order and destroyed in reverse. The folder, printers, clock and
    // message recorder are therefore in place before frm is constructed and outlive it; keep frm
    // last.
    CarpetaWindows windows;
    printer::ScopedRecordingPrinters instaladas{{"Laser", "PDF"}};
    rt::ScopedClock reloj{QDateTime(QDate(2008, 6, 15), QTime(10, 30))};
    rt::ScopedMsgBoxRecorder cajas;
    F_IMPRESORA_DA frm;
};

// Shows the form twice: first with nothing stored, which gives the defaults, then in Basque with
// options already in ZRA.INI.
TEST_F(OpcionesDocumento, OpensWithTodayAndTheSharedOptionsInTheUsersLanguage)
{
    mostrar([&](QWidget* w) {
        DialogoPrueba::capturar(w, "F_IMPRESORA_DA_C");
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Opciones de Impresión"));
        EXPECT_EQ(control<QLabel>(w, "Lbl", 1)->text(), "Copias Interesado");
        EXPECT_EQ(control<QLabel>(w, "Lbl", 2)->text(), QString::fromUtf8("Copias Administración"));
        EXPECT_EQ(control<QPushButton>(w, "Cmd", 1)->text(), "&Cancelar");
        EXPECT_TRUE(caja(w, 2)->isVisibleTo(w));
        EXPECT_EQ(caja(w, 0)->text(), "");
        EXPECT_EQ(caja(w, 1)->text(), "1");
        EXPECT_EQ(caja(w, 3)->text(), "15/06/2008");
        EXPECT_EQ(impresoras(w)->currentText(), "Laser");
        // Indexed by box: 20 characters for the place, 2 for each number of copies and 10 for the
        // date, which is the length of "15/06/2008".
        const int limites[] = {20, 2, 2, 10};
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(caja(w, i)->maxLength(), limites[i]) << i;
        EXPECT_TRUE(control<QPushButton>(w, "Cmd", 0)->isDefault());
    });
    EXPECT_FALSE(frm.booAceptarPulsado);

    // What the filing dialog stored last time; a printer since removed is not
    // chosen.
    escribirIni("Localidad", "GETXO");
    // A stored count of 0 is not shown as such: the box is expected to open with "1".
    escribirIni("Interesado", "0");
    escribirIni("Administracion", "3");
    escribirIni("Impresora", "Ya no existe");
    frm.strIdioma = "E";
    // Hides the box and label of the administration copies, even though a count of 3 is stored for
    // them.
    frm.booAdministracion = false;
    mostrar([&](QWidget* w) {
        DialogoPrueba::capturar(w, "F_IMPRESORA_DA_E");
        EXPECT_EQ(w->windowTitle(), "Inprimatzeko aukerak");
        EXPECT_EQ(control<QLabel>(w, "Lbl", 1)->text(), "Aldakien Kopurua");
        EXPECT_EQ(control<QPushButton>(w, "Cmd", 0)->text(), "&Onartu");
        EXPECT_EQ(control<QPushButton>(w, "Cmd", 1)->text(), "&Ezeztatu");
        EXPECT_EQ(control<QLabel>(w, "Lbl", 0)->text(), "Herria");
        EXPECT_FALSE(caja(w, 2)->isVisibleTo(w));
        EXPECT_FALSE(control<QLabel>(w, "Lbl", 2)->isVisibleTo(w));
        EXPECT_EQ(caja(w, 0)->text(), "GETXO");
        EXPECT_EQ(caja(w, 1)->text(), "1");
        EXPECT_EQ(caja(w, 3)->text(), "2008/06/15");
        EXPECT_EQ(impresoras(w)->currentText(), "Laser");
    });
    // Neither the missing printer nor the zero count is reported; both are replaced silently by a
    // default.
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(OpcionesDocumento, WithoutPrintersAcceptIsDisabled)
{
    // Takes away the two printers the fixture installed, so the combo box has nothing to choose
    // and accepting must be impossible.
    printer::setPrinterDirectory(nullptr);
    mostrar([&](QWidget* w) {
        EXPECT_EQ(impresoras(w)->count(), 0);
        EXPECT_FALSE(control<QPushButton>(w, "Cmd", 0)->isEnabled());
    });
}

// One case of typing: the keys pressed into the emptied date box under a language, and the text
// the box must then hold.
struct Tecleo {
    const char* nombre;
    const char* idioma;
    QString teclas;
    QString fecha;
};
// Found by GoogleTest through argument-dependent lookup, so a failure names the case instead of
// dumping the bytes of the struct.
void PrintTo(const Tecleo& t, std::ostream* os) { *os << t.nombre; }

class TecleoFecha : public OpcionesDocumento, public ::testing::WithParamInterface<Tecleo> {};

TEST_P(TecleoFecha, DigitsGiveADateInTheLanguagesOrder)
{
    frm.strIdioma = GetParam().idioma;
    mostrar([&](QWidget* w) {
        caja(w, 3)->setFocus();
        // One Backspace removes the whole default date, so the digits that follow start from an
        // empty box.
        QTest::keyClick(caja(w, 3), Qt::Key_Backspace);
        EXPECT_EQ(caja(w, 3)->text(), "");
        QTest::keyClicks(caja(w, 3), GetParam().teclas);
        EXPECT_EQ(caja(w, 3)->text(), GetParam().fecha);
    });
}

// A separator follows as soon as a group is full. From "2a1-12x" only 2112 survives, which gives
// "21/12/" with its trailing slash; from "211220089" the ninth digit is dropped, because
// "21/12/2008" already fills the ten characters.
INSTANTIATE_TEST_SUITE_P(F_IMPRESORA_DA, TecleoFecha,
                         ::testing::Values(Tecleo{"Spanish", "C", "21122008", "21/12/2008"},
                                           Tecleo{"Basque", "E", "20081221", "2008/12/21"},
                                           Tecleo{"LettersAndSignsDropped", "C", "2a1-12x", "21/12/"},
                                           Tecleo{"NoMoreThanTen", "C", "211220089", "21/12/2008"}));

TEST_F(OpcionesDocumento, BackspaceAndDeleteEmptyTheDateAndOtherBoxesTakeCapitals)
{
    mostrar([&](QWidget* w) {
        caja(w, 3)->setFocus();
        // With the cursor in the middle, Delete would normally take one character; here the whole
        // date must go.
        caja(w, 3)->setCursorPosition(3);
        QTest::keyClick(caja(w, 3), Qt::Key_Delete);
        EXPECT_EQ(caja(w, 3)->text(), "");
        // Leaves a date half typed, to show that Backspace clears a partial entry as completely as
        // a full one.
        teclear(w, 3, "0102");
        QTest::keyClick(caja(w, 3), Qt::Key_Backspace);
        EXPECT_EQ(caja(w, 3)->text(), "");
        teclear(w, 0, "getxo");
        EXPECT_EQ(caja(w, 0)->text(), "GETXO");
        // Return moves the focus on and does not press the default button, so the window must
        // still be open.
        QTest::keyClick(caja(w, 0), Qt::Key_Return);
        EXPECT_NE(w->focusWidget(), caja(w, 0));
        EXPECT_TRUE(w->isVisible());
    });
}

// Tab and Shift+Tab move through the controls in their order, out of the date too, whose
// key filter takes digits only: a place typed after leaving the date by Tab is the place
// the document prints with.
TEST_F(OpcionesDocumento, TabLeavesTheDateAndThePlaceTypedNextIsPrinted)
{
    mostrar([&](QWidget* w) {
        std::vector<QWidget*> orden;
        for (QWidget* c : std::initializer_list<QWidget*>{caja(w, 3), caja(w, 0), caja(w, 1), caja(w, 2), impresoras(w),
                                                           control<QPushButton>(w, "Cmd", 0)})
            if (c->isVisibleTo(w))
                orden.push_back(c);
        // Each pass checks one neighbouring pair, forwards and then back. The condition adds to i
        // instead of subtracting from size(), which is unsigned and would wrap round on an empty
        // list.
        for (std::size_t i = 0; i + 1 < orden.size(); ++i) {
            orden[i]->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(orden[i], Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), orden[i + 1]) << i;
            QTest::keyClick(orden[i + 1], Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), orden[i]) << i;
        }
        EXPECT_EQ(forms::tabTraps(w).join(" ").toStdString(), "");
        // The walk passed through the date box, so this shows that Tab and Shift+Tab are not taken
        // as input that clears or alters it.
        EXPECT_EQ(caja(w, 3)->text(), "15/06/2008");
        caja(w, 3)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(caja(w, 3), Qt::Key_Tab);
        // Typed into whichever widget holds the focus, not into the place box by name; if Tab
        // failed to leave the date, the place checked at the end would be missing.
        QTest::keyClicks(QApplication::focusWidget(), "getxo");
        impresoras(w)->setCurrentIndex(1);
        QPushButton* aceptar = control<QPushButton>(w, "Cmd", 0);
        QTest::mouseClick(aceptar, Qt::LeftButton, {}, aceptar->rect().center());
    });
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
    EXPECT_TRUE(frm.booAceptarPulsado);
    EXPECT_EQ(frm.strValorParametro("LOC"), "GETXO");
    EXPECT_EQ(frm.strValorParametro("FEC"), "15/06/2008");
}

// Esc cancels from every box, in both languages: the date's key filter, which takes digits
// only, never sees it.
TEST_F(OpcionesDocumento, EscapeCancelsFromEveryBox)
{
    for (const char* idioma : {"C", "E"})
        for (int i : {3, 0, 1, 2}) {
            frm.strIdioma = idioma;
            // Set to true beforehand, so the false expected below can only come from the
            // cancelling itself and not from a value left over.
            frm.booAceptarPulsado = true;
            bool abierta = true;
            mostrar([&](QWidget* w) {
                caja(w, i)->setFocus(Qt::OtherFocusReason);
                QTest::keyClick(caja(w, i), Qt::Key_Escape);
                // Read inside the action, straight after the key, because once mostrar has
                // returned the window no longer tells whether Esc closed it.
                abierta = w->isVisible();
            });
            EXPECT_FALSE(abierta) << idioma << " " << i;
            EXPECT_FALSE(frm.booAceptarPulsado) << idioma << " " << i;
        }
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
}

TEST_F(OpcionesDocumento, LeavingTheCopiesBoxEmptyOrWithZeroShowsOne)
{
    mostrar([&](QWidget* w) {
        for (const char* copias : {"", "0", "3"}) {
            // The box needs the focus before it can lose it: moving to the place box is what
            // triggers the correction of the count.
            caja(w, 1)->setFocus();
            caja(w, 1)->setText(copias);
            caja(w, 0)->setFocus();
            // Only the first character is compared. For the empty text that is the terminating
            // null, so "" and "0" both expect "1" while "3" is kept.
            EXPECT_EQ(caja(w, 1)->text(), *copias == '3' ? "3" : "1") << copias;
        }
    });
}

// One attempt to accept: the four texts entered, the message expected and the box that must
// receive the focus. cajaFoco is read only when a message is expected, so accepted cases simply
// carry 0.
struct Comprobacion {
    const char* nombre;
    const char* idioma;
    QString lugar, fecha, interesado, administracion;
    QString mensaje;  // "" when the dialog accepts
    int cajaFoco;
};
void PrintTo(const Comprobacion& c, std::ostream* os) { *os << c.nombre; }

class Comprobaciones : public OpcionesDocumento, public ::testing::WithParamInterface<Comprobacion> {};

TEST_P(Comprobaciones, StopAtTheFirstFailureWithTheFocusOnItsBox)
{
    const Comprobacion& c = GetParam();
    frm.strIdioma = c.idioma;
    mostrar([&](QWidget* w) {
        // Accepted by its access key from the copies box, which keeps what was
        // typed.
        caja(w, 1)->setFocus();
        caja(w, 0)->setText(c.lugar);
        caja(w, 3)->setText(c.fecha);
        caja(w, 1)->setText(c.interesado);
        caja(w, 2)->setText(c.administracion);
        // Calls the handler directly, so the copies box does not lose the focus first. Leaving it
        // would turn "0" into "1", and the refusal of zero copies could not be reached.
        frm.Cmd_Click(0);
        if (!c.mensaje.isEmpty()) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->focusWidget(), caja(w, c.cajaFoco));
        }
    });
    if (c.mensaje.isEmpty()) {
        EXPECT_TRUE(frm.booAceptarPulsado);
        EXPECT_TRUE(cajas->calls().empty());
        // The date is handed back as it was entered, apart from outer blanks: "150608" stays
        // "150608" and gains no separators.
        EXPECT_EQ(frm.strValorParametro("FEC"), c.fecha.trimmed());
        return;
    }
    EXPECT_FALSE(frm.booAceptarPulsado);
    // Must be an ASSERT, because the lines below read the first recorded call and there would be
    // none to read if no message had appeared.
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, c.mensaje);
    EXPECT_EQ(cajas->calls()[0].title,
              frm.strIdioma == "E" ? QString("Inprimatzeko aukerak") : QString::fromUtf8("Opciones de Impresión"));
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    // A refused accept must not have written any option; the place stands for them here.
    EXPECT_EQ(leerIni("Localidad"), "<falta>");
}

// One count above zero is enough: "0" with a blank is refused, while "0" with "2" passes. The date
// must exist and follow the order of the language, so 31/02/2008 fails, 21/12/2008 fails in
// Basque, and 2008/02/29 passes because 2008 is a leap year.
INSTANTIATE_TEST_SUITE_P(
    F_IMPRESORA_DA, Comprobaciones,
    ::testing::Values(
        Comprobacion{"BlankPlace", "C", "  ", "15/06/2008", "1", "1", "Falta dato obligatorio", 0},
        Comprobacion{"BlankPlaceBasque", "E", "", "2008/06/15", "1", "1", "Nahitezko datuak falta dira", 0},
        Comprobacion{"EmptyDate", "C", "Bilbao", " ", "1", "1", "Falta dato obligatorio", 3},
        Comprobacion{"NoThirtyFirstOfFebruary", "C", "Bilbao", "31/02/2008", "1", "1", "Fecha incorrecta", 3},
        Comprobacion{"DayFirstInBasqueFails", "E", "Bilbo", "21/12/2008", "1", "1", "Data oker dago", 3},
        Comprobacion{"NoCopies", "C", "Bilbao", "15/06/2008", "0", "",
                     QString::fromUtf8("El número de copias no puede ser 0"), 1},
        Comprobacion{"LeapDayInBasque", "E", "Bilbo", "2008/02/29", "1", "0", "", 0},
        Comprobacion{"NoSeparators", "C", "Bilbao", "150608", "0", "2", "", 0}));

TEST_F(OpcionesDocumento, AcceptStoresThePlaceInCapitalsButNeverTheDate)
{
    mostrar([&](QWidget* w) {
        // setText skips the key handling that makes capitals, so the trimmed "BILBAO" expected
        // later is the work of accepting. In the same way "02" comes back as "2".
        caja(w, 0)->setText("  bilbao ");
        caja(w, 1)->setText("02");
        impresoras(w)->setCurrentIndex(1);
        control<QPushButton>(w, "Cmd", 0)->click();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(frm.booAceptarPulsado);
    EXPECT_EQ(frm.strValorParametro("LOC"), "BILBAO");
    EXPECT_EQ(frm.strValorParametro("FEC"), "15/06/2008");
    EXPECT_EQ(frm.strValorParametro("INT"), "2");
    EXPECT_EQ(frm.strValorParametro("IMP"), "PDF");
    EXPECT_EQ(leerIni("Localidad"), "BILBAO");
    EXPECT_EQ(leerIni("Interesado"), "2");
    // This box was not touched, so its default of 1 is what gets stored.
    EXPECT_EQ(leerIni("Administracion"), "1");
    EXPECT_EQ(leerIni("Impresora"), "PDF");
    EXPECT_EQ(leerIni("Fecha"), "<falta>");

    // Replaces the fixture's clock until the end of the test. The date is not stored, so the
    // second opening must show the new day, while the printer comes back as chosen.
    rt::ScopedClock otroDia(QDateTime(QDate(2008, 7, 1), QTime(9, 0)));
    mostrar([&](QWidget* w) {
        EXPECT_EQ(caja(w, 3)->text(), "01/07/2008");
        EXPECT_EQ(impresoras(w)->currentText(), "PDF");
        // Typed and then cancelled: the stored place must remain "BILBAO".
        caja(w, 0)->setText("otro");
        control<QPushButton>(w, "Cmd", 1)->click();
    });
    EXPECT_FALSE(frm.booAceptarPulsado);
    EXPECT_EQ(leerIni("Localidad"), "BILBAO");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(OpcionesDocumento, OnlyTheFiveParametersExist)
{
    // Without the dialog having been shown, the texts are empty and both counts are already 1.
    for (const auto& [clave, valor] : {std::pair{"LOC", ""}, {"FEC", ""}, {"IMP", ""}, {"INT", "1"}, {"ADM", "1"}})
        EXPECT_EQ(frm.strValorParametro(clave), valor) << clave;
    // An unknown key is refused with a message both when setting and when getting, and the getter
    // then returns an empty text. The calls are recorded in that order, which the indexes below
    // rely on.
    frm.strValorParametro("fin", "/tmp/a");
    EXPECT_EQ(frm.strValorParametro("FIN"), "");
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Intentaba insertar una Clave fin incorrecta");
    EXPECT_EQ(cajas->calls()[0].title, "Let Parametro");
    EXPECT_EQ(cajas->calls()[1].prompt, "No existe la clave: FIN");
    EXPECT_EQ(cajas->calls()[1].title, "Get Parametros");
    // Keys are matched without regard to case: "loc" sets the value read as "LOC".
    frm.strValorParametro("loc", "X");
    EXPECT_EQ(frm.strValorParametro("LOC"), "X");
}

// The printing of a document asks its options through this dialog once the environment
// is open: no administration copies, the date in the document's language.
class OpcionesDeLaImpresion : public EntornoDocumentos {
protected:
    CarpetaWindows windows;
    printer::ScopedRecordingPrinters instaladas{{"Laser", "PDF"}};
    rt::ScopedClock reloj{QDateTime(QDate(2008, 6, 15), QTime(10, 30))};
};

TEST_F(OpcionesDeLaImpresion, ThePrintingOfADocumentShowsTheDialog)
{
    // Starts with no creator installed, so one set earlier cannot answer in place of the dialog.
    // It is emptied again at the end to leave nothing behind for later tests.
    PRINCIPAL::gCrearOpcionesImpresion = nullptr;
    ASSERT_TRUE(PRINCIPAL::booInicializarSesion(false, "REQ", "E"));
    // Queued before the call below, which does not return until the modal dialog closes. The timer
    // fires inside the dialog's own event loop, fills it in and presses accept; without that the
    // test would wait for ever.
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), "Inprimatzeko aukerak");
        EXPECT_FALSE(caja(w, 2)->isVisibleTo(w));
        caja(w, 0)->setText("getxo");
        caja(w, 1)->setText("2");
        impresoras(w)->setCurrentIndex(1);
        control<QPushButton>(w, "Cmd", 0)->click();
    });
    QString strLocalidad, strFecha, strImpresora;
    std::int16_t intCopias = 0;
    EXPECT_TRUE(PRINCIPAL::booRecuperarDatosImpresion("E", strLocalidad, strFecha, strImpresora, intCopias));
    EXPECT_EQ(strLocalidad, "GETXO");
    EXPECT_EQ(strFecha, "2008/06/15");
    EXPECT_EQ(strImpresora, "PDF");
    EXPECT_EQ(intCopias, 2);
    EXPECT_TRUE(m_cajas->calls().empty());
    PRINCIPAL::gCrearOpcionesImpresion = nullptr;
}

}  // namespace
