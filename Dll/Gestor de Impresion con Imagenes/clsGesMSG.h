#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>

class QWidget;

// The texts of a family of windows in Spanish and Basque, read whole from a message
// table (CODIGO, DES_CAS, DES_EUS) and found by their text code; it also puts them on
// a form: the caption from a code given by the caller, and the controls' captions from
// the codes in their tags. The print library's form reads a tag as "MSG:" + code (or
// the whole tag), falls back to the code when it has no text, and also sets a tool tip
// from a design tool tip "TTT:" + code; the filing library's form (without the prefix
// switch) takes each non-empty tag whole as the code, sets captions only and keeps a
// text that is not found empty.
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
    void CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption);

private:
    // The caption from its code, then each control through the form's own filler; a
    // control whose filler fails is skipped.
    template <class F>
    void VestirFormulario(QWidget* p_Form, const QString& p_strCodigoCaption, F&& p_VestirControl);
};
