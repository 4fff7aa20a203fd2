#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// The print program's run settings. Each setting is asked for by an internal name; the
// rows of the parameter definition table say which section and key of the INI parameter
// file hold it, its default, whether it is mandatory and numeric, and which entry field the
// load dialog shows for it. The name "ZRA" is reserved: it answers the flag of section
// "Parametros", key "ZRA" of the file. No operation raises: each shows its box and
// returns False, "" or 0.
class clsGestorParametros {
public:
    clsGestorParametros();

    const QString& strFicheroParametros() const { return m_strFicheroParametros; }
    void setStrFicheroParametros(const QString& p_strFichero) { m_strFicheroParametros = p_strFichero; }
    // Kept for callers only; the class does not use it.
    void setStrFicheroINI(const QString& p_strFichero) { m_strFicheroINI = p_strFichero; }
    const QString& strFicheroINI() const { return m_strFicheroINI; }

    // Replaces the default (VALOR_DEFECTO) of the named definition, in its place.
    void FicheroDatosDefecto(const QString& p_strValor, const QString& p_strNomClave);
    void FicheroLOGDefecto(const QString& p_strValor, const QString& p_strNomClave);

    // The value as a whole number (rounded); 0 after a box when it is no number.
    std::int32_t lngParametro(const QString& p_strNombre);
    // Sets the value of a name (a name without a value is reported and added all the same).
    void setStrParametro(const QString& p_strNombre, const QString& p_strValor);
    // The value of a name; "S" or "N" for "ZRA"; "" after a box for a name without a value.
    QString strParametro(const QString& p_strNombre);
    // Section "Parametros", key "ZRA" of the parameter file is "S".
    bool BooZra();
    // The value of the first definition whose SECUENCIA is the number; "" when none is.
    QString strParametroCont(std::int16_t p_intContador);

    // Loads the definitions from the table, in SECUENCIA order.
    bool booCargarConfiguracion(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla);
    // Loads the values from the file, or through the load dialog when no file is named
    // (p_booAceptado then says whether the user accepted it).
    bool booCargar_FicParametros(const QString& p_strFichero, bool& p_booAceptado, bool p_booValDef);
    // Checks the values in SECUENCIA order; the first failure's text in p_strError.
    bool booValidarParametros(QString& p_strError);

private:
    static QString strCampo(const rt::CollectionPtr& p_Definicion, const char* p_strColumna);
    void SustituirValorDefecto(const QString& p_strValor, const QString& p_strNomClave);
    QString strFicheroDialogo(bool& p_booAceptado, bool p_booValDef, bool& p_booFallo);
    static QString strValorDefecto(const rt::CollectionPtr& p_Definicion);
    static QString strErrorValidacion(const rt::CollectionPtr& p_Definicion, const QString& p_strValor);

    rt::CollectionPtr m_colDefiniciones = rt::Collection::create();
    rt::CollectionPtr m_colValores = rt::Collection::create();
    QString m_strFicheroParametros;
    QString m_strFicheroINI;
};
