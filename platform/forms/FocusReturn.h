#pragma once
#include <QObject>
#include <QPointer>
#include <vector>

class QMdiSubWindow;
class QWidget;

namespace forms {

// Gives the focus back to a form when it comes to the front again: when a window is
// activated, a child window of an MDI work area closes, or controls are enabled again (a
// form that waited for a child, or read its rows again, enables them when it is done), and
// the focus is not inside the form in front, the control that last had the focus there
// takes it again (else the form's first control), so that the form's access keys work at
// once. A form that closes
// runs no leaving handlers of its controls: the control that had the focus loses it
// without the form's checks of what was typed in it.
//
// A modal window (a message box, a dialog) gives the keyboard back, when it closes, to the
// window that was active when it opened: that window is activated again, with the MDI
// child that was active and the control that had the focus. A control disabled meanwhile
// (a form reloading what the answer changed) takes the focus once it is enabled again; till
// then its child window holds it, so that no control of another child ever takes it. So also
// for a form that disabled every control before the modal window opened (a job that shows
// dialogs): the control that had the focus then takes it back once they are enabled. A
// focus the program gives meanwhile, before the window is active again or after, stays
// where the program put it: the return is only made where the program set none. A form
// the program gives the focus to itself, which no key reaches, hands it on to its control,
// as on the platform being replaced: the one the return is to give it, else the one that
// had the focus last.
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
    // Where the keyboard goes back to: a window, its MDI child and its control.
    struct Return {
        QPointer<QWidget> window;
        QPointer<QMdiSubWindow> child;
        QPointer<QWidget> control;
        bool inChild = false;  // a child was noted: once it is gone, no other takes its place
        QPointer<QWidget> settled;  // the window's focus as the modal window or the return left it
    };
    struct Opened {
        QPointer<QWidget> modal;
        Return back;
    };

    FocusReturn() = default;
    void restoreLater(QWidget* window);
    void passOnLater(QWidget* form);
    void restore(QWidget* window);
    void modalShown(QWidget* modal);
    void modalHidden(QWidget* modal);
    bool giveBack();

    std::vector<Opened> m_opened;  // the modal windows up, with where each came from
    Return m_pending;  // the return of the last modal window closed, until it is made
    QPointer<QWidget> m_disabled;  // the control that lost the focus as it was disabled
    QPointer<QWidget> m_passedTo;  // the control the toolkit passed the focus on to then
    QPointer<QWidget> m_left;      // the control that lost the focus last
};

}  // namespace forms
