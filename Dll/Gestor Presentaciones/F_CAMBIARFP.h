#pragma once
#include "rtObject.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

class clsGesPresentacion;
class DialogoModal;
class QWidget;

// The payment-method change of one return with a result to pay: direct debit from a
// bank account, checked with the bank-account validator, or a payment letter. An
// accepted change is stored at once through the filing manager's bank-data saver. The
// object keeps its members between showings; each showing builds the window anew.
class F_CAMBIARFP : public rt::Object {
public:
    F_CAMBIARFP();
    ~F_CAMBIARFP() override;

    QString strEntidad;
    QString strSucursal;
    QString strDC;
    QString strCuenta;
    QString strNif;
    bool booDomiciliacion = false;
    bool BooDeshabilitado = false;  // only shows the data; only Cancel is offered
    bool booAceptar = false;
    // The manager that gives the language and the saver; held weakly, as the manager
    // holds this dialog.
    std::weak_ptr<clsGesPresentacion> objGesPresentacion;
    // The manager's language; "C" without a manager.
    QString strIdioma() const;

    // Shows the dialog modally; returns when it has closed.
    void Show(QWidget* p_Propietario = nullptr);
    QWidget* ventana() const;

    // Handlers of the window.
    void cmd_Click(int p_intIndice);
    void Opt_Click(int p_intIndice);
    // Only digits, Backspace and Tab reach the boxes; any other key becomes 0.
    static void Txt_KeyPress(std::int16_t& p_intKeyAscii);

private:
    QString texto(const char* p_strCastellano, const char* p_strEuskera) const;
    void Form_Load();
    void PAN_MEM();
    void MEM_PAN();
    bool booValidarDatosBancarios();
    void Aceptar();

    QPointer<DialogoModal> m_Ventana;
};
