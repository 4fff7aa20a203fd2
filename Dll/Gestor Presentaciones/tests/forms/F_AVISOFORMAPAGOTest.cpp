#include "DialogosPrueba.h"
#include "F_AVISOFORMAPAGO.h"
#include "F_CAMBIARFP.h"
#include "clsGesPresentacion.h"
#include "rtMsgBox.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using DialogosPrueba::control;
using DialogosPrueba::mostrar;

namespace {

class PaymentNotice : public ::testing::Test {
protected:
    PaymentNotice()
    {
        frm.objGesPresentacion = gestor;
        frm.booDomiciliacion = true;
        frm.strEntidad = " 2095";
        frm.strSucursal = "0611 ";
        frm.strDC = "06";
        frm.strCuenta = " 9116362118 ";
        frm.strNif = "12345678Z";
        // The change dialog's outcome, as the user would leave it.
        frm.MostrarCambioFP = [this](F_CAMBIARFP& p_frmCambiar, QWidget*) {
            recibido = p_frmCambiar.strEntidad + "|" + p_frmCambiar.strNif + "|" +
                       QString::number(p_frmCambiar.booDomiciliacion) + "|" +
                       QString::number(!p_frmCambiar.objGesPresentacion.expired());
            if (!cambioAceptado)
                return;
            p_frmCambiar.booAceptar = true;
            p_frmCambiar.booDomiciliacion = false;
            p_frmCambiar.strEntidad = p_frmCambiar.strSucursal = p_frmCambiar.strDC = p_frmCambiar.strCuenta = "";
        };
    }

    QLabel* etiqueta(QWidget* w, int i) { return control<QLabel>(w, "Lbl", i); }

    rt::ScopedMsgBoxRecorder cajas;
    std::shared_ptr<clsGesPresentacion> gestor = std::make_shared<clsGesPresentacion>();
    F_AVISOFORMAPAGO frm;
    bool cambioAceptado = true;
    QString recibido;
};

TEST_F(PaymentNotice, DirectDebitShowsTheTrimmedAccountLine)
{
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Forma de Pago");
        EXPECT_EQ(etiqueta(w, 1)->text(), QString::fromUtf8("Domiciliación"));
        EXPECT_EQ(etiqueta(w, 2)->text(), "2095-0611-06-9116362118");
        EXPECT_EQ(etiqueta(w, 2)->text().size(), 23);
        EXPECT_TRUE(etiqueta(w, 2)->isVisibleTo(w));
        EXPECT_FALSE(etiqueta(w, 3)->isVisibleTo(w));
        frm.cmd_Click(0);
    });
    EXPECT_TRUE(frm.booAceptar);
    EXPECT_FALSE(frm.booModificado);
}

TEST_F(PaymentNotice, ChangeToPaymentLetterSwitchesTheNotice)
{
    mostrar(frm, [&](QWidget* w) {
        frm.cmd_Click(1);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(frm.booAceptar);
        EXPECT_EQ(etiqueta(w, 1)->text(), "Carta de Pago");
        EXPECT_FALSE(etiqueta(w, 2)->isVisibleTo(w));
        EXPECT_TRUE(etiqueta(w, 3)->isVisibleTo(w));
        EXPECT_TRUE(etiqueta(w, 3)->text().startsWith("NOTA: Las declaraciones con Carta de Pago"));
        frm.cmd_Click(0);
    });
    EXPECT_EQ(recibido, " 2095|12345678Z|1|1");
    EXPECT_TRUE(frm.booAceptar);
    EXPECT_TRUE(frm.booModificado);
    EXPECT_FALSE(frm.booDomiciliacion);
    EXPECT_EQ(frm.strEntidad + frm.strSucursal + frm.strDC + frm.strCuenta, "");
}

TEST_F(PaymentNotice, CancelledChangeKeepsEverything)
{
    cambioAceptado = false;
    mostrar(frm, [&](QWidget* w) {
        frm.cmd_Click(1);
        EXPECT_EQ(etiqueta(w, 2)->text(), "2095-0611-06-9116362118");
        frm.cmd_Click(2);
    });
    EXPECT_FALSE(frm.booAceptar);
    EXPECT_FALSE(frm.booModificado);
    EXPECT_EQ(frm.strEntidad, " 2095");
}

TEST_F(PaymentNotice, PaymentLetterNoChangeAndBasque)
{
    gestor->strIdioma = "E";
    frm.booDomiciliacion = false;
    frm.booNoCambiarFP = true;
    mostrar(frm, [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Ordainketa Mota");
        EXPECT_EQ(etiqueta(w, 1)->text(), "Ordain gutuna");
        EXPECT_EQ(etiqueta(w, 0)->text(), "Aitorpena ordainbide honen bidez bideratuko dute");
        EXPECT_EQ(control<QPushButton>(w, "cmd", 1)->text(), "&Aldatu Ordainketa Mota");
        EXPECT_FALSE(control<QPushButton>(w, "cmd", 1)->isEnabled());
        EXPECT_TRUE(etiqueta(w, 3)->text().startsWith("OHARRA:"));
        w->close();
    });
    EXPECT_FALSE(frm.booAceptar);
    F_AVISOFORMAPAGO sinGestor;
    EXPECT_EQ(sinGestor.strIdioma(), "C");
}

}  // namespace
