/*
 * Drives the progress window through its public calls and reads back the bar width, labels and
 * cancel button. The table test feeds a list of steps to one form and checks the end state; the
 * window tests check what survives loading, unloading, a new total and Clear. A total of n makes
 * one unit 4895/n twips, and the width stops at 4945.
 */
#include "frmProgreso.h"

#include <QLabel>
#include <QPushButton>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

using KQ07_Filing::frmProgreso;

namespace {

const QString Marca = frmProgreso::MarcaSinMensaje;

QLabel* etiqueta(const frmProgreso& frm, const char* nombre) { return frm.ventana()->findChild<QLabel*>(nombre); }

struct Caso {
    const char* nombre;
    std::int32_t total;
    std::vector<std::int32_t> pasos;  // INT_MIN: Avanzar with lngIncremento 1
    float ancho;                      // twips
    QString mensaje;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of Caso;
// without it a failing case is printed as raw bytes.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

class StepProgress : public ::testing::TestWithParam<Caso> {};

TEST_P(StepProgress, GrowsTheBarInTwipsInsideItsFrame)
{
    const Caso& caso = GetParam();
    frmProgreso frm;
    frm.lngIncremento = 1;
    frm.lngTotal(caso.total);
    frm.Show();
    int i = 0;
    for (const std::int32_t paso : caso.pasos) {
        const QString mensaje = QString("paso %1").arg(++i);
        // INT_MIN and 0 act as signals here: the first calls Avanzar, the second sends the marker.
        // `i` rises for the marker too, though that text is then not used.
        if (paso == INT_MIN)
            frm.Avanzar(mensaje);
        else
            frm.Incrementar(paso, paso == 0 ? Marca : mensaje);
    }
    EXPECT_FLOAT_EQ(frm.sngAnchoBarra(), caso.ancho);
    EXPECT_EQ(etiqueta(frm, "lblProceso")->text(), caso.mensaje);
    EXPECT_EQ(etiqueta(frm, "lblProgreso")->isHidden(), caso.pasos.empty());
    frm.Descargar();
}

// 101 of 100 gives 4895 * 1.01 = 4943.95, still under 4945, while 3 of 2 would give 7342.5 and is
// held at 4945.
INSTANTIATE_TEST_SUITE_P(
    Table, StepProgress,
    ::testing::Values(Caso{"no step", 10, {}, 0, ""},
                      Caso{"all steps", 10, std::vector<std::int32_t>(10, INT_MIN), 4895, "paso 10"},
                      Caso{"a third", 3, {INT_MIN}, float(4895.0 / 3), "paso 1"},
                      Caso{"total 0", 0, {INT_MIN, INT_MIN, INT_MIN}, 0, "paso 3"},
                      Caso{"negative total", -5, {4}, 0, "paso 1"},
                      Caso{"a little beyond the total stays inside", 100, {101}, float(4895.0 * 1.01), "paso 1"},
                      Caso{"beyond the frame", 2, {3}, 4945, "paso 1"},
                      Caso{"negative step changes only the message", 10, {2, -1}, 979, "paso 2"},
                      Caso{"marker keeps the message", 10, {3, 0}, 1468.5, "paso 1"}));

TEST(StepProgressWindow, TheTotalLoadsTheWindowHiddenAndRestartsTheCount)
{
    frmProgreso frm;
    frm.strTitulo("Transmisión");
    frm.strCancelar("&Utzi");
    frm.strMensaje("primero");
    // Set without a window, this text is lost, whereas the strMensaje text is kept and appears on
    // loading.
    frm.strProceso("perdido");
    frm.lngIncremento = 1;
    frm.Avanzar("antes de cargar");  // nothing: not loaded
    EXPECT_EQ(frm.ventana(), nullptr);
    frm.lngTotal(4);
    ASSERT_NE(frm.ventana(), nullptr);
    EXPECT_FALSE(frm.ventana()->isVisible());
    EXPECT_EQ(frm.ventana()->windowTitle(), "Transmisión");
    EXPECT_EQ(etiqueta(frm, "lblProceso")->text(), "primero");
    EXPECT_EQ(etiqueta(frm, "lblProcesoGeneral")->text(), "");
    EXPECT_EQ(frm.ventana()->findChild<QPushButton*>("cmdCancelar")->text(), "&Utzi");
    EXPECT_FALSE(frm.ventana()->findChild<QPushButton*>("cmdCancelar")->isEnabled());
    EXPECT_TRUE(frm.ventana()->windowFlags() & Qt::WindowStaysOnTopHint);

    frm.Avanzar("uno");
    frm.Avanzar("dos");
    EXPECT_FLOAT_EQ(frm.sngAnchoBarra(), 2447.5);
    // The new total drops the two steps already counted, so the next one gives 1 of 10, 489.5, and
    // not 3 of 10, 1468.5.
    frm.lngTotal(10);
    EXPECT_EQ(frm.sngAnchoBarra(), 0);
    frm.Avanzar("tres");
    EXPECT_FLOAT_EQ(frm.sngAnchoBarra(), 489.5);
    EXPECT_EQ(frm.lngTotal(), 10);

    frm.strProceso("general");
    EXPECT_EQ(etiqueta(frm, "lblProcesoGeneral")->text(), "general");
    frm.Show();
    EXPECT_TRUE(frm.ventana()->isVisible());
    frm.Descargar();
    EXPECT_EQ(frm.ventana(), nullptr);
    // Show loads a window again after Descargar; the last message comes back, the general process
    // text does not.
    frm.Show();
    EXPECT_EQ(etiqueta(frm, "lblProceso")->text(), "tres");
    EXPECT_EQ(etiqueta(frm, "lblProcesoGeneral")->text(), "");
    frm.Descargar();
}

TEST(StepProgressWindow, CancelOnlySetsTheFlagAndClearKeepsTotalAndStep)
{
    frmProgreso frm;
    // click() on a disabled QPushButton does nothing, so this must be set for the click below to
    // reach the form.
    frm.booHabilitarCancelar = true;
    frm.lngIncremento = 2;
    frm.lngTotal(5);
    frm.Show();
    frm.ventana()->findChild<QPushButton*>("cmdCancelar")->click();
    EXPECT_TRUE(frm.booCancelarPulsado);
    EXPECT_NE(frm.ventana(), nullptr);
    frm.Clear();
    EXPECT_FALSE(frm.booCancelarPulsado);
    EXPECT_FALSE(frm.booHabilitarCancelar);
    EXPECT_EQ(frm.lngTotal(), 5);
    EXPECT_EQ(frm.lngIncremento, 2);
    // With the kept step 2 and total 5 a counted call would give 2/5 of 4895, 1958.
    frm.Avanzar("ignorado");
    EXPECT_EQ(frm.sngAnchoBarra(), 0);
    frm.Descargar();
}

}  // namespace
