#include "ClsImportador.h"

#include "F_BUSCAR_BD.h"
#include "F_ELEGIR_DECLARANTES.h"
#include "FilePaths.h"
#include "IDeclaranteImportacion.h"
#include "RALVO_MAIN.h"
#include "ZRG_BAS.h"
#include "ZRG_FIC.h"
#include "ZRG_FINI.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "daoDatabase.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QApplication>

namespace {

const QString TITULO_RECUPERAR = QStringLiteral("Recuperar todos los declarantes");
const QString ORIGEN = QStringLiteral("origen");

struct Clase {
    const char* tipo;
    const char* ini;
    const char* carpeta;
};
constexpr Clase CLASES[] = {
    {"ANTERIOR", "RALVO_2006.INI", "C:\\ZRA\\MOD_110\\2006"},
    {"190", "SELMA_2007.INI", "C:\\ZRA\\MOD_190\\2007"},
    {"IVA", "TORNA_2007.INI", "C:\\ZRA\\MOD_IVA\\2008"},
};

const Clase* ClaseDe(const QString& p_strTipo)
{
    for (const Clase& clase : CLASES)
        if (p_strTipo == QLatin1String(clase.tipo))
            return &clase;
    return nullptr;
}

QString strIdentificador(const QString& p_strNombre)
{
    return u'"' + QString(p_strNombre).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The columns of a table of the attached source, in their order; a table the source
// lacks is an error.
QStringList Columnas(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla)
{
    auto consulta =
        p_Dtb->createQueryDef(QStringLiteral("SELECT name FROM pragma_table_info(:tabla, :esquema) ORDER BY cid"));
    consulta->setParameter(QStringLiteral("tabla"), rt::Variant(p_strTabla));
    consulta->setParameter(QStringLiteral("esquema"), rt::Variant(ORIGEN));
    auto rst = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    QStringList columnas;
    for (; !rst->eof(); rst->moveNext())
        columnas << strIdentificador(rst->field(0).text());
    if (columnas.isEmpty())
        rt::raise(dao::err::NoSuchTable, QStringLiteral("La base de datos de origen no tiene la tabla '") + p_strTabla +
                                             QStringLiteral("'."));
    return columnas;
}

QString strMensaje(const char* p_strGrupo, int p_intCodigo, const QString& p_strIdioma)
{
    return RALVO_MAIN::strObtenerMensaje(QString::fromLatin1(p_strGrupo), p_intCodigo, p_strIdioma);
}

}  // namespace

ClsImportador::ClsImportador() : colConexionImportacion(rt::Collection::create()) {}

QString ClsImportador::strTipoNormalizado() const { return rt::Trim(rt::UCase(strTipo)); }

QString ClsImportador::strFicheroMdbAnterior() const
{
    try {
        const Clase* clase = ClaseDe(strTipoNormalizado());
        if (!clase)
            return {};
        const QString strCarpeta = ZRG_FINI::strCarpetaDatosPrograma(strCodigoPrograma, QString::fromLatin1(clase->ini));
        return strCarpeta.isEmpty() ? QString() : ZRG_FIC::strComponerRuta(strCarpeta, strNombreBaseDatosAnterior);
    } catch (...) {
        return {};
    }
}

// The installed source, or the one the user browses for; "" when there is none.
QString ClsImportador::strBuscarOrigen() const
{
    const QString strInstalado = strFicheroMdbAnterior();
    if (!strInstalado.isEmpty() && ZRG_FIC::booExisteFichero(strInstalado))
        return strInstalado;
    const QString strClase = strTipoNormalizado();
    const bool booAnterior = strClase == QLatin1String("ANTERIOR");
    if (booAnterior && !ZRG_BAS::booPreguntarRecuperarEjercicioAnterior())
        return {};
    const Clase* clase = ClaseDe(strClase);
    // The default folders are those of a Windows installation, written as such.
    QString strPropuesta = (clase ? QString::fromLatin1(clase->carpeta) : QString()) + u'\\' + strNombreBaseDatosAnterior;
    for (;;) {
        F_BUSCAR_BD frmBuscar(QApplication::activeWindow());
        frmBuscar.strBDE = strPropuesta;
        frmBuscar.strIdioma = strIdioma;
        if (booAnterior) {
            frmBuscar.strAplicacion = QStringLiteral("Modelo 110, 111");
        } else {
            const bool boo190 = strClase == QLatin1String("190");
            frmBuscar.strTitulo = strMensaje("IMPORTAR", boo190 ? 4 : 5, strIdioma);
            frmBuscar.strMensaje = strMensaje("IMPORTAR", boo190 ? 6 : 7, strIdioma);
            frmBuscar.booRecuperarAñoAnterior = false;
            frmBuscar.strErrorFicheroInexistente = strMensaje("IMPORTAR", 3, strIdioma);
            frmBuscar.strErrorNombreFichero = strMensaje("IMPORTAR", 2, strIdioma);
            frmBuscar.strFiltro = strMensaje("IMPORTAR", 1, strIdioma) + QStringLiteral(" (*.*)|*.*|") +
                                  strMensaje("IMPORTAR", 10, strIdioma) + QStringLiteral(" |*.mdb");
        }
        frmBuscar.exec();
        if (!frmBuscar.booAceptado)
            return {};
        if (!booAnterior)
            return frmBuscar.strBDE;
        strPropuesta = frmBuscar.strBDE;
        if (ZRG_BAS::booComprobarBaseDatos(strPropuesta, ZRG_BAS::TIPO_TABLA, QStringLiteral("EJERCICIO")))
            return strPropuesta;
        ZRG_BAS::AvisarBaseDatosNoEjercicioAnterior();
    }
}

bool ClsImportador::booRecuperarDeclarantes(const rt::CollectionPtr& p_Datos)
{
    bool booFallo = false;
    auto objOrigen = std::make_shared<clsInterfazAlmacDAO36>();
    const QString strClase = strTipoNormalizado();
    QString strOrigen;
    if (!rt::trapStep(TITULO_RECUPERAR, [&] { strOrigen = strBuscarOrigen(); }))
        booFallo = true;
    if (!strOrigen.isEmpty()) {
        strBaseOrigen = strOrigen;
        if (!objOrigen->booConectar(strOrigen, false, true))
            booFallo = true;
        if (strClase == QLatin1String("ANTERIOR")) {
            if (!booFallo && !booCopiarTablasAnteriores())
                booFallo = true;
            if (!booUpdateProvincias())
                booFallo = true;
        } else if (!booFallo && !booLeerElegidos(objOrigen, p_Datos)) {
            booFallo = true;
        }
    }
    objOrigen.reset();
    return !booFallo;
}

// The previous year's PERSONAS, then DECLARANTES, each in one statement that copies all
// its rows or none: the source attached read-only to a connection of the user database,
// its path a bound value, the columns named. A column the user database lacks fails it;
// a source without one of the two tables is no previous year's database and copies
// nothing at all.
bool ClsImportador::booCopiarTablasAnteriores() const
{
    return rt::trap(TITULO_RECUPERAR, false, [&] {
        auto dtb = dao::Engine::instance().openIsolated(win::resolvePath(strBaseDestino), false);
        dtb->attachReadOnly(win::resolvePath(strBaseOrigen), ORIGEN);
        const QString TABLAS[] = {QStringLiteral("PERSONAS"), QStringLiteral("DECLARANTES")};
        QStringList columnas;
        for (const QString& strTabla : TABLAS)
            columnas << Columnas(dtb, strTabla).join(QStringLiteral(", "));
        for (int i = 0; i < 2; ++i) {
            dtb->execute(QStringLiteral("INSERT INTO main.") + strIdentificador(TABLAS[i]) + u'(' + columnas[i] +
                             QStringLiteral(") SELECT ") + columnas[i] + QStringLiteral(" FROM ") + ORIGEN + u'.' +
                             strIdentificador(TABLAS[i]),
                         dao::dbFailOnError);
        }
        dtb->detach(ORIGEN);
        dtb->close();
        return true;
    });
}

bool ClsImportador::booLeerElegidos(const std::shared_ptr<clsInterfazAlmacDAO36>& p_Origen,
                                    const rt::CollectionPtr& p_Datos)
{
    bool booFallo = false;
    const QString strClase = strTipoNormalizado();
    auto colCandidatos = rt::Collection::create();
    if (!p_Origen->booCargarColeccion(colCandidatos, strConsultaRecuperacion, 0))
        return false;
    if (colCandidatos->count() == 0)
        return true;
    auto colElegidos = rt::Collection::create();
    const bool booElegido = rt::trapStep(TITULO_RECUPERAR, [&] {
        F_ELEGIR_DECLARANTES frmElegir(QApplication::activeWindow());
        frmElegir.strIdioma = strIdioma;
        frmElegir.colNifs = colCandidatos;
        frmElegir.setWindowTitle((strIdioma == QLatin1String("C") ? QStringLiteral("Seleccion Declarantes ")
                                                                   : QStringLiteral("Aitortzaileen Hautatu ")) +
                                 strTipo);
        frmElegir.exec();
        if (frmElegir.booAceptado)
            colElegidos = frmElegir.colNifsSeleccionados;
    });
    if (!booElegido)
        booFallo = true;
    const bool boo190 = strClase == QLatin1String("190");
    const bool booIva = strClase == QLatin1String("IVA");
    for (const rt::Variant& elemento : *colElegidos) {
        const bool booLeido = rt::trap(TITULO_RECUPERAR, false, [&] {
            const QString strNif = rt::CStr(elemento.as<rt::Collection>()->item(1));
            auto job = rt::Collection::create();
            if (!objDeclarante->booIMPORTACION_BAS_MEM(job, strNif, colConexionImportacion, p_Origen, boo190, booIva,
                                                       strIdioma))
                return false;
            p_Datos->add(job);
            return true;
        });
        if (!booLeido)
            booFallo = true;
    }
    return !booFallo;
}

bool ClsImportador::booCargadeTablas(const rt::CollectionPtr& p_Datos)
{
    bool booFallo = false;
    const int intTotal = p_Datos->count();
    for (int i = 1; i <= intTotal; ++i) {
        const bool booGuardado = rt::trap(QStringLiteral("Carga de Tabla"), false, [&] {
            const auto job = p_Datos->item(i).as<rt::Collection>();
            rt::Variant varNif{QString()}, varNombre{QString()};
            const auto declarante = job->object<rt::Collection>(QStringLiteral("DECLARANTE"));
            RALVO_MAIN::gobjGestorObjetos->RecuperarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), varNif,
                                                          declarante);
            RALVO_MAIN::gobjGestorObjetos->RecuperarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"),
                                                          varNombre, declarante);
            if (rt::Trim(rt::CStr(varNif)).isEmpty() || rt::Trim(rt::CStr(varNombre)).isEmpty())
                return true;
            return objDeclarante->booMEM_BAS(job, true, strIdioma, true);
        });
        if (!booGuardado)
            booFallo = true;
    }
    if (!booUpdateProvincias())
        booFallo = true;
    return !booFallo;
}

// The descriptions are rewritten in the user database, where the imported persons are.
bool ClsImportador::booUpdateProvincias()
{
    if (rt::Trim(strBaseOrigen).isEmpty())
        return true;
    static const char* const CAMBIOS[] = {
        "SET PRO_DES = 'ARABA' WHERE PRO_COD = 1",      "SET PRO_DES = 'ILLES BALEARS' WHERE PRO_COD = 7",
        "SET PRO_DES = 'CORUÑA A' WHERE PRO_COD = 15",  "SET PRO_DES = 'GIPUZKOA' WHERE PRO_COD = 20",
        "SET PRO_DES = 'OURENSE' WHERE PRO_COD = 32",
    };
    const QString TITULO = QStringLiteral("booUpdateProvincias");
    dao::DatabasePtr dtb = rt::trap(TITULO, dao::DatabasePtr(), [&] {
        return dao::Engine::instance().openDatabase(win::resolvePath(strBaseDestino), false, false);
    });
    if (!dtb)
        return false;
    bool booFallo = false;
    for (const char* strCambio : CAMBIOS) {
        if (!rt::trapStep(TITULO, [&] {
                dtb->execute(QStringLiteral("UPDATE PERSONAS ") + QString::fromUtf8(strCambio), dao::dbFailOnError);
            }))
            booFallo = true;
    }
    rt::trapStep(TITULO, [&] { dtb->close(); });
    return !booFallo;
}
