#include "clsFPCampo.h"

#include "ModFunction.h"
#include "ZRG_FINI.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <limits>

namespace {

const QString TITULO_GUARDAR = QStringLiteral("Guardar campo de formato personalizado");
const QString TITULO_CARGAR = QStringLiteral("Cargar campo de formato personalizado");

QString strBandera(bool p_booValor) { return p_booValor ? QStringLiteral("S") : QStringLiteral("N"); }

// The strict conversion: a text that is no whole number (an empty one included) is an error.
std::int32_t lngEstricto(const QString& p_strTexto) { return rt::CLng(rt::Variant(p_strTexto)); }

// The lenient reading: the leading number of the text, rounded.
std::int32_t lngLeniente(const QString& p_strTexto) { return rt::CLng(rt::Variant(rt::Val(p_strTexto))); }

}  // namespace

QString clsFPCampo::strClaveCampoINI(const QString& p_strClaveFormato, std::int32_t p_lngNumero)
{
    return p_strClaveFormato + QStringLiteral("_Campo") + QStringLiteral("%1").arg(p_lngNumero, 2, 10, QLatin1Char('0'));
}

bool clsFPCampo::booGuardar(const QString& p_strFichero, const QString& p_strClaveFormato,
                            std::int32_t p_lngNumero) const
{
    const QString strSeccion = strClaveCampoINI(p_strClaveFormato, p_lngNumero);
    const std::pair<const char*, QString> claves[] = {
        {"NOMBRE", m_strNombre},
        {"OBLIGATORIO", strBandera(m_booObligatorio)},
        {"CLAVE", strBandera(m_booClave)},
        {"DES_CAS", m_strDescripcionCAS},
        {"DES_EUS", m_strDescripcionEUS},
        {"TIPO", m_strTipo},
        {"P_INICIAL", QString::number(m_lngPosicionInicial)},
        {"LONGITUD", QString::number(m_lnglongitud)},
        {"LMAX", QString::number(m_lngLongitudMaxima)},
        {"VDEF", m_strValorDefecto},
        {"IMPORTABLE", strBandera(m_booImportable)},
        {"MODIFICABLE", strBandera(m_booModificable)},
        {"TAG", m_strTag},
        {"CONTADOR", QString::number(m_lngContador)},
    };
    bool booCorrecto = true;
    // A key that cannot be written is reported and the others are still written.
    for (const auto& [strClave, strValor] : claves)
        booCorrecto &= rt::trapStep(TITULO_GUARDAR, [&] {
            ZRG_FINI::EscribirIniLanzandoError(p_strFichero, strSeccion, QString::fromLatin1(strClave), strValor);
        });
    return booCorrecto;
}

bool clsFPCampo::booCargar(const QString& p_strFichero, const QString& p_strClaveFormatoINI,
                           std::int32_t p_lngNumero)
{
    const QString strSeccion = strClaveCampoINI(p_strClaveFormatoINI, p_lngNumero);
    const auto leer = [&](const char* p_strClave, const char* p_strDefecto) {
        return ZRG_FINI::strLeerIni(p_strFichero, strSeccion, QString::fromLatin1(p_strClave),
                                    QString::fromLatin1(p_strDefecto));
    };
    const auto bandera = [&](const char* p_strClave, const char* p_strDefecto) {
        return leer(p_strClave, p_strDefecto) == u"S";
    };
    bool booCorrecto = true;
    const auto paso = [&](auto&& p_Paso) { booCorrecto &= rt::trapStep(TITULO_CARGAR, p_Paso); };
    paso([&] { m_strNombre = leer("NOMBRE", ""); });
    paso([&] { m_booObligatorio = bandera("OBLIGATORIO", "N"); });
    paso([&] { m_booClave = bandera("CLAVE", "N"); });
    paso([&] { m_strDescripcionCAS = leer("DES_CAS", ""); });
    paso([&] { m_strDescripcionEUS = leer("DES_EUS", "@"); });
    paso([&] { m_strTipo = leer("TIPO", "TXT"); });
    paso([&] { m_lngPosicionInicial = lngEstricto(leer("P_INICIAL", "0")); });
    paso([&] { m_lnglongitud = lngEstricto(leer("LONGITUD", "0")); });
    paso([&] { m_lngLongitudMaxima = lngEstricto(leer("LMAX", "0")); });
    paso([&] { m_strValorDefecto = leer("VDEF", ""); });
    paso([&] { m_booImportable = bandera("IMPORTABLE", "S"); });
    paso([&] { m_booModificable = bandera("MODIFICABLE", "S"); });
    paso([&] { m_strTag = leer("TAG", ""); });
    paso([&] { m_lngContador = lngLeniente(leer("CONTADOR", "")); });
    m_strValorDefecto = strValorClave(m_strValorDefecto);
    return booCorrecto;
}

QString clsFPCampo::strExtraerValor(const QString& p_strRegistro) const
{
    return rt::trap(QStringLiteral("Extraer Valor del Campo '") + m_strNombre + QStringLiteral("'."), QString(), [&] {
        if (m_lnglongitud <= 0 || m_lngPosicionInicial <= 0 || p_strRegistro.size() < m_lngPosicionInicial)
            return QString();
        return p_strRegistro.mid(m_lngPosicionInicial - 1, m_lnglongitud);
    });
}

QString clsFPCampo::strValorClave(const QString& p_strValor) const
{
    return rt::trap(QString(), p_strValor, [&] {
        if (m_strTipo == u"NUM") {
            // Written as the original's Str writes a number: "." for the decimals; adding
            // 0 turns a negative zero into 0.
            const double dblNumero = rt::Val(p_strValor) + 0.0;
            return rt::Trim(rt::formatDouble(dblNumero).replace(u',', u'.'));
        }
        if (m_strTipo == u"TXT")
            return rt::UCase(rt::Trim(p_strValor));
        return QString();
    });
}

bool clsFPCampo::booComprobarValorNumerico(const QString& p_strValor, QString& p_strDigitos,
                                           bool& p_booTodoCeros) const
{
    p_strDigitos.clear();
    p_booTodoCeros = true;
    const QString strTitulo = QStringLiteral("Comprobar Valor Numérico del Campo '") + m_strNombre + QStringLiteral("'.");
    return rt::trap(strTitulo, false, [&] {
        for (const QChar c : p_strValor) {
            if (c < u'0' || c > u'9')
                return false;
            p_strDigitos += c;
            if (c != u'0')
                p_booTodoCeros = false;
        }
        return true;
    });
}

bool clsFPCampo::booValidar(const QString& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const
{
    p_booErrorObligatorio = false;
    p_booErrorTipo = false;
    return rt::trap(QStringLiteral("Validar campo: '") + m_strNombre + QStringLiteral("'."), false, [&] {
        bool booVacio = false;
        if (m_strTipo == u"NUM") {
            QString strDigitos;
            if (!booComprobarValorNumerico(p_strValor, strDigitos, booVacio))
                p_booErrorTipo = true;
        } else if (m_strTipo == u"TXT") {
            booVacio = p_strValor.isEmpty();
        }
        if (m_booObligatorio && booVacio)
            p_booErrorObligatorio = true;
        return !p_booErrorObligatorio && !p_booErrorTipo;
    });
}

QString clsFPCampo::strValorDeColeccion(const rt::CollectionPtr& p_colValores) const
{
    const QString strClave = rt::UCase(rt::Trim(m_strNombre));
    const auto& colValores = ModFunction::colRequerida(p_colValores);
    return colValores->contains(strClave) ? rt::CStr(colValores->item(strClave)) : QString();
}

QString clsFPCampo::strObtenerValorSalida(const rt::CollectionPtr& p_colValores) const
{
    return rt::trap(QStringLiteral("Obtener Valor Salida"), QString(), [&] {
        QString strValor = rt::Trim(strValorDeColeccion(p_colValores));
        const bool booNumerico = m_strTipo == u"NUM";
        if (booNumerico) {
            QString strDigitos;
            bool booTodoCeros;
            if (!booComprobarValorNumerico(strValor, strDigitos, booTodoCeros)) {
                rt::MsgBox(QStringLiteral("Intenta asignar un valor no numérico '") + strValor +
                               QStringLiteral("' al campo '") + m_strNombre + QStringLiteral("'.") + rt::vbCrLf +
                               QStringLiteral("El valor que será asignado será: '") + strDigitos + QStringLiteral("'"),
                           rt::vbInformation, QStringLiteral("Fichero con Formato Personalizado"));
                strValor = strDigitos;
            }
        }
        const qsizetype lngDiferencia = qsizetype(m_lnglongitud) - strValor.size();
        if (!booNumerico && m_strTipo != u"TXT")
            return strValor;
        if (lngDiferencia < 0)
            return booNumerico ? rt::Right(strValor, m_lnglongitud) : rt::Left(strValor, m_lnglongitud);
        if (lngDiferencia > 0) {
            ModFunction::ComprobarLongitudRegistro(m_lnglongitud);
            return booNumerico ? QString(lngDiferencia, u'0') + strValor : strValor + QString(lngDiferencia, u' ');
        }
        return strValor;
    });
}

void clsFPCampo::ObtenerDatosCampo(const rt::CollectionPtr& p_colValores) const
{
    rt::trapStep(QStringLiteral("Obtener Datos Campo"), [&] {
        const auto& colValores = ModFunction::colRequerida(p_colValores);
        colValores->add(m_lngPosicionInicial);
        colValores->add(lngPosicionFinal());
        colValores->add(m_lnglongitud);
        colValores->add(m_strTipo);
        colValores->add(m_strValorDefecto);
        colValores->add(m_strNombre);
        colValores->add(m_strDescripcionCAS);
        colValores->add(m_booObligatorio);
        colValores->add(m_booClave);
        colValores->add(m_lnglongitud);
        colValores->add(m_booImportable ? QString() : QStringLiteral("IMPORTACION_OCULTO"));
    });
}

std::int32_t clsFPCampo::lngPosicionFinal() const
{
    const std::int64_t lngFinal = std::int64_t(m_lngPosicionInicial) + m_lnglongitud - 1;
    if (lngFinal < std::numeric_limits<std::int32_t>::min() || lngFinal > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(lngFinal);
}
