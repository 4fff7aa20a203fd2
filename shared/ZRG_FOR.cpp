/*
 * Takes typed numbers apart as text, and turns texts into whole numbers with 0 for those that are
 * empty, not numeric or out of range.
 */
#include "ZRG_FOR.h"

#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace ZRG_FOR {

void voidTrocearNumero(QString texto, QString& signo, QString& enteros, QString& decimales)
{
    texto = rt::Trim(texto);
    signo.clear();
    enteros.clear();
    decimales.clear();
    if (texto.isEmpty())
        return;
    // "1.234.567" has several points and no comma, so its points are skipped and the integer part
    // is 1234567. "1.234,56" gives 1234 and 56, but "1.234" gives 1 and 234.
    const QChar marca = texto.contains(u',') || texto.count(u'.') != 1 ? u',' : u'.';
    if (texto.front() == u'+' || texto.front() == u'-')
        signo = texto.front();
    bool enDecimales = false;
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            (enDecimales ? decimales : enteros) += c;
        else if (c == marca)
            enDecimales = true;
    }
}

std::int32_t lngBAS_VAL(const QString& strValor)
{
    return rt::trap(QStringLiteral("Funciones generales de conversión de formatos:lngBAS_VAL"), std::int32_t(0), [&] {
        const QString strTexto = rt::Trim(strValor);
        if (strTexto.isEmpty() || !rt::IsNumeric(strTexto))
            return std::int32_t(0);
        // A number that does not fit in 32 bits raises here, and the trap returns its 0.
        return rt::CLng(strTexto);
    });
}

double lngPAN_VAL(const QString& strValor)
{
    return rt::trap(QStringLiteral("Funciones generales de conversión de formatos:lngPAN_VAL"), 0.0, [&] {
        const QString strTexto = rt::Trim(strValor);
        if (strTexto.isEmpty() || !rt::IsNumeric(strTexto))
            return 0.0;
        return static_cast<double>(rt::CLng(strTexto));
    });
}

}  // namespace ZRG_FOR
