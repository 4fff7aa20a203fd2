#pragma once
#include "F_NIF.h"

#include <QString>
#include <memory>

// A declarant's NIF change: the dialog, configured for the declarants of the user
// database, with the declarant checks and the message texts.
class clsModNifPrivada {
public:
    clsModNifPrivada();

    std::unique_ptr<F_NIF> frmNif;
    QString strIdioma() const;

    // The declarant checks of a new NIF: only the declarants' table, not the forbidden
    // "X0000000T", no other declarant with it.
    bool booValidarNif(const QString& p_strTabla, const QString& p_strNif, QString& p_strMensaje);
    // Shows the dialog modally; returns when it closes.
    void ModificarNif();
    bool booCargarMensajes();

private:
    bool booExisteNifDeclarante(const QString& p_strNif);
};
