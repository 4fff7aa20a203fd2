#pragma once
#include "rtCollection.h"

#include <QString>

class QWidget;

// The caption rows of one screen (DEFINICIONES_PAN: PANTALLA, CONTROL, INDICE, DES_CAS,
// DES_EUS, TIPOCONTROL, by position), put on the window in the user's language.
class clsDefinicionPantalla : public rt::Object {
public:
    rt::CollectionPtr Controles = rt::Collection::create();
    QString strPantalla;

    QString strKey() const { return strPantalla; }

    // Centres the window when asked, then gives every listed control its caption ("E"
    // Basque, anything else Spanish); True when every control was found.
    bool booInicializarPantalla(QWidget* p_Form, const QString& p_strIdioma, bool p_booCentrar);
};
