#pragma once
#include "clsConexionTabla.h"
#include "rtCollection.h"

#include <QString>

// One named connection: its tables in table order. Statements are written for every
// table; queries, fetching back and field-name look-ups use the first table.
class clsConexion : public rt::Object {
public:
    // The statement kinds by which the builder selects a table's writer.
    enum class TipoSQL { INSERT = 1, UPDATE = 2, DELETE = 3, SELECT = 4 };

    QString strNombreCampoBas(const QString& p_StrObjeto, const QString& p_strPropiedad) const;
    QString strNombre;
    // Groups the consecutive rows of each table (TABLA first in every row).
    bool booCargarConexion(const QString& p_strNombre, const rt::CollectionPtr& p_Filas);
    // Appends one statement per table to `p_SQL`, stopping at the first table that fails.
    bool booGenerarSQL(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                       const rt::CollectionPtr& p_SQL, TipoSQL p_Tipo) const;
    // Appends the entries of the tables that `p_TablasExternas` does not name.
    void DiseñoBaseDatos(const rt::CollectionPtr& p_Lista, const rt::CollectionPtr& p_TablasExternas) const;
    bool booGenerarCONSULTA(const rt::CollectionPtr& p_Valores, const rt::CollectionPtr& p_CamposOrden,
                            const rt::CollectionPtr& p_CamposWhere, const GestorObjetosPtr& p_GestorObjetos,
                            QString& p_strSQL) const;
    bool booBAS_MEM(const rt::CollectionPtr& p_BAS, const rt::CollectionPtr& p_MEM,
                    const GestorObjetosPtr& p_GestorObjetos) const;

private:
    using Tabla = clsConexionTabla;

    // The only table; nothing after the "Desarrollo" box when there are more.
    const Tabla* TablaUnica(const QString& p_strMensaje) const;
    bool booExcluida(const Tabla& p_tabla, const rt::CollectionPtr& p_TablasExternas) const;

    rt::CollectionPtr colTablas = rt::Collection::create();
};
