/*
 * Fits, rounds, splits and replaces text and numbers, and wraps the folder, INI, path and code
 * page services. The alignment functions share one fitting helper, which reports an impossible fit
 * as an empty optional so that its callers can give back their text unchanged. Reading an INI
 * section builds a null-separated line and hands it to the line splitter, and destroying a
 * collection empties it first. No state is kept here between calls.
 */
#include "FuncionesBasicas.h"

#include "FilePaths.h"
#include "IniProfile.h"
#include "SpecialFolders.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"

#include <QFileInfo>
#include <QThread>
#include <cmath>
#include <limits>
#include <optional>

namespace FuncionesBasicas {

namespace {

// Buffer sizes of the profile services: a value comes back in at most 254 characters,
// a list of key names in at most 4094.
constexpr int BufferValorIni = 255;
constexpr int BufferSeccionIni = 4096;
// Counts and positions are 16-bit.
constexpr int LongitudMaxima = std::numeric_limits<std::int16_t>::max();

bool esSigno(QChar c) { return c == u'+' || c == u'-'; }

// The digits fitted to the width: filled in front (or behind) with the fill
// character, or cut to their rightmost (or leftmost) characters. Empty when they
// cannot be fitted (negative width, or filling needed without a fill character).
std::optional<QString> ajustar(const QString& digitos, int ancho, const QString& relleno, bool derecha,
                               bool cortarPorLaIzquierda)
{
    // A signed number asked to fit width 0 arrives here with width -1, so it comes back whole;
    // with width 1 only its sign is left.
    if (ancho < 0)
        return std::nullopt;
    const int falta = ancho - static_cast<int>(digitos.size());
    // An exact fit also takes this branch and is returned whole, so it needs no fill text.
    if (falta <= 0)
        return cortarPorLaIzquierda ? digitos.right(ancho) : digitos.left(ancho);
    if (relleno.isEmpty())
        return std::nullopt;
    const QString fill(falta, relleno.front());
    return derecha ? fill + digitos : digitos + fill;
}

// The sign is set aside so that the fill goes between it and the digits. Aligned right with "0",
// "-12" in width 5 has its digits fitted to 4 as "0012" and gives "-0012"; in width 2 one digit is
// kept and the result is "-2".
QString alinearNumero(const QString& numero, int ancho, const QString& relleno, bool derecha)
{
    const bool conSigno = !numero.isEmpty() && esSigno(numero.front());
    const QString signo = conSigno ? numero.left(1) : QString();
    const auto digitos = ajustar(conSigno ? numero.mid(1) : numero, conSigno ? ancho - 1 : ancho, relleno, derecha,
                                 derecha);
    return digitos ? signo + *digitos : numero;
}

// Halves go up, towards plus infinity.
double redondearArriba(double h)
{
    // The floor lies below negative numbers too, so the fraction h - k is not negative: -2.5 has
    // floor -3 and fraction 0.5, which leads to -2.
    double k = std::floor(h);
    if (h - k >= 0.5)
        k += 1;
    return k;
}

bool esEntero(double x) { return std::floor(x) == x; }

}  // namespace

void Pausar(std::int32_t p_lngMilisegundos)
{
    // The test must come before the cast, which would turn a negative value into an enormous wait.
    if (p_lngMilisegundos > 0)
        QThread::msleep(static_cast<unsigned long>(p_lngMilisegundos));
}

QString strCarpetaTemporal() { return win::tempDir(); }

bool booCadenaVacia(const QString& p_strTexto) { return rt::Trim(p_strTexto).isEmpty(); }

QString strConBarraFinal(const QString& p_strRuta)
{
    // Converting the separators first lets the single test for "/" cover a path that ends in a
    // backslash.
    const QString ruta = win::toPosixSeparators(rt::Trim(p_strRuta));
    return ruta.endsWith(u'/') ? ruta : ruta + u'/';
}

QString strAlinearNumeroDerecha(const QString& p_strNumero, std::int16_t p_intLongitud, const QString& p_strRelleno)
{
    return alinearNumero(p_strNumero, p_intLongitud, p_strRelleno, true);
}

QString strAlinearNumeroIzquierda(const QString& p_strNumero, std::int16_t p_intLongitud, const QString& p_strRelleno)
{
    return alinearNumero(p_strNumero, p_intLongitud, p_strRelleno, false);
}

QString strAlinearCadenaIzquierda(const QString& p_strCadena, std::int16_t p_intLongitud, const QString& p_strRelleno)
{
    return ajustar(p_strCadena, p_intLongitud, p_strRelleno, false, false).value_or(p_strCadena);
}

QString strAlinearCadenaCentro(const QString& p_strCadena, std::int16_t p_intLongitud, const QString& p_strRelleno)
{
    const int sobra = p_intLongitud - static_cast<int>(p_strCadena.size());
    // With no surplus to share out, or nothing to fill it with, the text is treated as in left
    // alignment and a long one keeps its left end.
    if (sobra <= 0 || p_strRelleno.isEmpty())
        return ajustar(p_strCadena, p_intLongitud, p_strRelleno, false, false).value_or(p_strCadena);
    // A surplus of 3 gives 1.5, rounded to 2 behind and 1 in front; a surplus of 5 gives 2.5,
    // rounded to 2 behind and 3 in front.
    const int detras = static_cast<int>(rt::roundHalfEven(sobra / 2.0));
    const QChar relleno = p_strRelleno.front();
    return QString(sobra - detras, relleno) + p_strCadena + QString(detras, relleno);
}

QString strAlinearCadenaDerecha(const QString& p_strCadena, std::int16_t p_intLongitud, const QString& p_strRelleno)
{
    return ajustar(p_strCadena, p_intLongitud, p_strRelleno, true, true).value_or(p_strCadena);
}

double dblMayor(double p_dblNumero1, double p_dblNumero2)
{
    // A NaN on either side makes the comparison false, so the second argument is returned,
    // whichever of the two is the NaN.
    return p_dblNumero1 >= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2;
}

double dblMenor(double p_dblNumero1, double p_dblNumero2)
{
    return p_dblNumero1 <= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2;
}

rt::Variant varRedondear(double p_dblNumero, std::int16_t p_intDecimales)
{
    if (!std::isfinite(p_dblNumero))
        return {};
    // Whole numbers skip the arithmetic, so large ones cannot overflow in it. Negative decimals
    // must go on, because they do change whole numbers: 1270 to -2 decimals becomes 12.7, then 13,
    // then 1300.
    if (esEntero(p_dblNumero) && p_intDecimales >= 0)
        return p_dblNumero;
    const double factor = std::pow(10.0, p_intDecimales);
    const double resultado = redondearArriba(p_dblNumero * factor) / factor;
    // An extreme number of decimals makes the factor infinite or 0, and the division then yields
    // NaN, which is caught here along with plain overflow.
    if (!std::isfinite(resultado))
        return {};
    return resultado;
}

double dblTruncarDecimales(double p_dblNumero, std::int16_t p_intDecimales)
{
    // Whole numbers return at once whatever the decimals, so 1270 to -2 decimals stays 1270 here,
    // unlike in varRedondear.
    if (!std::isfinite(p_dblNumero) || esEntero(p_dblNumero))
        return p_dblNumero;
    const double factor = std::pow(10.0, p_intDecimales);
    const double resultado = std::floor(p_dblNumero * factor) / factor;
    // When the arithmetic overflows the number is returned as it came, where varRedondear gives an
    // empty variant.
    return std::isfinite(resultado) ? resultado : p_dblNumero;
}

rt::Currency curRedondearImporte(rt::Currency p_curNumero, std::int16_t p_intDecimales)
{
    const bool entero = p_curNumero.raw() % rt::Currency::Scale == 0;
    if (entero && p_intDecimales >= 0)
        return p_curNumero;
    try {
        const rt::Currency factor = rt::Currency::fromDouble(std::pow(10.0, p_intDecimales));
        // A strongly negative number of decimals gives a factor too small for the currency type,
        // which holds it as 0; it must not reach the division below.
        if (factor.raw() == 0)
            return {};
        const rt::Currency h = p_curNumero * factor;
        std::int64_t k = h.raw() / rt::Currency::Scale;
        std::int64_t resto = h.raw() % rt::Currency::Scale;
        // Integer division cuts towards zero, so a negative remainder is moved to floor form. For
        // -2.5, k is first -2 with a remainder of minus half the scale, then -3 with plus half,
        // and the rounding up brings it back to -2.
        if (resto < 0) {
            --k;
            resto += rt::Currency::Scale;
        }
        if (resto >= rt::Currency::Scale / 2)
            ++k;
        return rt::Currency::fromDouble(static_cast<double>(k) / factor.toDouble());
    } catch (const rt::Error&) {
        return {};
    }
}

bool booExisteRuta(const QString& p_strRuta)
{
    return !booCadenaVacia(p_strRuta) && QFileInfo::exists(win::resolvePath(p_strRuta));
}

std::int16_t intLeerSeccionIni(const QString& p_strFichero, const QString& p_strSeccion, QStringList& p_strEntradas)
{
    QString nombres;
    // Each name is followed by a null, the last one too; the splitter gives no part after a final
    // separator, so no empty entry is added.
    for (const QString& clave : win::getPrivateProfileKeyNames(p_strSeccion, p_strFichero))
        nombres += clave + QChar(0);
    // The cut keeps the line far below the splitter's own limit, so the line is not refused for
    // its length.
    return intTrocearLinea(nombres.left(BufferSeccionIni - 2), QString(QChar(0)), p_strEntradas);
}

QString strLeerCadenaIni(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada,
                         const QString& p_strDefecto)
{
    QString valor;
    win::getPrivateProfileString(p_strSeccion, p_strEntrada, p_strDefecto, valor, BufferValorIni, p_strFichero);
    return valor;
}

std::int16_t intEscribirCadenaIni(const QString& p_strFichero, const QString& p_strSeccion,
                                  const QString& p_strEntrada, const QString& p_strValor)
{
    return win::writePrivateProfileString(p_strSeccion, p_strEntrada, p_strValor, p_strFichero) ? 1 : 0;
}

std::int16_t intTrocearLinea(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strPartes)
{
    const int longitud = static_cast<int>(p_strLinea.size());
    // Each pass of the loop below uses up at least one character, so within this limit the number
    // of parts also fits the 16-bit count.
    if (longitud > LongitudMaxima)
        return 0;
    p_strPartes = QStringList{QString()};
    if (longitud == 0)
        return 0;
    if (p_strSeparador.isEmpty()) {
        p_strPartes[0] = p_strLinea;
        return 1;
    }
    std::int16_t cuenta = 0;
    qsizetype desde = 0;
    // For "a;;b;" and ";" the parts are "a", "" and "b"; the last separator moves desde to 5, the
    // length, and the loop ends. Without a further separator, the rest of the line is the last
    // part.
    while (desde < longitud) {
        qsizetype hasta = p_strLinea.indexOf(p_strSeparador, desde, Qt::CaseSensitive);
        if (hasta < 0)
            hasta = longitud;
        const QString parte = p_strLinea.mid(desde, hasta - desde);
        if (++cuenta == 1)
            p_strPartes[0] = parte;
        else
            p_strPartes.append(parte);
        desde = hasta + p_strSeparador.size();
    }
    return cuenta;
}

QString strCarpetaWindows() { return win::windowsDir(); }

QString strCarpetaSistema() { return win::systemDir(); }

std::int32_t lngVaciarColeccion(const rt::CollectionPtr& p_Col)
{
    if (!p_Col)
        return 0;
    const std::int32_t cuenta = p_Col->count();
    for (std::int32_t i = 0; i < cuenta; ++i) {
        // A removal that fails is passed over and the loop goes on, so the result is the count
        // found at the start, not the number of removals that succeeded.
        try {
            p_Col->remove(1);
        } catch (const rt::Error&) {
        }
    }
    return cuenta;
}

std::int32_t lngDestruirColeccion(rt::CollectionPtr& p_Col)
{
    if (!p_Col)
        return 0;
    const std::int32_t cuenta = lngVaciarColeccion(p_Col);
    // The items are removed before the reference is released, so another holder of the same
    // collection sees the removal as well.
    p_Col.reset();
    return cuenta;
}

// The characters become bytes of one code page and are read back as the other: the byte stays and
// its meaning changes. "¢" is byte A2 in 1252 and comes back as "ó", which is A2 in 850.
QString strOemAAnsi(const QString& p_strOEM) { return rt::fromCp850(rt::toCp1252(p_strOEM)); }

QString strConvertirAOem(const QString& p_strANSI) { return rt::fromCp1252(rt::toCp850(p_strANSI)); }

QString strNombreEquipo() { return win::computerName(); }

rt::Variant varNombreCorto(const QString& p_strRuta)
{
    if (booCadenaVacia(p_strRuta))
        return {};
    const QString corto = win::shortPathName(p_strRuta);
    // When the service has no short form to give, the path stands for itself, so only a blank path
    // yields the empty variant.
    return corto.isEmpty() ? p_strRuta : corto;
}

QString strReemplazarTexto(const QString& p_strTexto, const QString& p_strBuscado, const QString& p_strReemplazo,
                           bool p_booDistinguirMayusculas, std::int16_t p_intVeces)
{
    if (p_strTexto.isEmpty())
        return {};
    // An empty sought text would match at every position, so it is ruled out before the search.
    if (p_strBuscado.isEmpty() || p_intVeces == 0)
        return p_strTexto;
    const Qt::CaseSensitivity caso = p_booDistinguirMayusculas ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool sinLimite = p_intVeces < 0;
    int veces = p_intVeces;
    QString actual = p_strTexto;
    qsizetype desde = 0;
    // Replacing "a" by "aa" in "ab" three times gives "aab", "aaab" and "aaaab", as each pass
    // matches the first inserted letter; without a limit the search goes on at "b" and the result
    // is "aab".
    while (true) {
        const qsizetype p = actual.indexOf(p_strBuscado, desde, caso);
        if (p < 0)
            break;
        actual = actual.left(p) + p_strReemplazo + actual.mid(p + p_strBuscado.size());
        // A counted replacement may match the text it has just inserted; an unlimited
        // one must go past it, or a replacement holding the sought text never ends.
        desde = sinLimite ? p + p_strReemplazo.size() : p;
        if (!sinLimite && --veces == 0)
            break;
    }
    return actual;
}

}  // namespace FuncionesBasicas
