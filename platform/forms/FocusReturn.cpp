#include "FocusReturn.h"

#include "ButtonKeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace forms {

namespace {
// The form in front in a window: the current child of its MDI work area (else the child on
// top, while the work area has not chosen yet), or the window.
QWidget* formInFront(QWidget* window)
{
    for (QMdiArea* area : window->findChildren<QMdiArea*>()) {
        if (area->window() != window)
            continue;
        QMdiSubWindow* front = area->currentSubWindow();
        if (!front || !front->isVisible()) {
            front = nullptr;
            for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
                if (sub->isVisible())
                    front = sub;
        }
        if (front && front->widget())
            return front->widget();
    }
    return window;
}

bool takesFocus(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

bool holds(const QWidget* form, const QWidget* w) { return w && (w == form || form->isAncestorOf(w)); }

// The control of the form that last had the focus there, else the form's first control.
QWidget* controlOf(QWidget* form)
{
    QWidget* target = form->focusWidget();
    if (takesFocus(target) && form->isAncestorOf(target))
        return target;
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
        if (form->isAncestorOf(w) && takesFocus(w))
            return w;
    return nullptr;
}

void focusControlOf(QWidget* form)
{
    if (QWidget* target = controlOf(form))
        target->setFocus(Qt::OtherFocusReason);
}

void restore(QWidget* window)
{
    if (!window || !window->isActiveWindow())
        return;
    QWidget* form = formInFront(window);
    if (!holds(form, QApplication::focusWidget()))
        focusControlOf(form);
}

// A child window of an MDI work area that hides while it holds the focus: the toolkit would
// move the focus to whatever control follows in the focus chain; the child on top below it
// takes it instead, at the control it last had.
void handOver(QMdiSubWindow* closing)
{
    QMdiArea* area = closing->mdiArea();
    if (!area || !holds(closing, QApplication::focusWidget()))
        return;
    QMdiSubWindow* below = nullptr;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (sub != closing && sub->isVisible() && sub->widget())
            below = sub;
    if (below)
        focusControlOf(below->widget());
}
}  // namespace

void FocusReturn::install()
{
    static FocusReturn* focusReturn = nullptr;
    if (focusReturn || !qApp)
        return;
    focusReturn = new FocusReturn;
    focusReturn->setParent(qApp);
    qApp->installEventFilter(focusReturn);
}

bool FocusReturn::inClosingForm(QWidget* widget)
{
    QWidget* form = ButtonKeys::formOf(widget);
    auto* sub = form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
    return (form && form->isHidden()) || (sub && sub->isHidden()) || widget->window()->isHidden();
}

// After the event has run its course: the toolkit settles the focus first.
void FocusReturn::restoreLater(QWidget* window)
{
    QTimer::singleShot(0, this, [w = QPointer<QWidget>(window)] { restore(w); });
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::FocusOut:
        // A control of a form that closes keeps its own state, but the form's handlers of
        // its leaving (its checks of what was typed) do not run: the form is done.
        if (inClosingForm(w)) {
            static_cast<QObject*>(w)->event(event);
            return true;
        }
        break;
    case QEvent::WindowActivate:
        if (w->isWindow())
            restoreLater(w);
        break;
    case QEvent::Hide:
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            handOver(sub);
            restoreLater(w->window());
        } else if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            handOver(sub);  // the form inside the child hides first when it closes itself
        }
        break;
    case QEvent::EnabledChange:
        // A form that disabled its controls while a child was open enables them again.
        if (w->isEnabled() && !QApplication::focusWidget())
            restoreLater(w->window());
        break;
    default:
        break;
    }
    return false;
}

}  // namespace forms
