// The wizard's buttons around the processing: closing while it runs, the error list and
// the rejected-records log.
#include "Asistente.h"
#include "F_MOD_CAMPO.h"
#include "WhenReady.h"
#include "clsArbolErrores.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace prueba;

namespace {

// Closes the next modal window once it is shown; True afterwards in the flag.
void CerrarVentanaModal(bool& p_booMostrada)
{
    // A modal window keeps its caller blocked, so the closing has to come from a timer started
    // beforehand and served by that window's own event loop. It repeats every 50 ms until a modal
    // window is found. The flag is held by reference and must outlive the timer's last tick.
    auto* reloj = new QTimer();
    QObject::connect(reloj, &QTimer::timeout, [reloj, &p_booMostrada] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            p_booMostrada = true;
            modal->close();
            // The timer is still emitting the signal that runs this lambda, so its deletion is
            // left to the event loop.
            reloj->deleteLater();
        }
    });
    reloj->start(50);
}

}  // namespace

TEST(VentanaImportacion, ClosingWhileTheFileIsProcessedIsRefusedWithoutAMessage)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    // Starts as true so that the check below also fails if the host's validation is never called.
    bool booCerrada = true;
    a.anfitrion->validar = [&](const rt::CollectionPtr&, const QString&, QString&, QString&, bool&, bool&,
                               const rt::CollectionPtr&) {
        EXPECT_TRUE(a.frm->booOcupado());
        booCerrada = a.frm->close();
        return true;
    };
    F_IMPORTAR& frm = a.Procesar({Pagador(QStringLiteral("P"))});
    EXPECT_FALSE(booCerrada);
    // The refused close leaves no trace: the window is still active, and the busy state ends with
    // the processing.
    EXPECT_TRUE(frm.booActivo);
    EXPECT_FALSE(frm.booOcupado());
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(VentanaImportacion, TheErrorListShowsTheTreeTheHostFilled)
{
    for (const bool habilitar : {true, false}) {
        rt::ScopedMsgBoxRecorder cajas;
        Asistente a;
        a.gestor = Gestor(a.carpeta, a.anfitrion);
        // The option is set before the processing, and each pass of the loop has its own wizard
        // and manager, so one setting cannot leak into the other.
        a.gestor->BooHabilitarButonLErrores = habilitar;
        a.anfitrion->validar = [&](const rt::CollectionPtr&, const QString&, QString&, QString&, bool&, bool&,
                                   const rt::CollectionPtr&) {
            // The error names its group by the key K_1, so the group is added first.
            a.gestor->objArbolErrores->AgregarGrupo(QStringLiteral("Pagador P"), QStringLiteral("K_1"), QString(), true,
                                                    QStringLiteral("GRUPO"));
            a.gestor->objArbolErrores->booAgregarError(QStringLiteral("K_1"), QStringLiteral("NIF incorrecto"),
                                                       QStringLiteral("NIF"), QStringLiteral("P"));
            return false;
        };
        F_IMPORTAR& frm = a.Procesar({Pagador(QStringLiteral("P"))});
        // isVisibleTo leaves aside whether the window itself is on screen and tells only whether
        // the button was hidden. The option governs visibility alone, as the button is enabled in
        // both passes.
        EXPECT_EQ(a.Boton(4)->isVisibleTo(&frm), habilitar);
        EXPECT_TRUE(a.Boton(4)->isEnabled());
        EXPECT_EQ(a.gestor->objArbolErrores->lngNumErrores, 1);
        if (habilitar) {
            bool booMostrada = false;
            // The timer must be running before the click, because the click returns only when the
            // list window is closed.
            CerrarVentanaModal(booMostrada);
            frm.cmd_Click(4);
            EXPECT_TRUE(booMostrada);
        }
        EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(u'|').toStdString();
    }
}

TEST(VentanaImportacion, TheRejectedRecordsButtonShowsTheLog)
{
    rt::ScopedMsgBoxRecorder cajas;
    Asistente a;
    // A line that is no valid record ends up in the log, which is what enables button 3.
    F_IMPORTAR& frm = a.Procesar({QStringLiteral("BASURA")});
    ASSERT_TRUE(a.Boton(3)->isEnabled());
    EXPECT_TRUE(a.Boton(3)->isVisible());
    EXPECT_EQ(a.Boton(3)->text(), QStringLiteral("[M_REGISTROS_RECHAZADOS]"));
    bool booMostrada = false;
    CerrarVentanaModal(booMostrada);
    frm.cmd_Click(3);
    EXPECT_TRUE(booMostrada);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(VentanaImportacion, WindowsWithoutTheirManagerOpenAndCloseWithoutHarm)
{
    rt::ScopedMsgBoxRecorder cajas;
    F_IMPORTAR frm;
    frm.show();
    // With no manager behind the window, moving on and browsing for a file do nothing: the step
    // stays at 0 and no box appears.
    frm.cmd_Click(1);
    frm.cmdBuscar_Click();
    EXPECT_EQ(frm.intPaso(), 0);
    EXPECT_TRUE(frm.close());
    F_MOD_CAMPO campo;
    campo.show();
    // The recorder has seen both windows by now, so this single title means that the field window
    // alone complains when loaded.
    EXPECT_EQ(cajas->titles(), QStringList{QStringLiteral("Form Load")});
    campo.close();
}

TEST(VentanaImportacion, TheManagerWaitsUntilTheWindowIsClosed)
{
    rt::ScopedMsgBoxRecorder cajas;
    Carpeta carpeta;
    auto g = Gestor(carpeta, std::make_shared<Anfitrion>());
    bool booAbierta = false;
    // Registered before MostrarVentana, which returns only after the window has closed. Button 2
    // closes it from inside that wait, and without the click the call would not come back.
    forms::whenReady([&] { return g->ventana() && g->ventana()->isVisible(); }, [&] {
        booAbierta = true;
        g->ventana()->cmd_Click(2);
    });
    g->MostrarVentana();
    EXPECT_TRUE(booAbierta);
    // After the wait the manager no longer holds a window, so callers must not keep the pointer
    // beyond the call.
    EXPECT_EQ(g->ventana(), nullptr);
    EXPECT_TRUE(cajas->calls().empty());
}
