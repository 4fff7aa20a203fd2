/*
 * Fits a text into a fixed number of characters. strAlinear picks the routine by its code and
 * passes the width through intAnchoImpresion first. The overflow error raised there is caught by
 * strAlinear's trap, but reaches any caller that uses intAnchoImpresion directly.
 */
#include "B_Impresion.h"

#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <limits>

namespace B_Impresion {

std::int16_t intAnchoImpresion(std::int32_t p_lngAncho)
{
    // Checked before the cast, which would otherwise change the value silently: 40000 would become
    // -25536.
    if (p_lngAncho < std::numeric_limits<std::int16_t>::min() || p_lngAncho > std::numeric_limits<std::int16_t>::max())
        rt::raise(rt::err::Overflow);
    return static_cast<std::int16_t>(p_lngAncho);
}

QString strCentrar(const QString& p_strTexto, std::int16_t p_intAncho)
{
    const int n = p_strTexto.size();
    if (p_intAncho < 0)
        return p_strTexto;
    if (n >= p_intAncho)
        return p_strTexto.left(p_intAncho);
    // The rounded half of the blanks goes on the right, the rest on the left.
    const int derecha = static_cast<int>(rt::roundHalfEven((p_intAncho - n) / 2.0));
    // Halves round to the even number, so the odd blank changes sides: 3 characters in 8 get 3
    // blanks left and 2 right, but in 10 they get 3 left and 4 right.
    return rt::Space(p_intAncho - n - derecha) + p_strTexto + rt::Space(derecha);
}

QString strAlinearDerecha(const QString& p_strTexto, std::int16_t p_intAncho)
{
    const int n = p_strTexto.size();
    if (p_intAncho < 0)
        return p_strTexto;
    // Cutting keeps the end of the text: "12345" in 3 gives "345".
    if (n >= p_intAncho)
        return p_strTexto.right(p_intAncho);
    return rt::Space(p_intAncho - n) + p_strTexto;
}

QString strAlinearIzquierda(const QString& p_strTexto, std::int16_t p_intAncho)
{
    const int n = p_strTexto.size();
    if (p_intAncho < 0)
        return p_strTexto;
    if (n >= p_intAncho)
        return p_strTexto.left(p_intAncho);
    return p_strTexto + rt::Space(p_intAncho - n);
}

QString strAlinear(const QString& p_strCodigo, const QString& p_strTexto, std::int32_t p_lngAncho)
{
    return rt::trap(QStringLiteral("Alinear"), QString(), [&] {
        const QString strCodigo = rt::UCase(rt::Trim(p_strCodigo));
        if (strCodigo == u"D")
            return strAlinearDerecha(p_strTexto, intAnchoImpresion(p_lngAncho));
        if (strCodigo == u"C")
            return strCentrar(p_strTexto, intAnchoImpresion(p_lngAncho));
        if (strCodigo == u"I")
            return strAlinearIzquierda(p_strTexto, intAnchoImpresion(p_lngAncho));
        // The width is not checked on this path, so an unknown code gives "" without an error even
        // for 40000.
        return QString();
    });
}

}  // namespace B_Impresion
