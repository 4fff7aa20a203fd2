/*
 * Drives the progress window through its public members and reads the result from the bar, labels
 * and button found by object name. A table of cases covers the arithmetic of the steps; the single
 * tests cover loading, unloading, Esc, the timer and Clear. The range and the timer switch take
 * effect at Show, so tests set them before it. The window exists from Show until Descargar, and
 * ventana() is null outside that span.
 */
#include "F_AVANCE.h"
#include "WhenReady.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The marker takes INT_MIN out of use as a real amount in the table.
constexpr std::int32_t ConIncremento = INT_MIN;  // a step by Avanzar
const QString Marca = F_AVANCE::MarcaSinMensaje;

// These three helpers look inside the window without a null check, so call them only between Show
// and Descargar.
int valor(const F_AVANCE& frm) { return frm.ventana()->findChild<QProgressBar*>("Pgb")->value(); }
QString texto(const F_AVANCE& frm, const char* control) { return frm.ventana()->findChild<QLabel*>(control)->text(); }
QPushButton* cancelar(const F_AVANCE& frm) { return frm.ventana()->findChild<QPushButton*>("cmdCancelar"); }

// One call on the window: valor is the amount for Incrementar, or ConIncremento to call Avanzar,
// which uses lngIncremento.
struct Paso {
    std::int32_t valor;
    QString mensaje;
};

struct Caso {
    const char* nombre;
    std::int32_t minimo, maximo, incremento;
    bool autoReverse;
    std::vector<Paso> pasos;
    int valorFinal;
    QString mensajeFinal;
};

// GoogleTest finds this by argument type and prints the case name in its messages instead of the
// raw bytes.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

class ProgressSteps : public ::testing::TestWithParam<Caso> {};

TEST_P(ProgressSteps, MoveTheBarAndTheMessage)
{
    const Caso& caso = GetParam();
    F_AVANCE frm;
    frm.lngMinimo = caso.minimo;
    frm.lngMaximo = caso.maximo;
    frm.lngIncremento = caso.incremento;
    frm.booAutoReverse = caso.autoReverse;
    frm.strMensaje("antes");
    frm.Show();
    for (const Paso& paso : caso.pasos) {
        if (paso.valor == ConIncremento)
            frm.Avanzar(paso.mensaje);
        else
            frm.Incrementar(paso.valor, paso.mensaje);
    }
    EXPECT_EQ(valor(frm), caso.valorFinal);
    EXPECT_EQ(texto(frm, "lblMensaje"), caso.mensajeFinal);
    frm.Descargar(false);
    EXPECT_EQ(frm.ventana(), nullptr);
}

// In the marker case two steps of 2 take the bar from 1 to 5 and the text stays "uno". With
// auto-reverse, 1 + 5 stops at 3, and the following step restarts from 1 and gives 2. A refused
// step still changes the message: 1 + 3 - 2 is 2, then -9 leaves the bar at 2 but shows "c". The
// huge steps would overflow 32 bits if simply added, and must end at 10.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressSteps,
    ::testing::Values(Caso{"starts at the minimum", 5, 50, 1, false, {}, 5, "antes"},
                      Caso{"marker keeps the message", 1, 100, 2, false,
                           {{ConIncremento, "uno"}, {ConIncremento, Marca}}, 5, "uno"},
                      Caso{"overshoot stops at the maximum", 1, 10, 1, false, {{50, "x"}}, 10, "x"},
                      Caso{"full stays full", 1, 3, 1, false, {{5, "a"}, {1, "b"}, {ConIncremento, "c"}}, 3, "c"},
                      Caso{"auto-reverse restarts after full", 1, 3, 1, true, {{5, "a"}, {ConIncremento, "b"}}, 2, "b"},
                      Caso{"auto-reverse waits for the next step", 1, 3, 1, true, {{2, "a"}}, 3, "a"},
                      Caso{"a step below the minimum is refused", 1, 10, 1, false, {{3, "a"}, {-2, "b"}, {-9, "c"}}, 2,
                           "c"},
                      Caso{"a huge step", 1, 10, INT_MAX, false, {{ConIncremento, "a"}, {INT_MAX, "b"}}, 10, "b"}));

TEST(ProgressWindow, KeepsTextsForItsLoadAndIgnoresStepsBeforeIt)
{
    F_AVANCE frm;
    frm.strTitulo("Generando");
    frm.strCancelar("&Cancelar");
    // Before the load a step neither creates the window nor leaves its text behind: lblMensaje is
    // empty after Show.
    frm.Avanzar("antes de cargar");
    EXPECT_EQ(frm.ventana(), nullptr);
    frm.Show();
    ASSERT_NE(frm.ventana(), nullptr);
    EXPECT_TRUE(frm.ventana()->isVisible());
    EXPECT_TRUE(frm.ventana()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(frm.ventana()->windowTitle(), "Orvanda");
    EXPECT_EQ(texto(frm, "lblTitulo"), "Generando");
    EXPECT_EQ(texto(frm, "lblMensaje"), "");
    EXPECT_EQ(cancelar(frm)->text(), "&Cancelar");
    EXPECT_FALSE(cancelar(frm)->isEnabled());
    EXPECT_EQ(valor(frm), 1);

    // Range changes wait for the next load; texts apply at once.
    frm.lngMaximo = 5;
    frm.strTitulo("Otro");
    EXPECT_EQ(frm.ventana()->findChild<QProgressBar*>("Pgb")->maximum(), 100);
    EXPECT_EQ(texto(frm, "lblTitulo"), "Otro");
    frm.Descargar(false);
    frm.Show();
    EXPECT_EQ(frm.ventana()->findChild<QProgressBar*>("Pgb")->maximum(), 5);
    EXPECT_EQ(texto(frm, "lblTitulo"), "Otro");
    frm.Descargar(false);
}

TEST(ProgressWindow, UnloadingFastRunsTheBarToItsEndStepByStep)
{
    F_AVANCE frm;
    frm.lngMaximo = 9;
    frm.lngIncremento = 3;
    frm.booAutoReverse = true;
    frm.Show();
    frm.Avanzar("trabajando");
    std::vector<int> valores;
    QObject::connect(frm.ventana()->findChild<QProgressBar*>("Pgb"), &QProgressBar::valueChanged,
                     [&](int v) { valores.push_back(v); });
    QLabel* mensaje = frm.ventana()->findChild<QLabel*>("lblMensaje");
    QString ultimo;
    QObject::connect(frm.ventana()->findChild<QProgressBar*>("Pgb"), &QProgressBar::valueChanged,
                     [&] { ultimo = mensaje->text(); });
    frm.Descargar(true);
    // The bar stood at 4 after one step of 3 from 1. Unloading adds 3 to reach 7, then stops at
    // the maximum of 9. Auto-reverse is turned off on the way, so the full bar does not start
    // again.
    EXPECT_EQ(valores, std::vector<int>({7, 9}));
    EXPECT_EQ(ultimo, "trabajando");
    EXPECT_FALSE(frm.booAutoReverse);
    EXPECT_EQ(frm.ventana(), nullptr);
}

TEST(ProgressWindow, UnloadingFastEndsWhenAStepNoLongerRaisesTheBar)
{
    F_AVANCE frm;
    frm.lngIncremento = 0;
    frm.Show();
    std::vector<int> valores;
    QObject::connect(frm.ventana()->findChild<QProgressBar*>("Pgb"), &QProgressBar::valueChanged,
                     [&](int v) { valores.push_back(v); });
    frm.Descargar(true);
    // A step of 0 leaves the bar at 1, so the stepping ends and the bar jumps straight to its
    // maximum. Without that exit the unloading would never finish.
    EXPECT_EQ(valores, std::vector<int>{100});

    // After Clear the window is no longer loaded: nothing runs, and it unloads.
    frm.Show();
    frm.Clear();
    frm.lngIncremento = -1;
    frm.Descargar(true);
    EXPECT_EQ(frm.ventana(), nullptr);
}

TEST(ProgressWindow, EscPressesTheCancelButtonOnlyWhileItIsEnabled)
{
    for (const bool habilitado : {false, true}) {
        F_AVANCE frm;
        frm.booHabilitarCancelar = habilitado;
        frm.Show();
        QTest::keyClick(frm.ventana(), Qt::Key_Escape);
        // Esc sets the flag just when the button is enabled, and in neither case does it unload
        // the window; that is left to Descargar.
        EXPECT_EQ(frm.booCancelarPulsado, habilitado);
        EXPECT_NE(frm.ventana(), nullptr);  // the window stays
        frm.Descargar(false);
    }
}

TEST(ProgressWindow, TheTimerStepsTheBarOnlyWhenTurnedOnBeforeLoading)
{
    F_AVANCE automatico;
    automatico.booAutoIncremento = true;
    automatico.Show();
    F_AVANCE manual;
    manual.Show();
    manual.booAutoIncremento = true;
    // Waiting runs the event loop for both windows, so a timer in the manual one would have its
    // chance to fire too. Its switch was set after Show, and its bar must still be at 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return valor(automatico) >= 3; }, 60000));
    EXPECT_EQ(valor(manual), 1);
    automatico.Descargar(true);
    manual.Descargar(false);
}

TEST(ProgressWindow, ClearBringsBackTheStateOfCreation)
{
    F_AVANCE frm;
    frm.lngMaximo = 7;
    frm.booCancelarPulsado = true;
    frm.dblSegundos = 2;
    frm.strMensaje("viejo");
    frm.Show();
    frm.Clear();
    // Clear leaves the window on screen but no longer loaded, so this step changes neither the bar
    // nor the label. The old text is gone at the next Show.
    frm.Incrementar(5, "ignorado");
    EXPECT_EQ(valor(frm), 1);
    EXPECT_EQ(texto(frm, "lblMensaje"), "viejo");
    EXPECT_EQ(frm.lngMaximo, 100);
    EXPECT_FALSE(frm.booCancelarPulsado);
    EXPECT_EQ(frm.dblSegundos, 0.3);
    frm.Descargar(false);
    frm.Show();
    EXPECT_EQ(texto(frm, "lblMensaje"), "");
    frm.Descargar(false);
}

}  // namespace
