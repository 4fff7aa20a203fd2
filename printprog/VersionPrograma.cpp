/*
 * Splits the application's version text at its points on each call and serves the parts as
 * numbers.
 */
#include "VersionPrograma.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

int intNumero(int p_intPosicion, int p_intDefecto)
{
    // With "2.5" the revision falls back to its default 0. A part that is not a number, as in
    // "1.x", reads as 0 through toInt.
    const QStringList numeros = QCoreApplication::applicationVersion().split(u'.');
    if (p_intPosicion >= numeros.size() || numeros[p_intPosicion].isEmpty())
        return p_intDefecto;
    return numeros[p_intPosicion].toInt();
}

}  // namespace

namespace VersionPrograma {

int intMayor()
{
    return intNumero(0, 1);
}

int intMenor()
{
    return intNumero(1, 0);
}

int intRevision()
{
    return intNumero(2, 0);
}

QString strVersionPuntos()
{
    QString texto = QStringLiteral("V.%1.%2").arg(intMayor()).arg(intMenor());
    if (intRevision() > 0)
        texto += QStringLiteral(".%1").arg(intRevision());
    return texto;
}

}  // namespace VersionPrograma
