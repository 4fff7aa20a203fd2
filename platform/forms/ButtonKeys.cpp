#include "ButtonKeys.h"

#include "ApplicationFilter.h"

#include "BoxKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTextEdit>
#include <QToolButton>

namespace forms {

namespace {
constexpr const char* DefaultRole = "forms.defaultButton";
constexpr const char* CancelRole = "forms.cancelButton";
constexpr const char* WithoutCancel = "forms.withoutCancel";

bool isEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

bool isEscape(const QKeyEvent* key) { return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier; }

// The visible, enabled button of the form that has that role.
QPushButton* buttonOf(QWidget* form, const char* role)
{
    if (!form)
        return nullptr;
    for (QPushButton* button : form->findChildren<QPushButton*>())
        if (button->property(role).toBool() && ButtonKeys::formOf(button) == form && button->isVisibleTo(form) &&
            button->isEnabled())
            return button;
    return nullptr;
}

bool keepsEnter(const QWidget* w)
{
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// An access key takes the focus to its button first, as a press of the mouse does, so
// that the control being left runs its leaving check before the command. A check that
// brings up a window of its own (a message box) keeps the command from running, as it
// keeps a click from ending; a button that takes no focus is pressed at once.
bool pressByAccessKey(QAbstractButton* button, const QShortcutEvent* shortcut)
{
    if (shortcut->isAmbiguous() || !button->isEnabled())
        return false;
    const QPointer<QAbstractButton> guard(button);
    if (button->focusPolicy() != Qt::NoFocus && !button->hasFocus()) {
        bool otherWindow = false;
        const auto watch = QObject::connect(qApp, &QApplication::focusChanged, button, [&](QWidget*, QWidget* now) {
            otherWindow = otherWindow || !now || now->window() != button->window();
        });
        button->setFocus(Qt::ShortcutFocusReason);
        QObject::disconnect(watch);
        if (otherWindow)
            return true;
    }
    if (guard && guard->isEnabled() && guard->isVisible())
        guard->click();
    return true;
}

}  // namespace

void ButtonKeys::install()
{
    installApplicationFilter<ButtonKeys>([] { return new ButtonKeys; });
    BoxKeys::install();
}

void ButtonKeys::setDefaultButton(QPushButton* button)
{
    install();
    button->setDefault(true);
    button->setProperty(DefaultRole, true);
}

void ButtonKeys::setCancelButton(QPushButton* button)
{
    install();
    button->setProperty(CancelRole, true);
}

void ButtonKeys::setWithoutCancel(QWidget* form)
{
    install();
    form->setProperty(WithoutCancel, true);
}

bool ButtonKeys::takesEnter(const QWidget* receiver)
{
    return (qobject_cast<const QPushButton*>(receiver) || qobject_cast<const QToolButton*>(receiver)) &&
           receiver->isEnabled();
}

bool ButtonKeys::takesEscape(QWidget* receiver) { return buttonOf(formOf(receiver), CancelRole) != nullptr; }

QWidget* ButtonKeys::formOf(QWidget* widget)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(widget))
        return sub->widget();
    while (widget && !widget->isWindow() && !qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        widget = widget->parentWidget();
    return widget;
}

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        return button && pressByAccessKey(button, static_cast<QShortcutEvent*>(event));
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Esc that reaches a form without a cancel button, from wherever it was pressed, is
    // dropped there, before the dialog would take it as its Cancel.
    if (w && w->isWindow() && w->property(WithoutCancel).toBool() && isEscape(static_cast<QKeyEvent*>(event)) &&
        !buttonOf(w, CancelRole))
        return true;
    QWidget* focus = QApplication::focusWidget();
    // Only the first delivery of the key counts: the widget with the focus, or the
    // active window when no widget has it.
    if (!w || (focus ? w != focus : w != QApplication::activeWindow()))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QAbstractButton* button = nullptr;
    if (isEnter(key)) {
        if (takesEnter(w))
            button = static_cast<QAbstractButton*>(w);
        else if (!keepsEnter(w))
            button = buttonOf(formOf(w), DefaultRole);
    } else if (isEscape(key)) {
        QWidget* form = formOf(w);
        button = buttonOf(form, CancelRole);
        if (!button && form && form->property(WithoutCancel).toBool())
            return true;
    }
    if (!button)
        return false;
    button->click();
    return true;
}

}  // namespace forms
