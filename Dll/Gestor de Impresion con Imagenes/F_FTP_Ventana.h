#pragma once
#include "F_FTP.h"

#include <QWidget>

class QLabel;

// The download strip: a window 5850 by 375 twips without caption, centred on the screen,
// with a picture of the state at the left and the progress text beside it.
class F_FTP_Ventana : public QWidget, public IF_TIRA_FTP {
public:
    explicit F_FTP_Ventana(QWidget* p_Padre = nullptr);

    void Mostrar() override;
    void Descargar() override;
    void MostrarProceso() override;
    void MostrarMensaje(const QString& p_strTexto) override;

    QLabel* lblMensaje() const { return m_lblMensaje; }
    QLabel* imgProceso(int p_intIndice) const { return m_imgProceso[p_intIndice]; }

    // Installs the strip as the one the downloads show.
    static void Registrar();

private:
    QLabel* m_lblMensaje;
    QLabel* m_imgProceso[2];
};
