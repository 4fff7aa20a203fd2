/*
 * Checks an error's severity; the caller's string stays normalised even when it is refused.
 */
#include "clsDefError.h"

#include "rtStrings.h"

bool clsDefError::booValidarTipoError(QString& p_strTipo)
{
    p_strTipo = rt::UCase(rt::Trim(p_strTipo));
    return p_strTipo == QLatin1String("GRAVE") || p_strTipo == QLatin1String("AVISO") ||
           p_strTipo == QLatin1String("MENSAJE");
}
