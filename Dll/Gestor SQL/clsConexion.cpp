/*
 * Builds a connection's tables from sorted rows and passes requests on to them. Loading must come
 * first, since the other methods work on `colTablas`. Errors raised while loading, writing
 * statements or listing the design are trapped here and shown in a box; the query and fetch calls
 * add no trap of their own.
 */
#include "clsConexion.h"

#include "ErroresConexion.h"
#include "GruposFilas.h"
#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

using ErroresConexion::AtraparPaso;
using ErroresConexion::Exigir;

QString clsConexion::strNombreCampoBas(const QString& p_StrObjeto, const QString& p_strPropiedad) const
{
    if (colTablas->count() == 0)
        return {};
    return colTablas->item(1).as<Tabla>()->strNombreCampoBas(p_StrObjeto, p_strPropiedad);
}

bool clsConexion::booCargarConexion(const QString& p_strNombre, const rt::CollectionPtr& p_Filas)
{
    bool cargadas = true;
    const bool completa = AtraparPaso(QStringLiteral("Carga de Conexion"), [&] {
        // Cleared first so that a reload starts empty; if a later table fails, the tables loaded
        // before it stay in the list.
        colTablas->clear();
        strNombre = rt::UCase(rt::Trim(p_strNombre));
        const rt::CollectionPtr& filas = Exigir(p_Filas);
        while (filas->count() > 0) {
            QString tabla;
            // SacarGrupo takes at least the first row out of `filas`, so the loop ends, and the
            // caller's collection is left empty after a full load.
            const rt::CollectionPtr grupo = GruposFilas::SacarGrupo(filas, tabla);
            auto nueva = std::make_shared<Tabla>();
            if (!nueva->booCargarTabla(strNombre, tabla, grupo)) {
                // `return` leaves the lambda alone, and AtraparPaso counts that as a complete run;
                // the failure has to travel in `cargadas`.
                cargadas = false;
                return;
            }
            colTablas->add(nueva, nueva->strNombre);
        }
    });
    return completa && cargadas;
}

bool clsConexion::booGenerarSQL(const rt::CollectionPtr& p_Datos, const GestorObjetosPtr& p_GestorObjetos,
                                const rt::CollectionPtr& p_SQL, TipoSQL p_Tipo) const
{
    bool generadas = true;
    const bool completa = AtraparPaso(QStringLiteral("Generar SQL"), [&] {
        const rt::CollectionPtr& sentencias = Exigir(p_SQL);
        for (const rt::Variant& elemento : *colTablas) {
            const auto tabla = elemento.as<Tabla>();
            QString sql;
            switch (p_Tipo) {
            case TipoSQL::INSERT:
                generadas = tabla->booGenerarINSERT(p_Datos, p_GestorObjetos, sql);
                break;
            case TipoSQL::UPDATE:
                generadas = tabla->booGenerarUPDATE(p_Datos, p_GestorObjetos, sql);
                break;
            case TipoSQL::DELETE:
                generadas = tabla->booGenerarDELETE(p_Datos, p_GestorObjetos, sql);
                break;
            case TipoSQL::SELECT:
                generadas = tabla->booGenerarSELECT(p_Datos, p_GestorObjetos, sql);
                break;
            }
            // Statements added before the failing table remain in `p_SQL`, so a False result means
            // the list may be partial.
            if (!generadas)
                return;
            sentencias->add(sql);
        }
    });
    return completa && generadas;
}

bool clsConexion::booExcluida(const Tabla& p_tabla, const rt::CollectionPtr& p_TablasExternas) const
{
    // External names are put into the bracketed form before comparing: " clientes " becomes
    // "[CLIENTES]".
    for (const rt::Variant& externa : *Exigir(p_TablasExternas))
        if (QStringLiteral("[") + rt::UCase(rt::Trim(rt::CStr(externa))) + QStringLiteral("]") == p_tabla.strNombreSQL())
            return true;
    return false;
}

void clsConexion::DiseñoBaseDatos(const rt::CollectionPtr& p_Lista, const rt::CollectionPtr& p_TablasExternas) const
{
    for (const rt::Variant& elemento : *colTablas) {
        // The trap sits inside the loop, so a table that raises an error shows its box and the
        // next one is still listed; in booGenerarSQL the trap surrounds the loop and an error ends
        // it.
        AtraparPaso(QStringLiteral("Diseño Base Datos"), [&] {
            const auto tabla = elemento.as<Tabla>();
            if (!booExcluida(*tabla, p_TablasExternas))
                tabla->DiseñoBaseDatos(p_Lista);
        });
    }
}

const clsConexionTabla* clsConexion::TablaUnica(const QString& p_strMensaje) const
{
    // A connection without tables gets the box as well, not just one with several.
    if (colTablas->count() != 1) {
        rt::MsgBox(p_strMensaje, rt::vbInformation, QStringLiteral("Desarrollo"));
        return nullptr;
    }
    // The raw pointer stays valid because `colTablas` still owns the table; it must not be kept
    // across a reload.
    return colTablas->item(1).as<Tabla>().get();
}

bool clsConexion::booGenerarCONSULTA(const rt::CollectionPtr& p_Valores, const rt::CollectionPtr& p_CamposOrden,
                                     const rt::CollectionPtr& p_CamposWhere, const GestorObjetosPtr& p_GestorObjetos,
                                     QString& p_strSQL) const
{
    const Tabla* tabla =
        TablaUnica(QStringLiteral("Solo pueden efectuarse consultas sobre conexiones con una sola tabla."));
    // Without a single table the result is False and `p_strSQL` is left as the caller passed it.
    return tabla && tabla->booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos, p_strSQL);
}

bool clsConexion::booBAS_MEM(const rt::CollectionPtr& p_BAS, const rt::CollectionPtr& p_MEM,
                             const GestorObjetosPtr& p_GestorObjetos) const
{
    const Tabla* tabla =
        TablaUnica(QStringLiteral("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla."));
    return tabla && tabla->booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos);
}
