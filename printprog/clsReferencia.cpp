#include "clsReferencia.h"

#include "B_Impresion.h"
#include "rtClock.h"
#include "rtRandom.h"

#include <QDateTime>
#include <cmath>
#include <exception>

namespace {

// The whole part of a random draw scaled by the factor.
std::int32_t lngAzar(int p_intFactor)
{
    return static_cast<std::int32_t>(std::floor(static_cast<double>(rt::Rnd()) * p_intFactor));
}

// A character that failed becomes "0".
template <class F>
QString strSeguro(F&& p_Caracter)
{
    try {
        return p_Caracter();
    } catch (const std::exception&) {
        return QStringLiteral("0");
    }
}

}  // namespace

clsReferencia::clsReferencia()
{
    rt::Randomize();
}

void clsReferencia::setStrPrefijo(const QString& p_strPrefijo)
{
    if (!p_strPrefijo.isEmpty())
        m_strPrefijo = B_Impresion::strAlinearIzquierda(p_strPrefijo, 4);
}

void clsReferencia::setIntLongitud(std::int16_t p_intLongitud)
{
    if (p_intLongitud > 10)
        m_intLongitud = p_intLongitud;
}

QString clsReferencia::strCaracterCodificado(std::int32_t p_lngNumero)
{
    if (lngAzar(10) % 2 == 1)
        return QChar(u'A' + p_lngNumero % 22);
    return QChar(u'9' - p_lngNumero % 10);
}

QString clsReferencia::strCaracterAleatorio()
{
    const std::int32_t a = lngAzar(1000);
    const std::int32_t b = lngAzar(100) % 10;
    if (b <= 6)
        return strCaracterCodificado(a);
    return QChar(u'0' + a % 10);
}

QString clsReferencia::strValor() const
{
    const QDateTime ahora = rt::currentDateTime();
    const QDate dia = ahora.date();
    const QTime hora = ahora.time();
    QString valor = m_strPrefijo;
    for (const int numero : {hora.second(), hora.hour(), dia.day(), dia.month(), hora.minute(), dia.year()})
        valor += strSeguro([&] { return strCaracterCodificado(numero); });
    for (int posicion = 11; posicion <= m_intLongitud; ++posicion)
        valor += strSeguro([] { return strCaracterAleatorio(); });
    return valor;
}
