#include "BoxKeys.h"

#include "ApplicationFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace forms {

void BoxKeys::install()
{
    installApplicationFilter<BoxKeys>([] { return new BoxKeys; });
}

bool BoxKeys::movesFocus(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool BoxKeys::typesNothing(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers();
    return (mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::GroupSwitchModifier)) &&
           !key->text().isEmpty() && key->text().at(0).isPrint();
}

bool BoxKeys::keepsTab(const QWidget* widget)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    return view && view->tabKeyNavigation();
}

bool BoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Only the first delivery of the key counts: the widget with the focus. An open pop-up
    // (a drop-down list, a menu) keeps its keys.
    if (!w || w != QApplication::focusWidget() || QApplication::activePopupWidget())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (typesNothing(key))
        return true;
    if (!movesFocus(key) || keepsTab(w))
        return false;
    // A multi-line text moves the focus on Tab from now on, as every text box does.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setTabChangesFocus(true);
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        rich->setTabChangesFocus(true);
    // The control's own handling moves the focus; the filters installed on it never see the key.
    static_cast<QObject*>(w)->event(event);
    return true;
}

}  // namespace forms
