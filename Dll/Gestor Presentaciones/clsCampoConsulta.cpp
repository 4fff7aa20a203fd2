#include "clsCampoConsulta.h"

#include "ZRG_STR.h"
#include "clsGesPresentacion.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QRegularExpression>

namespace {

QString texto(const rt::CollectionPtr& p_Valores, const char* p_strCampo)
{
    return rt::CStr(p_Valores->item(p_strCampo));
}

QString codigo(const rt::CollectionPtr& p_Valores, const char* p_strCampo)
{
    return rt::UCase(rt::Trim(texto(p_Valores, p_strCampo)));
}

bool bandera(const rt::CollectionPtr& p_Valores, const char* p_strCampo)
{
    return codigo(p_Valores, p_strCampo) == u"S";
}

// The number at the start of the text, rounded to a whole number.
rt::Variant numero(const rt::CollectionPtr& p_Valores, const char* p_strCampo)
{
    return rt::Variant(rt::Val(texto(p_Valores, p_strCampo)));
}

// A plain number: an optional minus sign, digits, and optionally "." and digits.
bool booNumeroSimple(const QString& p_strValor)
{
    static const QRegularExpression Numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return Numero.match(p_strValor).hasMatch();
}

}  // namespace

clsCampoConsulta::clsCampoConsulta(Variante p_Variante) : m_Variante(p_Variante) {}

QString clsCampoConsulta::strIdiomaActual() const
{
    if (m_Variante == Variante::CopiaSeguridad)
        return strIdioma;
    const auto objPropietario = objGesPresentacion.lock();
    if (!objPropietario)
        rt::raise(rt::err::ObjectNotSet);
    return objPropietario->strIdioma;
}

bool clsCampoConsulta::booCastellano() const { return strIdiomaActual() == u"C"; }

QString clsCampoConsulta::strCampoTabla() const
{
    try {
        return booCastellano() ? strCampoTablaCas : strCampoTablaEus;
    } catch (const rt::Error&) {
        return {};
    }
}

bool clsCampoConsulta::booCargar(const rt::CollectionPtr& p_Valores)
{
    bool booFallo = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(QStringLiteral("Cargar Valores de Campo"), p_Paso))
            booFallo = true;
    };
    const auto porIdioma = [&](const char* p_strCas, const char* p_strEus) {
        return texto(p_Valores, booCastellano() ? p_strCas : p_strEus);
    };
    if (!p_Valores)
        paso([] { rt::raise(rt::err::ObjectNotSet); });
    if (booFallo)
        return false;
    paso([&] { strNombre = codigo(p_Valores, "CAMPO"); });
    paso([&] { strTipo = codigo(p_Valores, "TIPO"); });
    paso([&] { lngLongitud = rt::CLng(numero(p_Valores, "LONGITUD")); });
    paso([&] { strAlinecion = codigo(p_Valores, "ALINEACION"); });
    paso([&] { strDescripcion = porIdioma("DES_CAS", "DES_EUS"); });
    if (m_Variante == Variante::CopiaSeguridad) {
        strValorSeleccion.clear();
        paso([&] { strTitulo = porIdioma("TIT_CAS", "TIT_EUS"); });
        paso([&] { booVisible = bandera(p_Valores, "VISIBLE"); });
        return !booFallo;
    }
    paso([&] { booVisible = bandera(p_Valores, "VISIBLE"); });
    paso([&] { booOrdenable = bandera(p_Valores, "ORDENABLE"); });
    paso([&] { intOrdenInicial = rt::CInt(numero(p_Valores, "ORDEN_INICIAL")); });
    strValorSeleccion.clear();
    paso([&] { strCampoTablaCas = codigo(p_Valores, "CAMPO_TABLA_CAS"); });
    paso([&] { strCampoTablaEus = codigo(p_Valores, "CAMPO_TABLA_EUS"); });
    if (strCampoTablaCas.isEmpty())
        strCampoTablaCas = strNombre;
    if (strCampoTablaEus.isEmpty())
        strCampoTablaEus = strCampoTablaCas;
    paso([&] { strTitulo = porIdioma("TIT_CAS", "TIT_EUS"); });
    paso([&] { strFormateo = codigo(p_Valores, "FORMATEO"); });
    if (!booVisible)
        strAlinecion = QStringLiteral("I");
    return !booFallo;
}

QString clsCampoConsulta::strValorSQL() const
{
    return rt::trap(QString(), QString(), [&] {
        const QString strValor = rt::Trim(strValorSeleccion);
        if (strValor.isEmpty())
            return QStringLiteral("NULL");
        if (strTipo == u"STR")
            return u'\'' + rt::Replace(strValor, QStringLiteral("'"), QStringLiteral("''")) + u'\'';
        // A number goes bare into the statement, so anything but a plain number (a text
        // from a hand-edited settings file, say) is no filter at all.
        return booNumeroSimple(strValor) ? strValor : QStringLiteral("NULL");
    });
}

std::int32_t clsCampoConsulta::lngColAlignment() const
{
    if (strAlinecion == u"C")
        return 2;
    if (strAlinecion == u"D")
        return 1;
    return 0;
}

QString clsCampoConsulta::strValorFormateado(const QString& p_strValor) const
{
    try {
        int intAlineacion = ZRG_STR::ALINEAR_IZQUIERDA;
        if (strAlinecion == u"C")
            intAlineacion = ZRG_STR::ALINEAR_CENTRO;
        else if (strAlinecion == u"D")
            intAlineacion = ZRG_STR::ALINEAR_DERECHA;
        return ZRG_STR::varJustificar(p_strValor, intAlineacion, lngLongitud).toString();
    } catch (const rt::Error&) {
        return {};
    }
}
