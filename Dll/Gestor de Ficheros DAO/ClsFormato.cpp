#include "ClsFormato.h"

#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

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
    return rt::trap(QStringLiteral("Agregar Campo"), false, [&] {
        auto campo = std::make_shared<ClsCampo>();
        if (!campo->booAsignarPropiedades(p_Datos, p_strFormato, p_strTablaBD))
            return false;
        if (p_strAntes.isEmpty())
            m_colCampos->add(campo, campo->strNombreCampo());
        else
            m_colCampos->addBefore(campo, campo->strNombreCampo(), p_strAntes);
        return true;
    });
}

void ClsFormato::AgregarTabla(const std::shared_ptr<clsTabla>& p_Tabla)
{
    if (p_Tabla->strNombre().isEmpty())
        return;
    rt::trapStep(QStringLiteral("Agregar Tabla"), [&] {
        m_colCampos->add(p_Tabla, p_Tabla->strNombre());
    });
}

void ClsFormato::AgregarCampoTabla(const QString& p_strTabla, const rt::CollectionPtr& p_Datos,
                                   const QString& p_strNomFto, const QString& p_strNomTablaBD,
                                   std::int16_t& p_intRestantes)
{
    rt::trapStep(QStringLiteral("Agregar Tabla_Campo "), [&] {
        const auto tabla = clsEntradaFormato::objDeTipo<clsTabla>(m_colCampos->item(p_strTabla));
        tabla->AgregarCampo(p_Datos, p_strNomFto, p_strNomTablaBD);
        p_intRestantes = rt::CInt(tabla->intCamposEsperados);
    });
}

bool ClsFormato::booAgregar_LngIni_Campos()
{
    return rt::trap(QStringLiteral("Longitud Inicial Campo"), false, [&] {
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
    });
}

bool ClsFormato::booExiste_Si_No_Tabla(const rt::CollectionPtr& p_Datos) const
{
    return rt::trap(QStringLiteral("Formato-Tabla"), false, [&] {
        if (m_colCampos->count() == 0)
            return false;
        auto datos = rt::Collection::create();
        datos->add(m_strNombre, m_strNombre);
        datos->add(booTieneTabla() ? QStringLiteral("TAB") : QString(), QStringLiteral("TAB"));
        p_Datos->add(datos, m_strNombre);
        return true;
    });
}

QString ClsFormato::strConstruirRegistro(const rt::CollectionPtr& p_Datos, const QString& p_strMa,
                                         std::int32_t* p_lngRechazos) const
{
    return rt::trap(QStringLiteral("Construir Registro"), QString(), [&] {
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
    });
}

// ---------------------------------------------------------------- verification

bool ClsFormato::booVerificarRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Errores,
                                      clsInformeErrores* p_objInforme, bool p_booValidarNum) const
{
    bool correcto = true;
    for (const auto& elemento : *m_colCampos) {
        const bool entradaCorrecta = rt::trap(QStringLiteral("Verificar Registro"), false, [&] {
            return elemento.as<ClsCampo>()
                       ? elemento.as<ClsCampo>()->booVerificarRegistro(p_strRegistro, 0, p_Errores, p_objInforme,
                                                                       p_booValidarNum)
                       : elemento.as<clsTabla>()->booVerificarRegistro(p_strRegistro, 0, p_Errores, p_objInforme);
        });
        correcto = correcto && entradaCorrecta;
    }
    return correcto;
}

// ---------------------------------------------------------------- identification and splitting

bool ClsFormato::booIdentificarRegistro(const QString& p_strRegistro) const
{
    return rt::trap(QStringLiteral("Identificar Registro"), false, [&] {
        for (const auto& elemento : *m_colCampos) {
            const auto campo = elemento.as<ClsCampo>();
            if (campo && campo->booDefineTipo() &&
                rt::UCase(rt::Trim(campo->strExtraerValor(p_strRegistro, 0))) != campo->strCampoCiego())
                return false;
        }
        return true;
    });
}

bool ClsFormato::booObtenerValorCampoTabla(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos) const
{
    return rt::trap(QStringLiteral("Llenar_Campo_Tabla "), false, [&] {
        p_Datos->clear();
        bool correcto = true;
        for (const auto& elemento : *m_colCampos) {
            const bool entradaCorrecta = elemento.as<ClsCampo>()
                                             ? elemento.as<ClsCampo>()->booLlenarColeccion(p_strRegistro, 0, p_Datos)
                                             : elemento.as<clsTabla>()->booObtenerValorCampo(p_strRegistro, p_Datos);
            correcto = correcto && entradaCorrecta;
        }
        return correcto;
    });
}

bool ClsFormato::booFTO_CamposValoresCOL(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos) const
{
    return rt::trap(QStringLiteral("FTO_Campos ValoresCOL "), false, [&] {
        bool correcto = true;
        for (const auto& elemento : *m_colCampos) {
            const bool entradaCorrecta =
                elemento.as<ClsCampo>() ? elemento.as<ClsCampo>()->booFTO_CamposValoresCOL(p_strRegistro, 0, p_Datos)
                                        : elemento.as<clsTabla>()->booFTO_CamposValoresCOL(p_strRegistro, p_Datos);
            correcto = correcto && entradaCorrecta;
        }
        return correcto;
    });
}

bool ClsFormato::booCargar_Maestro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                                   const QString& p_strMa) const
{
    return rt::trap(QStringLiteral("Cargar Maestro"), false, [&] {
        for (const auto& elemento : *m_colCampos) {
            bool correcto = true;
            if (const auto campo = elemento.as<ClsCampo>())
                correcto = campo->booCargar_Maestro(p_strRegistro, 0, p_Datos, p_strMa);
            else if (p_strMa == u"MAO")
                correcto = elemento.as<clsTabla>()->booCargar_Maestro(p_strRegistro, p_Datos, p_strMa);
            if (!correcto)
                return false;
        }
        return true;
    });
}

// ---------------------------------------------------------------- field access

std::shared_ptr<ClsCampo> ClsFormato::campoBuscado(const QString& p_strCampo, const QString& p_strTabla,
                                                   std::shared_ptr<clsTabla>& p_Tabla) const
{
    p_Tabla = nullptr;
    if (rt::Trim(p_strTabla).isEmpty())
        return m_colCampos->object<ClsCampo>(p_strCampo);
    p_Tabla = m_colCampos->object<clsTabla>(p_strTabla);
    return p_Tabla ? p_Tabla->colCampos()->object<ClsCampo>(p_strCampo) : nullptr;
}

bool ClsFormato::booIdentificarCampo(const QString& p_strCampo, const QString& p_strTabla) const
{
    std::shared_ptr<clsTabla> tabla;
    if (campoBuscado(p_strCampo, p_strTabla, tabla))
        return true;
    rt::MsgBox(QStringLiteral("El Nombre del Campo ") + p_strCampo + QStringLiteral(" no existe en el Formato ") +
                   m_strNombre,
               rt::vbInformation, QStringLiteral("Identificar Campo"));
    return false;
}

std::shared_ptr<ClsCampo> ClsFormato::campoAccedido(const QString& p_strCampo, const QString& p_strTabla,
                                                    std::int16_t p_intFila, const QString& p_strTitulo) const
{
    if (p_strCampo.isEmpty()) {
        rt::MsgBox(QStringLiteral("Nombre de Campo vacío"), rt::vbInformation, p_strTitulo);
        return nullptr;
    }
    if (!booIdentificarCampo(p_strCampo, p_strTabla))
        return nullptr;
    std::shared_ptr<clsTabla> tabla;
    auto campo = campoBuscado(p_strCampo, p_strTabla, tabla);
    // A row past the group's last one would reach the fields after the group.
    if (tabla && p_intFila > tabla->lngFilas()) {
        rt::MsgBox(QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."),
                   rt::vbInformation, QStringLiteral("Posición Inicial"));
        return nullptr;
    }
    return campo;
}

QString ClsFormato::strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo,
                                    const QString& p_strTabla, std::int16_t p_intFila) const
{
    return rt::trap(QStringLiteral("Extraer Campo"), QString(), [&]() -> QString {
        const auto campo = campoAccedido(p_strCampo, p_strTabla, p_intFila, QStringLiteral("Extraer Campo"));
        if (!campo)
            return {};
        if (campo->booEnTabla())
            return campo->strExtraerValor(p_strRegistro, p_intFila);
        if (p_strRegistro.size() < campo->lngPosicionFinal(0) - 1)
            return {};
        return campo->strExtraerValor(p_strRegistro, 0);
    });
}

bool ClsFormato::BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strCampo,
                                 const QString& p_strTabla, std::int16_t p_intFila) const
{
    return rt::trap(QStringLiteral("Asignar Valor"), false, [&] {
        const auto campo = campoAccedido(p_strCampo, p_strTabla, p_intFila, QStringLiteral("Asignar Valor"));
        return campo && campo->BooAsignarValor(p_strRegistro, p_strValor, campo->booEnTabla() ? p_intFila : 0);
    });
}

std::int32_t ClsFormato::lngLongitudCampo(const QString& p_strTabla, const QString& p_strCampo) const
{
    if (rt::Trim(p_strTabla).isEmpty())
        return clsEntradaFormato::objDeTipo<ClsCampo>(m_colCampos->item(p_strCampo))->intLongCampo();
    return clsEntradaFormato::objDeTipo<clsTabla>(m_colCampos->item(p_strTabla))->lngLongitudCampo(p_strCampo);
}

std::int32_t ClsFormato::lngContadorCampo(const QString& p_strCampo) const
{
    return clsEntradaFormato::objDeTipo<ClsCampo>(m_colCampos->item(p_strCampo))->lngContador();
}

std::int32_t ClsFormato::lngNumFilasTabla(const QString& p_strTabla) const
{
    if (rt::Trim(p_strTabla).isEmpty()) {
        rt::MsgBox(QStringLiteral("Nombre de Tabla vácio"), rt::vbInformation, QStringLiteral("Número de Filas Tabla"));
        return 0;
    }
    return rt::trap(QStringLiteral("Número filas Tabla"), 0,
                    [&] { return clsEntradaFormato::objDeTipo<clsTabla>(m_colCampos->item(p_strTabla))->lngFilas(); });
}

// ---------------------------------------------------------------- reports

void ClsFormato::ObtenerResumen(const rt::CollectionPtr& p_Lineas) const
{
    CabeceraInforme(p_Lineas);
    // The summary line describes a plain field; repeated groups are left out.
    for (const auto& elemento : *m_colCampos)
        if (const auto campo = elemento.as<ClsCampo>())
            p_Lineas->add(QStringLiteral("    ") + campo->strResumenPropiedades());
}

bool ClsFormato::booGridCampos(const rt::CollectionPtr& p_Lineas) const
{
    return rt::trap(QStringLiteral("Grid Campos"), false, [&] {
        bool correcto = true;
        for (const auto& elemento : *m_colCampos) {
            if (const auto campo = elemento.as<ClsCampo>()) {
                campo->PropiedadesGrid(p_Lineas);
            } else {
                rt::MsgBox(QStringLiteral("Esta intentando cargar una Tabla en un Grid Campos"), rt::vbInformation,
                           QStringLiteral("Carga de Campos"));
                correcto = false;
            }
        }
        return correcto;
    });
}

bool ClsFormato::booLstbox_Maestro_For(const rt::CollectionPtr& p_Maestro, const rt::CollectionPtr& p_Lineas) const
{
    return rt::trap(QStringLiteral("Listbox Maestro"), false, [&] {
        p_Lineas->clear();
        CabeceraInforme(p_Lineas);
        QString ultimoObjeto;
        bool correcto = true;
        for (const auto& elemento : *m_colCampos) {
            const bool listado = elemento.as<ClsCampo>()
                                     ? elemento.as<ClsCampo>()->booLstbox_Maestro(p_Maestro, p_Lineas, ultimoObjeto)
                                     : elemento.as<clsTabla>()->booLstbox_Maestro(p_Maestro, p_Lineas, ultimoObjeto);
            correcto = correcto && listado;
        }
        return correcto;
    });
}

void ClsFormato::ObtenerInforme(const rt::CollectionPtr& p_Lineas) const
{
    rt::trapStep(QStringLiteral("Obtener Informe"), [&] {
        CabeceraInforme(p_Lineas);
        std::int16_t numero = 0;
        for (const auto& elemento : *m_colCampos) {
            if (const auto campo = elemento.as<ClsCampo>())
                campo->ObtenerInforme(0, p_Lineas, ++numero);
            else
                elemento.as<clsTabla>()->ObtenerInforme(p_Lineas, numero);
        }
        PieInforme(p_Lineas);
    });
}

void ClsFormato::ObtenerDatosFormato(const rt::CollectionPtr& p_Datos) const
{
    rt::trapStep(QStringLiteral("Obtener Informe"), [&] {
        std::int16_t numero = 0;
        for (const auto& elemento : *m_colCampos) {
            if (const auto campo = elemento.as<ClsCampo>()) {
                auto datos = rt::Collection::create();
                datos->add(m_strNombre);
                campo->ObtenerDatosCampo(++numero, 0, datos);
                p_Datos->add(datos);
            } else {
                elemento.as<clsTabla>()->ObtenerDatosTabla(p_Datos, numero, m_strNombre);
            }
        }
    });
}

void ClsFormato::CabeceraInforme(const rt::CollectionPtr& p_Lineas) const
{
    const QString guiones(100, u'-');
    p_Lineas->add(guiones);
    p_Lineas->add(QStringLiteral("    Formato: ") + m_strNombre);
    p_Lineas->add(guiones);
}

void ClsFormato::PieInforme(const rt::CollectionPtr& p_Lineas) const
{
    const QString longitud = QString::number(lnglongitud());
    p_Lineas->add(QString());
    p_Lineas->add(QStringLiteral("    Formato: ") + m_strNombre + QStringLiteral("  tiene longitud de Registro ") +
                  longitud);
}

// ---------------------------------------------------------------- editing

void ClsFormato::AgregarCampoVacio(const QString& p_strCampoPosterior)
{
    try {
        m_colCampos->addBefore(std::make_shared<ClsCampo>(), QStringLiteral("CPO_KKK"), p_strCampoPosterior);
        ++m_intCamposVacios;
    } catch (const rt::Error&) {
        rt::MsgBox(QStringLiteral("No puede insertar dos Campos vacíos a la vez"), rt::vbInformation,
                   QStringLiteral("Agregar Vacío"));
    }
}

bool ClsFormato::booBorrarCampo(const QString& p_strNombre)
{
    const QString nombre = p_strNombre.isEmpty() && m_intCamposVacios > 0 ? QStringLiteral("CPO_KKK") : p_strNombre;
    try {
        m_colCampos->remove(nombre);
        return true;
    } catch (const rt::Error&) {
        rt::MsgBox(QStringLiteral("No existe ' ") + nombre + QStringLiteral("' en la Colección de Formato"),
                   rt::vbInformation, QStringLiteral("Error del Campo"));
        return false;
    }
}
