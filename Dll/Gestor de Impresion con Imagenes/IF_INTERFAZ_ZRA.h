#pragma once
#include "rtCollection.h"
#include "rtVariant.h"

#include <QString>

// The host object that the user of the document package hands to the package manager:
// its compression service ("ZIP") turns one file into an archive ("COMPRIMIR") and an
// archive back into its file ("DESCOMPRIMIR") or into the files of a folder
// ("DESCOMPRIMIR_CARPETA"). The parameters are texts keyed "FICHERO", "FIC_ZIP" and
// "CARPETA"; the host may add lines to the report it is handed. A True or Null result
// counts as success.
class IF_INTERFAZ_ZRA {
public:
    virtual ~IF_INTERFAZ_ZRA() = default;
    virtual rt::Variant booEjecutarServicio(const QString& p_strServicio, const QString& p_strOperacion,
                                            rt::CollectionPtr& p_colParametros, rt::CollectionPtr& p_colInforme) = 0;
};

// Whether a host's result counts as success.
inline bool booServicioCorrecto(const rt::Variant& p_varResultado)
{
    return p_varResultado.isNull() || (p_varResultado.type() == rt::VarType::Boolean && p_varResultado.booleanValue());
}
