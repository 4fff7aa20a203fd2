/*
 * Builds two display texts for the print program: a version label with an optional flag digit and
 * suffix, and a path shortened to a fixed width. The functions share no state; the version numbers
 * come from VersionPrograma on each call.
 */
#include "FuncionesBasicas_Programa.h"

#include "VersionPrograma.h"
#include "clsGestorParametros.h"
#include "rtStrings.h"

#include <QRegularExpression>
#include <algorithm>

namespace FuncionesBasicas {

QString strLiteralVersion(clsGestorParametros* p_objParametros, const QString& p_strTexto)
{
    QString literal = QStringLiteral("V%1.%2").arg(VersionPrograma::intMayor()).arg(VersionPrograma::intMenor());
    // Revision 0 is left out: 1.2.0 gives "V1.2", 1.2.3 gives "V1.2.3".
    if (VersionPrograma::intRevision() > 0)
        literal += QStringLiteral(".%1").arg(VersionPrograma::intRevision());
    literal += u' ';
    try {
        if (p_objParametros)
            literal += p_objParametros->BooZra() ? u'1' : u'2';
    } catch (...) {
        // The digit is left out when the flag cannot be asked.
    }
    if (!rt::Trim(p_strTexto).isEmpty())
        literal += u'-' + p_strTexto;
    return literal;
}

QString strAjustarRuta(const QString& p_strRuta, std::int32_t p_lngLongitud)
{
    static const QRegularExpression separador(QStringLiteral("[\\\\/]"));
    const qsizetype primero = p_strRuta.indexOf(separador);
    const qsizetype ultimo = p_strRuta.lastIndexOf(separador);
    const QString strNombre = ultimo < 0 ? p_strRuta : p_strRuta.mid(ultimo + 1);
    const QString strPrimera = primero < 0 ? p_strRuta : p_strRuta.left(primero);
    const QString strEnlace = (primero < 0 ? QStringLiteral("\\") : p_strRuta.mid(primero, 1)) + QStringLiteral("...");
    const qsizetype lngFijo = strPrimera.size() + strEnlace.size();
    // A negative width counts as 0 and gives an empty text.
    if (p_lngLongitud < strNombre.size())
        return QString(std::max<std::int32_t>(p_lngLongitud, 0), u'#');
    if (p_strRuta.size() <= p_lngLongitud)
        return p_strRuta;
    if (p_lngLongitud < lngFijo + strNombre.size())
        return strNombre;
    // For "C:\Datos\Informes\f.txt" at width 15, the fixed part "C:\..." takes 6, so the last 9
    // characters follow: "C:\...mes\f.txt". At width 10 just "f.txt" is left, at 4 "####".
    return strPrimera + strEnlace + p_strRuta.right(p_lngLongitud - lngFijo);
}

}  // namespace FuncionesBasicas
