#include "DialogoModal.h"

#include <QKeyEvent>

DialogoModal::DialogoModal(std::function<void()> p_Cancelar, bool p_booEscapeCancela, QWidget* p_Padre)
    : QDialog(p_Padre), m_Cancelar(std::move(p_Cancelar)), m_booEscapeCancela(p_booEscapeCancela)
{
}

void DialogoModal::cerrar() { QDialog::done(QDialog::Rejected); }

void DialogoModal::reject()
{
    if (m_Cancelar)
        m_Cancelar();
    else
        cerrar();
}

void DialogoModal::keyPressEvent(QKeyEvent* p_Evento)
{
    if (p_Evento->key() == Qt::Key_Escape && !m_booEscapeCancela) {
        p_Evento->accept();
        return;
    }
    QDialog::keyPressEvent(p_Evento);
}
