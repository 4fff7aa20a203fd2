/*
 * Turns the run time's pointer shapes into Qt's application-wide override cursor.
 */
#include "QtMousePointer.h"

#include "rtMousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace forms {

void installQtMousePointer()
{
    rt::setMousePointerBackend([](int shape) {
        if (!qGuiApp)
            return;
        // Qt stacks override cursors, so emptying the stack keeps repeated hourglasses from piling
        // up.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        if (shape == rt::vbHourglass)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    });
}

}  // namespace forms
