#include "B_Utilidades_Comun.h"
#include "DialogosPrueba.h"
#include "F_IMPRESORA.h"
#include "Printer.h"
#include "RecordingPrinterDirectory.h"
#include "TabWalk.h"
#include "rtClock.h"
#include "rtMsgBox.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using DialogosPrueba::control;
using DialogosPrueba::mostrar;

namespace {

QString leerIni(const QString& p_strClave)
{
    return B_Utilidades_Comun::strLeerIniCarpeta("($WINDIR)", "ZRA.INI", "OPCIONES IMPRESION", p_strClave, "<falta>");
}

void escribirIni(const QString& p_strClave, const QString& p_strValor)
{
    B_Utilidades_Comun::EscribirIniCarpeta("($WINDIR)", "ZRA.INI", "OPCIONES IMPRESION", p_strClave, p_strValor);
}

QLineEdit* caja(QWidget* w, int i) { return control<QLineEdit>(w, "txt", i); }
QComboBox* impresoras(QWidget* w) { return control<QComboBox>(w, "cboImpresoras"); }

void rellenar(QWidget* w, const QString& lugar, const QString& fecha, const QString& interesado,
              const QString& administracion)
{
    caja(w, 0)->setText(lugar);
    caja(w, 3)->setText(fecha);
    caja(w, 1)->setText(interesado);
    caja(w, 2)->setText(administracion);
}

class PrintOptions : public ::testing::Test {
protected:
    DialogosPrueba::CarpetaWindows windows;
    printer::ScopedRecordingPrinters impresorasInstaladas{{"Laser", "PDF"}};
    rt::ScopedClock reloj{QDateTime(QDate(2008, 6, 15), QTime(10, 30))};
    rt::ScopedMsgBoxRecorder cajas;
    F_IMPRESORA frm;
};

TEST_F(PrintOptions, FirstRunShowsDefaultsAndTheCurrentPrinter)
{
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Opciones de Impresión"));
        EXPECT_EQ(caja(w, 0)->text(), "");
        EXPECT_EQ(caja(w, 1)->text(), "1");
        EXPECT_EQ(caja(w, 2)->text(), "1");
        EXPECT_EQ(caja(w, 3)->text(), "15/06/2008");
        EXPECT_EQ(impresoras(w)->count(), 2);
        EXPECT_EQ(impresoras(w)->currentText(), "Laser");
        EXPECT_EQ(caja(w, 0)->maxLength(), 20);
        EXPECT_EQ(caja(w, 1)->maxLength(), 2);
        EXPECT_EQ(caja(w, 3)->maxLength(), 10);
        EXPECT_EQ(DisenoTwips::geometria(w).height(), 2460);
        EXPECT_FALSE(control<QWidget>(w, "Fra", 1)->isVisibleTo(w));
        EXPECT_EQ(frm.colMensajes->item(1).toString(), "Fecha incorrecta");
    });
    EXPECT_FALSE(frm.booAceptarPulsado);
    EXPECT_FALSE(QFile::exists(windows.ruta("ZRA.INI")));
    EXPECT_TRUE(cajas->calls().empty());
}

// Tab moves on from every control of the dialog, and Shift+Tab comes back.
TEST_F(PrintOptions, TabMovesOnFromEveryControl)
{
    mostrar(frm, [&](QWidget* w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(forms::tabTraps(w).join(" ").toStdString(), "");
    });
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(PrintOptions, ParameterKeysAreFixedAndCaseBlind)
{
    frm.strValorParametro("XYZ", "1");
    EXPECT_EQ(frm.strValorParametro("XYZ"), "");
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Intentaba insertar una Clave XYZ incorrecta");
    EXPECT_EQ(cajas->calls()[0].title, "Let Parametro");
    EXPECT_EQ(cajas->calls()[1].prompt, "No existe la clave: XYZ");
    EXPECT_EQ(cajas->calls()[1].title, "Get Parametros");
    EXPECT_EQ(cajas->calls()[1].icon(), rt::vbInformation);
    frm.strValorParametro("fin", "/tmp/a.txt");
    EXPECT_EQ(frm.strValorParametro("FIN"), "/tmp/a.txt");
    const std::pair<const char*, const char*> iniciales[] = {{"LOC", ""}, {"FEC", ""}, {"IMP", ""},  {"INT", "1"},
                                                             {"ADM", "1"}, {"APL", "N"}, {"DEU", "N"}, {"SUS", " "},
                                                             {"COM", " "}, {"PREV", " "}, {"HJS", " "}};
    for (const auto& [clave, valor] : iniciales)
        EXPECT_EQ(frm.strValorParametro(clave), valor) << clave;
    EXPECT_EQ(cajas->calls().size(), 2u);
}

TEST_F(PrintOptions, AcceptedPrintJobWritesTheIniAndANewShowingReadsItBack)
{
    mostrar(frm, [&](QWidget* w) {
        rellenar(w, "  bilbao ", "1-2-08", "02", "");
        impresoras(w)->setCurrentIndex(1);
        frm.Cmd_Click(0);
    });
    EXPECT_TRUE(frm.booAceptarPulsado);
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(frm.strValorParametro("LOC"), "BILBAO");
    EXPECT_EQ(frm.strValorParametro("FEC"), "1-2-08");
    EXPECT_EQ(frm.strValorParametro("INT"), "2");
    EXPECT_EQ(frm.strValorParametro("ADM"), "0");
    EXPECT_EQ(frm.strValorParametro("IMP"), "PDF");
    EXPECT_EQ(leerIni("Localidad"), "BILBAO");
    EXPECT_EQ(leerIni("Interesado"), "2");
    EXPECT_EQ(leerIni("Administracion"), "0");
    EXPECT_EQ(leerIni("Impresora"), "PDF");

    frm.strValorParametro("FIN", "/kept");
    frm.strIdioma = "E";
    rt::ScopedClock otroDia(QDateTime(QDate(2008, 7, 1), QTime(9, 0)));
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(caja(w, 0)->text(), "BILBAO");
        EXPECT_EQ(caja(w, 1)->text(), "2");
        EXPECT_EQ(caja(w, 2)->text(), "0");
        EXPECT_EQ(caja(w, 3)->text(), "01/07/2008");
        EXPECT_EQ(impresoras(w)->currentText(), "PDF");
        EXPECT_EQ(control<QLineEdit>(w, "txtFichero")->text(), "/kept");
        EXPECT_EQ(w->windowTitle(), "Inprimatzeko aukerak");
        EXPECT_FALSE(control<QCheckBox>(w, "Chk", 0)->isChecked());
    });
    EXPECT_FALSE(frm.booAceptarPulsado);
    ASSERT_EQ(frm.colMensajes->count(), 3);
    EXPECT_EQ(frm.colMensajes->item(1).toString(), "Data oker dago");
    EXPECT_EQ(frm.colMensajes->item(3).toString(), "0 aldaki inprimatzeko eskatu duzu");
}

struct Comprobacion {
    const char* nombre;
    QString lugar, fecha, interesado, administracion;
    QString mensaje;  // "" when the dialog accepts
    int cajaFoco;     // the text box that gets the focus
};

void PrintTo(const Comprobacion& c, std::ostream* os) { *os << c.nombre; }

class PrintChecks : public PrintOptions, public ::testing::WithParamInterface<Comprobacion> {};

TEST_P(PrintChecks, RunInOrderAndPlaceTheFocus)
{
    const Comprobacion& c = GetParam();
    mostrar(frm, [&](QWidget* w) {
        rellenar(w, c.lugar, c.fecha, c.interesado, c.administracion);
        control<QPushButton>(w, "Cmd", 0)->setFocus();
        frm.Cmd_Click(0);
        if (!c.mensaje.isEmpty()) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->focusWidget(), caja(w, c.cajaFoco));
        }
    });
    if (c.mensaje.isEmpty()) {
        EXPECT_TRUE(frm.booAceptarPulsado);
        EXPECT_TRUE(cajas->calls().empty());
        return;
    }
    EXPECT_FALSE(frm.booAceptarPulsado);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, c.mensaje);
    EXPECT_EQ(cajas->calls()[0].title, QString::fromUtf8("Opciones de Impresión"));
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    EXPECT_EQ(leerIni("Localidad"), "<falta>");
}

INSTANTIATE_TEST_SUITE_P(
    F_IMPRESORA, PrintChecks,
    ::testing::Values(
        Comprobacion{"BlankPlace", "   ", "15/06/2008", "1", "1", "Falta dato obligatorio", 0},
        Comprobacion{"EmptyDate", "Bilbao", " ", "1", "1", "Falta dato obligatorio", 3},
        Comprobacion{"NoSuchDay", "Bilbao", "31/04/2008", "1", "1", "Fecha incorrecta", 3},
        Comprobacion{"YearOutOfRange", "Bilbao", "01/01/2600", "1", "1", "Fecha incorrecta", 3},
        Comprobacion{"BadSeparator", "Bilbao", "01/02-2008", "1", "1", "Fecha incorrecta", 3},
        Comprobacion{"NoCopies", "Bilbao", "15/06/2008", "0", "0", QString::fromUtf8("El número de copias no puede ser 0"), 1},
        Comprobacion{"LetterAndEmpty", "Bilbao", "15/06/2008", "A", "", QString::fromUtf8("El número de copias no puede ser 0"), 1},
        Comprobacion{"ShortDate", "Bilbao", "1-2-08", "1", "", "", 0},
        Comprobacion{"DottedDate", "Bilbao", "29.2.2008", "0", "1", "", 0}));

TEST_F(PrintOptions, FailedCheckThenCancelKeepsTheCollectedValuesAndTheIni)
{
    escribirIni("Localidad", "VITORIA");
    mostrar(frm, [&](QWidget* w) {
        rellenar(w, "getxo", "15/06/2008", "0", "0");
        frm.Cmd_Click(0);
        frm.Cmd_Click(1);
    });
    EXPECT_FALSE(frm.booAceptarPulsado);
    EXPECT_EQ(frm.strValorParametro("LOC"), "GETXO");
    EXPECT_EQ(leerIni("Localidad"), "VITORIA");
}

TEST_F(PrintOptions, CloseBoxAfterAnAcceptedShowingCancels)
{
    mostrar(frm, [&](QWidget* w) {
        rellenar(w, "Bilbao", "15/06/2008", "1", "1");
        frm.Cmd_Click(0);
    });
    ASSERT_TRUE(frm.booAceptarPulsado);
    mostrar(frm, [&](QWidget* w) { w->close(); });
    EXPECT_FALSE(frm.booAceptarPulsado);
}

TEST_F(PrintOptions, RememberedPrinterThatIsGoneLeavesTheCurrentOne)
{
    escribirIni("Impresora", "Gone");
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(impresoras(w)->currentText(), "Laser");
        rellenar(w, "Bilbao", "15/06/2008", "1", "1");
        frm.Cmd_Click(0);
    });
    EXPECT_EQ(leerIni("Impresora"), "Laser");
}

TEST_F(PrintOptions, NoPrinterMatchingTheCurrentOneSelectsNothing)
{
    printer::setCurrentPrinter(std::make_shared<printer::RecordingPrinter>());
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(impresoras(w)->currentIndex(), -1);
        rellenar(w, "Bilbao", "15/06/2008", "1", "1");
        frm.Cmd_Click(0);
    });
    EXPECT_TRUE(frm.booAceptarPulsado);
    EXPECT_EQ(frm.strValorParametro("IMP"), "");
}

TEST(PrintOptionsWithoutPrinters, AcceptIsDisabled)
{
    DialogosPrueba::CarpetaWindows windows;
    printer::ScopedRecordingPrinters ninguna{{}};
    rt::ScopedMsgBoxRecorder cajas;
    F_IMPRESORA frm;
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(impresoras(w)->count(), 0);
        EXPECT_FALSE(control<QPushButton>(w, "Cmd", 0)->isEnabled());
    });
    EXPECT_FALSE(frm.booAceptarPulsado);
}

TEST_F(PrintOptions, InternetJobAsksBeforeOverwritingAnExistingFile)
{
    const QString strFichero = windows.ruta("R1102008.txt");
    QFile fichero(strFichero);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.close();
    frm.booImpresion = false;
    frm.strValorParametro("FIN", strFichero);

    cajas->answer(rt::vbNo);
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Obtener fichero para presentar por Internet");
        EXPECT_FALSE(control<QWidget>(w, "Fra", 0)->isVisibleTo(w));
        EXPECT_TRUE(control<QWidget>(w, "Fra", 1)->isVisibleTo(w));
        EXPECT_EQ(DisenoTwips::geometria(control<QWidget>(w, "Fra", 1)).topLeft(),
                  DisenoTwips::geometria(control<QWidget>(w, "Fra", 0)).topLeft());
        EXPECT_EQ(control<QLineEdit>(w, "txtFichero")->text(), strFichero);
        frm.Cmd_Click(0);
        EXPECT_TRUE(w->isVisible());
    });
    EXPECT_FALSE(frm.booAceptarPulsado);
    EXPECT_EQ(leerIni("Interesado"), "<falta>");
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, QString::fromUtf8("El Fichero ya existe ¿Desea sobreescribirlo?"));
    EXPECT_EQ(cajas->calls()[0].buttons(), rt::vbYesNo);

    cajas->answer(rt::vbYes);
    mostrar(frm, [&](QWidget*) { frm.Cmd_Click(0); });
    EXPECT_TRUE(frm.booAceptarPulsado);
    EXPECT_EQ(leerIni("Interesado"), "1");
}

TEST_F(PrintOptions, InternetJobRefusesAnEmptyFileName)
{
    frm.booImpresion = false;
    mostrar(frm, [&](QWidget* w) {
        frm.Cmd_Click(0);
        EXPECT_EQ(w->focusWidget(), control<QLineEdit>(w, "txtFichero"));
    });
    EXPECT_FALSE(frm.booAceptarPulsado);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Falta dato obligatorio");
}

TEST_F(PrintOptions, OptionalFramesGrowTheDialogAndTheMarksExcludeEachOther)
{
    frm.booHabilDeudaAplaza = true;
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(DisenoTwips::geometria(w).height(), 2460 + 390 + 50);
        EXPECT_TRUE(control<QWidget>(w, "Fra", 2)->isVisibleTo(w));
        EXPECT_FALSE(control<QWidget>(w, "Fra", 3)->isVisibleTo(w));
        control<QCheckBox>(w, "Chk", 0)->setChecked(true);
        control<QCheckBox>(w, "Chk", 1)->setChecked(true);
        EXPECT_FALSE(control<QCheckBox>(w, "Chk", 0)->isChecked());
        control<QCheckBox>(w, "ChkPreVi", 0)->setChecked(true);
        EXPECT_TRUE(control<QCheckBox>(w, "Chk", 1)->isChecked());
        rellenar(w, "Bilbao", "15/06/2008", "1", "1");
        frm.Cmd_Click(0);
    });
    EXPECT_EQ(frm.strValorParametro("APL"), "N");
    EXPECT_EQ(frm.strValorParametro("DEU"), "S");
    EXPECT_EQ(frm.strValorParametro("PREV"), "X");
    EXPECT_EQ(frm.strValorParametro("SUS"), " ");
}

TEST_F(PrintOptions, WithoutPreviewTheDialogIsShorter)
{
    frm.booHabilPrevisualizacion = false;
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(DisenoTwips::geometria(w).height(), 2460 - 450);
        EXPECT_FALSE(control<QWidget>(w, "Fra", 5)->isVisibleTo(w));
        EXPECT_EQ(DisenoTwips::geometria(control<QWidget>(w, "Cmd", 0)).top(), 2025 - 450);
        EXPECT_EQ(DisenoTwips::geometria(impresoras(w)).top(), 2085 - 450);
        rellenar(w, "Bilbao", "15/06/2008", "1", "1");
        frm.Cmd_Click(0);
    });
    EXPECT_EQ(frm.strValorParametro("PREV"), " ");
}

TEST_F(PrintOptions, WithoutAdministrationTheHiddenCountStillCounts)
{
    frm.booAdministracion = false;
    escribirIni("Administracion", "0");
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(control<QLabel>(w, "Lbl", 1)->text(), QString::fromUtf8("Número de copias"));
        EXPECT_FALSE(caja(w, 2)->isVisibleTo(w));
        EXPECT_FALSE(control<QLabel>(w, "Lbl", 2)->isVisibleTo(w));
        caja(w, 0)->setText("Bilbao");
        caja(w, 1)->setText("0");
        frm.Cmd_Click(0);
    });
    EXPECT_FALSE(frm.booAceptarPulsado);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, QString::fromUtf8("El número de copias no puede ser 0"));
}

TEST_F(PrintOptions, BasqueCaptionsAndMessages)
{
    frm.strIdioma = "X";
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(control<QPushButton>(w, "Cmd", 0)->text(), "&Onartu");
        EXPECT_EQ(control<QPushButton>(w, "Cmd", 1)->text(), "&Utzi");
        EXPECT_EQ(control<QLabel>(w, "Lbl", 0)->text(), "Herria");
        EXPECT_EQ(control<QCheckBox>(w, "ChkPreVi", 0)->text(),
                  "Inprimatu aurretik aurreikusia (Bakarrik Administrazio Alea)");
        frm.Cmd_Click(0);
    });
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Nahitezko datuak falta dira");
    EXPECT_EQ(cajas->calls()[0].title, "Inprimatzeko aukerak");
}

TEST_F(PrintOptions, FixedDialogHasOnlyItsCloseBox)
{
    mostrar(frm, [&](QWidget* w) {
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowContextHelpButtonHint));
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        frm.Cmd_Click(1);
    });
}

TEST_F(PrintOptions, TypedTextIsUpperCasedAndEnterMovesOn)
{
    mostrar(frm, [&](QWidget* w) {
        QApplication::setActiveWindow(w);
        caja(w, 0)->setFocus();
        caja(w, 0)->clear();
        QTest::keyClicks(caja(w, 0), "getxo ");
        QTest::sendKeyEvent(QTest::Click, caja(w, 0), Qt::Key_unknown, QString::fromUtf8("ñ"), Qt::NoModifier);
        EXPECT_EQ(caja(w, 0)->text(), QString::fromUtf8("GETXO Ñ"));
        QTest::keyClick(caja(w, 0), Qt::Key_Return);
        EXPECT_NE(w->focusWidget(), caja(w, 0));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(frm.strValorParametro("LOC"), QString::fromUtf8("GETXO Ñ"));
        caja(w, 1)->setText("3x");
        frm.txt_LostFocus();
        EXPECT_EQ(caja(w, 1)->text(), "3");
    });
}

}  // namespace
