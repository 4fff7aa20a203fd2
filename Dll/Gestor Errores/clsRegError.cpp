/*
 * Turns one stored error into message text, joining the record's code and field with the
 * descriptions the manager holds. The name of the main field decides the shape of the text, the
 * prefix and whether the manager is asked for a field at all.
 */
#include "clsRegError.h"

#include "clsGestorErrores.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace RegError {

bool booPseudoCampo(const QString& p_strCampo)
{
    const QString strCampo = rt::UCase(rt::Trim(p_strCampo));
    return strCampo == CampoGeneral || strCampo == CampoAviso;
}

}  // namespace RegError

QString clsRegError::strMsgBox(const std::shared_ptr<clsGestorErrores>& p_objGestorErrores,
                               const QString& p_strIdioma, QString& p_strCampo) const
{
    return rt::trap(QStringLiteral("strMsgBox"), QString(), [&]() -> QString {
        if (!p_objGestorErrores || !objCampo)
            rt::raise(rt::err::ObjectNotSet);
        const bool booEuskera = p_strIdioma == QLatin1String("E");
        auto error = p_objGestorErrores->objDefError(lngCodigo);
        if (!error)
            rt::raise(rt::err::ObjectNotSet);
        QString strTexto = booEuskera ? error->strDesEus : error->strDesCas;
        const QString strCampo = objCampo->strNombre;
        // A blank name also counts as not real: the text is then the single "Error:" line, and
        // p_strCampo keeps what the caller passed.
        const bool booCampoReal = !RegError::booPseudoCampo(strCampo) && !rt::Trim(strCampo).isEmpty();
        QString strDescripcionCampo;
        if (booCampoReal) {
            auto campo = p_objGestorErrores->objDefCampo(strObjeto, strCampo);
            if (!campo)
                rt::raise(rt::err::ObjectNotSet);
            strDescripcionCampo = booEuskera ? campo->strDesEus : campo->strDesCas;
            p_strCampo = strCampo;
        }
        // The complement follows the error's text, so "Domicilio incompleto" with "CP" becomes
        // "Domicilio incompleto. CP".
        if (!rt::Trim(strTextoComplementario).isEmpty())
            strTexto += QStringLiteral(". ") + strTextoComplementario;
        const bool booAviso = rt::UCase(rt::Trim(strCampo)) == RegError::CampoAviso;
        const QString strPrefijo = booAviso ? (booEuskera ? QStringLiteral("Oharra:") : QStringLiteral("Aviso:"))
                                            : (booEuskera ? QStringLiteral("Akatsa:") : QStringLiteral("Error:"));
        strTexto = strPrefijo + u' ' + strTexto;
        if (!booCampoReal)
            return strTexto;
        // The field line goes first: "Campo: NIF del declarante", a carriage return, then "Error:
        // NIF incorrecto".
        return (booEuskera ? QStringLiteral("Eremua:") : QStringLiteral("Campo:")) + u' ' + strDescripcionCampo +
               u'\r' + strTexto;
    });
}
