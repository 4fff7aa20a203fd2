#pragma once
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

class QWidget;

namespace forms {

// Lets a form see every character key pressed in it before the control with the focus
// does, as the original's key preview did: the handler gets the key's ANSI code
// (Enter is 13) and may change it; 0 swallows the key, another code replaces it. An
// Enter on a push button with the focus is the button's (ButtonKeys), not the form's, and
// so is Esc in a form with a cancel button; Tab and Shift+Tab never reach the form: they
// move the focus, and nor does Alt with a character (BoxKeys).
class KeyPreview : public QObject {
public:
    using Handler = std::function<void(std::int16_t& keyAscii)>;

    // Installs a preview that lives as long as the form.
    static KeyPreview* install(QWidget* form, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyPreview(QWidget* form, Handler handler);

    QPointer<QWidget> m_form;
    Handler m_handler;
    bool m_replaying = false;
};

// A Tab key press for the control that has the focus, which moves the focus on to the
// next control of its window. Nothing happens when no control has the focus.
void sendTabKey();

}  // namespace forms
