#pragma once
#include "IConsultasConexion.h"
#include "IRecuperadorDatos.h"
#include "clsConexion.h"
#include "rtCollection.h"
#include "rtVariant.h"

#include <QString>
#include <memory>

// The SQL builder: the named connections of a program, loaded from "INTERFACES_BAS"
// through the storage interface it is handed, and the INSERT, UPDATE, SELECT, DELETE and
// query statements it writes over object records; it runs none of them. Also the list of
// the tables and fields that the user database must hold.
// No operation raises: each shows its box and returns False, an empty value or "".
class clsGestorConexSQL : public rt::Object, public IConsultasConexion {
public:
    // Tables left out of the design list (names without keys).
    rt::CollectionPtr colTablasExternas = rt::Collection::create();
    // The columns read from the connection table, in the order the loader takes them.
    rt::CollectionPtr CARGA_Conexiones_Campos = Lista({"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD",
                                                       "TIPO_BAS"});
    rt::CollectionPtr CARGA_Conexiones_Tablas = Lista({"INTERFACES_BAS"});
    rt::CollectionPtr CARGA_Conexiones_Campos_Orden = Lista({"CONEXION", "TABLA", "CAMPO"});
    // Row conditions handed to the storage interface; none reads every row.
    rt::CollectionPtr CARGA_Conexiones_Opciones = rt::Collection::create();

    // Replaces the loaded connections with those read through the storage interface.
    bool booCargarConexiones(const std::shared_ptr<IRecuperadorDatos>& p_InterfazAlmacenamiento);
    bool booGenerarCONSULTA(const QString& p_strConexion, const rt::CollectionPtr& p_Valores,
                            const rt::CollectionPtr& p_CamposOrden, const rt::CollectionPtr& p_CamposWhere,
                            const GestorObjetosPtr& p_GestorObjetos, QString& p_strSQL) override;
    // Each appends one statement per table of the connection to `p_SQL`.
    bool booGenerarINSERT(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                          const GestorObjetosPtr& p_GestorObjetos, const rt::CollectionPtr& p_SQL);
    bool booGenerarSELECT(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                          const GestorObjetosPtr& p_GestorObjetos, const rt::CollectionPtr& p_SQL);
    bool booGenerarUPDATE(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                          const GestorObjetosPtr& p_GestorObjetos, const rt::CollectionPtr& p_SQL);
    bool booGenerarDELETE(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                          const GestorObjetosPtr& p_GestorObjetos, const rt::CollectionPtr& p_SQL);
    // Fills `p_Lista` with {"TABLA", "CAMPOS"} per table of every connection, names in brackets.
    void DiseñoBaseDatos(const rt::CollectionPtr& p_Lista);
    rt::Variant booBAS_MEM(const QString& p_strConexion, const rt::CollectionPtr& p_BAS,
                           const rt::CollectionPtr& p_MEM, const GestorObjetosPtr& p_GestorObjetos) override;
    QString strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                              const QString& p_strPropiedad) override;

private:
    static rt::CollectionPtr Lista(std::initializer_list<const char*> p_nombres);
    bool booGenerarSQLConexion(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                               const GestorObjetosPtr& p_GestorObjetos, const rt::CollectionPtr& p_SQL,
                               clsConexion::TipoSQL p_Tipo);
    // The connection under the name; error 5 when it is not loaded.
    std::shared_ptr<clsConexion> Conexion(const QString& p_strConexion) const;

    rt::CollectionPtr colConexiones = rt::Collection::create();
};
