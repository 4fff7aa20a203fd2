#include "FuncConversionYColecciones.h"

#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <algorithm>

namespace FuncConversionYColecciones {

namespace {

void mostrarError(const rt::Error& error, const QString& titulo)
{
    rt::MsgBox(error.description(), rt::vbInformation, titulo);
}

void informarFormarCurrency(const rt::Error& error, Desbordamiento informe)
{
    if (informe == Desbordamiento::Libreria && error.number() == rt::err::Overflow)
        rt::MsgBox(QStringLiteral("Importe demasiado grande"), rt::vbInformation);
    else
        mostrarError(error, QStringLiteral("Formar Currency"));
}

// The amount with at least one integer digit, exactly four decimals and the decimal separator.
QString textoCuatroDecimales(rt::Currency valor)
{
    return valor.toPlainText(4).replace(u'.', strSeparadorDecimal());
}

}  // namespace

QString strSeparadorDecimal()
{
    return QString(rt::DecimalSeparator);
}

QString strSeparadorMiles()
{
    return QString(rt::ThousandsSeparator);
}

void SepararNumeroEnPartes(const QString& numero, const QString& separador, QString& signo, QString& enteros,
                           QString& decimales, int maxDecimales)
{
    QString texto = rt::Trim(numero);
    signo.clear();
    enteros.clear();
    decimales.clear();
    if (!texto.isEmpty() && (texto.front() == u'-' || texto.front() == u'+')) {
        signo = texto.front();
        texto[0] = u' ';
    }
    bool enDecimales = false;
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            (enDecimales ? decimales : enteros) += c;
        else if (separador == QString(c))
            enDecimales = true;
    }
    if (signo == QStringLiteral("+"))
        signo.clear();
    if (enteros.isEmpty())
        enteros = QStringLiteral("0");
    if (decimales.isEmpty())
        decimales = QStringLiteral("0");
    if (maxDecimales > 0 && decimales.length() > maxDecimales)
        decimales.truncate(maxDecimales);
}

rt::Currency curFormarCurrency(const QString& signo, const QString& enteros, const QString& decimales,
                               Desbordamiento informe)
{
    const QString textoEnteros = rt::Trim(enteros);
    const QString textoDecimales = rt::Trim(decimales);
    rt::Currency entero, fraccion;
    try {
        if (!textoEnteros.isEmpty())
            entero = rt::CCur(textoEnteros);
    } catch (const rt::Error& error) {
        informarFormarCurrency(error, informe);
    }
    try {
        if (!textoDecimales.isEmpty()) {
            rt::Currency parcial = rt::CCur(textoDecimales);
            for (qsizetype i = 0; i < textoDecimales.length(); ++i)
                parcial = rt::Currency::fromDouble(parcial.toDouble() / 10);
            fraccion = parcial;
        }
    } catch (const rt::Error& error) {
        informarFormarCurrency(error, informe);
    }
    try {
        const rt::Currency suma = entero + fraccion;
        return rt::Trim(signo) == QStringLiteral("-") ? -suma : suma;
    } catch (const rt::Error& error) {
        informarFormarCurrency(error, informe);
        return {};
    }
}

rt::Currency curRedondear(rt::Currency valor, int decimales, Desbordamiento informe)
{
    if (valor.raw() == 0)
        return {};
    try {
        const bool negativo = valor.raw() < 0;
        QString signo, enteros, digitos;
        SepararNumeroEnPartes(textoCuatroDecimales(negativo ? -valor : valor), strSeparadorDecimal(), signo,
                              enteros, digitos, 4);
        decimales = std::clamp(decimales, 0, 4);
        rt::Currency incremento;
        if (decimales < 4) {
            if (digitos.at(decimales) >= u'5') {
                std::int64_t unidad = 1;
                for (int i = decimales; i < 4; ++i)
                    unidad *= 10;
                incremento = rt::Currency::fromRaw(unidad);
            }
            digitos.truncate(decimales);
        }
        const rt::Currency redondeado = curFormarCurrency(QString(), enteros, digitos, informe) + incremento;
        return negativo ? -redondeado : redondeado;
    } catch (const rt::Error& error) {
        mostrarError(error, QStringLiteral("Redondear"));
        return {};
    }
}

QString strPonerSeparadoresMiles(const QString& digitos)
{
    QString texto = rt::Trim(digitos);
    bool negativo = false;
    if (!texto.isEmpty()) {
        if (texto.startsWith(u'+'))
            texto.remove(0, 1);
        if (texto.startsWith(u'-')) {
            texto.remove(0, 1);
            negativo = true;
        }
        texto = rt::Trim(texto);
    }
    for (qsizetype posicion = texto.length() - 3; posicion > 0; posicion -= 3)
        texto.insert(posicion, strSeparadorMiles());
    if (negativo && !texto.isEmpty())
        texto += u'-';
    return texto;
}

QString strCurrencyMEM_PAN(rt::Currency valor, bool booMiles, int intDecimales, bool booCero)
{
    intDecimales = std::clamp(intDecimales, 0, 4);
    if (valor.raw() == 0 && !booCero)
        return {};
    QString signo, enteros, digitos;
    SepararNumeroEnPartes(textoCuatroDecimales(curRedondear(valor, intDecimales)), strSeparadorDecimal(), signo,
                          enteros, digitos, 4);
    if (booMiles)
        enteros = strPonerSeparadoresMiles(enteros);
    QString texto = signo + enteros;
    if (intDecimales > 0)
        texto += strSeparadorDecimal() + digitos.left(intDecimales);
    return texto;
}

rt::Currency curCurrencyPAN_MEM(const QString& texto, int decimales, Desbordamiento informe)
{
    const QString numero = rt::Trim(texto);
    if (numero.isEmpty())
        return {};
    QString signo, enteros, digitos;
    SepararNumeroEnPartes(numero, strSeparadorDecimal(), signo, enteros, digitos, 4);
    return curRedondear(curFormarCurrency(signo, enteros, digitos, informe), decimales, informe);
}

QString strCurrencyMEM_BAS(rt::Currency valor, int decimales)
{
    return strCurrencyMEM_PAN(valor, false, decimales, false).replace(strSeparadorDecimal(), QStringLiteral("."));
}

QString strCurrencyMEM_FIC(rt::Currency valor, int decimales)
{
    return strCurrencyMEM_BAS(valor, decimales);
}

}  // namespace FuncConversionYColecciones
