#pragma once
#include "clsgestorObjetos.h"
#include "rtCollection.h"
#include "rtVariant.h"

#include <QString>
#include <memory>

// The members of the SQL builder that the screen manager's grid calls on the builder it
// is handed: the query of a one-table connection, a fetched row back into records, and
// the field that holds a property.
class IConsultasConexion {
public:
    virtual ~IConsultasConexion() = default;

    virtual bool booGenerarCONSULTA(const QString& p_strConexion, const rt::CollectionPtr& p_Valores,
                                    const rt::CollectionPtr& p_CamposOrden, const rt::CollectionPtr& p_CamposWhere,
                                    const std::shared_ptr<const clsgestorObjetos>& p_GestorObjetos,
                                    QString& p_strSQL) = 0;
    // True, or an empty value on failure.
    virtual rt::Variant booBAS_MEM(const QString& p_strConexion, const rt::CollectionPtr& p_BAS,
                                   const rt::CollectionPtr& p_MEM,
                                   const std::shared_ptr<const clsgestorObjetos>& p_GestorObjetos) = 0;
    virtual QString strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                                      const QString& p_strPropiedad) = 0;
};
