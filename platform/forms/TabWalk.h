#pragma once
// For test programs only: Tab and Shift+Tab as the user presses them in a shown form.
#include "BoxKeys.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace forms {

// Tab pressed in each control of the form that Tab stops at moves the focus on, and
// Shift+Tab there brings it back. A grid that a program asked for Tab from cell to cell is
// passed over. Gives the names (with their index) of the controls where either failed.
inline QStringList tabTraps(QWidget* form)
{
    QStringList traps;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled() || w->focusProxy() ||
            BoxKeys::keepsTab(w))
            continue;
        w->setFocus(Qt::TabFocusReason);
        if (QApplication::focusWidget() != w)
            continue;
        QTest::keyClick(w, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        bool moves = next && next != w;
        if (moves) {
            QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
            moves = QApplication::focusWidget() == w;
        }
        if (!moves) {
            const QWidget* named = w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget() : w;
            traps << named->objectName() + QLatin1Char('(') + named->property("index").toString() + QLatin1Char(')');
        }
    }
    return traps;
}

}  // namespace forms
