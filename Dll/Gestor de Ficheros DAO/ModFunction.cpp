#include "ModFunction.h"

#include "rtConvert.h"
#include "rtError.h"
#include "rtTrap.h"

#include <algorithm>

namespace ModFunction {

bool booNuevaSeccion(const QString& p_strPrimero, QString& p_strEstado)
{
    const bool inicio = p_strPrimero == u"INI";
    const bool fin = p_strPrimero == u"FIR";
    if (p_strEstado == u"I") {
        if (inicio || fin)
            return false;
        p_strEstado = QStringLiteral("D");
        return true;
    }
    if (p_strEstado == u"D") {
        if (inicio)
            p_strEstado = QStringLiteral("I");
        else if (fin)
            p_strEstado = QStringLiteral(" ");
        return inicio || fin;
    }
    if (!inicio)
        return false;
    p_strEstado = QStringLiteral("I");
    return true;
}

QString strRellenarTexto(std::int16_t p_intAncho, const QString& p_strTexto, bool p_booCortar)
{
    return rt::trap(QString(), QString(), [&] {
        if (p_intAncho < 0)
            rt::raise(rt::err::InvalidCall);
        if (p_strTexto.size() > p_intAncho)
            return p_booCortar ? p_strTexto.left(p_intAncho) : p_strTexto;
        return p_strTexto + QString(p_intAncho - p_strTexto.size(), u' ');
    }, rt::vbOKOnly);
}

QString strRellenarNumero(std::int32_t p_lngValor, int p_intAncho)
{
    const int ancho = std::max(0, p_intAncho);
    const QString digitos = p_lngValor == 0 ? QString() : QString::number(p_lngValor);
    return digitos.size() >= ancho ? digitos.left(ancho) : digitos.rightJustified(ancho, u' ');
}

const rt::CollectionPtr& colRequerida(const rt::CollectionPtr& p_col)
{
    if (!p_col)
        rt::raise(rt::err::ObjectNotSet);
    return p_col;
}

std::int32_t lngNumeroElementos(const QString& p_strValor, const QString& p_strClave)
{
    const std::int32_t lngNumero = rt::CLng(rt::Variant(p_strValor));
    if (lngNumero > MAXIMO_ELEMENTOS_FORMATO)
        rt::raise(rt::err::Overflow, QStringLiteral("El valor de ") + p_strClave + QStringLiteral(" ('") + p_strValor +
                                         QStringLiteral("') supera el máximo de ") +
                                         QString::number(MAXIMO_ELEMENTOS_FORMATO) +
                                         QStringLiteral(": el fichero de formato está dañado."));
    return lngNumero;
}

std::int32_t lngNumeroElementosGuardar(std::int32_t p_lngNumero, const QString& p_strClave)
{
    if (p_lngNumero > MAXIMO_ELEMENTOS_FORMATO)
        rt::raise(rt::err::Overflow, QStringLiteral("No se pueden guardar ") + QString::number(p_lngNumero) +
                                         QStringLiteral(" elementos en ") + p_strClave +
                                         QStringLiteral(": el máximo es ") +
                                         QString::number(MAXIMO_ELEMENTOS_FORMATO) + QStringLiteral("."));
    return p_lngNumero;
}

void ComprobarLongitudRegistro(std::int32_t p_lngLongitud)
{
    if (p_lngLongitud > LONGITUD_MAXIMA_REGISTRO)
        rt::raise(rt::err::Overflow, QStringLiteral("La longitud ") + QString::number(p_lngLongitud) +
                                         QStringLiteral(" supera el máximo de ") +
                                         QString::number(LONGITUD_MAXIMA_REGISTRO) +
                                         QStringLiteral(" caracteres: el formato está dañado."));
}

}  // namespace ModFunction
