#pragma once
// For the tests of the entry forms: typing into a typed text box and leaving it.
#include "ctlTextBox.h"

#include <QApplication>
#include <QFocusEvent>

inline void escribirCaja(ctlTextBox* caja, const QString& valor)
{
    QWidget* interior = caja->focusProxy();
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(interior, &entra);
    caja->Text(valor);
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(interior, &sale);
}
