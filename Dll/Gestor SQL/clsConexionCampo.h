#pragma once
#include "clsgestorObjetos.h"
#include "rtCollection.h"

#include <QString>
#include <memory>

// The object manager as the SQL builder receives it with each request.
using GestorObjetosPtr = std::shared_ptr<const clsgestorObjetos>;

// One field mapping of a connection table: the table field, whether it belongs to the
// key, the object and property that hold its value and how the value is written in SQL.
class clsConexionCampo : public rt::Object {
public:
    QString strTipo;  // "NUM", "TXT" or "FEC"
    QString strObjeto;
    QString strPropiedad;
    bool booClave = false;
    // The value of the field's property in the job data as an SQL literal: NULL for an
    // empty value, a bare number, or a quoted text or "YYYY-MM-DD" date.
    QString strValorBAS(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos) const;
    QString strNombreSQL() const;
    QString strNombre;
    // Takes CAMPO, CLAVE, OBJETO, PROPIEDAD and TIPO_BAS from the row, by position.
    bool booCargarPropiedades(const QString& p_strConexion, const QString& p_strTabla, const rt::CollectionPtr& p_Fila);
};
