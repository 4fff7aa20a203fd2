#include "clsDeclarante.h"

#include "ModGrabacion.h"
#include "RALVO_MAIN.h"
#include "clsGesVal110.h"
#include "clsGestorMarImpRV.h"
#include "clsGestorErrores.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"
#include "daoTransaction.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

using namespace RALVO_MAIN;
using ModGrabacion::Sentencia;

namespace {

const QString OBJETO = QStringLiteral("DECLARANTE");
const QString CONEXION_PERSONA = QStringLiteral("DATOS_PERSONA");
const QString CONEXION_DECLARANTE = QStringLiteral("DATOS_DECLARANTE");
const QString TITULO_BAS_MEM = QStringLiteral("(declarante) BAS->MEM");

QString strValor(const rt::CollectionPtr& p_Declarante, const QString& p_strPropiedad)
{
    rt::Variant valor{QString()};
    ModGrabacion::objetos().RecuperarValor(OBJETO, p_strPropiedad, valor, p_Declarante);
    return rt::CStr(valor);
}

std::int32_t lngValor(const rt::CollectionPtr& p_Declarante, const QString& p_strPropiedad)
{
    rt::Variant valor{std::int32_t(0)};
    ModGrabacion::objetos().RecuperarValor(OBJETO, p_strPropiedad, valor, p_Declarante);
    return rt::CLng(valor);
}

void Asignar(const rt::CollectionPtr& p_Declarante, const QString& p_strPropiedad, const rt::Variant& p_Valor)
{
    ModGrabacion::objetos().AsignarValor(OBJETO, p_strPropiedad, p_Valor, p_Declarante);
}

// The import library's registry of import marks, as booEliminar uses it.
class MarcasImportacionRV : public IMarcasImportacion {
public:
    bool booDesMarcar(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb,
                      bool p_booTodosLosQueComiencenPor) override
    {
        return m_Marcas.booDesMarcar(p_strIdentificador, p_Dtb, p_booTodosLosQueComiencenPor);
    }

private:
    clsGestorMarImpRV m_Marcas;
};

}  // namespace

bool clsDeclarante::booNuevo(const rt::CollectionPtr& p_Datos)
{
    return rt::trap(QStringLiteral("NUEVO Declarante"), false, [&] {
        ModGrabacion::CrearRegistro(OBJETO, p_Datos);
        return true;
    });
}

bool clsDeclarante::booBAS_MEM(const rt::CollectionPtr& p_Datos, const QString& p_strNif)
{
    return rt::trap(TITULO_BAS_MEM, false, [&] {
        const QString strNif = rt::UCase(rt::Trim(p_strNif));
        booNuevo(p_Datos);
        const auto datos = ModGrabacion::colDatos({{"DECLARANTE", p_Datos}});
        if (strNif.isEmpty())
            return true;
        Asignar(p_Datos, QStringLiteral("NIF"), strNif);
        return booRecuperarDatosConexion(CONEXION_PERSONA, datos, gobjGestorConexSQL, gobjGestorObjetos) &&
               booRecuperarDatosConexion(CONEXION_DECLARANTE, datos, gobjGestorConexSQL, gobjGestorObjetos);
    });
}

bool clsDeclarante::booIMPORTACION_BAS_MEM(const rt::CollectionPtr& p_Datos, const QString& p_strNif,
                                           const rt::CollectionPtr& p_colConexion,
                                           const std::shared_ptr<clsInterfazAlmacDAO36>& p_Interfaz, bool p_boo190,
                                           bool p_booIva, const QString& p_strIdioma)
{
    return rt::trap(TITULO_BAS_MEM, false, [&] {
        const QString strNif = rt::UCase(rt::Trim(p_strNif));
        auto declarante = rt::Collection::create();
        booNuevo(declarante);
        ModGrabacion::coleccion(p_Datos)->add(declarante, OBJETO);
        bool booFallo = false;
        if (!strNif.isEmpty()) {
            Asignar(declarante, QStringLiteral("NIF"), strNif);
            // Every connection is read, also after one that found nothing.
            for (const rt::Variant& conexion : *ModGrabacion::coleccion(p_colConexion)) {
                if (!booRecuperarDatosConexion(rt::CStr(conexion), p_Datos, gobjGestorConexSQL, gobjGestorObjetos,
                                               p_Interfaz))
                    booFallo = true;
            }
        }
        if (!booFallo && !booIMPORTACION_CompletarDatos(p_Datos, p_boo190, p_booIva, p_strIdioma))
            booFallo = true;
        return !booFallo;
    });
}

bool clsDeclarante::booIMPORTACION_CompletarDatos(const rt::CollectionPtr& p_Datos, bool p_boo190, bool p_booIva,
                                                  const QString& p_strIdioma)
{
    Q_UNUSED(p_booIva);  // a VAT import keeps the large-company mark it read
    const rt::CollectionPtr declarante =
        rt::trap(QString(), rt::CollectionPtr(),
                 [&] { return ModGrabacion::registro(p_Datos, OBJETO); });
    if (!declarante)
        return false;
    const bool booProvincia = booCompletarProvincia(declarante, p_strIdioma);
    return rt::trap(QString(), false, [&] {
        const QString strEpigrafe = strValor(declarante, QStringLiteral("ACT_EPI"));
        const QString strSeccion = strValor(declarante, QStringLiteral("ACT_CLA"));
        QString strNuevoEpigrafe = strEpigrafe;
        QString strNuevaSeccion = strSeccion;
        if (strEpigrafe.isEmpty() && strSeccion == QLatin1String("0")) {
            strNuevoEpigrafe = QStringLiteral("00000");
        } else if (strSeccion.isEmpty() && strEpigrafe == QLatin1String("000000")) {
            strNuevaSeccion = QStringLiteral("0");
            strNuevoEpigrafe = QStringLiteral("00000");
        }
        if (strNuevoEpigrafe != strEpigrafe || strNuevaSeccion != strSeccion) {
            Asignar(declarante, QStringLiteral("ACT_EPI"), strNuevoEpigrafe);
            Asignar(declarante, QStringLiteral("ACT_CLA"), strNuevaSeccion);
        }
        if (p_boo190)
            Asignar(declarante, QStringLiteral("GRAN_EMPRESA"), QStringLiteral("N"));
        return booProvincia;
    });
}

// A code other than 0 names the province by its position in the list (its Spanish
// name in either language); code 0 (or 98) is looked up from the name in the language.
bool clsDeclarante::booCompletarProvincia(const rt::CollectionPtr& p_Declarante, const QString& p_strIdioma)
{
    return rt::trap(QString(), false, [&] {
        std::int32_t lngCodigo = lngValor(p_Declarante, QStringLiteral("PRO_COD"));
        if (lngCodigo == 98)
            lngCodigo = 0;
        if (!gcolListas)
            rt::raise(rt::err::ObjectNotSet);
        const auto provincias = ModGrabacion::coleccion(gcolListas->item("PROVINCIAS"));
        if (lngCodigo != 0) {
            try {
                const auto entrada = ModGrabacion::coleccion(provincias->item(lngCodigo));
                Asignar(p_Declarante, QStringLiteral("PROVINCIA"), rt::CStr(entrada->item(2)));
            } catch (const rt::Error&) {
                Asignar(p_Declarante, QStringLiteral("PROVINCIA"), QString());
                throw;
            }
            return true;
        }
        bool booEncontrada = false;
        std::int32_t lngEncontrado = 0;
        if (!gobjGesVal110 ||
            !gobjGesVal110->booValidarProvincia(provincias, strValor(p_Declarante, QStringLiteral("PROVINCIA")),
                                                booEncontrada, p_strIdioma, lngEncontrado))
            lngEncontrado = 0;
        Asignar(p_Declarante, QStringLiteral("PRO_COD"), lngEncontrado);
        return true;
    });
}

bool clsDeclarante::booMEM_BAS(const rt::CollectionPtr& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                               bool p_booImportacion)
{
    return rt::trap(QStringLiteral("(Declarante) MEM->BAS"), false, [&] {
        const Sentencia tipo = p_booAlta ? Sentencia::Insert : Sentencia::Update;
        auto colSQL = rt::Collection::create();
        if (!ModGrabacion::booGenerar(tipo, CONEXION_PERSONA, p_Datos, colSQL) ||
            !ModGrabacion::booGenerar(tipo, CONEXION_DECLARANTE, p_Datos, colSQL) || colSQL->count() != 2)
            return false;
        return p_booAlta ? booAlta(p_Datos, colSQL, p_strIdioma, p_booImportacion)
                         : booModificacion(colSQL, p_strIdioma);
    });
}

// Both rows change together. A row that another window or workstation removed
// meanwhile is told, instead of a store that changed nothing.
bool clsDeclarante::booModificacion(const rt::CollectionPtr& p_colSQL, const QString& p_strIdioma)
{
    dao::Transaction transaccion(ModGrabacion::dtbEscritura());
    for (int i = 1; i <= 2; ++i) {
        if (!ModGrabacion::booEjecutar(p_colSQL, i, true, true))
            return false;
        if (ModGrabacion::lngFilasAfectadas() == 0) {
            transaccion.rollback();
            ModGrabacion::MostrarMensaje(QStringLiteral("PAN"), 9, p_strIdioma);
            return false;
        }
    }
    transaccion.commit();
    return true;
}

// A new declarant whose person row exists already (entered as another program's person)
// takes that row over; one whose declarant row exists is refused ("CLS" 3). During an
// import an existing person is left as stored. Whatever fails leaves both rows as they were.
bool clsDeclarante::booAlta(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_colSQL,
                            const QString& p_strIdioma, bool p_booImportacion)
{
    dao::Transaction transaccion(ModGrabacion::dtbEscritura());
    if (ModGrabacion::booEjecutar(p_colSQL, 1, true, false)) {
        if (!ModGrabacion::booEjecutar(p_colSQL, 2, true, true))
            return false;
        transaccion.commit();
        return true;
    }
    if (!gobjBDEscritura->booClaveDuplicada())
        return false;
    if (p_booImportacion)
        return true;
    if (!ModGrabacion::booEjecutar(p_colSQL, 2, true, false)) {
        if (gobjBDEscritura->booClaveDuplicada()) {
            transaccion.rollback();
            ModGrabacion::MostrarMensaje(QStringLiteral("CLS"), 3, p_strIdioma);
        }
        return false;
    }
    if (!ModGrabacion::booGenerar(Sentencia::Update, CONEXION_PERSONA, p_Datos, p_colSQL) || p_colSQL->count() != 3 ||
        !ModGrabacion::booEjecutar(p_colSQL, 3, true, true))
        return false;
    transaccion.commit();
    return true;
}

// The two rows go in one step; the schema takes the declarant's returns with them.
bool clsDeclarante::booEliminar(const rt::CollectionPtr& p_Datos)
{
    const QString strTitulo = QStringLiteral("(Declarante) ELIMINAR");
    const bool booEliminado = rt::trap(strTitulo, false, [&] {
        const auto datos = ModGrabacion::colDatos({{"DECLARANTE", p_Datos}});
        auto colSQL = rt::Collection::create();
        if (!ModGrabacion::booGenerar(Sentencia::Delete, CONEXION_DECLARANTE, datos, colSQL) ||
            !ModGrabacion::booGenerar(Sentencia::Delete, CONEXION_PERSONA, datos, colSQL) || colSQL->count() != 2)
            return false;
        dao::Transaction transaccion(ModGrabacion::dtbEscritura());
        if (!ModGrabacion::booEjecutar(colSQL, 1, true, false) || !ModGrabacion::booEjecutar(colSQL, 2, true, true))
            return false;
        transaccion.commit();
        return true;
    });
    if (booEliminado) {
        rt::trapStep(strTitulo, [&] {
            const std::shared_ptr<IMarcasImportacion> marcas =
                CrearGestorMarcas ? CrearGestorMarcas() : std::make_shared<MarcasImportacionRV>();
            if (marcas)
                marcas->booDesMarcar(strValor(p_Datos, QStringLiteral("NIF")), ModGrabacion::dtbEscritura(), false);
        });
    }
    return booEliminado;
}

bool clsDeclarante::booValidar(const rt::CollectionPtr& p_Datos, QString& p_strProp, const QString& p_strIdioma)
{
    return rt::trap(QStringLiteral("(Declarante) Validar"), false, [&] {
        const auto registro = ModGrabacion::registro(p_Datos, OBJETO);
        auto reglas = [&](clsGesVal110& p_Reglas, const auto& p_Lista) {
            return p_Reglas.booValidarDeclarante(registro, p_Lista);
        };
        return ModGrabacion::booValidarReglas(reglas, p_strProp, p_strIdioma);
    });
}
