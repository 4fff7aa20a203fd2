#pragma once
// The showing of one of the documents' dialogs in a test, with an action run inside it.
#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace DialogoPrueba {

// Shows the dialog object and runs the action on its window once it is up and active; a
// window the action leaves open is then closed by its close box.
template <class Dialogo>
void mostrar(Dialogo& p_Dialogo, const std::function<void(QWidget*)>& p_Accion)
{
    QTimer::singleShot(0, [&] {
        if (QWidget* w = p_Dialogo.ventana()) {
            QApplication::setActiveWindow(w);
            p_Accion(w);
        }
        if (QWidget* w = p_Dialogo.ventana(); w && w->isVisible())
            w->close();
    });
    p_Dialogo.Show();
}

// With KQ_CAPTURAS set, saves a picture of the window into that folder, to be looked at.
inline void capturar(QWidget* p_Ventana, const QString& p_strNombre)
{
    if (const QString strCarpeta = qEnvironmentVariable("KQ_CAPTURAS"); !strCarpeta.isEmpty())
        p_Ventana->grab().save(strCarpeta + QLatin1Char('/') + p_strNombre + QStringLiteral(".png"));
}

}  // namespace DialogoPrueba
