#include "ZRG_FIC_Programa.h"

#include "ZRG_FIC.h"
#include "rtStrings.h"

namespace ZRG_FIC {

QString strCarpetaPadre(const QString& p_strRuta)
{
    QString strRuta = p_strRuta;
    // A trailing separator goes first, as often as there is one.
    while (!strRuta.isEmpty() && booEsSeparador(strRuta.back())) {
        strRuta.back() = u' ';
        strRuta = rt::Trim(strRuta);
    }
    const int intPosicion = intUltimoSeparador(strRuta);
    if (intPosicion <= 1)
        return {};
    return strRuta.left(intPosicion - 1);
}

}  // namespace ZRG_FIC
