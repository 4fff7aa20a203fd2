/*
 * Shows errors in an information box and turns an unusable collection into a raised error, so that
 * callers can chain calls onto the result without testing it.
 */
#include "ErroresConexion.h"

#include "rtCollection.h"
#include "rtMsgBox.h"

namespace ErroresConexion {

void MostrarError(const QString& p_strDescripcion, const QString& p_strTitulo)
{
    rt::MsgBox(p_strDescripcion, rt::vbInformation, p_strTitulo);
}

rt::CollectionPtr Coleccion(const rt::Variant& p_valor)
{
    auto col = p_valor.as<rt::Collection>();
    if (!col)
        rt::raise(rt::err::ObjectRequired);
    return col;
}

const rt::CollectionPtr& Exigir(const rt::CollectionPtr& p_col)
{
    if (!p_col)
        rt::raise(rt::err::ObjectNotSet);
    return p_col;
}

}  // namespace ErroresConexion
