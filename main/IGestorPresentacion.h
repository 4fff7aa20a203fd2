#pragma once
#include <QString>
#include <memory>

class IPresentacion;

// The filing manager as the print and Internet menu command drives it: the settings of
// the selection screen, then its configuration loaded, the screen shown until the user
// closes it, and the manager closed.
class IGestorPresentacion {
public:
    virtual ~IGestorPresentacion() = default;

    QString strIdioma = QStringLiteral("C");
    QString strBD;
    QString strCaption;
    QString strConsulta;
    QString strFicConfiguracion;
    bool booExclusivo = false;
    bool booHabilitarFormaPago = false;
    std::shared_ptr<IPresentacion> objPresentacion;

    virtual bool booCargarConfiguracion(const QString& p_strBDL) = 0;
    virtual bool booMostrarPantallaSeleccion() = 0;
    virtual void Cerrar() = 0;

    // The filing library's manager behind this interface.
    static std::unique_ptr<IGestorPresentacion> Crear();
};
