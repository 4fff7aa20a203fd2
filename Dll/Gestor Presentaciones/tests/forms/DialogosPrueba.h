#pragma once
// Helpers of the dialog tests: a temporary Windows folder, and the showing of a modal
// dialog with an action run inside it.
#include "DisenoTwips.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace DialogosPrueba {

// Points the Windows folder at a new empty folder for the guard's lifetime.
class CarpetaWindows {
public:
    CarpetaWindows() : m_Anterior(qgetenv("KQ_WINDOWS_DIR")) { qputenv("KQ_WINDOWS_DIR", m_Carpeta.path().toUtf8()); }
    ~CarpetaWindows() { qputenv("KQ_WINDOWS_DIR", m_Anterior); }
    QString ruta(const QString& p_strFichero) const { return m_Carpeta.filePath(p_strFichero); }

private:
    QTemporaryDir m_Carpeta;
    QByteArray m_Anterior;
};

// Shows the dialog object and runs the action on its window once it is up; a window
// that the action leaves open is then closed through the dialog's own cancel (Esc or
// the close box).
template <class Dialogo>
void mostrar(Dialogo& p_Dialogo, const std::function<void(QWidget*)>& p_Accion)
{
    QTimer::singleShot(0, [&] {
        if (QWidget* ventana = p_Dialogo.ventana())
            p_Accion(ventana);
        if (QWidget* ventana = p_Dialogo.ventana(); ventana && ventana->isVisible())
            ventana->close();
    });
    p_Dialogo.Show();
}

// With KQ_CAPTURAS set, saves a picture of the window into that folder, to be looked at.
inline void capturar(QWidget* p_Ventana, const QString& p_strNombre)
{
    if (const QString strCarpeta = qEnvironmentVariable("KQ_CAPTURAS"); !strCarpeta.isEmpty())
        p_Ventana->grab().save(strCarpeta + QLatin1Char('/') + p_strNombre + QStringLiteral(".png"));
}

template <class T>
T* control(QWidget* p_Ventana, const char* p_strNombre, int p_intIndice = -1)
{
    return DisenoTwips::buscar<T>(p_Ventana, QString::fromLatin1(p_strNombre), p_intIndice);
}

}  // namespace DialogosPrueba
