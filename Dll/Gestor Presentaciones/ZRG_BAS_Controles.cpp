/*
 * Records the enabled state of a window's controls in the caller's collection and later writes it
 * back by looking each control up again by name and index. Saving and restoring share one routine,
 * which runs in a disabling or a recovering mode. The collection is the only link between the two
 * calls, so it has to be kept unchanged from one to the other.
 */
#include "ZRG_BAS_Controles.h"

#include "Control.h"
#include "FormControls.h"
#include "rtError.h"

#include <cstdint>
#include <exception>
#include <vector>

namespace ZRG_BAS {

namespace {

constexpr std::int32_t ModoDeshabilitar = 0;
constexpr std::int32_t ModoRecuperar = 1;

// Disables every recorded control, or gives it back its recorded state.
void EstablecerEstadoControles(QWidget* p_frm, const rt::CollectionPtr& p_colEstado, std::int32_t p_lngModo)
{
    if (!p_colEstado)
        return;
    for (const rt::Variant& valor : *p_colEstado) {
        try {
            // The try is inside the loop, so one failing entry does not stop the ones after it.
            const auto colEntrada = valor.as<rt::Collection>();
            const std::int32_t lngIndice = colEntrada->item("INDEX").toLong();
            forms::Control control =
                forms::findControl(p_frm, colEntrada->item("NAME").toString(), lngIndice >= 0 ? lngIndice : -1);
            // ENABLED is read only when recovering; disabling ignores the recorded value.
            control.setEnabled(p_lngModo == ModoDeshabilitar ? false : colEntrada->item("ENABLED").toBool());
        } catch (const std::exception&) {
            // A control gone since it was recorded, or one that cannot be set, is left out.
        }
    }
}

}  // namespace

void GuardarEstadoControles(QWidget* p_frm, const rt::CollectionPtr& p_colEstado, bool p_booDeshabilitar)
{
    if (!p_colEstado)
        return;
    try {
        // The collection counts from 1, so removing item 1 repeatedly empties it. The caller's own
        // object is kept rather than replaced.
        while (p_colEstado->count() > 0)
            p_colEstado->remove(1);
    } catch (const std::exception&) {
    }
    std::vector<forms::Control> controles;
    try {
        // If the controls cannot be listed, the vector stays empty: nothing is recorded and
        // nothing is disabled.
        controles = forms::controls(p_frm);
    } catch (const std::exception&) {
    }
    for (const forms::Control& control : controles) {
        try {
            // Name and state are read before the entry is built, so a control that fails here
            // leaves no partial entry.
            const QString strNombre = control.name();
            const bool booHabilitado = control.enabled();
            std::int32_t lngIndice = -1;
            try {
                // A control whose index cannot be read is still recorded, with -1.
                lngIndice = control.index().value_or(-1);
            } catch (const std::exception&) {
            }
            auto colEntrada = rt::Collection::create();
            colEntrada->add(strNombre, QStringLiteral("NAME"));
            colEntrada->add(lngIndice, QStringLiteral("INDEX"));
            colEntrada->add(booHabilitado, QStringLiteral("ENABLED"));
            p_colEstado->add(colEntrada);
        } catch (const std::exception&) {
            // A control without an enabled state is not recorded.
        }
    }
    // Disabling waits until every state is recorded, so no recorded value can be an effect of this
    // call.
    if (p_booDeshabilitar)
        EstablecerEstadoControles(p_frm, p_colEstado, ModoDeshabilitar);
}

void RecuperarEstadoControles(QWidget* p_frm, const rt::CollectionPtr& p_colEstado)
{
    EstablecerEstadoControles(p_frm, p_colEstado, ModoRecuperar);
}

}  // namespace ZRG_BAS
