#pragma once
#include "ClsPresentacion.h"
#include "IPresentacionDeclaracion.h"

// The filing bridge as the return form reaches it: one ClsPresentacion per button press,
// its language set through the form's interface.
class PuentePresentacionDeclaracion : public IPresentacionDeclaracion {
public:
    // Gives the return form this bridge for its print and Internet buttons, and the main
    // window's print and Internet command a ClsPresentacion in the language it asks for.
    static void Registrar();

    void strIdioma(const QString& p_strIdioma) override;
    bool booValidarSeleccion(const rt::CollectionPtr& p_Datos, const QString& p_strTipo,
                             const rt::CollectionPtr& p_colErrores, bool p_booPantalla) override;
    bool booRealizarPresentacion(const rt::CollectionPtr& p_Datos, const QString& p_strTipo, bool& p_booRefrescar,
                                 const std::shared_ptr<clsGesPresentacion>& p_objGesPresentacion) override;
    bool booZerbinetMostrado() const override;

private:
    ClsPresentacion m_objPresentacion;
};
