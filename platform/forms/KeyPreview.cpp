#include "KeyPreview.h"

#include "BoxKeys.h"
#include "ButtonKeys.h"
#include "rtStrings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace forms {

namespace {
// The widget a key press reaches first: the focus widget of the window, or the window.
QWidget* firstReceiver(QWidget* w)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != w->window())
        focus = w->window()->focusWidget();
    return focus ? focus : w->window();
}

// ANSI code of the key's character; 0 for keys without one. Tab and Shift+Tab move the
// focus and Alt with a character types nothing: neither is a character for the form.
std::int16_t keyAsciiOf(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || BoxKeys::typesNothing(key))
        return 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return 13;
    if (key->text().size() != 1)
        return 0;
    const int code = rt::Asc(key->text());
    return static_cast<std::int16_t>(code);
}
}  // namespace

KeyPreview::KeyPreview(QWidget* form, Handler handler) : QObject(form), m_form(form), m_handler(std::move(handler))
{
    // Installed after the button keys, so that the form sees a key before they do.
    ButtonKeys::install();
    qApp->installEventFilter(this);
}

KeyPreview* KeyPreview::install(QWidget* form, Handler handler) { return new KeyPreview(form, std::move(handler)); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_replaying || !m_form)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || (w != m_form && !m_form->isAncestorOf(w)) || w != firstReceiver(w))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const std::int16_t original = keyAsciiOf(key);
    // Enter on a push button with the focus presses the button, never moves on; Esc in a
    // form with a cancel button presses that button before the form sees it.
    if (original == 0 || (original == 13 && ButtonKeys::takesEnter(w)) ||
        (original == 27 && ButtonKeys::takesEscape(w)))
        return false;
    std::int16_t keyAscii = original;
    m_handler(keyAscii);
    if (keyAscii == original)
        return false;
    if (keyAscii != 0) {
        const QString text = rt::Chr(static_cast<unsigned char>(keyAscii));
        QKeyEvent replacement(QEvent::KeyPress, text.isEmpty() ? 0 : QChar(text.at(0)).toUpper().unicode(),
                              key->modifiers(), text);
        m_replaying = true;
        QCoreApplication::sendEvent(w, &replacement);
        m_replaying = false;
    }
    return true;
}

void sendTabKey()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    // Multi-line texts and grids take a Tab for themselves (a tab character, the next
    // cell); for the moment of this press they pass it on, as every other control does.
    auto* plain = qobject_cast<QPlainTextEdit*>(focus);
    auto* rich = qobject_cast<QTextEdit*>(focus);
    auto* view = qobject_cast<QAbstractItemView*>(focus);
    const bool plainTabs = plain && !plain->tabChangesFocus();
    const bool richTabs = rich && !rich->tabChangesFocus();
    const bool viewTabs = view && view->tabKeyNavigation();
    if (plainTabs)
        plain->setTabChangesFocus(true);
    if (richTabs)
        rich->setTabChangesFocus(true);
    if (viewTabs)
        view->setTabKeyNavigation(false);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(focus, &tab);
    if (plainTabs)
        plain->setTabChangesFocus(false);
    if (richTabs)
        rich->setTabChangesFocus(false);
    if (viewTabs)
        view->setTabKeyNavigation(true);
}

}  // namespace forms
