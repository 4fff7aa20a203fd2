#pragma once
#include "daoDatabase.h"
#include "daoRecordset.h"
#include "rtCollection.h"

#include <QString>

// The engine operations of the storage interface: opening databases, action statements,
// SELECTs built from name lists, rows as collections, parameter queries and the design
// check. Keeps only the last execution error.
class clsSGBD {
public:
    // True when the last booEjecutarSQL failed on a duplicate key.
    bool booClaveDuplicada() const;

    // Rows of `p_strSQL`, or of the SELECT DISTINCT built from the lists when it is empty,
    // into `p_Datos`: one unkeyed row per record with the values of `p_Campos`, trimmed,
    // Null as "", keyed by field name when `p_booIndexar`. An empty `p_Campos` receives the
    // recordset's field names.
    bool booRecuperarDatos_Extendida(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Campos,
                                     const rt::CollectionPtr& p_Tablas, const QString& p_strWhere,
                                     const rt::CollectionPtr& p_CamposOrdenacion, const rt::CollectionPtr& p_Datos,
                                     const QString& p_strSQL, bool p_booIndexar);
    bool booRecuperarDatos(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Campos,
                           const rt::CollectionPtr& p_Tablas, const QString& p_strWhere,
                           const rt::CollectionPtr& p_CamposOrdenacion, const rt::CollectionPtr& p_Datos,
                           const QString& p_strSQL);
    QString strConstruirSELECT(const rt::CollectionPtr& p_Campos, const rt::CollectionPtr& p_Tablas,
                               const QString& p_strWhere, const rt::CollectionPtr& p_CamposOrdenacion);
    bool booObtenerValores_Extendida(const dao::RecordsetPtr& p_Rst, const rt::CollectionPtr& p_Campos,
                                     const rt::CollectionPtr& p_Valores, bool p_booIndexar);
    bool booObtenerValores(const dao::RecordsetPtr& p_Rst, const rt::CollectionPtr& p_Campos,
                           const rt::CollectionPtr& p_Valores);
    // Opens `p_strSQL` as a forward-only, read-only snapshot into `p_Rst`.
    bool booConsulta(const dao::DatabasePtr& p_Dtb, const QString& p_strSQL, dao::RecordsetPtr& p_Rst);
    // Opens the file (its name found without regard to case) into `p_Dtb`; offers
    // Retry/Cancel on failure unless `p_booSinMensajes`.
    bool booAbrirBaseDatos(dao::DatabasePtr& p_Dtb, const QString& p_strNombre, bool p_booExclusiva,
                           bool p_booSoloLectura, bool p_booSinMensajes);
    // Checks every {"TABLA", "CAMPOS"} item of the list, taking each out as it is checked.
    bool booValidarDiseñoBaseDatos(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Diseño);
    bool booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
                        const dao::DatabasePtr& p_Dtb);
    // Rows of a stored query, its parameters set from {"PARAMETRO", "VALOR"} items.
    bool booObtenerDatosQuery(const dao::DatabasePtr& p_Dtb, const QString& p_strNombreQuery,
                              const rt::CollectionPtr& p_colParametros, const rt::CollectionPtr& p_colResultado);

private:
    QString strListaCampos(const rt::CollectionPtr& p_Lista);
    bool booComprobarElementoDiseño(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Elemento);

    int m_lngErrorNumero = 0;
    QString m_strErrorTexto;
};
