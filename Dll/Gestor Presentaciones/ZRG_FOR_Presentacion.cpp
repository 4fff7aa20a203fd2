/*
 * Turns amounts written as text into rt::Currency values and back, both in a normal form with a
 * point and in the Spanish screen form. Text is first normalised, then split into sign, whole
 * digits and decimal digits, rounded to the currency's decimals and joined again. The work is done
 * on digit strings as far as possible, so rounding does not depend on binary fractions. The public
 * functions call one another, and nearly all trap their own errors, so a caller gets a fallback
 * value instead of an exception. No state is kept between calls.
 */
#include "ZRG_FOR_Presentacion.h"

#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <cmath>
#include <optional>

namespace ZRG_FOR::Presentacion {

namespace {

QString titulo(const char* p_strFuncion)
{
    return QStringLiteral("Funciones generales de conversión de formatos:") + QLatin1String(p_strFuncion);
}

// Runs one step of a function under its error box.
template <class F>
void paso(const char* p_strFuncion, F&& p_Paso)
{
    // Separate steps let a function carry on after one of them fails, with what the others have
    // set.
    rt::trapStep(titulo(p_strFuncion), std::forward<F>(p_Paso));
}

// Only the ASCII digits count; QChar::isDigit would also accept digits of other scripts, which the
// arithmetic on c - '0' could not read.
bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// Position (0-based) of the last character that is not a digit; -1 when every one is.
qsizetype ultimoNoDigito(const QString& p_strTexto)
{
    for (qsizetype i = p_strTexto.size() - 1; i >= 0; --i) {
        if (!esDigito(p_strTexto[i]))
            return i;
    }
    return -1;
}

// A leading "+" or "-" taken off the trimmed text (into p_strSigno) and the rest trimmed.
bool quitarSigno(QString& p_strTexto, QString& p_strSigno)
{
    // Without a sign p_strSigno is left untouched, so a default the caller put there survives.
    // Only one sign is taken: "--5" leaves "-5".
    if (!p_strTexto.startsWith(u'+') && !p_strTexto.startsWith(u'-'))
        return false;
    p_strSigno = p_strTexto.left(1);
    p_strTexto = rt::Trim(p_strTexto.mid(1));
    return true;
}

// The whole amount the digits spell; error 6 beyond the range of an amount.
rt::Currency enteroDeDigitos(const QString& p_strDigitos)
{
    std::int64_t valor = 0;
    for (QChar c : p_strDigitos) {
        if (!esDigito(c))
            rt::raise(rt::err::TypeMismatch);
        // Both operations are checked for 64-bit overflow before the value is used. "123" builds
        // up as 1, 12, 123; an empty text gives 0.
        if (__builtin_mul_overflow(valor, 10, &valor) || __builtin_add_overflow(valor, c.unicode() - u'0', &valor))
            rt::raise(rt::err::Overflow);
    }
    return rt::Currency::fromLong(valor);
}

// The digits with one added to the last; empty when every digit carried over.
QString sumarUno(QString p_strDigitos)
{
    // "129" becomes "130" and "099" becomes "100", while "99" returns empty because the carry
    // leaves the text. An empty input also returns empty, which strRedondearDecimales relies on
    // when no decimals are kept.
    for (qsizetype i = p_strDigitos.size() - 1; i >= 0; --i) {
        if (p_strDigitos[i] != u'9') {
            p_strDigitos[i] = QChar(p_strDigitos[i].unicode() + 1);
            return p_strDigitos;
        }
        p_strDigitos[i] = u'0';
    }
    return {};
}

// Reads a text as an amount rounded for the currency. The empty optional marks a trapped failure,
// which a plain zero could not be told from.
std::optional<rt::Currency> curLeerBAS(const QString& p_strValor, const QString& p_strMoneda)
{
    return rt::trap(titulo("curBAS_VAL"), std::optional<rt::Currency>(), [&] {
        QString strSigno, strEnteros, strDecimales;
        // Normalising first makes the point the only possible mark, so the split can ask for it
        // whatever mark the text came with.
        voidTrocearNumero(strFormalizarValorBaseDatos(p_strValor), strSigno, strEnteros, strDecimales,
                          QStringLiteral("."));
        return std::optional<rt::Currency>(curCrearCurrency(strSigno, strEnteros, strDecimales, p_strMoneda));
    });
}

QString strAgrupar(const QString& p_strEnteros, bool p_booMiles)
{
    return p_booMiles ? strIncorporarSeparadoresDeMiles(p_strEnteros, QStringLiteral(".")) : p_strEnteros;
}

}  // namespace

// For "1234,567" and "E" the text is normalised to "1234.567", rounded to 1234.57 and shown as
// "1.234,57".
QString strCurrencyBAS_PAN(const QString& p_strValor, const QString& p_strMoneda)
{
    return rt::trap(titulo("strCurrencyBAS_PAN"), QString(), [&] {
        return strCurrencyVAL_PAN(curLeerBAS(p_strValor, p_strMoneda).value_or(rt::Currency()), p_strMoneda);
    });
}

QString strCurrencyVAL_PAN(rt::Currency p_curValor, const QString& p_strMoneda)
{
    return rt::trap(titulo("strCurrencyVAL_PAN"), QString(), [&] {
        QString strSigno, strEnteros, strDecimales;
        // The amount passes through strCurrencyVAL_BAS, so it is already rounded when
        // StrValorPantalla cuts the decimals.
        voidTrocearNumero(strCurrencyVAL_BAS(p_curValor, p_strMoneda), strSigno, strEnteros, strDecimales,
                          QStringLiteral("."));
        // The test here is for "P", while curCrearCurrency tests for "E". With any other code the
        // amount is rounded to a whole number and shown with ",00".
        const std::int16_t intDecimales = p_strMoneda == u"P" ? 0 : 2;
        return StrValorPantalla(strSigno, strEnteros, strDecimales, intDecimales, true);
    });
}

QString strCurrencyVAL_BAS(rt::Currency p_curValor, const QString& p_strMoneda)
{
    return rt::trap(titulo("strCurrencyVAL_BAS"), QString(), [&] {
        // The rounding is done by writing the amount as text and reading it back through
        // curLeerBAS. If that reading fails, the amount is formatted as it came.
        if (const auto curValor = curLeerBAS(rt::Trim(p_curValor.toString()), p_strMoneda))
            p_curValor = *curValor;
        return strFormalizarValorBaseDatos(rt::Trim(p_curValor.toString()));
    });
}

rt::Currency curBAS_VAL(const QString& p_strValor, const QString& p_strMoneda)
{
    return curLeerBAS(p_strValor, p_strMoneda).value_or(rt::Currency());
}

rt::Currency curCrearCurrency(const QString& p_strSigno, const QString& p_strEnteros, const QString& p_strDecimales,
                              const QString& p_strMoneda)
{
    const std::int16_t intDecimales = p_strMoneda == u"E" ? 2 : 0;
    rt::Currency curValor;
    // Whole part, fraction and sign are three steps: if the whole digits fail, the value stays at
    // zero and the fraction is still added.
    paso("curCrearCurrency", [&] {
        const QString strEnteros = rt::Trim(p_strEnteros);
        if (!strEnteros.isEmpty())
            curValor = enteroDeDigitos(strEnteros);
    });
    paso("curCrearCurrency", [&] {
        // The rounded fraction may be "1", which carries into the whole part: "1" and "999" at two
        // decimals give 1 + 1 = 2.
        const QString strFraccion = strRedondearDecimales(p_strDecimales, intDecimales);
        bool booLeido = false;
        const double dblFraccion = strFraccion.toDouble(&booLeido);
        if (!booLeido)
            rt::raise(rt::err::TypeMismatch);
        curValor += rt::Currency::fromDouble(dblFraccion);
    });
    paso("curCrearCurrency", [&] {
        // The sign comes last so that it covers both parts: "-", "1", "5" in "E" is -(1 + 0.5) =
        // -1.5. Negating after rounding is what makes halves go away from zero.
        if (p_strSigno == u"-")
            curValor = -curValor;
    });
    return curValor;
}

QString strRedondearDecimales(const QString& p_strDecimales, std::int16_t p_intDecimales)
{
    return rt::trap(titulo("strRedondearDecimales"), QStringLiteral("0"), [&] {
        if (p_intDecimales < 0)
            rt::raise(rt::err::DivisionByZero);  // the fraction would be divided by 10 to a negative power: 0
        // All the digits are checked, also those beyond the ones kept.
        for (QChar c : p_strDecimales) {
            if (!esDigito(c))
                rt::raise(rt::err::TypeMismatch);
        }
        // The first n digits, filled with zeros; one more when the rest is half or above,
        // that is when its first digit is 5 or more.
        QString strFraccion = p_strDecimales.left(p_intDecimales).leftJustified(p_intDecimales, u'0');
        // "125" at two decimals keeps "12", sees the 5 and becomes "13", so "0.13". "996" keeps
        // "99", which carries over completely and gives "1". At zero decimals nothing is kept, and
        // "5" also gives "1".
        if (p_strDecimales.size() > p_intDecimales && p_strDecimales[p_intDecimales] >= u'5') {
            strFraccion = sumarUno(strFraccion);
            if (strFraccion.isEmpty())
                return QStringLiteral("1");
        }
        // "50" ends as "0.5", and "00" loses everything and is returned as "0".
        while (strFraccion.endsWith(u'0'))
            strFraccion.chop(1);
        return strFraccion.isEmpty() ? QStringLiteral("0") : QStringLiteral("0.") + strFraccion;
    });
}

// Multiplies step by step: base 10 and exponent 3 give 1000, exponent 0 gives 1. A negative
// exponent gives 0, not a fraction, and a result beyond a double raises overflow, which also
// returns 0.
double lngPotencia(std::int32_t p_lngBase, std::int16_t p_intExponente)
{
    return rt::trap(titulo("lngPotencia"), 0.0, [&] {
        if (p_intExponente < 0)
            return 0.0;
        double dblResultado = 1;
        for (int i = 0; i < p_intExponente; ++i) {
            dblResultado *= p_lngBase;
            if (!std::isfinite(dblResultado))
                rt::raise(rt::err::Overflow);
        }
        return dblResultado;
    });
}

// Brings a text to the normal form: no plus sign, no grouping, a point as mark, no superfluous
// zeros. " +1.234,50 " gives "1234.5".
QString strFormalizarValorBaseDatos(const QString& p_strValor)
{
    return rt::trap(titulo("strFormalizarValorBaseDatos"), QString(), [&] {
        QString strTexto = rt::Trim(p_strValor);
        if (strTexto.isEmpty())
            return QStringLiteral("0");
        QString strSigno;
        if (quitarSigno(strTexto, strSigno)) {
            if (strSigno == u"+")
                strSigno.clear();
            // A sign with nothing after it counts as zero.
            if (strTexto.isEmpty())
                return QStringLiteral("0");
        }
        QString strEnteros = strTexto;
        QString strDecimales = QStringLiteral("0");
        // The last non-digit is taken as the decimal mark even if it was meant as grouping:
        // "1.234" is one and 234 thousandths.
        if (const qsizetype intMarca = ultimoNoDigito(strTexto); intMarca >= 0) {
            // The added zeros keep both sides non-empty without changing the value, so ",5" gives
            // "0.5" and "5," gives "5".
            strEnteros = u'0' + strTexto.left(intMarca);
            strDecimales = strTexto.mid(intMarca + 1) + u'0';
        }
        // Other characters go first and zeros second; the reverse order could leave zeros behind a
        // removed character.
        strEnteros = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(strEnteros));
        strDecimales = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(strDecimales));
        if (strDecimales != u"0")
            return strSigno + strEnteros + u'.' + strDecimales;
        if (strEnteros != u"0")
            return strSigno + strEnteros;
        // Reached only when both parts are zero, so "-0,00" gives "0" without its sign.
        return QStringLiteral("0");
    });
}

void voidTrocearNumero(const QString& p_strValor, QString& p_strSigno, QString& p_strEnteros, QString& p_strDecimales,
                       const QString& p_strMarcaDecimal)
{
    paso("voidTrocearNumero", [&] {
        // The outputs are set before p_strValor is read, so the input must not be the same
        // variable as one of them. An empty text leaves these defaults.
        p_strSigno = QStringLiteral("+");
        p_strEnteros = QStringLiteral("0");
        p_strDecimales = QStringLiteral("0");
        QString strTexto = rt::Trim(p_strValor);
        if (strTexto.isEmpty())
            return;
        quitarSigno(strTexto, p_strSigno);
        // The mark is compared one character at a time: a longer mark is never found.
        qsizetype intMarca = -1;
        for (qsizetype i = strTexto.size() - 1; i >= 0 && intMarca < 0; --i) {
            // The search runs from the right and takes the last mark. Without one, the other
            // characters are simply dropped: "1.234" with mark "," gives whole digits "1234".
            if (strTexto.mid(i, 1) == p_strMarcaDecimal)
                intMarca = i;
        }
        QString strEnteros = strTexto;
        QString strDecimales = QStringLiteral("0");
        if (intMarca >= 0) {
            strEnteros = u'0' + strTexto.left(intMarca);
            strDecimales = strTexto.mid(intMarca + 1) + u'0';
        }
        p_strEnteros = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(strEnteros));
        p_strDecimales = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(strDecimales));
    });
}

// Joins the parts for the screen: "-", "1234", "5" at two decimals with grouping gives
// "-1.234,50".
QString StrValorPantalla(const QString& p_strSigno, const QString& p_strEnteros, const QString& p_strDecimales,
                         std::int16_t p_intDecimales, bool p_booMiles)
{
    return rt::trap(titulo("StrValorPantalla"), QString(), [&] {
        const QString strSigno = p_strSigno == u"-" ? p_strSigno : QString();
        const QString strEnteros = strEliminarCerosIzquierda(strCeroSiVacio(p_strEnteros));
        if (p_intDecimales <= 0) {
            // With no decimals wanted only the whole part is tested, so 0 and 75 shows nothing.
            if (rt::Val(strEnteros) == 0)
                return QString();
            return strSigno + strAgrupar(strEnteros, p_booMiles);
        }
        QString strDecimales = strEliminarCerosDerecha(strCeroSiVacio(p_strDecimales));
        // The zero test sees the decimals before they are cut, so 0 and "004" at two decimals
        // shows "0,00".
        if (rt::Val(strEnteros) == 0 && rt::Val(strDecimales) == 0)
            return QString();
        // Cut to n digits, not rounded; filled with zeros up to n.
        strDecimales = strDecimales.left(p_intDecimales).leftJustified(p_intDecimales, u'0');
        return strSigno + strAgrupar(strEnteros, p_booMiles) + u',' + strDecimales;
    });
}

QString strIncorporarSeparadoresDeMiles(const QString& p_strValor, const QString& p_strSeparador)
{
    return rt::trap(titulo("strIncorporarSeparadoresDeMiles"), QString(), [&] {
        QString strTexto = rt::Trim(p_strValor);
        // Working from right to left keeps the remaining positions valid: "1234567" gets a
        // separator at 4, then at 1, giving "1.234.567". A sign would be counted as a digit, which
        // is why StrValorPantalla adds it afterwards.
        for (qsizetype i = strTexto.size() - 3; i > 0; i -= 3)
            strTexto.insert(i, p_strSeparador);
        return strTexto;
    });
}

QString strEliminarCaracteresNoNumericos(const QString& p_strValor)
{
    return rt::trap(titulo("strEliminarCaracteresNoNumericos"), QString(), [&] {
        QString strDigitos;
        for (QChar c : p_strValor) {
            if (esDigito(c))
                strDigitos += c;
        }
        // Never returns an empty text unless the call fails, so the zero-stripping functions
        // always have a digit to keep.
        return strDigitos.isEmpty() ? QStringLiteral("0") : strDigitos;
    });
}

QString strEliminarCerosIzquierda(const QString& p_strValor)
{
    return rt::trap(titulo("strEliminarCerosIzquierda"), QString(), [&] {
        QString strTexto = p_strValor;
        // The last character is kept, so "000" gives "0"; an empty text stays empty.
        while (strTexto.size() > 1 && strTexto.startsWith(u'0'))
            strTexto.remove(0, 1);
        return strTexto;
    });
}

QString strEliminarCerosDerecha(const QString& p_strValor)
{
    return rt::trap(titulo("strEliminarCerosDerecha"), QString(), [&] {
        QString strTexto = p_strValor;
        // Meant for decimal digits, where trailing zeros carry no value; on whole digits "100"
        // would become "1".
        while (strTexto.size() > 1 && strTexto.endsWith(u'0'))
            strTexto.chop(1);
        return strTexto;
    });
}

QString strCeroSiVacio(const QString& p_strValor)
{
    const QString strTexto = rt::Trim(p_strValor);
    return strTexto.isEmpty() ? QStringLiteral("0") : strTexto;
}

}  // namespace ZRG_FOR::Presentacion
