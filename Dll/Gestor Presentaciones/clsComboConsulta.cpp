#include "clsComboConsulta.h"

#include "ZRG_BAS.h"
#include "clsCampoConsulta.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QComboBox>

namespace {

QString texto(const rt::CollectionPtr& p_Valores, const char* p_strCampo)
{
    return rt::CStr(p_Valores->item(p_strCampo));
}

template <class T>
const std::shared_ptr<T>& existente(const std::shared_ptr<T>& p_obj)
{
    if (!p_obj)
        rt::raise(rt::err::ObjectNotSet);
    return p_obj;
}

std::shared_ptr<clsCampoConsulta> campo(const rt::CollectionPtr& p_colCampos, const QString& p_strNombre)
{
    auto objCampo = existente(p_colCampos)->item(p_strNombre).as<clsCampoConsulta>();
    return existente(objCampo);
}

QString normalizado(const QString& p_strValor) { return rt::UCase(rt::Trim(p_strValor)); }

}  // namespace

std::shared_ptr<clsGesPresentacion> clsComboConsulta::objPropietario() const
{
    return existente(objGesPresentacion.lock());
}

bool clsComboConsulta::booCargar(const rt::CollectionPtr& p_Valores)
{
    bool booFallo = false;
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(QStringLiteral("Cargar Valores de Combo"), p_Paso))
            booFallo = true;
    };
    paso([&] { strNombre = rt::UCase(rt::Trim(texto(existente(p_Valores), "NOMBRE"))); });
    if (booFallo)
        return false;
    paso([&] {
        strDescripcion = texto(p_Valores, objPropietario()->strIdioma == u"C" ? "DES_CAS" : "DES_EUS");
    });
    paso([&] { objCampoCodigo = campo(objPropietario()->colCampos, texto(p_Valores, "CAMPO_CODIGO")); });
    paso([&] { objCampoDescripcion = campo(objPropietario()->colCampos, texto(p_Valores, "CAMPO_DESCRIPCION")); });
    paso([&] { booOpcionTodos = rt::UCase(rt::Trim(texto(p_Valores, "OPCION_TODOS"))) == u"S"; });
    paso([&] { lngAnchura = rt::CLng(rt::Variant(rt::Val(texto(p_Valores, "ANCHURA")))); });
    return !booFallo;
}

void clsComboConsulta::CargarValores()
{
    QString strSQL;
    rt::trapStep(QStringLiteral("Cargar"), [&] {
        const QString strCodigo = existente(objCampoCodigo)->strCampoTabla();
        strSQL = QStringLiteral("SELECT DISTINCT ") + strCodigo + u',' + existente(objCampoDescripcion)->strCampoTabla() +
                 QStringLiteral(" FROM ") + objPropietario()->strConsulta + QStringLiteral(" ORDER BY ") + strCodigo;
    });
    rt::trapStep(QStringLiteral("Cargar"), [&] { existente(colValores)->clear(); });
    rt::trapStep(QStringLiteral("Cargar"), [&] {
        ZRG_BAS::booConsultaBaseDatos(objPropietario()->dtbW, colValores, strSQL);
    });
    rt::trapStep(QStringLiteral("Cargar"), [&] {
        if (!booOpcionTodos)
            return;
        if (existente(colValores)->count() == 0)
            colValores->add(rt::Collection::create());
        else
            colValores->addBefore(rt::Collection::create(), {}, 1);
    });
}

void clsComboConsulta::CargarComboBox(QComboBox* p_Cbo)
{
    const QString strTitulo = QStringLiteral("Cargar Combo Box");
    rt::trapStep(strTitulo, [&] {
        if (!p_Cbo)
            rt::raise(rt::err::ObjectNotSet);
        p_Cbo->setToolTip(existente(objCampoDescripcion)->strDescripcion);
    });
    rt::trapStep(strTitulo, [&] {
        if (!p_Cbo)
            rt::raise(rt::err::ObjectNotSet);
        p_Cbo->clear();
    });
    bool booSeleccionado = false;
    const int intEntradas = colValores ? colValores->count() : 0;
    for (int i = 1; i <= intEntradas; ++i) {
        rt::trapStep(strTitulo, [&] {
            if (!p_Cbo)
                rt::raise(rt::err::ObjectNotSet);
            const auto colEntrada = existente(colValores->item(i).as<rt::Collection>());
            const auto objCodigo = existente(objCampoCodigo);
            bool booEsteSeleccionado = false;
            if (colEntrada->count() == 0) {
                p_Cbo->addItem(existente(objPropietario()->objGestorMensajes)->strMensaje(QStringLiteral("(TODOS)")));
                booEsteSeleccionado = objCodigo->strValorSeleccion.isEmpty();
            } else {
                p_Cbo->addItem(rt::CStr(colEntrada->item(existente(objCampoDescripcion)->strCampoTabla())));
                booEsteSeleccionado = normalizado(rt::CStr(colEntrada->item(objCodigo->strCampoTabla()))) ==
                                      normalizado(objCodigo->strValorSeleccion);
            }
            if (booEsteSeleccionado) {
                p_Cbo->setCurrentIndex(p_Cbo->count() - 1);
                booSeleccionado = true;
            }
        });
    }
    // A combo box selects its first item by itself; no match leaves none selected.
    if (p_Cbo && !booSeleccionado)
        p_Cbo->setCurrentIndex(-1);
}

void clsComboConsulta::lngValorSeleccionado(std::int32_t p_lngValor)
{
    QString strValor;
    rt::trapStep(QStringLiteral("Property let Valor Seleccionado"), [&] {
        if (p_lngValor < 0)
            return;
        if (p_lngValor >= existente(colValores)->count())
            rt::raise(rt::err::SubscriptOutOfRange);
        const auto colEntrada = existente(colValores->item(p_lngValor + 1).as<rt::Collection>());
        if (colEntrada->count() > 0)
            strValor = rt::CStr(colEntrada->item(existente(objCampoCodigo)->strCampoTabla()));
    });
    if (objCampoCodigo)
        objCampoCodigo->strValorSeleccion = strValor;
}
