#pragma once
#include "Control.h"

#include <QString>
#include <vector>

class QWidget;

// A form (a window, or the widget of an MDI subwindow) and its controls.
namespace forms {

// The form's controls in the form's order: depth first in the order the children were
// created (a container, then what it holds), menus and menu actions included. A
// control is a widget or action with a name; names beginning "qt_" are the toolkit's
// own parts, which are passed over, as are other forms and windows the form holds.
std::vector<Control> controls(QWidget* form);

// The control of that name (compared without regard to case): with an index below 0 a
// control that is not part of a control array, otherwise the element of that index.
// Raises rt::Error 730 when the form holds no such control, 340 when the array has no
// element of that index.
Control findControl(QWidget* form, const QString& name, int index = -1);

// Whether the form is the widget of an MDI subwindow.
bool isMdiChild(const QWidget* form);

}  // namespace forms
