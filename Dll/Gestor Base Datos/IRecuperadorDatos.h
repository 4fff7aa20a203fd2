#pragma once
#include "rtCollection.h"

#include <QString>

// The two fetches that the SQL builder and the screen manager call on the storage
// interface they are handed.
class IRecuperadorDatos {
public:
    virtual ~IRecuperadorDatos() = default;

    // Rows of the SELECT DISTINCT built from the field, table, option and order lists.
    virtual bool booRecuperarDatos(const rt::CollectionPtr& p_Campos, const rt::CollectionPtr& p_Tablas,
                                   const rt::CollectionPtr& p_Opciones, const rt::CollectionPtr& p_CamposOrdenacion,
                                   const rt::CollectionPtr& p_Datos) = 0;
    // Rows of a statement, values trimmed and read by position (by name with `p_booIndexar`).
    virtual bool booRecuperarDatosSQL(const QString& p_strSQL, const rt::CollectionPtr& p_Datos,
                                      bool p_booIndexar = false) = 0;
};
