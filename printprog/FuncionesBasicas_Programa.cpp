#include "FuncionesBasicas_Programa.h"

#include "VersionPrograma.h"
#include "clsGestorParametros.h"
#include "rtStrings.h"

namespace FuncionesBasicas {

QString strLiteralVersion(clsGestorParametros* p_objParametros, const QString& p_strTexto)
{
    QString literal = QStringLiteral("V%1.%2").arg(VersionPrograma::intMayor()).arg(VersionPrograma::intMenor());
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

}  // namespace FuncionesBasicas
