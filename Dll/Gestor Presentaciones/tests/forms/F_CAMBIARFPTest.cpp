#include "DialogosPrueba.h"
#include "DoblesPresentacion.h"
#include "F_CAMBIARFP.h"
#include "clsGesPresentacion.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using DialogosPrueba::control;
using DialogosPrueba::mostrar;

namespace {

QLineEdit* caja(QWidget* w, int i) { return control<QLineEdit>(w, "Txt", i); }

void teclear(QWidget* w, const QString& entidad, const QString& sucursal, const QString& dc, const QString& cuenta)
{
    const QString partes[] = {entidad, sucursal, dc, cuenta};
    for (int i = 0; i <= 3; ++i)
        caja(w, i)->setText(partes[i]);
}

class PaymentChange : public ::testing::Test {
protected:
    PaymentChange()
    {
        gestor->objGrabDatosBanco = grabar;
        frm.objGesPresentacion = gestor;
        frm.strNif = "12345678Z";
    }

    rt::ScopedMsgBoxRecorder cajas;
    std::shared_ptr<clsGesPresentacion> gestor = std::make_shared<clsGesPresentacion>();
    std::shared_ptr<DoblesPresentacion::GrabarDatosBanco> grabar =
        std::make_shared<DoblesPresentacion::GrabarDatosBanco>();
    F_CAMBIARFP frm;
};

struct Cuenta {
    const char* nombre;
    QString entidad, sucursal, dc, cuenta;
};

void PrintTo(const Cuenta& c, std::ostream* os) { *os << c.nombre; }

class InvalidAccount : public PaymentChange, public ::testing::WithParamInterface<Cuenta> {};

TEST_P(InvalidAccount, IsRefusedAndTheDialogStaysOpen)
{
    const Cuenta& c = GetParam();
    frm.booDomiciliacion = true;
    mostrar(frm, [&](QWidget* w) {
        teclear(w, c.entidad, c.sucursal, c.dc, c.cuenta);
        frm.cmd_Click(0);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(frm.booAceptar);  // as the check leaves it, until the cancel
    });
    EXPECT_FALSE(frm.booAceptar);
    EXPECT_TRUE(grabar->grabaciones.empty());
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Datos Bancarios Incorrectos");
    EXPECT_EQ(cajas->calls()[0].title, "Orvanda");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
}

TEST_F(PaymentChange, ValidAccountIsStoredAndCloses)
{
    frm.booDomiciliacion = true;
    mostrar(frm, [&](QWidget* w) {
        teclear(w, "2095", "0611", "06", "9116362118");
        frm.cmd_Click(0);
    });
    EXPECT_TRUE(frm.booAceptar);
    EXPECT_TRUE(cajas->calls().empty());
    ASSERT_EQ(grabar->grabaciones.size(), 1u);
    const auto& g = grabar->grabaciones[0];
    EXPECT_EQ(g.strNif, "12345678Z");
    EXPECT_EQ(g.strEntidad, "2095");
    EXPECT_EQ(g.strSucursal, "0611");
    EXPECT_EQ(g.strDC, "06");
    EXPECT_EQ(g.strCuenta, "9116362118");
    EXPECT_EQ(g.strIdioma, "C");
}

TEST_F(PaymentChange, ShortPartsAreCheckedPaddedButStoredAsTyped)
{
    frm.booDomiciliacion = true;
    // 0012-0034-84-0000000056 once padded.
    mostrar(frm, [&](QWidget* w) {
        teclear(w, "12", "34", "84", "56");
        frm.cmd_Click(0);
    });
    EXPECT_TRUE(frm.booAceptar);
    ASSERT_EQ(grabar->grabaciones.size(), 1u);
    EXPECT_EQ(grabar->grabaciones[0].strEntidad, "12");
    EXPECT_EQ(grabar->grabaciones[0].strCuenta, "56");
    EXPECT_EQ(frm.strSucursal, "34");
}

INSTANTIATE_TEST_SUITE_P(F_CAMBIARFP, InvalidAccount,
                         ::testing::Values(Cuenta{"WrongCheckDigits", "2095", "0611", "07", "9116362118"},
                                           Cuenta{"ZeroEntity", "0000", "0611", "06", "9116362118"},
                                           Cuenta{"ZeroAccount", "2095", "0611", "00", "0000000000"},
                                           Cuenta{"Empty", "", "", "", ""}));

TEST_F(PaymentChange, PaymentLetterStoresEmptyBankDataWithoutACheck)
{
    frm.booDomiciliacion = true;
    frm.strEntidad = "2095";
    frm.strCuenta = "1";
    mostrar(frm, [&](QWidget* w) {
        EXPECT_TRUE(control<QRadioButton>(w, "Opt", 0)->isChecked());
        EXPECT_EQ(caja(w, 0)->text(), "2095");
        control<QRadioButton>(w, "Opt", 1)->click();
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(caja(w, i)->text(), "");
            EXPECT_FALSE(caja(w, i)->isEnabled());
        }
        control<QRadioButton>(w, "Opt", 0)->click();
        EXPECT_TRUE(caja(w, 0)->isEnabled());
        EXPECT_EQ(caja(w, 0)->text(), "");
        control<QRadioButton>(w, "Opt", 1)->click();
        frm.cmd_Click(0);
    });
    EXPECT_TRUE(frm.booAceptar);
    EXPECT_FALSE(frm.booDomiciliacion);
    EXPECT_TRUE(cajas->calls().empty());
    ASSERT_EQ(grabar->grabaciones.size(), 1u);
    EXPECT_EQ(grabar->grabaciones[0].strNif, "12345678Z");
    EXPECT_EQ(grabar->grabaciones[0].strEntidad, "");
    EXPECT_EQ(grabar->grabaciones[0].strCuenta, "");
}

TEST_F(PaymentChange, PaymentLetterAtLoadShowsTheMembersDisabled)
{
    frm.strEntidad = "2095";
    mostrar(frm, [&](QWidget* w) {
        EXPECT_TRUE(control<QRadioButton>(w, "Opt", 1)->isChecked());
        EXPECT_EQ(caja(w, 0)->text(), "2095");
        EXPECT_FALSE(caja(w, 0)->isEnabled());
    });
}

TEST_F(PaymentChange, BoxesTakeDigitsOnlyUpToTheirLength)
{
    frm.booDomiciliacion = true;
    mostrar(frm, [&](QWidget* w) {
        QApplication::setActiveWindow(w);
        const int longitudes[] = {4, 4, 2, 10};
        for (int i = 0; i <= 3; ++i) {
            caja(w, i)->setFocus();
            EXPECT_EQ(caja(w, i)->maxLength(), longitudes[i]);
            QTest::keyClicks(caja(w, i), "1a -2.b345678901234");
            EXPECT_EQ(caja(w, i)->text(), QString("12345678901").left(longitudes[i]));
        }
        caja(w, 3)->setFocus();
        QTest::keyClick(caja(w, 3), Qt::Key_Backspace);
        EXPECT_EQ(caja(w, 3)->text(), "123456789");
        EXPECT_TRUE(caja(w, 3)->styleSheet().contains("rgb(0, 0, 255)"));
        QTest::keyClick(caja(w, 3), Qt::Key_Tab);
        EXPECT_FALSE(caja(w, 3)->hasFocus());
        EXPECT_TRUE(caja(w, 3)->styleSheet().contains("background-color: white"));
    });
    std::int16_t intTecla = 8;
    F_CAMBIARFP::Txt_KeyPress(intTecla);
    EXPECT_EQ(intTecla, 8);
    intTecla = 'x';
    F_CAMBIARFP::Txt_KeyPress(intTecla);
    EXPECT_EQ(intTecla, 0);
}

TEST_F(PaymentChange, DisabledDialogCanOnlyBeCancelled)
{
    frm.BooDeshabilitado = true;
    mostrar(frm, [&](QWidget* w) {
        EXPECT_FALSE(control<QGroupBox>(w, "Fra")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(w, "cmd", 0)->isEnabled());
        frm.cmd_Click(1);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_FALSE(frm.booAceptar);
    EXPECT_TRUE(grabar->grabaciones.empty());
}

TEST_F(PaymentChange, RefusingSaverKeepsTheDialogOpenWithoutABox)
{
    grabar->booResultado = false;
    mostrar(frm, [&](QWidget* w) {
        frm.cmd_Click(0);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(frm.booAceptar);
    });
    EXPECT_EQ(grabar->grabaciones.size(), 1u);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(PaymentChange, MissingSaverShowsOneBoxAndKeepsTheDialogOpen)
{
    gestor->objGrabDatosBanco.reset();
    mostrar(frm, [&](QWidget* w) {
        frm.cmd_Click(0);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(frm.booAceptar);
    });
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, QString::fromUtf8("Clik Botón"));
}

TEST_F(PaymentChange, LanguageComesFromTheManagerOrIsSpanish)
{
    gestor->strIdioma = "E";
    frm.booDomiciliacion = true;
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Ordainketa Mota");
        EXPECT_EQ(control<QPushButton>(w, "cmd", 1)->text(), "&Ezeztatu");
        EXPECT_EQ(control<QRadioButton>(w, "Opt", 0)->text(), "Helbideratzea");
        EXPECT_EQ(control<QLabel>(w, "Lbl", 3)->text(), "Kontuaren Zenbakia");
        frm.cmd_Click(0);
    });
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Banku-Datuak oker daude");

    F_CAMBIARFP sinGestor;
    EXPECT_EQ(sinGestor.strIdioma(), "C");
    EXPECT_FALSE(sinGestor.booAceptar);
    EXPECT_FALSE(sinGestor.BooDeshabilitado);
}

}  // namespace

namespace {

// No button of the dialog is a default or cancel button: Enter in an account box and Esc
// anywhere leave it open with nothing pressed.
TEST_F(PaymentChange, NeitherEnterInABoxNorEscapePressesAButton)
{
    frm.booDomiciliacion = true;
    mostrar(frm, [&](QWidget* w) {
        teclear(w, "2095", "0611", "06", "9116362118");
        for (QWidget* foco : {static_cast<QWidget*>(caja(w, 0)), static_cast<QWidget*>(caja(w, 3)),
                              static_cast<QWidget*>(control<QPushButton>(w, "cmd", 1))}) {
            foco->setFocus();
            for (Qt::Key tecla : {Qt::Key_Escape, Qt::Key_Return}) {
                if (tecla == Qt::Key_Return && qobject_cast<QPushButton*>(foco))
                    continue;  // a focused button takes its Enter
                QTest::keyClick(foco, tecla);
                EXPECT_TRUE(w->isVisible()) << foco->objectName().toStdString() << " " << tecla;
            }
        }
        EXPECT_FALSE(frm.booAceptar);
        EXPECT_TRUE(cajas->calls().empty());
        frm.cmd_Click(1);
    });
    EXPECT_FALSE(frm.booAceptar);
}

}  // namespace
