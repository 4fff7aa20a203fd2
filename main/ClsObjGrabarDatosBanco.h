#pragma once
#include "IGrabarDatosBanco.h"

// The bank-data saver that the filing manager's payment-method dialogs use: they set the
// declarant's NIF and account parts and call booMEM_BAS, which stores the account in the
// user database through the connection DATOS_BANCARIOS. The members are those of the
// filing library's interface (strNif, strCuenta, strDC, strEntidad, strSucursal and the
// dialog's strIdioma, which the saver does not use).
class ClsObjGrabarDatosBanco : public IGrabarDatosBanco {
public:
    // Runs the one UPDATE of the connection on the user database; False when the builder
    // gives none or more than one statement, or when the statement fails (with the
    // storage interface's box).
    bool booMEM_BAS() override;
};
