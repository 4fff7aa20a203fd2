#pragma once
#include "rtObject.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class clsGesPresentacion;
class DialogoModal;
class F_CAMBIARFP;
class QWidget;

// The notice of the payment method with which one return will be filed: direct debit
// with its account written out, or payment letter with its note. The user accepts,
// changes the method through a new payment-method change dialog, or cancels. The object
// keeps its members between showings; each showing builds the window anew.
class F_AVISOFORMAPAGO : public rt::Object {
public:
    F_AVISOFORMAPAGO();
    ~F_AVISOFORMAPAGO() override;

    bool booAceptar = false;
    bool booDomiciliacion = false;
    bool booModificado = false;
    QString strEntidad;
    QString strSucursal;
    QString strDC;
    QString strCuenta;
    QString strNif;
    bool booNoCambiarFP = false;
    // Held weakly, as the manager holds this notice.
    std::weak_ptr<clsGesPresentacion> objGesPresentacion;
    QString strIdioma() const;

    // How the change dialog is shown (modally over the notice); replaceable by tests.
    std::function<void(F_CAMBIARFP&, QWidget*)> MostrarCambioFP;

    void Show(QWidget* p_Propietario = nullptr);
    QWidget* ventana() const;

    void cmd_Click(int p_intIndice);

private:
    QString texto(const char* p_strCastellano, const char* p_strEuskera) const;
    void Form_Load();
    void MEM_PAN();
    void CambiarFormaPago();

    QPointer<DialogoModal> m_Ventana;
};
