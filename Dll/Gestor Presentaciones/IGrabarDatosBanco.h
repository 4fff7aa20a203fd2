#pragma once
#include "rtObject.h"

#include <QString>

// The caller's bank-data saver (`objGrabDatosBanco`): the payment-method change dialog
// writes the declarant's account into these members and has it stored.
class IGrabarDatosBanco : public rt::Object {
public:
    QString strNif;
    QString strCuenta;
    QString strDC;
    QString strEntidad;
    QString strSucursal;
    QString strIdioma;

    // Stores the members in the user database; True on success.
    virtual bool booMEM_BAS() = 0;
};
