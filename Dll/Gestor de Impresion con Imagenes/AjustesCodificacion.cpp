/*
 * Reads the two coding settings from the INI file and falls back to the defaults when a value is
 * missing or malformed. Both public functions go through leer, which takes the check to apply as a
 * function pointer. Nothing is kept between calls, so a malformed value shows its box at each
 * call.
 */
#include "AjustesCodificacion.h"

#include "IniProfile.h"
#include "SpecialFolders.h"
#include "rtMsgBox.h"

#include <algorithm>

namespace AjustesCodificacion {
namespace {

const QString FicheroIni = QStringLiteral("ZRA.INI");
const QString AlfabetoEstandar = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

bool esClaveValida(const QString& valor)
{
    return valor.size() == 22 &&
           std::all_of(valor.begin(), valor.end(), [](QChar c) { return c == u' ' || (c >= u'A' && c <= u'Z'); });
}

bool esAlfabetoValido(const QString& valor)
{
    // Sorting both texts makes the comparison independent of order: a repeated, missing or foreign
    // character leaves the sorted texts different.
    QString ordenado = valor;
    QString estandar = AlfabetoEstandar;
    std::sort(ordenado.begin(), ordenado.end());
    std::sort(estandar.begin(), estandar.end());
    return ordenado == estandar;
}

// The key's value, or the default when it is missing or not of the expected form.
QString leer(const QString& clave, const QString& porDefecto, bool (*esValido)(const QString&))
{
    QString valor;
    win::getPrivateProfileString(strSeccion, clave, QString(), valor, 256, FicheroIni);
    // An empty value counts as missing, so it gives the default without a box.
    if (valor.isEmpty())
        return porDefecto;
    if (esValido(valor))
        return valor;
    rt::MsgBox(QStringLiteral("El valor de la clave '") + clave + QStringLiteral("' de la sección '") + strSeccion +
                   QStringLiteral("' de '") + win::windowsDir() + u'/' + FicheroIni +
                   QStringLiteral("' no es válido. Se utiliza el valor por defecto."),
               rt::vbExclamation, QStringLiteral("ZRA"));
    return porDefecto;
}

}  // namespace

QString strClaveMarca()
{
    return leer(strClaveClaveMarca, strClaveMarcaPorDefecto, esClaveValida);
}

QString strAlfabetoPropio()
{
    return leer(strClaveAlfabeto, strAlfabetoPorDefecto, esAlfabetoValido);
}

}  // namespace AjustesCodificacion
