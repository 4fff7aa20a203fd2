#include "ZRG_FOR.h"

#include "rtStrings.h"

namespace ZRG_FOR {

void voidTrocearNumero(QString texto, QString& signo, QString& enteros, QString& decimales)
{
    texto = rt::Trim(texto);
    signo.clear();
    enteros.clear();
    decimales.clear();
    if (texto.isEmpty())
        return;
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

}  // namespace ZRG_FOR
