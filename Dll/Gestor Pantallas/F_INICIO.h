#pragma once
#include "rtVariant.h"

#include <QString>
#include <QWidget>

class QLabel;

// The start-up splash window: the administration's name, the application's title and
// exercise, and a message line that announces each start-up step. It is filled and
// centred when it loads, the first time it is shown or given a message.
class F_INICIO : public QWidget {
    Q_OBJECT
public:
    F_INICIO();

    QString strAplicacion;
    QString strEjercicio;
    QString strCaption = QStringLiteral("Orvanda");

    void Show();
    // The message line becomes the text, a blank and "..."; it is repainted at once.
    void strMensaje(const QString& p_strMensaje);
    rt::Variant Descargar();

private:
    void Cargar();

    QLabel* lblCaption;
    QLabel* lblAplicacion;
    QLabel* lblEjercicio;
    QLabel* lblMensaje;
    bool m_booCargada = false;
};
