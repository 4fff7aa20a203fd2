/*
 * Holds message rows under a key built from type and code, and picks the text column by language.
 * Adding and looking up both go through strClave, so letter case and outer blanks do not matter.
 */
#include "KQM07_PrintParams/clsTablaMensajes.h"

#include "rtStrings.h"
#include "rtTrap.h"

namespace KQM07_PrintParams {

QString clsTablaMensajes::strClave(const QString& p_strTipo, const QString& p_strCodigo)
{
    // Type " grv " with code "012" gives "K_GRV_012".
    return QStringLiteral("K_") + rt::UCase(rt::Trim(p_strTipo)) + u'_' + rt::UCase(rt::Trim(p_strCodigo));
}

void clsTablaMensajes::Clear()
{
    // A new collection is put in place, while Inicializar empties the one already held.
    m_colMensajes = rt::Collection::create();
}

void clsTablaMensajes::Inicializar()
{
    m_colMensajes->clear();
}

bool clsTablaMensajes::booAgregarMensaje(const QString& p_strTipoMensaje, const QString& p_strCodigoMensaje,
                                         const rt::CollectionPtr& p_Mensaje)
{
    return rt::trap(QStringLiteral("Agregar Mensaje"), false, [&] {
        m_colMensajes->add(p_Mensaje, strClave(p_strTipoMensaje, p_strCodigoMensaje));
        return true;
    });
}

QString clsTablaMensajes::strMensaje(const QString& p_strTipo, const QString& p_strCodigo,
                                     const QString& p_strIdioma) const
{
    const QString clave = strClave(p_strTipo, p_strCodigo);
    // Checked first so that a missing message gives this warning and "" instead of an error from
    // item.
    if (!m_colMensajes->contains(clave)) {
        rt::MsgBox(QStringLiteral("No se encuentra el mensaje Tipo: '") + p_strTipo + QStringLiteral("', Código: '") +
                       p_strCodigo + u'\'',
                   rt::vbExclamation, QStringLiteral("Mensaje"));
        return {};
    }
    const auto mensaje = m_colMensajes->item(clave).as<rt::Collection>();
    if (p_strIdioma == QStringLiteral("C"))
        return mensaje->item(strCampoCas).toString();
    if (p_strIdioma == QStringLiteral("E"))
        return mensaje->item(strCampoEus).toString();
    return {};
}

}  // namespace KQM07_PrintParams
