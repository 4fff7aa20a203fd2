/*
 * Loads connections from mapping rows, keeps them by name in colConexiones and passes each request
 * on to the connection it names. booCargarConexiones has to succeed first, since the other
 * operations only see what it stored. Requests for statements and for moving a row look the name
 * up inside AtraparPaso, so an unknown name shows a box and ends there. The connection's own work
 * runs outside that step and reports its result through the return value.
 */
#include "clsGestorConexSQL.h"

#include "ErroresConexion.h"
#include "GruposFilas.h"
#include "rtStrings.h"

using ErroresConexion::AtraparPaso;
using ErroresConexion::Exigir;
using TipoSQL = clsConexion::TipoSQL;

rt::CollectionPtr clsGestorConexSQL::Lista(std::initializer_list<const char*> p_nombres)
{
    auto lista = rt::Collection::create();
    for (const char* nombre : p_nombres)
        lista->add(QString::fromUtf8(nombre));
    return lista;
}

std::shared_ptr<clsConexion> clsGestorConexSQL::Conexion(const QString& p_strConexion) const
{
    return colConexiones->item(p_strConexion).as<clsConexion>();
}

// The old connections go first, so a null interface or a failed read leaves none behind. When a
// later connection fails, those added before it stay loaded although the result is False.
bool clsGestorConexSQL::booCargarConexiones(const std::shared_ptr<IRecuperadorDatos>& p_InterfazAlmacenamiento)
{
    bool cargadas = true;
    const bool completa = AtraparPaso(QStringLiteral("Cargar Conexiones"), [&] {
        while (colConexiones->count() > 0)
            colConexiones->remove(1);
        if (!p_InterfazAlmacenamiento)
            rt::raise(rt::err::ObjectNotSet);
        auto filas = rt::Collection::create();
        if (!p_InterfazAlmacenamiento->booRecuperarDatos(CARGA_Conexiones_Campos, CARGA_Conexiones_Tablas,
                                                         CARGA_Conexiones_Opciones, CARGA_Conexiones_Campos_Orden,
                                                         filas)) {
            // A failed read raises nothing, so no box is shown here; the flag alone makes the
            // result False.
            cargadas = false;
            return;
        }
        // SacarGrupo takes the rows of one connection out of filas, which is what ends this loop.
        // The rows must come ordered by connection: C, D, c makes three groups, and the third
        // fails as a duplicate key.
        while (filas->count() > 0) {
            QString nombre;
            const rt::CollectionPtr grupo = GruposFilas::SacarGrupo(filas, nombre);
            auto conexion = std::make_shared<clsConexion>();
            if (!conexion->booCargarConexion(nombre, grupo)) {
                cargadas = false;
                return;
            }
            colConexiones->add(conexion, conexion->strNombre);
        }
    });
    return completa && cargadas;
}

bool clsGestorConexSQL::booGenerarCONSULTA(const QString& p_strConexion, const rt::CollectionPtr& p_Valores,
                                           const rt::CollectionPtr& p_CamposOrden,
                                           const rt::CollectionPtr& p_CamposWhere,
                                           const GestorObjetosPtr& p_GestorObjetos, QString& p_strSQL)
{
    std::shared_ptr<clsConexion> conexion;
    if (!AtraparPaso(QStringLiteral("Generar CONSULTA"), [&] { conexion = Conexion(p_strConexion); }))
        return false;
    return conexion->booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos, p_strSQL);
}

// The four statement kinds share this path and differ only in p_Tipo; each appends to p_SQL
// through the connection.
bool clsGestorConexSQL::booGenerarSQLConexion(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                                              const GestorObjetosPtr& p_GestorObjetos,
                                              const rt::CollectionPtr& p_SQL, TipoSQL p_Tipo)
{
    std::shared_ptr<clsConexion> conexion;
    if (!AtraparPaso(QStringLiteral("Generar SQL"), [&] { conexion = Conexion(p_strConexion); }))
        return false;
    return conexion->booGenerarSQL(p_Datos, p_GestorObjetos, p_SQL, p_Tipo);
}

bool clsGestorConexSQL::booGenerarINSERT(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                                         const GestorObjetosPtr& p_GestorObjetos, const rt::CollectionPtr& p_SQL)
{
    return booGenerarSQLConexion(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSQL::INSERT);
}

bool clsGestorConexSQL::booGenerarSELECT(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                                         const GestorObjetosPtr& p_GestorObjetos, const rt::CollectionPtr& p_SQL)
{
    return booGenerarSQLConexion(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSQL::SELECT);
}

bool clsGestorConexSQL::booGenerarUPDATE(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                                         const GestorObjetosPtr& p_GestorObjetos, const rt::CollectionPtr& p_SQL)
{
    return booGenerarSQLConexion(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSQL::UPDATE);
}

bool clsGestorConexSQL::booGenerarDELETE(const QString& p_strConexion, const rt::CollectionPtr& p_Datos,
                                         const GestorObjetosPtr& p_GestorObjetos, const rt::CollectionPtr& p_SQL)
{
    return booGenerarSQLConexion(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, TipoSQL::DELETE);
}

void clsGestorConexSQL::DiseñoBaseDatos(const rt::CollectionPtr& p_Lista)
{
    AtraparPaso(QStringLiteral("Diseño Base Datos"), [&] {
        const rt::CollectionPtr& lista = Exigir(p_Lista);
        // Whatever the caller's list held is dropped, so the result does not mix with an earlier
        // one.
        while (lista->count() > 0)
            lista->remove(1);
        // One connection's error does not stop the others: with two connections and an unreadable
        // external name, two boxes are shown.
        for (const rt::Variant& elemento : *colConexiones)
            elemento.as<clsConexion>()->DiseñoBaseDatos(lista, colTablasExternas);
    });
}

// Success is a Variant holding True and every failure an empty Variant, so False is never
// returned. The connection name is trimmed and upper-cased before the lookup.
rt::Variant clsGestorConexSQL::booBAS_MEM(const QString& p_strConexion, const rt::CollectionPtr& p_BAS,
                                          const rt::CollectionPtr& p_MEM, const GestorObjetosPtr& p_GestorObjetos)
{
    std::shared_ptr<clsConexion> conexion;
    if (!AtraparPaso(QStringLiteral("BAS->MEM"), [&] { conexion = Conexion(rt::UCase(rt::Trim(p_strConexion))); }))
        return {};
    return conexion->booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos) ? rt::Variant(true) : rt::Variant();
}

QString clsGestorConexSQL::strNombreCampoBas(const QString& p_strConexion, const QString& p_StrObjeto,
                                             const QString& p_strPropiedad)
{
    // No AtraparPaso here: a name without a connection comes back as null and is answered with ""
    // and no box.
    const auto conexion = colConexiones->object<clsConexion>(p_strConexion);
    return conexion ? conexion->strNombreCampoBas(p_StrObjeto, p_strPropiedad) : QString();
}
