#pragma once
#include <QObject>

class QPushButton;
class QWidget;

namespace forms {

// The keys of the original's command buttons, for every window of the program:
// - Enter on a command button that has the focus presses that button, with a text or a
//   picture (a push button or a tool button);
// - Enter in another control presses the form's default button, when the form has one
//   and nothing before (a key preview of the form) took the key;
// - Esc presses the form's cancel button, when it has one; on a form marked as having
//   none it does nothing (a dialog of the toolkit would otherwise close on it);
// - an access key (Alt and the underlined letter) of a button takes the focus to the
//   button and then presses it, as a click does.
// A form is a window or the widget of an MDI subwindow; its default and cancel buttons
// count while they are visible and enabled. Multi-line texts keep their Enter.
class ButtonKeys : public QObject {
public:
    // Installs the keys for the whole application, with the keys of the boxes (BoxKeys);
    // later calls do nothing.
    static void install();

    // The default button is also drawn as one.
    static void setDefaultButton(QPushButton* button);
    static void setCancelButton(QPushButton* button);
    // The form has no cancel button: Esc is dropped there (its close box still closes it).
    static void setWithoutCancel(QWidget* form);

    // Whether an Enter reaching this widget presses it (a command button with the focus);
    // a form's key preview leaves such an Enter to the button.
    static bool takesEnter(const QWidget* receiver);
    // Whether an Esc reaching this widget presses the cancel button of its form; a form's
    // key preview leaves such an Esc to the button, as every other key handler does.
    static bool takesEscape(QWidget* receiver);

    // The form that holds the widget: its window, or the widget of its MDI subwindow.
    static QWidget* formOf(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ButtonKeys() = default;
};

}  // namespace forms
