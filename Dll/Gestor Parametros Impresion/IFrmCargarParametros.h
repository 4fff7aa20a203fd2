#pragma once
#include "rtCollection.h"

#include <QString>
#include <functional>
#include <memory>

// The load dialog of the print program's parameters as the parameter manager drives it:
// one row per parameter definition, the accepted entries kept in its settings file. The
// window lives in the forms library, which installs its maker (frmCargarParametros::instalar);
// without one, parameters cannot be asked for.
class IFrmCargarParametros {
public:
    using Fabrica = std::function<std::unique_ptr<IFrmCargarParametros>()>;

    virtual ~IFrmCargarParametros() = default;

    // The definitions (rows of QT_PARAMETROS keyed by NOMBRE), handed over before the rows are built.
    virtual void setColPlantillaForm(const rt::CollectionPtr& p_colPlantilla) = 0;
    // When true, an entry left blank in the settings file shows the definition's default.
    virtual void setBooValdef(bool p_booValdef) = 0;
    // Builds one row per definition; False after the box when it cannot.
    virtual bool booCrearControles() = 0;
    // Shows the dialog modally and returns when it is closed.
    virtual void MostrarModal() = 0;
    // True when the user closed the dialog with "Aceptar".
    virtual bool booAceptar() const = 0;
    // The dialog's settings file.
    virtual QString strFicheroINI() const = 0;
    // The accepted texts keyed by NOMBRE.
    virtual rt::CollectionPtr colValores() const = 0;

    static void establecerFabrica(Fabrica p_Fabrica);
    // A new dialog, or nullptr when no maker is installed.
    static std::unique_ptr<IFrmCargarParametros> crear();
};
