/*
 * Serves message texts in Spanish or Basque by object name and code, reading them from one
 * database table. Two groups of messages, a global and a local one, are held in memory, and any
 * other object is queried on demand and kept in a small cache. booInicializar has to come first,
 * since it opens the database that later queries use. Names are trimmed and put in upper case
 * before they are compared, so callers may write them in any form.
 */
#include "clsGestorMensajes.h"

#include "daoEngine.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFormat.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace {

QString normalizar(const QString& p_strTexto) { return rt::UCase(rt::Trim(p_strTexto)); }

// "E" for Basque, "C" for anything else.
QString idioma(const QString& p_strIdioma)
{
    return normalizar(p_strIdioma) == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
}

// Builds an SQL text literal. Quotes inside are doubled so that they do not end it early: D'A
// becomes 'D''A'. The copy is needed because replace changes the string it is called on.
QString literal(const QString& p_strTexto)
{
    QString strLiteral = p_strTexto;
    return u'\'' + strLiteral.replace(u'\'', QLatin1String("''")) + u'\'';
}

}  // namespace

clsGestorMensajes::~clsGestorMensajes() { CerrarBaseDatos(); }

bool clsGestorMensajes::booInicializar(const QString& p_strBaseDatos, const QString& p_strTablaGlobal,
                                       const QString& p_strTablaLocal)
{
    return rt::trap(QStringLiteral("Inicializar gestor Mensajes"), false, [&] {
        const QString strGlobal = normalizar(p_strTablaGlobal);
        const QString strLocal = normalizar(p_strTablaLocal);
        if (!booConectarServidor(p_strBaseDatos))
            return false;
        // The local group is not read if the global one fails.
        if (!booCargarTabla(strGlobal, m_TablaGlobal) || !booCargarTabla(strLocal, m_TablaLocal))
            return false;
        // Cached texts may come from the database that was open before, so they are dropped once
        // the new tables are in.
        m_colCache->clear();
        return true;
    });
}

bool clsGestorMensajes::booCargarTablaMensajes(const QString& p_strNombre)
{
    const QString strNombre = normalizar(p_strNombre);
    if (strNombre.isEmpty())
        return false;
    // Asking again for the group already held costs no query. Any other name replaces the local
    // group, as only one is held at a time.
    if (strNombre == m_TablaLocal.strNombre)
        return true;
    return booCargarTabla(strNombre, m_TablaLocal);
}

QString clsGestorMensajes::strMensaje(const QString& p_strObjeto, std::int32_t p_lngCodigo,
                                      const QString& p_strIdioma)
{
    return rt::Trim(rt::trap(QStringLiteral("Obtener Mensaje"), QString(), [&] {
        const QString strObjeto = normalizar(p_strObjeto);
        const QString strIdioma = idioma(p_strIdioma);
        // The global group is tried first, so it wins if both groups have the same name. The query
        // is used only when the object is neither of the two.
        if (strObjeto == m_TablaGlobal.strNombre)
            return m_TablaGlobal.strMensaje(p_lngCodigo, strIdioma);
        if (strObjeto == m_TablaLocal.strNombre)
            return m_TablaLocal.strMensaje(p_lngCodigo, strIdioma);
        return strMensajeInmediato(strObjeto, p_lngCodigo, strIdioma);
    }));
}

QString clsGestorMensajes::strMensajeInmediato(const QString& p_strObjeto, std::int32_t p_lngCodigo,
                                               const QString& p_strIdioma)
{
    return rt::trap(QStringLiteral("Mensaje Inmediato"), QString(), [&] {
        const QString strObjeto = normalizar(p_strObjeto);
        // Unlike strMensaje, a direct call keeps the language as given. Anything but E reads the
        // Spanish column, yet it forms its own cache key: C and an empty language store the same
        // text twice.
        const QString strIdioma = normalizar(p_strIdioma);
        const QString strCache = strMensajeCache(strObjeto, p_lngCodigo, strIdioma);
        if (!strCache.isEmpty())
            return rt::Trim(strCache);
        QString strTexto;
        auto rst = AbrirMensajes(strCondicionGrupo(strObjeto) + QStringLiteral(" AND ") + strCampoCodigo + u'=' +
                                 QString::number(p_lngCodigo));
        if (!rst->eof())
            strTexto = rt::CStr(rst->field(strIdioma == QLatin1String("E") ? strCampoEus : strCampoCas).value());
        rst->close();
        // An empty text is not cached, because the lookup above uses an empty result to mean not
        // found. A missing code is therefore queried on each call.
        if (!strTexto.isEmpty())
            AgregarMensajeCache(strObjeto, p_lngCodigo, strIdioma, strTexto);
        return rt::Trim(strTexto);
    });
}

bool clsGestorMensajes::booConectarServidor(const QString& p_strBaseDatos)
{
    // The former connection is released first. If the new one cannot be opened, m_Dtb stays null
    // and AbrirMensajes raises an error.
    CerrarBaseDatos();
    return rt::trapStep(QStringLiteral("Conectar Servidor de Mensajes"),
                        [&] { m_Dtb = dao::Engine::instance().openDatabase(p_strBaseDatos, false, true); });
}

void clsGestorMensajes::CerrarBaseDatos()
{
    if (!m_Dtb)
        return;
    try {
        m_Dtb->close();
    } catch (const rt::Error&) {
        // A database that cannot be closed is given up all the same.
    }
    m_Dtb.reset();
}

bool clsGestorMensajes::booCargarTabla(const QString& p_strNombre, clsTablaMensajes& p_Tabla)
{
    const QString strNombre = normalizar(p_strNombre);
    // The table is emptied and named before reading, so a failed query leaves it with the new name
    // and no messages from the former group.
    p_Tabla.Inicializar();
    p_Tabla.strNombre = strNombre;
    bool booCorrecto = true;
    const auto avisar = [&](const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Cargar Tabla"));
        booCorrecto = false;
    };
    try {
        auto rst = AbrirMensajes(strCondicionGrupo(strNombre));
        for (; !rst->eof(); rst->moveNext()) {
            // Errors are caught row by row: a row with a bad code is reported and left out, the
            // loop moves on, and the remaining rows are still loaded. The result is false even so.
            try {
                const std::int32_t lngCodigo = rt::CLng(rst->field(strCampoCodigo).value());
                const QString strCas = rt::CStr(rst->field(strCampoCas).value());
                const QString strEus = rt::CStr(rst->field(strCampoEus).value());
                if (!p_Tabla.booAgregarMensaje(lngCodigo, strCas, strEus))
                    booCorrecto = false;
            } catch (const rt::Error& e) {
                avisar(e);
            }
        }
        rst->close();
    } catch (const rt::Error& e) {
        avisar(e);
    }
    return booCorrecto;
}

dao::RecordsetPtr clsGestorMensajes::AbrirMensajes(const QString& p_strCondicion) const
{
    if (!m_Dtb)
        rt::raise(rt::err::ObjectNotSet);
    // Callers read the rows once from first to last and change nothing, so a forward-only,
    // read-only snapshot is enough.
    return m_Dtb->openRecordset(QStringLiteral("SELECT * FROM ") + strTabla + QStringLiteral(" WHERE ") +
                                    p_strCondicion,
                                dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
}

QString clsGestorMensajes::strCondicionGrupo(const QString& p_strObjeto) const
{
    return strCampoObjeto + u'=' + literal(p_strObjeto);
}

QString clsGestorMensajes::strClaveCache(const QString& p_strObjeto, std::int32_t p_lngCodigo,
                                         const QString& p_strIdioma)
{
    // The code is padded to six digits: avisos, 42 and E give AVISOS_000042_E.
    return normalizar(p_strObjeto + u'_' + rt::Format(p_lngCodigo, QStringLiteral("000000")) + u'_' + p_strIdioma);
}

QString clsGestorMensajes::strMensajeCache(const QString& p_strObjeto, std::int32_t p_lngCodigo,
                                           const QString& p_strIdioma) const
{
    const QString strClave = strClaveCache(p_strObjeto, p_lngCodigo, p_strIdioma);
    return m_colCache->contains(strClave) ? m_colCache->item(strClave).toString() : QString();
}

void clsGestorMensajes::AgregarMensajeCache(const QString& p_strObjeto, std::int32_t p_lngCodigo,
                                            const QString& p_strIdioma, const QString& p_strMensaje)
{
    const QString strClave = strClaveCache(p_strObjeto, p_lngCodigo, p_strIdioma);
    if (m_colCache->contains(strClave))
        return;
    // When the cache is full the entry at position 1, the oldest added, makes room. Reading an
    // entry does not move it, so age counts and not use. The check comes before the add, which
    // keeps the count from passing TamanoCache.
    if (m_colCache->count() == TamanoCache)
        m_colCache->remove(1);
    m_colCache->add(rt::Trim(p_strMensaje), strClave);
}
