#include "FocusReturn.h"

#include "ApplicationFilter.h"

#include "ButtonKeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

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

// The MDI child window that holds the widget, if any.
QMdiSubWindow* childOf(QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

QMdiSubWindow* activeChildOf(QWidget* window)
{
    for (QMdiArea* area : window->findChildren<QMdiArea*>())
        if (area->window() == window && area->activeSubWindow())
            return area->activeSubWindow();
    return nullptr;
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
    installApplicationFilter<FocusReturn>([] { return new FocusReturn; });
}

void FocusReturn::restore(QWidget* window)
{
    if (!window || !window->isActiveWindow())
        return;
    if (m_pending.window == window) {
        giveBack();
        if (m_pending.window)
            return;  // the child holds the keyboard till its control is enabled again
    }
    QWidget* form = formInFront(window);
    if (holds(form, QApplication::focusWidget()))
        return;
    if (takesFocus(m_disabled) && holds(form, m_disabled))
        m_disabled->setFocus(Qt::OtherFocusReason);
    else
        focusControlOf(form);
}

// A modal window opens: it is to give the keyboard back to the window active now, at the
// control with the focus there. One that opens before the last one's return was made (the
// window not active again yet) gives it back to the same place.
void FocusReturn::modalShown(QWidget* modal)
{
    std::erase_if(m_opened, [](const Opened& opened) { return !opened.modal; });
    QWidget* window = QApplication::activeWindow();
    Return back = m_pending;
    // The return still waits for its control (the form's job shows one dialog after another).
    const bool waiting = back.window == window && back.control && !back.control->isEnabled();
    if (window && window != modal && window->isVisible() && !waiting) {
        QWidget* control = window->focusWidget();
        if ((!control || control == m_passedTo) && m_disabled && window->isAncestorOf(m_disabled))
            control = m_disabled;  // the form disabled its controls first
        QMdiSubWindow* child = childOf(control);
        back = {window, child ? child : activeChildOf(window), control, false, {}};
        back.inChild = back.child != nullptr;
    }
    if (back.window)
        m_opened.push_back({modal, back});
}

// A modal window closes: the window it came from is active again. The toolkit leaves that
// to the window manager, which may do it late (after the form has handled the answer) or,
// without one, never.
void FocusReturn::modalHidden(QWidget* modal)
{
    const auto opened =
        std::find_if(m_opened.begin(), m_opened.end(), [modal](const Opened& o) { return o.modal == modal; });
    if (opened == m_opened.end())
        return;
    m_pending = opened->back;
    m_opened.erase(opened);
    QWidget* window = m_pending.window;
    if (!window || !window->isVisible()) {
        m_pending = {};
        return;
    }
    // A return carried over from an earlier modal window keeps the focus that window left, so
    // that a focus the program gave between the two is its own.
    if (!m_pending.settled)
        m_pending.settled = window->focusWidget();
    if (window->isActiveWindow()) {
        restoreLater(window);
        return;
    }
    // Unless another modal window has come up meanwhile, which is to have the keyboard.
    QWidget* top = QApplication::activeModalWidget();
    if (!top || top == window || top == modal)
        window->activateWindow();
}

// Gives the keyboard back where the last modal window closed came from, once its window
// is active: to the control that had the focus, else to another of its form. A control
// disabled only with its frame (the form reading its rows again) is waited for; meanwhile
// the child window itself holds the focus, so that the toolkit's own choice (the first
// control of the window) never gives it to another child. A control the program gave the
// focus since (noted only, while the window was not active) keeps it. Whether it is done.
bool FocusReturn::giveBack()
{
    const Return back = m_pending;
    if (!back.window || !back.window->isActiveWindow())
        return false;
    QWidget* given = back.window->focusWidget();
    if (given != back.settled && takesFocus(given)) {
        m_pending = {};
        if (QApplication::focusWidget() != given)
            given->setFocus(Qt::ActiveWindowFocusReason);
        return true;
    }
    QWidget* form = back.child ? back.child->widget() : back.window.data();
    if (!form || (back.child && back.child->isHidden()) || (back.inChild && !back.child)) {
        m_pending = {};  // the child closed meanwhile
        return false;
    }
    QWidget* control = holds(form, back.control) && back.control->isVisible() ? back.control.data() : nullptr;
    // A control disabled on its own is waited for only while no other control of its form
    // takes the focus (the form runs a job); else the form is done with it.
    const bool waiting = control && !control->isEnabled() &&
                         (!control->testAttribute(Qt::WA_ForceDisabled) || !controlOf(form));
    QWidget* target = waiting ? nullptr : takesFocus(control) ? control : controlOf(form);
    if (!target) {
        if (back.child && !holds(back.child, QApplication::focusWidget()))
            back.child->setFocus(Qt::ActiveWindowFocusReason);
        if (!waiting && !back.child)
            m_pending = {};
        else
            m_pending.settled = back.window->focusWidget();
        return false;
    }
    m_pending = {};
    if (QApplication::focusWidget() != target)
        target->setFocus(Qt::ActiveWindowFocusReason);
    return true;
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
    QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(window)] { restore(w); });
}

// After the focus has settled on the form: still there, it goes on to the form's control.
void FocusReturn::passOnLater(QWidget* form)
{
    const QPointer<QWidget> control = holds(form, m_disabled) ? m_disabled : holds(form, m_left) ? m_left : nullptr;
    QTimer::singleShot(0, this, [this, form = QPointer<QWidget>(form), control] {
        if (!form || QApplication::focusWidget() != form)
            return;
        if (m_pending.window == form->window())
            giveBack();
        else if (takesFocus(control))
            control->setFocus(Qt::OtherFocusReason);
        else
            focusControlOf(form);
    });
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::FocusOut:
        if (w->focusPolicy() != Qt::NoFocus)
            m_left = w;
        // The toolkit forgets the control that had the focus when it is disabled, and passes
        // the focus on to the next control still enabled, which loses it in turn when the
        // form disables all of them: the first one is the control the form had.
        if (!w->isEnabled()) {
            if (!m_disabled || w != m_passedTo)
                m_disabled = w;
            m_passedTo = QApplication::focusWidget();
        }
        // A control of a form that closes keeps its own state, but the form's handlers of
        // its leaving (its checks of what was typed) do not run: the form is done.
        if (inClosingForm(w)) {
            static_cast<QObject*>(w)->event(event);
            return true;
        }
        break;
    case QEvent::FocusIn: {
        if (w == m_passedTo)
            break;  // passed on by the toolkit as the control with the focus was disabled
        m_passedTo = nullptr;
        if (w->focusPolicy() == Qt::NoFocus && !w->isWindow() && controlOf(w))
            passOnLater(w);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Another control of its window took the focus since the one disabled lost it (a
        // control of a dialog or of a progress window the form's job shows does not count).
        if (reason != Qt::ActiveWindowFocusReason && m_disabled && m_disabled->window() == w->window())
            m_disabled = nullptr;
        // The user moved the focus: it stays where it went.
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
            m_pending = {};
        break;
    }
    case QEvent::WindowActivate:
        if (w->isWindow()) {
            // Before the toolkit gives the focus to the window's control of its own choice.
            if (m_pending.window == w)
                giveBack();
            restoreLater(w);
        }
        break;
    case QEvent::Show:
        if (w->isWindow() && w->isModal())
            modalShown(w);
        else if (qobject_cast<QMdiSubWindow*>(w) && m_pending.window == w->window())
            m_pending = {};  // a child window that opens takes the keyboard
        break;
    case QEvent::Hide:
        if (w->isWindow() && w->isModal()) {
            modalHidden(w);
        } else if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            handOver(sub);
            restoreLater(w->window());
        } else if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            handOver(sub);  // the form inside the child hides first when it closes itself
        }
        break;
    case QEvent::EnabledChange:
        // A form that disabled its controls while a child was open, or while it handled the
        // answer of a modal window, enables them again.
        if (w->isEnabled() && (!QApplication::focusWidget() || m_pending.window == w->window()))
            restoreLater(w->window());
        break;
    default:
        break;
    }
    return false;
}

}  // namespace forms
