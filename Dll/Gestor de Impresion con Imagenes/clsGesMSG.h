#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>

class QWidget;

// The texts of a family of windows in Spanish and Basque, read whole from a message
// table (CODIGO, DES_CAS, DES_EUS) and found by their text code; it also puts them on
// a form: the caption from a code given by the caller, each control's caption from the
// code in its tag ("MSG:" + code) and its tool tip from a design tool tip "TTT:" + code.
class clsGesMSG {
public:
    QString strIdioma = QStringLiteral("C");  // "C" Spanish, "E" Basque
    // Keyed by code; each item holds "C" and "E", the two texts.
    rt::CollectionPtr colMensajes = rt::Collection::create();
    QString strCampoCodigo = QStringLiteral("CODIGO");
    QString strCampoCas = QStringLiteral("DES_CAS");
    QString strCampoEus = QStringLiteral("DES_EUS");
    QString strTabla = QStringLiteral("MENSAJES");

    bool booCargar(const dao::DatabasePtr& p_Dtb);
    QString strMensaje(const QString& p_strCodigo);
    void CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption, bool p_booCargarMensajesConPrefijoMSG);
};
