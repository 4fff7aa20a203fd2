#include "clsFPFichero.h"

#include "ClsCampo.h"
#include "ClsFormato.h"
#include "ModFunction.h"
#include "ZRG_FINI.h"
#include "clsProcesadorFicheros.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <vector>

namespace {

using ModFunction::objDeClase;

const QString SECCION_GENERAL = QStringLiteral("General");

// The field type of the customisable layout for a field type of the record layout engine.
QString strTipoImportado(const QString& p_strTipoMotor, const QString& p_strFormato, const QString& p_strCampo)
{
    if (p_strTipoMotor == u"NUM" || p_strTipoMotor == u"CENT")
        return QStringLiteral("NUM");
    if (p_strTipoMotor != u"TXT")
        rt::MsgBox(QStringLiteral("Campo de tipo no convertible '") + p_strTipoMotor +
                   QStringLiteral("' , se asume TEXTO.") + rt::vbCrLf + QStringLiteral(" Formato: ") + p_strFormato +
                   rt::vbCrLf + QStringLiteral(" Campo: ") + p_strCampo);
    return QStringLiteral("TXT");
}

std::shared_ptr<clsFPCampo> objCampoImportado(const ClsCampo& p_Campo, const QString& p_strFormato)
{
    auto campo = std::make_shared<clsFPCampo>();
    campo->setStrNombre(p_Campo.strNombreCampo());
    campo->setBooClave(p_Campo.booDefineTipo());
    campo->setBooObligatorio(p_Campo.booObligatorio());
    campo->setLnglongitud(p_Campo.lngLongRealCampo());
    campo->setLngPosicionInicial(p_Campo.lngPosicionInicial(0));
    campo->setStrDescripcionCAS(p_Campo.strCampoDescripcion());
    campo->setStrDescripcionEUS(QStringLiteral("@"));
    campo->setBooModificable(!p_Campo.booDefineTipo());
    campo->setBooImportable(p_Campo.booImportable());
    campo->setStrValorDefecto(p_Campo.strCampoCiego());
    campo->setStrTag(QString());
    campo->setStrTipo(strTipoImportado(p_Campo.strTipoCampo(), p_strFormato, p_Campo.strNombreCampo()));
    campo->setLngContador(p_Campo.lngContador());
    return campo;
}

}  // namespace

clsFPFichero::clsFPFichero() : m_colFormatos(rt::Collection::create()) {}

std::shared_ptr<clsFPFormato> clsFPFichero::objFormato(const QString& p_strFormato) const
{
    return objDeClase<clsFPFormato>(ModFunction::colRequerida(m_colFormatos)->item(p_strFormato));
}

bool clsFPFichero::booCargar(const QString& p_strFichero)
{
    const QString strTitulo = QStringLiteral("Cargar Formato");
    m_colFormatos = rt::Collection::create();
    const auto leer = [&](const char* p_strClave) {
        return ZRG_FINI::strLeerIni(p_strFichero, SECCION_GENERAL, QString::fromLatin1(p_strClave), QString());
    };
    m_strDescripcionCAS = leer("DES_CAS");
    m_strDescripcionEUS = leer("DES_EUS");
    bool booFallo = false;
    const std::int32_t lngFormatos = rt::trap(strTitulo, 0, [&] {
        return ModFunction::lngNumeroElementos(leer("NUM_FORMATOS"), QStringLiteral("NUM_FORMATOS"));
    }, rt::vbInformation, &booFallo);
    bool booCorrecto = !booFallo;
    for (std::int32_t i = 1; i <= lngFormatos; ++i)
        booCorrecto &= rt::trap(strTitulo, false, [&] {
            auto formato = std::make_shared<clsFPFormato>();
            if (!formato->booCargar(p_strFichero, i))
                return false;
            m_colFormatos->add(formato, formato->strNombre());
            return true;
        });
    if (!booCorrecto)
        return false;
    GenerarDatosCalculados();
    m_strFichero = p_strFichero;
    return true;
}

bool clsFPFichero::booGuardarCampo(const QString& p_strFormato, const QString& p_strCampo)
{
    const QString strTitulo = QStringLiteral("Guadar Campo: '") + p_strCampo + QStringLiteral("' del Formato '") +
                              p_strFormato + QStringLiteral("'.");
    if (m_strFichero.isEmpty()) {
        rt::MsgBox(QStringLiteral("No se puede guardar un campo sin haber cargado antes el fichero."),
                   rt::vbInformation, strTitulo);
        return false;
    }
    return rt::trap(strTitulo, false, [&] {
        GenerarDatosCalculados();
        const auto formato = objFormato(p_strFormato);
        const auto campo = objDeClase<clsFPCampo>(ModFunction::colRequerida(formato->colCampos())->item(p_strCampo));
        return campo->booGuardar(m_strFichero, formato->strClaveFormatoINI(), campo->lngNumero());
    });
}

bool clsFPFichero::booModificarCampo(const QString& p_strFormato, const std::shared_ptr<clsFPCampo>& p_objCampo)
{
    const QString strTitulo = QStringLiteral("Modificar Campo");
    const auto formato =
        rt::trap<std::shared_ptr<clsFPFormato>>(strTitulo, nullptr, [&] { return objFormato(p_strFormato); });
    if (!formato) {
        rt::MsgBox(QStringLiteral("No se pudo hallar el formato '") + p_strFormato + QStringLiteral("'."));
        return false;
    }
    if (!p_objCampo) {
        rt::MsgBox(rt::errorText(rt::err::ObjectNotSet), rt::vbInformation, strTitulo);
        return false;
    }
    const QString& strCampo = p_objCampo->strNombre();
    const auto campoAnterior = rt::trap<std::shared_ptr<clsFPCampo>>(strTitulo, nullptr, [&] {
        return objDeClase<clsFPCampo>(ModFunction::colRequerida(formato->colCampos())->item(strCampo));
    });
    if (!campoAnterior) {
        rt::MsgBox(QStringLiteral("No se pudo encontrar el campo '") + strCampo + QStringLiteral("' del formato '") +
                   p_strFormato + QStringLiteral("'."));
        return false;
    }
    return rt::trap(strTitulo, false, [&] {
        const auto& colCampos = formato->colCampos();
        int intPosicion = 1;
        while (colCampos->item(intPosicion).as<clsFPCampo>() != campoAnterior)
            ++intPosicion;
        const QString strClave = colCampos->keyAt(intPosicion);
        colCampos->remove(intPosicion);
        if (intPosicion <= colCampos->count())
            colCampos->addBefore(p_objCampo, strClave, std::int32_t(intPosicion));
        else
            colCampos->add(p_objCampo, strClave);
        formato->GenerarDatosCalculados();
        return m_strFichero.isEmpty() || formato->booGuardarCampo(m_strFichero, p_objCampo);
    });
}

bool clsFPFichero::booGuardar(const QString& p_strFichero)
{
    const QString strTitulo = QStringLiteral("Guardar Formato");
    const auto& colFormatos = m_colFormatos;
    // A layout that the file could not load back is not written at all.
    const std::int32_t lngFormatos = rt::trap(strTitulo, -1, [&] {
        return ModFunction::lngNumeroElementosGuardar(ModFunction::colRequerida(colFormatos)->count(),
                                                      QStringLiteral("NUM_FORMATOS"));
    });
    if (lngFormatos < 0)
        return false;
    bool booCorrecto = true;
    const auto escribir = [&](const char* p_strClave, const QString& p_strValor) {
        booCorrecto &= rt::trapStep(strTitulo, [&] {
            ZRG_FINI::EscribirIniLanzandoError(p_strFichero, SECCION_GENERAL, QString::fromLatin1(p_strClave),
                                               p_strValor);
        });
    };
    escribir("DES_CAS", m_strDescripcionCAS);
    escribir("DES_EUS", m_strDescripcionEUS);
    escribir("NUM_FORMATOS", QString::number(lngFormatos));
    for (int i = 1; i <= lngFormatos; ++i)
        booCorrecto &= rt::trap(strTitulo, false, [&] {
            return objDeClase<clsFPFormato>(colFormatos->item(i))->booGuardar(p_strFichero, i);
        });
    return booCorrecto;
}

bool clsFPFichero::booFTO_MAC(const QString& p_strRegistro, const rt::CollectionPtr& p_colValores,
                              QString& p_strFormato, bool p_booValidar, bool p_booRecuperarValoresNoImportables,
                              const rt::CollectionPtr& p_colErrores)
{
    return booRecuperarValoresRegistro(p_strRegistro, p_colValores, p_strFormato, p_booValidar,
                                       p_booRecuperarValoresNoImportables, p_colErrores, true);
}

bool clsFPFichero::booRecuperarValoresRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_colValores,
                                               QString& p_strFormato, bool p_booValidar,
                                               bool p_booRecuperarValoresNoImportables,
                                               const rt::CollectionPtr& p_colErrores, bool p_booPorContador)
{
    return rt::trap(QStringLiteral("Validar Registro"), false, [&] {
        const auto colErrores = p_colErrores ? p_colErrores : rt::Collection::create();
        ModFunction::colRequerida(p_colValores);
        std::shared_ptr<clsFPFormato> formato;
        if (p_strFormato.isEmpty()) {
            for (const auto& elemento : *ModFunction::colRequerida(m_colFormatos)) {
                auto candidato = objDeClase<clsFPFormato>(elemento);
                if (candidato->booIdentificarRegistro(p_strRegistro)) {
                    formato = candidato;
                    break;
                }
            }
            if (!formato) {
                colErrores->add(QStringLiteral("El registro no pertenece a ninguno de los formatos posibles"));
                return false;
            }
            p_strFormato = formato->strNombre();
        } else {
            formato = objFormato(p_strFormato);
        }
        formato->ObtenerValores(p_strRegistro, p_colValores, p_booRecuperarValoresNoImportables, !p_booPorContador);
        if (!p_booValidar)
            return true;
        // Validation finds each value under its field's name: values gathered by counter
        // are validated from a copy gathered by name.
        auto colPorNombre = p_colValores;
        if (p_booPorContador) {
            colPorNombre = rt::Collection::create();
            formato->ObtenerValores(p_strRegistro, colPorNombre, p_booRecuperarValoresNoImportables, true);
        }
        return formato->booValidar(colPorNombre, colErrores, false, true);
    });
}

bool clsFPFichero::booImportarFormato(const std::shared_ptr<clsProcesadorFicheros>& p_ProcesadorFicheros,
                                      const rt::CollectionPtr& p_colFormatos)
{
    const QString strTitulo = QStringLiteral("Importar Formato");
    bool booCorrecto = true;
    booCorrecto &= rt::trapStep(strTitulo, [&] {
        if (!p_ProcesadorFicheros)
            rt::raise(rt::err::ObjectNotSet);
        const auto& colMotor = ModFunction::colRequerida(p_ProcesadorFicheros->colFormatos());
        std::vector<rt::Variant> entradas;
        if (!p_colFormatos)
            for (std::int32_t i = colMotor->count(); i >= 1; --i)
                entradas.emplace_back(i);
        else
            entradas.assign(p_colFormatos->begin(), p_colFormatos->end());
        for (const auto& entrada : entradas)
            booCorrecto &= rt::trapStep(strTitulo, [&] {
                const auto layout = objDeClase<ClsFormato>(colMotor->item(entrada));
                if (layout->booTieneTabla()) {
                    rt::MsgBox(QStringLiteral("No se puede importar el formato '") + layout->strNombre() +
                               QStringLiteral("' ya que contiene tablas."));
                    return;
                }
                auto formato = std::make_shared<clsFPFormato>();
                formato->setStrNombre(layout->strNombre());
                for (const auto& elemento : *layout->colCampos()) {
                    const auto campo = objCampoImportado(*objDeClase<ClsCampo>(elemento), formato->strNombre());
                    formato->colCampos()->add(campo, campo->strNombre());
                }
                formato->GenerarDatosCalculados();
                ModFunction::colRequerida(m_colFormatos)->add(formato, formato->strNombre());
            });
    });
    return booCorrecto;
}

QString clsFPFichero::strGenerarRegistro(const QString& p_strFormato, const rt::CollectionPtr& p_colValores)
{
    return rt::trap(QStringLiteral("Generar Registro"), QString(), [&] {
        const auto formato = objFormato(rt::UCase(rt::Trim(p_strFormato)));
        ModFunction::ComprobarLongitudRegistro(formato->lnglongitud());
        QString strRegistro = rt::Space(formato->lnglongitud());
        for (const auto& elemento : *ModFunction::colRequerida(formato->colCampos())) {
            const auto campo = objDeClase<clsFPCampo>(elemento);
            rt::MidAssign(strRegistro, campo->lngPosicionInicial(), campo->strObtenerValorSalida(p_colValores),
                          campo->lnglongitud());
        }
        return strRegistro;
    });
}

void clsFPFichero::GenerarDatosCalculados()
{
    const QString strTitulo = QStringLiteral("Crear Indice Formatos");
    rt::trapStep(strTitulo, [&] {
        const auto& colFormatos = ModFunction::colRequerida(m_colFormatos);
        for (int k = 1; k <= colFormatos->count(); ++k)
            rt::trapStep(strTitulo, [&] {
                const auto formato = objDeClase<clsFPFormato>(colFormatos->item(k));
                formato->setLngNumero(k);
                formato->GenerarDatosCalculados();
            });
    });
}

void clsFPFichero::ObtenerDatosFormato(const QString& p_strFormato, const rt::CollectionPtr& p_colDatos)
{
    rt::trapStep(QStringLiteral("Obtener datos Formato"),
                 [&] { objFormato(p_strFormato)->ObtenerDatosFormato(ModFunction::colRequerida(p_colDatos)); });
}
