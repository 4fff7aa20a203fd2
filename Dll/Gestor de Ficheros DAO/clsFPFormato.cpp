#include "clsFPFormato.h"

#include "ModFunction.h"
#include "ZRG_FINI.h"
#include "rtConvert.h"
#include "rtTrap.h"

#include <limits>

namespace {

std::shared_ptr<clsFPCampo> objCampo(const rt::Variant& p_varElemento)
{
    return ModFunction::objDeClase<clsFPCampo>(p_varElemento);
}

}  // namespace

clsFPFormato::clsFPFormato() : m_colCampos(rt::Collection::create()), m_colCamposClave(rt::Collection::create()) {}

QString clsFPFormato::strClaveFormatoINI() const
{
    return QStringLiteral("Formato") + QStringLiteral("%1").arg(m_lngNumero, 2, 10, QLatin1Char('0'));
}

bool clsFPFormato::booGuardar(const QString& p_strFichero, std::int32_t p_lngNumero)
{
    const QString strTitulo = QStringLiteral("Guardar Formato Personalizado");
    m_lngNumero = p_lngNumero;
    const QString strSeccion = strClaveFormatoINI();
    const auto& colCampos = m_colCampos;
    // A record type that its file could not load back is not written at all.
    const std::int32_t lngCampos = rt::trap(strTitulo, -1, [&] {
        return ModFunction::lngNumeroElementosGuardar(ModFunction::colRequerida(colCampos)->count(),
                                                      QStringLiteral("NUM_CAMPOS"));
    });
    if (lngCampos < 0)
        return false;
    bool booCorrecto = true;
    const auto escribir = [&](const char* p_strClave, const QString& p_strValor) {
        booCorrecto &= rt::trapStep(strTitulo, [&] {
            ZRG_FINI::EscribirIniLanzandoError(p_strFichero, strSeccion, QString::fromLatin1(p_strClave), p_strValor);
        });
    };
    escribir("NOMBRE", m_strNombre);
    escribir("DES_CAS", m_strDescripcionCAS);
    escribir("DES_EUS", m_strDescripcionEUS);
    escribir("NUM_CAMPOS", QString::number(lngCampos));
    for (int i = 1; i <= lngCampos; ++i)
        booCorrecto &= rt::trap(strTitulo, false, [&] {
            return objCampo(colCampos->item(i))->booGuardar(p_strFichero, strSeccion, i);
        });
    return booCorrecto;
}

bool clsFPFormato::booGuardarCampo(const QString& p_strFichero, const std::shared_ptr<clsFPCampo>& p_objCampo) const
{
    return rt::trap(QStringLiteral("Guardar Campo"), false, [&] {
        if (!p_objCampo)
            rt::raise(rt::err::ObjectNotSet);
        return p_objCampo->booGuardar(p_strFichero, strClaveFormatoINI(), p_objCampo->lngNumero());
    });
}

bool clsFPFormato::booCargar(const QString& p_strFichero, std::int32_t p_lngNumero)
{
    const QString strTitulo = QStringLiteral("Cargar Formato Personalizado");
    m_lngNumero = p_lngNumero;
    m_colCampos = rt::Collection::create();
    const QString strSeccion = strClaveFormatoINI();
    const auto leer = [&](const char* p_strClave, const char* p_strDefecto) {
        return ZRG_FINI::strLeerIni(p_strFichero, strSeccion, QString::fromLatin1(p_strClave),
                                    QString::fromLatin1(p_strDefecto));
    };
    m_strNombre = leer("NOMBRE", "");
    m_strDescripcionCAS = leer("DES_CAS", "");
    m_strDescripcionEUS = leer("DES_EUS", "@");
    bool booFallo = false;
    const std::int32_t lngCampos = rt::trap(strTitulo, 0, [&] {
        return ModFunction::lngNumeroElementos(leer("NUM_CAMPOS", "0"), QStringLiteral("NUM_CAMPOS"));
    }, rt::vbInformation, &booFallo);
    bool booCorrecto = !booFallo;
    for (std::int32_t i = 1; i <= lngCampos; ++i)
        booCorrecto &= rt::trap(strTitulo, false, [&] {
            auto campo = std::make_shared<clsFPCampo>();
            if (!campo->booCargar(p_strFichero, strSeccion, i))
                return false;
            m_colCampos->add(campo, campo->strNombre());
            return true;
        });
    GenerarDatosCalculados();
    return booCorrecto;
}

void clsFPFormato::ObtenerValores(const QString& p_strRegistro, const rt::CollectionPtr& p_colValores,
                                  bool p_booRecuperarNoImportables, bool p_booRecuperarConNombre) const
{
    const QString strTitulo = QStringLiteral("Obtener Valores");
    rt::trapStep(strTitulo, [&] {
        const auto& colValores = ModFunction::colRequerida(p_colValores);
        colValores->clear();
        for (const auto& elemento : *ModFunction::colRequerida(m_colCampos))
            rt::trapStep(strTitulo, [&] {
                const auto campo = objCampo(elemento);
                const QString strValor = campo->booImportable() || p_booRecuperarNoImportables
                                             ? campo->strExtraerValor(p_strRegistro)
                                             : QString();
                if (p_booRecuperarConNombre)
                    colValores->add(strValor, campo->strNombre());
                else if (campo->lngContador() > 0)
                    colValores->add(strValor, QStringLiteral("K_") + QString::number(campo->lngContador()));
            });
    });
}

bool clsFPFormato::booIdentificarRegistro(const QString& p_strRegistro) const
{
    return rt::trap(QStringLiteral("Identificar Registro"), false, [&] {
        const auto& colClave = ModFunction::colRequerida(m_colCamposClave);
        for (const auto& elemento : *colClave) {
            const auto campo = objCampo(elemento);
            if (campo->strValorClave(campo->strExtraerValor(p_strRegistro)) !=
                campo->strValorClave(campo->strValorDefecto()))
                return false;
        }
        return colClave->count() > 0;
    });
}

void clsFPFormato::GenerarDatosCalculados()
{
    const QString strTitulo = QStringLiteral("Crear Indice Campos Clave");
    m_lngLongitud = 0;
    m_colCamposClave = rt::Collection::create();
    rt::trapStep(strTitulo, [&] {
        const auto& colCampos = ModFunction::colRequerida(m_colCampos);
        for (int k = 1; k <= colCampos->count(); ++k)
            rt::trapStep(strTitulo, [&] {
                const auto campo = objCampo(colCampos->item(k));
                campo->setLngNumero(k);
                const std::int64_t lngFinal = std::int64_t(campo->lngPosicionInicial()) + campo->lnglongitud() - 1;
                if (lngFinal > std::numeric_limits<std::int32_t>::max())
                    rt::raise(rt::err::Overflow);
                if (lngFinal > m_lngLongitud)
                    m_lngLongitud = static_cast<std::int32_t>(lngFinal);
                if (campo->booClave())
                    m_colCamposClave->add(campo, campo->strNombre());
            });
    });
}

bool clsFPFormato::booValidar(const rt::CollectionPtr& p_colDatos, const rt::CollectionPtr& p_colErrores,
                              bool p_booValidarCamposNoImportables, bool p_booValidarCamposObligatorios) const
{
    const QString strTitulo = QStringLiteral("Validar Registro Tipo '") + m_strNombre + QStringLiteral("'.");
    bool booCorrecto = true;
    booCorrecto &= rt::trapStep(strTitulo, [&] {
        for (const auto& elemento : *ModFunction::colRequerida(m_colCampos))
            booCorrecto &= rt::trap(strTitulo, false, [&] {
                const auto campo = objCampo(elemento);
                if (!campo->booImportable() && !p_booValidarCamposNoImportables)
                    return true;
                const QString& strNombreCampo = campo->strNombre();
                const QString strValor = rt::CStr(ModFunction::colRequerida(p_colDatos)->item(strNombreCampo));
                bool booErrorObligatorio;
                bool booErrorTipo;
                if (campo->booValidar(strValor, booErrorObligatorio, booErrorTipo))
                    return true;
                const auto& colErrores = ModFunction::colRequerida(p_colErrores);
                if (p_booValidarCamposObligatorios && booErrorObligatorio)
                    colErrores->add(QStringLiteral("Campo obligatorio vacío: '") + strNombreCampo + QStringLiteral("'."));
                if (booErrorTipo)
                    colErrores->add(QStringLiteral("El campo '") + strNombreCampo +
                                    QStringLiteral("' es númerico, pero tiene contenido alfanumérico: '") + strValor +
                                    QStringLiteral("'."));
                return false;
            });
    });
    return booCorrecto;
}

void clsFPFormato::ObtenerDatosFormato(const rt::CollectionPtr& p_colDatos) const
{
    const QString strTitulo = QStringLiteral("Obtener datos Formato");
    rt::trapStep(strTitulo, [&] {
        const auto& colCampos = ModFunction::colRequerida(m_colCampos);
        const auto& colDatos = ModFunction::colRequerida(p_colDatos);
        for (int k = 1; k <= colCampos->count(); ++k)
            rt::trapStep(strTitulo, [&] {
                auto fila = rt::Collection::create();
                fila->add(m_strNombre);
                fila->add(std::int32_t(k));
                objCampo(colCampos->item(k))->ObtenerDatosCampo(fila);
                colDatos->add(fila);
            });
    });
}
