#include "ClsFormato.h"

#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

ClsFormato::ClsFormato() : m_colCampos(rt::Collection::create()) {}

void ClsFormato::setStrNombre(const QString& p_strNombre) { m_strNombre = rt::UCase(rt::Trim(p_strNombre)); }

std::int32_t ClsFormato::lnglongitud() const
{
    std::int64_t longitud = 0;
    for (const auto& elemento : *m_colCampos)
        longitud += elemento.as<clsEntradaFormato>()->lngLongReal();
    return clsEntradaFormato::lngSinDesbordar(longitud);
}

bool ClsFormato::booTieneTabla() const
{
    for (const auto& elemento : *m_colCampos)
        if (elemento.as<clsEntradaFormato>()->strTipoObjeto() == u"TABLA")
            return true;
    return false;
}

std::shared_ptr<clsEntradaFormato> ClsFormato::entrada(int p_intPosicion) const
{
    return m_colCampos->item(p_intPosicion).as<clsEntradaFormato>();
}

bool ClsFormato::booAgregarCampo(const rt::CollectionPtr& p_Datos, const QString& p_strFormato,
                                 const QString& p_strTablaBD, const QString& p_strAntes)
{
    try {
        auto campo = std::make_shared<ClsCampo>();
        if (!campo->booAsignarPropiedades(p_Datos, p_strFormato, p_strTablaBD))
            return false;
        if (p_strAntes.isEmpty())
            m_colCampos->add(campo, campo->strNombreCampo());
        else
            m_colCampos->addBefore(campo, campo->strNombreCampo(), p_strAntes);
        return true;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Agregar Campo"));
        return false;
    }
}

void ClsFormato::AgregarTabla(const std::shared_ptr<clsTabla>& p_Tabla)
{
    if (p_Tabla->strNombre().isEmpty())
        return;
    try {
        m_colCampos->add(p_Tabla, p_Tabla->strNombre());
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Agregar Tabla"));
    }
}

void ClsFormato::AgregarCampoTabla(const QString& p_strTabla, const rt::CollectionPtr& p_Datos,
                                   const QString& p_strNomFto, const QString& p_strNomTablaBD,
                                   std::int16_t& p_intRestantes)
{
    try {
        auto tabla = m_colCampos->item(p_strTabla).as<clsTabla>();
        if (!tabla)
            rt::raise(rt::err::TypeMismatch);
        tabla->AgregarCampo(p_Datos, p_strNomFto, p_strNomTablaBD);
        p_intRestantes = rt::CInt(tabla->intCamposEsperados);
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Agregar Tabla_Campo "));
    }
}

bool ClsFormato::booAgregar_LngIni_Campos()
{
    try {
        std::int32_t posicion = 1;
        for (const auto& elemento : *m_colCampos) {
            bool correcto;
            if (auto campo = elemento.as<ClsCampo>())
                correcto = campo->booAgregar_LngIni_Campos(false, posicion, 0);
            else
                correcto = elemento.as<clsTabla>()->booAgregar_LngIni_Campos(posicion);
            if (!correcto)
                return false;
        }
        return true;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Longitud Inicial Campo"));
        return false;
    }
}

bool ClsFormato::booExiste_Si_No_Tabla(const rt::CollectionPtr& p_Datos) const
{
    try {
        if (m_colCampos->count() == 0)
            return false;
        auto datos = rt::Collection::create();
        datos->add(m_strNombre, m_strNombre);
        datos->add(booTieneTabla() ? QStringLiteral("TAB") : QString(), QStringLiteral("TAB"));
        p_Datos->add(datos, m_strNombre);
        return true;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Formato-Tabla"));
        return false;
    }
}

QString ClsFormato::strConstruirRegistro(const rt::CollectionPtr& p_Datos, const QString& p_strMa,
                                         std::int32_t* p_lngRechazos) const
{
    try {
        QString registro;
        for (int posicion = 1; posicion <= m_colCampos->count(); ++posicion) {
            const auto& elemento = m_colCampos->item(posicion);
            if (auto tabla = elemento.as<clsTabla>()) {
                registro += tabla->strValorFichero(p_Datos, p_strMa, p_lngRechazos);
                continue;
            }
            const auto campo = elemento.as<ClsCampo>();
            if (p_strMa == u"MAC")
                registro += campo->strValorFichero_PorContador(p_Datos, p_lngRechazos);
            else if (p_strMa == u"COL")
                registro += campo->strValorFichero_Col(p_Datos, posicion, p_lngRechazos);
            else if (p_strMa == u"VAC")
                registro += campo->strValorFichero_ValDefect(p_lngRechazos);
            else if (p_strMa == u"MAO")
                registro += campo->strValorFichero_PorObjetoyPropiedad(p_Datos, p_lngRechazos);
        }
        return registro;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Construir Registro"));
        return {};
    }
}
