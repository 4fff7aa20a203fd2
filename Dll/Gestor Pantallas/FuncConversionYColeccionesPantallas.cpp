#include "FuncConversionYColeccionesPantallas.h"

#include "FuncConversionYColecciones.h"
#include "FuncConversionYColeccionesObjetos.h"
#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace FuncConversionYColecciones {

namespace {
void TipoNoTratable(const QString& p_strTipo)
{
    rt::MsgBox(QStringLiteral("Variable de tipo no tratable '") + p_strTipo + QStringLiteral("'"), rt::vbInformation);
}
}  // namespace

QString strMEM_PAN(const rt::Variant& vValor, std::int32_t lngLongitud, std::int32_t lngDecimales,
                   bool booMostrarCero, bool booCodigo, bool booSeparadoresMiles, const QString& strFormato,
                   bool booCerosIZQ, bool booCerosDER)
{
    return rt::trap(QStringLiteral("MEM->PAN"), QString(), [&]() -> QString {
        switch (vValor.type()) {
        case rt::VarType::Long:
            return strLongMEM_PAN(vValor.longValue(), lngLongitud, booMostrarCero, booSeparadoresMiles, booCodigo,
                                  booCerosDER, booCerosIZQ);
        case rt::VarType::Currency:
            return strCurrencyMEM_PAN(vValor.currencyValue(), booSeparadoresMiles, lngDecimales, booMostrarCero);
        case rt::VarType::String:
            return strStringMEM_PAN(vValor.stringValue(), lngLongitud, strFormato, booCodigo, booCerosDER,
                                    booCerosIZQ);
        case rt::VarType::Boolean:
            return strBooleanMEM_PAN(vValor.booleanValue());
        default:
            TipoNoTratable(QString::number(vValor.varType()));
            return QString();
        }
    });
}

rt::Variant varPAN_MEM(const QString& strTexto, const QString& strTipoMemoria, std::int32_t lngLongitud,
                       std::int32_t lngDecimales, const QString& strFormato, bool booPuntoComa, bool booSigno)
{
    return rt::trap(QStringLiteral("PAN->MEM"), rt::Variant(), [&]() -> rt::Variant {
        QString texto = rt::Trim(strTexto);
        const QString tipo = rt::UCase(rt::Trim(strTipoMemoria));
        if (tipo == QLatin1String("CUR")) {
            if (booPuntoComa)
                texto = strPuntoComa(texto);
            const rt::Currency importe = curCurrencyPAN_MEM(texto, lngDecimales);
            return !booSigno && importe < rt::Currency() ? rt::Currency() : importe;
        }
        if (tipo == QLatin1String("LNG")) {
            const std::int32_t numero = lngLongPAN_MEM(texto);
            return !booSigno && numero < 0 ? 0 : numero;
        }
        if (tipo == QLatin1String("STR"))
            return strStringPAN_MEM(texto, lngLongitud, strFormato);
        if (tipo == QLatin1String("BOO"))
            return booBooleanPAN_MEM(texto);
        TipoNoTratable(strTipoMemoria);
        return texto;
    });
}

QString strLongMEM_PAN(std::int32_t lngValor, std::int32_t lngLongitud, bool booCero, bool booMiles,
                       bool booRellenar, bool booCerosDER, bool booCerosIZQ)
{
    return rt::trap(QStringLiteral("LNG->PAN (long)"), QString(), [&]() -> QString {
        const std::int32_t longitud = std::max<std::int32_t>(lngLongitud, 0);
        if (lngValor == 0 && !booCero)
            return QString();
        QString texto = QString::number(lngValor);
        if (booRellenar && longitud > 0) {
            texto = QString::number(std::abs(static_cast<std::int64_t>(lngValor)));
            if (texto.length() > longitud)
                texto = texto.left(longitud);
            else if (booCerosIZQ)
                texto = texto.rightJustified(longitud, QLatin1Char('0'));
            else if (booCerosDER)
                texto = texto.leftJustified(longitud, QLatin1Char('0'));
        }
        return booMiles ? strPonerSeparadoresMiles(texto) : texto;
    });
}

std::int32_t lngLongPAN_MEM(const QString& strTexto)
{
    return rt::trap(QStringLiteral("PAN->MEM (long)"), std::int32_t{0},
                    [&] { return rt::CLng(rt::Val(strTexto)); });
}

QString strStringPAN_MEM(const QString& strTexto, std::int32_t lngLongitud, const QString& strFormato)
{
    return rt::trap(QStringLiteral("PAN->MEM (string)"), QString(), [&]() -> QString {
        QString texto = rt::Trim(strTexto);
        if (lngLongitud <= 0)
            return texto;
        const QString formato = rt::UCase(rt::Trim(strFormato));
        if (formato == QLatin1String("FECHA"))
            return strNormalizarFecha(strTexto);
        if (formato == QLatin1String("HORA"))
            return strNormalizarHora(strTexto);
        if (texto.length() > lngLongitud)
            texto = rt::Trim(texto.left(lngLongitud));
        return texto;
    });
}

bool booBooleanPAN_MEM(const QString& strTexto)
{
    return rt::trap(QStringLiteral("PAN->MEM (boolean)"), false,
                    [&] { return rt::UCase(rt::Trim(strTexto)) == QLatin1String("S"); });
}

QString strPuntoComa(const QString& strTexto)
{
    return rt::trap(QString(), strTexto, [&] {
        if (strTexto.contains(QLatin1Char(',')) || strTexto.count(QLatin1Char('.')) != 1)
            return strTexto;
        return QString(strTexto).replace(QLatin1Char('.'), QLatin1Char(','));
    });
}

}  // namespace FuncConversionYColecciones
