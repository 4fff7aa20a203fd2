#include "FocusReturn.h"

#include <QApplication>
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

void restore(QWidget* window)
{
    if (!window || !window->isActiveWindow())
        return;
    QWidget* form = formInFront(window);
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == form || form->isAncestorOf(focus)))
        return;
    QWidget* target = form->focusWidget();
    if (!takesFocus(target) || !form->isAncestorOf(target)) {
        target = nullptr;
        for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
            if (form->isAncestorOf(w) && takesFocus(w)) {
                target = w;
                break;
            }
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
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
    case QEvent::WindowActivate:
        if (w->isWindow())
            restoreLater(w);
        break;
    case QEvent::Hide:
        if (qobject_cast<QMdiSubWindow*>(w))
            restoreLater(w->window());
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
