#pragma once
#include "rtCollection.h"

class QWidget;

// A window locks its controls around a long operation and unlocks them afterwards, each
// with the enabled state it had. The record is a list of {NAME, INDEX, ENABLED} entries,
// one per control in the window's order (INDEX -1 outside a control array), owned by the
// caller. No message is shown: a control that cannot be read or set is skipped.
namespace ZRG_BAS {

// Empties the list, records every control of the window and, with p_booDeshabilitar,
// disables them all.
void GuardarEstadoControles(QWidget* p_frm, const rt::CollectionPtr& p_colEstado, bool p_booDeshabilitar);
// Gives every recorded control that still exists its recorded state.
void RecuperarEstadoControles(QWidget* p_frm, const rt::CollectionPtr& p_colEstado);

}  // namespace ZRG_BAS
