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
#include "daoTransaction.h"
#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QApplication>
#include <QHash>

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

// The first value of a query with named text parameters, as text ("" for none).
QString strPrimerValor(const dao::DatabasePtr& p_Dtb, const QString& p_strSQL,
                       std::initializer_list<std::pair<const char*, QString>> p_Parametros)
{
    auto consulta = p_Dtb->createQueryDef(p_strSQL);
    for (const auto& [nombre, valor] : p_Parametros)
        consulta->setParameter(QString::fromLatin1(nombre), rt::Variant(valor));
    auto rst = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    return rst->eof() ? QString() : rst->field(0).text();
}

// The columns of a table of one schema of the connection, in their order.
QStringList Columnas(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla, const QString& p_strEsquema)
{
    auto consulta =
        p_Dtb->createQueryDef(QStringLiteral("SELECT name FROM pragma_table_info(:tabla, :esquema) ORDER BY cid"));
    consulta->setParameter(QStringLiteral("tabla"), rt::Variant(p_strTabla));
    consulta->setParameter(QStringLiteral("esquema"), rt::Variant(p_strEsquema));
    auto rst = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    QStringList columnas;
    for (; !rst->eof(); rst->moveNext())
        columnas << rst->field(0).text();
    return columnas;
}

// An import reads no more rows of a table than a user's declarants could fill.
constexpr int MAXIMO_FILAS = 100000;

// A source table the import reads must hold its own rows: a plain table (not a view, a
// virtual table or one with generated columns, whose values the file could make up as they
// are read).
void ComprobarTablaOrigen(const dao::DatabasePtr& p_Dtb, const QString& p_strEsquema, const QString& p_strTabla)
{
    const QString strDefinicion =
        strPrimerValor(p_Dtb,
                       QStringLiteral("SELECT CASE type WHEN 'table' THEN sql ELSE 'VIEW' END FROM ") + p_strEsquema +
                           QStringLiteral(".sqlite_master WHERE type IN ('table', 'view') AND name = :tabla "
                                          "COLLATE NOCASE"),
                       {{"tabla", p_strTabla}});
    if (strDefinicion.isEmpty())
        rt::raise(dao::err::NoSuchTable, QStringLiteral("La base de datos de origen no tiene la tabla '") + p_strTabla +
                                             QStringLiteral("'."));
    const bool booCalculada = strDefinicion == QLatin1String("VIEW") ||
                            strDefinicion.simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
    const bool booGeneradas =
        strPrimerValor(p_Dtb,
                       QStringLiteral("SELECT count(*) FROM pragma_table_xinfo(:tabla, :esquema) WHERE hidden <> 0"),
                       {{"tabla", p_strTabla}, {"esquema", p_strEsquema}}) != QLatin1String("0");
    if (booCalculada || booGeneradas)
        rt::raise(rt::err::InvalidCall,
                  QStringLiteral("La tabla '") + p_strTabla +
                      QStringLiteral("' de la base de datos de origen no es una tabla de datos."));
}

// The rows an import reads from a source (a table, or the candidate query) number no more
// than MAXIMO_FILAS; `p_strQue` names them in the refusal.
void ComprobarFilas(const dao::DatabasePtr& p_Dtb, const QString& p_strFuente, const QString& p_strQue)
{
    if (strPrimerValor(p_Dtb,
                       QStringLiteral("SELECT count(*) > ") + QString::number(MAXIMO_FILAS) +
                           QStringLiteral(" FROM ") + p_strFuente,
                       {}) != QLatin1String("0"))
        rt::raise(rt::err::InvalidCall, p_strQue + QStringLiteral(" de la base de datos de origen tiene más de ") +
                                            QString::number(MAXIMO_FILAS) + QStringLiteral(" filas."));
}

// The conditions on a row that the declarant entry would take: a NIF of letters and
// digits within its width and a name, both stored as text.
QString strNifAdmitido(const QString& p_strNif, int p_intAncho)
{
    return QStringLiteral("(typeof(%1) = 'text' AND length(trim(%1)) BETWEEN 1 AND %2 AND trim(%1) NOT GLOB "
                          "'*[^0-9A-Za-z]*')")
        .arg(p_strNif, QString::number(p_intAncho));
}

QString strFilaAdmitida(const QString& p_strNif, const QString& p_strNombre, int p_intAnchoNif)
{
    return QStringLiteral("(%1 AND typeof(%2) = 'text' AND trim(%2) <> '')")
        .arg(strNifAdmitido(p_strNif, p_intAnchoNif), p_strNombre);
}

// The width of a property of the declarant record.
int intAncho(const QString& p_strPropiedad)
{
    return RALVO_MAIN::gobjGestorObjetos->lngNumero(QStringLiteral("DECLARANTE"), p_strPropiedad);
}

// A column of the user database as the declarant stores it: the memory type of its
// property and its width, from the object definitions through the storing connection.
struct Campo {
    QString strTipo;
    int intAncho = 0;
};

QHash<QString, Campo> CamposDeConexion(const QString& p_strConexion)
{
    auto consulta = RALVO_MAIN::gobjBDLectura->Dtb()->createQueryDef(QStringLiteral(
        "SELECT I.CAMPO, O.TIPO, O.NUM FROM INTERFACES_BAS I JOIN OBJETOS O ON O.OBJETO = I.OBJETO AND O.CAMPO = "
        "I.PROPIEDAD WHERE I.CONEXION = :conexion"));
    consulta->setParameter(QStringLiteral("conexion"), rt::Variant(p_strConexion));
    auto rst = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    QHash<QString, Campo> campos;
    for (; !rst->eof(); rst->moveNext())
        campos.insert(rst->field(0).text().toUpper(),
                      {rt::UCase(rt::Trim(rst->field(1).text())), rst->field(2).text().toInt()});
    return campos;
}

// One table of last year's user database copied into the user database's table of that
// name: its columns named as the user database names them, each text trimmed and cut to
// its field's width, a number column taking only numbers.
struct Copia {
    QString strTabla;
    QStringList columnas;    // of the user database
    QStringList selecciones; // from the source, one per column
};

Copia PrepararCopia(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla, const QString& p_strConexion,
                    const QString& p_strOrigen)
{
    ComprobarTablaOrigen(p_Dtb, p_strOrigen, p_strTabla);
    ComprobarFilas(p_Dtb, p_strOrigen + u'.' + strIdentificador(p_strTabla),
                   QStringLiteral("La tabla '") + p_strTabla + u'\'');
    const QStringList destino = Columnas(p_Dtb, p_strTabla, QStringLiteral("main"));
    const QHash<QString, Campo> campos = CamposDeConexion(p_strConexion);
    Copia copia{p_strTabla, {}, {}};
    for (const QString& strColumnaOrigen : Columnas(p_Dtb, p_strTabla, p_strOrigen)) {
        const auto columna = std::find_if(destino.begin(), destino.end(), [&](const QString& c) {
            return c.compare(strColumnaOrigen, Qt::CaseInsensitive) == 0;
        });
        if (columna == destino.end() || !campos.contains(columna->toUpper()))
            rt::raise(dao::err::NoSuchTable, QStringLiteral("La tabla '") + p_strTabla +
                                                 QStringLiteral("' del programa no tiene el campo '") +
                                                 strColumnaOrigen.left(64) + QStringLiteral("'."));
        const QString strValor = QStringLiteral("o.") + strIdentificador(*columna);
        const Campo& campo = campos[columna->toUpper()];
        copia.columnas << strIdentificador(*columna);
        copia.selecciones << (campo.strTipo == QLatin1String("STR")
                                  ? QStringLiteral("trim(substr(trim(CAST(%1 AS TEXT)), 1, %2))")
                                        .arg(strValor, QString::number(campo.intAncho))
                                  : QStringLiteral("CASE WHEN typeof(%1) IN ('integer', 'real') THEN %1 END")
                                        .arg(strValor));
    }
    return copia;
}

// Copies the rows that pass `p_strCondicion` (on the source row "o"); the rows left out
// are added to p_lngOmitidas.
void Copiar(const dao::DatabasePtr& p_Dtb, const Copia& p_Copia, const QString& p_strOrigen,
            const QString& p_strCondicion, std::int32_t& p_lngOmitidas)
{
    const QString strOrigen = p_strOrigen + u'.' + strIdentificador(p_Copia.strTabla);
    const int intFilas = strPrimerValor(p_Dtb, QStringLiteral("SELECT count(*) FROM ") + strOrigen, {}).toInt();
    p_Dtb->execute(QStringLiteral("INSERT INTO main.") + strIdentificador(p_Copia.strTabla) + u'(' +
                       p_Copia.columnas.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                       p_Copia.selecciones.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + strOrigen +
                       QStringLiteral(" AS o WHERE ") + p_strCondicion,
                   dao::dbFailOnError);
    p_lngOmitidas += intFilas - p_Dtb->recordsAffected();
}

// The five province descriptions rewritten after an import.
QStringList SentenciasProvincias()
{
    static const char* const CAMBIOS[] = {
        "SET PRO_DES = 'ARABA' WHERE PRO_COD = 1",      "SET PRO_DES = 'ILLES BALEARS' WHERE PRO_COD = 7",
        "SET PRO_DES = 'CORUÑA A' WHERE PRO_COD = 15",  "SET PRO_DES = 'GIPUZKOA' WHERE PRO_COD = 20",
        "SET PRO_DES = 'OURENSE' WHERE PRO_COD = 32",
    };
    QStringList sentencias;
    for (const char* strCambio : CAMBIOS)
        sentencias << QStringLiteral("UPDATE PERSONAS ") + QString::fromUtf8(strCambio);
    return sentencias;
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
        // A file from outside: read only, under the step limit, its schema not trusted.
        if (!rt::trapStep(TITULO_RECUPERAR, [&] {
                objOrigen->setDtb(dao::Engine::instance().openIsolated(win::resolvePath(strOrigen), true));
            }))
            booFallo = true;
        if (strClase == QLatin1String("ANTERIOR")) {
            if (!booFallo && !booCopiarTablasAnteriores())
                booFallo = true;
        } else if (!booFallo && !booLeerElegidos(objOrigen, p_Datos)) {
            booFallo = true;
        }
    }
    objOrigen.reset();
    return !booFallo;
}

// The previous year's PERSONAS and DECLARANTES, with the province fix, in one transaction
// that copies everything or nothing: the source attached read-only to a connection of the
// user database, its path a bound value, the columns named as the user database names
// them. A column the user database lacks, a table that is no plain table of its own rows, a
// declarant without its person or a person already present fail it. The rows that the
// declarant entry would refuse are left out, a declarant with its person, and counted in an
// information box.
bool ClsImportador::booCopiarTablasAnteriores()
{
    return rt::trap(TITULO_RECUPERAR, false, [&] {
        auto dtb = dao::Engine::instance().openIsolated(win::resolvePath(strBaseDestino), false);
        dtb->attachReadOnly(win::resolvePath(strBaseOrigen), ORIGEN);
        const Copia personas =
            PrepararCopia(dtb, QStringLiteral("PERSONAS"), QStringLiteral("DATOS_PERSONA"), ORIGEN);
        const Copia declarantes =
            PrepararCopia(dtb, QStringLiteral("DECLARANTES"), QStringLiteral("DATOS_DECLARANTE"), ORIGEN);
        const int intAnchoNif = intAncho(QStringLiteral("NIF"));
        m_lngFilasOmitidas = 0;
        dao::Transaction transaccion(dtb);
        Copiar(dtb, personas, ORIGEN,
               strFilaAdmitida(QStringLiteral("o.NIF"), QStringLiteral("o.NOMBRE"), intAnchoNif), m_lngFilasOmitidas);
        // A declarant whose person was left out is left out with it; one without any
        // person in the source fails on its relation.
        Copiar(dtb, declarantes, ORIGEN,
               strNifAdmitido(QStringLiteral("o.NIF"), intAnchoNif) +
                   QStringLiteral(" AND (EXISTS (SELECT 1 FROM main.PERSONAS AS m WHERE m.NIF = trim(o.NIF)) OR "
                                  "NOT EXISTS (SELECT 1 FROM ") +
                   ORIGEN + QStringLiteral(".PERSONAS AS p WHERE p.NIF = o.NIF))"),
               m_lngFilasOmitidas);
        for (const QString& strCambio : SentenciasProvincias())
            dtb->execute(strCambio, dao::dbFailOnError);
        transaccion.commit();
        dtb->detach(ORIGEN);
        dtb->close();
        AvisarFilasOmitidas(TITULO_RECUPERAR);
        return true;
    });
}

void ClsImportador::AvisarFilasOmitidas(const QString& p_strTitulo) const
{
    if (m_lngFilasOmitidas > 0)
        rt::MsgBox(strMensajeFilasOmitidas(), rt::vbInformation, p_strTitulo);
}

QString ClsImportador::strMensajeFilasOmitidas() const
{
    return strMensaje("IMPORTAR", 11, strIdioma) + u' ' + QString::number(m_lngFilasOmitidas);
}

// The candidates are the rows of the candidate query that the declarant entry would
// take, from tables the import may read, their NIF and name as the declarant would store
// them; the others are counted.
bool ClsImportador::booLeerElegidos(const std::shared_ptr<clsInterfazAlmacDAO36>& p_Origen,
                                    const rt::CollectionPtr& p_Datos)
{
    bool booFallo = false;
    const QString strClase = strTipoNormalizado();
    const QString strAdmitida =
        strFilaAdmitida(QStringLiteral("c.NIF"), QStringLiteral("c.NOMBRE"), intAncho(QStringLiteral("NIF")));
    const QString strCandidato = QStringLiteral("SELECT trim(c.NIF) AS NIF, substr(trim(c.NOMBRE), 1, %1) AS NOMBRE")
                                     .arg(intAncho(QStringLiteral("NOMBRE")));
    const QString strCandidatas = QStringLiteral(" FROM (") + strConsultaRecuperacion + QStringLiteral(") AS c WHERE ");
    m_lngFilasOmitidas = 0;
    const bool booComprobado = rt::trapStep(TITULO_RECUPERAR, [&] {
        ComprobarTablaOrigen(p_Origen->Dtb(), QStringLiteral("main"), QStringLiteral("PERSONAS"));
        if (strClase == QLatin1String("190"))
            ComprobarTablaOrigen(p_Origen->Dtb(), QStringLiteral("main"), QStringLiteral("RETENEDOR"));
        ComprobarFilas(p_Origen->Dtb(), u'(' + strConsultaRecuperacion + u')',
                       QStringLiteral("La lista de declarantes"));
        m_lngFilasOmitidas = strPrimerValor(p_Origen->Dtb(),
                                            QStringLiteral("SELECT count(*)") + strCandidatas +
                                                QStringLiteral("NOT ") + strAdmitida,
                                            {})
                                 .toInt();
    });
    auto colCandidatos = rt::Collection::create();
    if (!booComprobado ||
        !p_Origen->booCargarColeccion(colCandidatos, strCandidato + strCandidatas + strAdmitida, 0))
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

// The chosen declarants without a NIF or a name are passed over and counted with the rows
// the candidate list left out.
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
            if (rt::Trim(rt::CStr(varNif)).isEmpty() || rt::Trim(rt::CStr(varNombre)).isEmpty()) {
                ++m_lngFilasOmitidas;
                return true;
            }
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
    const QString TITULO = QStringLiteral("booUpdateProvincias");
    dao::DatabasePtr dtb = rt::trap(TITULO, dao::DatabasePtr(), [&] {
        return dao::Engine::instance().openDatabase(win::resolvePath(strBaseDestino), false, false);
    });
    if (!dtb)
        return false;
    bool booFallo = false;
    for (const QString& strCambio : SentenciasProvincias()) {
        if (!rt::trapStep(TITULO, [&] { dtb->execute(strCambio, dao::dbFailOnError); }))
            booFallo = true;
    }
    rt::trapStep(TITULO, [&] { dtb->close(); });
    return !booFallo;
}
