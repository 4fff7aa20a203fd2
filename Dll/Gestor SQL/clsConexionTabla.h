#pragma once
#include "clsConexionCampo.h"
#include "rtCollection.h"

#include <QString>
#include <functional>

// One table of a connection and its field mappings, in field order. Writes the table's
// statements over object records and moves a fetched row back into them.
class clsConexionTabla : public rt::Object {
public:
    // The first field that holds exactly this object's property; "" when none does.
    QString strNombreCampoBas(const QString& p_StrObjeto, const QString& p_strPropiedad) const;
    QString strNombre;
    QString strNombreSQL() const;
    // Loads one field from each row (CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS).
    bool booCargarTabla(const QString& p_strConexion, const QString& p_strTabla, const rt::CollectionPtr& p_Filas);
    // Each statement writer empties `p_strSQL` and sets it only on success.
    bool booGenerarINSERT(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                          QString& p_strSQL) const;
    bool booGenerarUPDATE(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                          QString& p_strSQL) const;
    bool booGenerarSELECT(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                          QString& p_strSQL) const;
    // Stores the i-th value of the row into the property of the i-th field; every field
    // is tried, and the result is False when one of them failed.
    bool booBAS_MEM(const rt::CollectionPtr& p_BAS, const rt::CollectionPtr& p_MEM,
                    const GestorObjetosPtr& p_GestorObjetos) const;
    bool booGenerarDELETE(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                          QString& p_strSQL) const;
    // SELECT DISTINCT of every field with the conditions that have a value and the ordering.
    bool booGenerarCONSULTA(const rt::CollectionPtr& p_Valores, const rt::CollectionPtr& p_CamposOrden,
                            const rt::CollectionPtr& p_CamposWhere, const GestorObjetosPtr& p_GestorObjetos,
                            QString& p_strSQL) const;
    // Appends {"TABLA": strNombreSQL, "CAMPOS": the fields' strNombreSQL} to the list.
    void DiseñoBaseDatos(const rt::CollectionPtr& p_Lista) const;

private:
    using Campo = clsConexionCampo;

    static QString strConcatenar(const QString& p_strLista, const QString& p_strItem, const QString& p_strSeparador);
    void ParaCadaCampo(const std::function<void(const Campo&)>& p_accion) const;
    QString strNombresCampos() const;
    // F=V of the key fields joined by " AND "; with `p_booExigirValor` an empty key is an error.
    QString strCondicionClave(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                              bool p_booExigirValor) const;
    QString strCondiciones(const rt::CollectionPtr& p_Valores, const rt::CollectionPtr& p_CamposWhere,
                           const GestorObjetosPtr& p_GestorObjetos) const;
    QString strOrdenacion(const rt::CollectionPtr& p_CamposOrden) const;
    void AsignarCampo(const Campo& p_campo, const QString& p_strValor, const rt::CollectionPtr& p_MEM,
                      const GestorObjetosPtr& p_GestorObjetos) const;

    QString strConexion;
    rt::CollectionPtr colCampos = rt::Collection::create();
};
