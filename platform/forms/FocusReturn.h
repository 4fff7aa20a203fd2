#pragma once
#include <QObject>

class QWidget;

namespace forms {

// Gives the focus back to a form when it comes to the front again: when a window is
// activated, a child window of an MDI work area closes, or controls are enabled again (a
// form that waited for a child enables them when it is done), and the focus is not inside
// the form in front, the control that last had the focus there takes it again (else the
// form's first control), so that the form's access keys work at once. A form that closes
// runs no leaving handlers of its controls: the control that had the focus loses it
// without the form's checks of what was typed in it.
class FocusReturn : public QObject {
public:
    // Installs the behaviour for the whole application; later calls do nothing.
    static void install();

    // Whether the widget's form is closing: the form, its MDI child window or its window
    // has been hidden. Such a form runs no leaving handlers of its controls.
    static bool inClosingForm(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusReturn() = default;
    void restoreLater(QWidget* window);
};

}  // namespace forms
