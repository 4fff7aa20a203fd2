#include "ClsConversionBD.h"

#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "clsFicTemporal.h"
#include "daoEngine.h"
#include "daoErrors.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <future>
#include <optional>

namespace {

const QString Origen = QStringLiteral("src");

QString strNombreTabla(const QString& strTabla)
{
    return rt::UCase(rt::Trim(strTabla));
}

QString strIdentificador(QString strNombre)
{
    return u'"' + strNombre.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The tables of the engine and of the database layer, which no registration names.
bool booTablaDelSistema(const QString& strTabla)
{
    return strTabla.startsWith(QLatin1String("MSYS")) || strTabla.startsWith(QLatin1String("SQLITE_")) ||
           strTabla == rt::UCase(QString::fromLatin1(dao::StoredQueriesTable));
}

// The column names of a table of the attached database, in their order.
QString strColumnas(const dao::DatabasePtr& dtb, const QString& strTabla)
{
    auto consulta = dtb->createQueryDef(QStringLiteral("SELECT name FROM pragma_table_info(:tabla, :esquema) ORDER BY cid"));
    consulta->setParameter(QStringLiteral("tabla"), rt::Variant(strTabla));
    consulta->setParameter(QStringLiteral("esquema"), rt::Variant(Origen));
    auto rst = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    QStringList columnas;
    for (; !rst->eof(); rst->moveNext())
        columnas << strIdentificador(rst->field(0).text());
    if (columnas.isEmpty())
        dao::raiseError(dao::err::NoSuchTable, Origen + u'.' + strTabla);
    return columnas.join(QStringLiteral(", "));
}

// What the engine says a name of the database is ("table", "view", "virtual" for a table
// whose rows a module makes, ...; "" when absent).
QString strTipoObjeto(const dao::DatabasePtr& dtb, const QString& strNombre)
{
    auto consulta = dtb->createQueryDef(QStringLiteral(
        "SELECT type FROM pragma_table_list WHERE schema = 'main' AND name = :nombre COLLATE NOCASE "
        "ORDER BY type <> 'table'"));
    consulta->setParameter(QStringLiteral("nombre"), rt::Variant(strNombre));
    auto rst = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    return rst->eof() ? QString() : rst->field(0).text();
}

// What a database's schema declares, the engine's own objects left out: its kind
// ("table", "view", "trigger", "index") and its SQL, by upper-cased name.
struct Objeto {
    QString strTipo;
    QString strSql;
    bool operator==(const Objeto&) const = default;
};

QMap<QString, Objeto> colObjetos(const dao::DatabasePtr& dtb)
{
    auto rst = dtb->openRecordset(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND "
                                                 "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"),
                                  dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    QMap<QString, Objeto> objetos;
    for (; !rst->eof(); rst->moveNext())
        objetos.insert(strNombreTabla(rst->field(1).text()), {rst->field(0).text(), rst->field(2).text()});
    return objetos;
}

// The views, triggers and declared indexes (what runs or is computed as rows are read or
// written).
QMap<QString, Objeto> colCodigo(const QMap<QString, Objeto>& colTodos)
{
    QMap<QString, Objeto> codigo;
    for (auto it = colTodos.begin(); it != colTodos.end(); ++it)
        if (it->strTipo != QLatin1String("table"))
            codigo.insert(it.key(), it.value());
    return codigo;
}

// The names of a database's tables of a kind of pragma_table_list ("table", "virtual"...).
QStringList colTablasDeTipo(const dao::DatabasePtr& dtb, const QString& strTipo)
{
    auto consulta = dtb->createQueryDef(QStringLiteral(
        "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = :tipo AND name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\'"));
    consulta->setParameter(QStringLiteral("tipo"), rt::Variant(strTipo));
    auto rst = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    QStringList tablas;
    for (; !rst->eof(); rst->moveNext())
        tablas << rst->field(0).text();
    return tablas;
}

// The first index that computes its entries (on an expression, or on the rows a
// condition picks); "" when there is none.
QString strIndiceCalculado(const dao::DatabasePtr& dtb)
{
    auto rst = dtb->openRecordset(
        QStringLiteral("SELECT i.name FROM pragma_table_list t, pragma_index_list(t.name) i WHERE t.schema = 'main' "
                       "AND t.type = 'table' AND (i.partial OR EXISTS (SELECT 1 FROM pragma_index_xinfo(i.name) x "
                       "WHERE x.cid = -2))"),
        dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    return rst->eof() ? QString() : rst->field(0).text();
}

// True when a column of the table is computed on reading: one small row could then make
// any amount of data.
bool booColumnasCalculadas(const dao::DatabasePtr& dtb, const QString& strTabla)
{
    auto consulta = dtb->createQueryDef(QStringLiteral("SELECT 1 FROM pragma_table_xinfo(:tabla) WHERE hidden <> 0"));
    consulta->setParameter(QStringLiteral("tabla"), rt::Variant(strTabla));
    return !consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly)->eof();
}

// The columns of a table that have a default value, by upper-cased name, with it.
QMap<QString, QString> colValoresPorDefecto(const dao::DatabasePtr& dtb, const QString& strTabla)
{
    auto consulta = dtb->createQueryDef(
        QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(:tabla) WHERE dflt_value IS NOT NULL"));
    consulta->setParameter(QStringLiteral("tabla"), rt::Variant(strTabla));
    auto rst = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    QMap<QString, QString> valores;
    for (; !rst->eof(); rst->moveNext())
        valores.insert(strNombreTabla(rst->field(0).text()), rst->field(1).text());
    return valores;
}

// The upper-cased column names of a table of the database.
QStringList colColumnas(const dao::DatabasePtr& dtb, const QString& strTabla)
{
    auto consulta = dtb->createQueryDef(QStringLiteral("SELECT name FROM pragma_table_info(:tabla)"));
    consulta->setParameter(QStringLiteral("tabla"), rt::Variant(strTabla));
    auto rst = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    QStringList columnas;
    for (; !rst->eof(); rst->moveNext())
        columnas << strNombreTabla(rst->field(0).text());
    return columnas;
}

std::int32_t lngLeerVersion(const dao::DatabasePtr& dtb)
{
    auto rst = dtb->openRecordset(QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION"), dao::dbOpenSnapshot,
                                  dao::dbForwardOnly | dao::dbReadOnly);
    return rt::CLng(rst->field(0).value());
}

// The version without a box: none when it cannot be read (no table, no row, no number).
std::optional<std::int32_t> lngVersionCallada(const dao::DatabasePtr& dtb)
{
    try {
        return lngLeerVersion(dtb);
    } catch (const rt::Error&) {
        return std::nullopt;
    }
}

// True for a file kept in write-ahead-log mode (the format bytes of its header are not 1):
// the program never makes one, a shared folder cannot hold one safely, and merely opening
// it leaves its log files beside it.
bool booModoWal(const QString& strFichero)
{
    QFile fichero(strFichero);
    const QByteArray cabecera = fichero.open(QIODevice::ReadOnly) ? fichero.read(20) : QByteArray();
    return cabecera.size() == 20 && cabecera.startsWith(QByteArray("SQLite format 3", 16)) &&
           (cabecera[18] != 1 || cabecera[19] != 1);
}

void Rechazar(const QString& strTexto)
{
    rt::raise(dao::err::UnrecognisedFormat, strTexto);
}

// A database whole by SQLite's integrity check; error 3049 with the text given otherwise.
void ComprobarIntegridad(const dao::DatabasePtr& dtb, const QString& strTexto)
{
    if (!dtb->integrityProblem().isEmpty())
        rt::raise(dao::err::Corrupted, strTexto);
}

// A file's contents by their digest, to know a file checked moments ago again (no
// defence against a file made to collide: the file is the program's own copy); empty when
// it cannot be read.
QByteArray hueContenido(const QString& strFichero)
{
    QFile fichero(win::resolvePath(strFichero));
    QCryptographicHash hash(QCryptographicHash::Md5);
    return fichero.open(QIODevice::ReadOnly) && hash.addData(&fichero) ? hash.result() : QByteArray();
}

// A file as it stands on disk: its path, size and time of change.
QByteArray hueFichero(const QString& strFichero)
{
    const QFileInfo info(win::resolvePath(strFichero));
    return (info.absoluteFilePath() + u'|' + QString::number(info.size()) + u'|' +
            QString::number(info.lastModified().toMSecsSinceEpoch()))
        .toUtf8();
}

}  // namespace

ClsConversionBD::ClsConversionBD() : m_colTablas(rt::Collection::create()) {}

bool ClsConversionBD::booAgregarTabla(const QString& p_strTabla, bool p_booTraspasarDatos)
{
    const QString strTabla = strNombreTabla(p_strTabla);
    booTransferirTodas = false;
    const bool booAgregada = rt::trapStep(QStringLiteral("booAgregarTabla"), [&] {
        auto tabla = rt::Collection::create();
        tabla->add(strTabla, QStringLiteral("TABLA"));
        tabla->add(p_booTraspasarDatos, QStringLiteral("DATOS"));
        m_colTablas->add(tabla, strTabla);
    });
    if (!booAgregada)
        rt::MsgBox(QStringLiteral("Nombre de Tabla repetido '") + strTabla + QStringLiteral("'."), rt::vbOKOnly);
    return booAgregada;
}

std::int32_t ClsConversionBD::lngVersionBD(const QString& p_strBD)
{
    const QString strTitulo = QStringLiteral("Nueva Versión");
    if (!ZRG_FIC::booExisteFichero(p_strBD)) {
        rt::MsgBox(QStringLiteral("No se encuentra la base de datos cuya versión desea consultar.") + rt::vbCrLf +
                       rt::vbCrLf + QStringLiteral("Base de datos: ") + p_strBD,
                   rt::vbInformation, strTitulo);
        return 0;
    }
    return rt::trap(strTitulo, std::int32_t(0), [&] {
        // The restored file comes from outside: it is read without trusting its schema.
        auto dtb = dao::Engine::instance().openIsolated(win::resolvePath(p_strBD), true);
        const std::int32_t lngVersion = lngLeerVersion(dtb);
        dtb->close();
        return lngVersion;
    });
}

bool ClsConversionBD::booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino)
{
    QString strTemporal;
    const bool booHecho = rt::trap(QStringLiteral("Transpasar Datos"), false, [&] {
        bool booParametros = true;
        if (p_strBD_Origen.isEmpty()) {
            rt::MsgBox(QStringLiteral("Debe establecer el parametro 'strBD_Origen'."), rt::vbInformation);
            booParametros = false;
        }
        if (p_strBD_Destino.isEmpty()) {
            rt::MsgBox(QStringLiteral("Debe establecer el parametro 'strBD_Destino'."), rt::vbInformation);
            booParametros = false;
        }
        if (!booParametros ||
            (!booYaComprobado(p_strBD_Origen, p_strBD_Destino) && !booComprobarOrigen(p_strBD_Origen, p_strBD_Destino)))
            return false;
        if (lngVersionBD(p_strBD_Origen) == lngVersionBD(p_strBD_Destino))
            return booSustituir(p_strBD_Origen, p_strBD_Destino);
        if (!booComprobarTablas(p_strBD_Destino))
            return false;
        strTemporal = strCarpetaTemporal.isEmpty() ? clsFicTemporal().strCrear()
                                                   : clsFicTemporal().strCrear(win::resolvePath(strCarpetaTemporal));
        if (strTemporal.isEmpty())
            rt::raise(rt::err::PathFileAccess);
        if (!ZRG_FIC::booCopiarFichero(p_strBD_Destino, strTemporal) || !CopiaRegistroDeTablas(p_strBD_Origen, strTemporal))
            return false;
        ComprobarIntegridad(dao::Engine::instance().openIsolated(strTemporal, true),
                            QStringLiteral("La base de datos convertida está dañada."));
        return booSustituir(strTemporal, p_strBD_Destino);
    });
    BorrarFichero(strTemporal);
    return booHecho;
}

bool ClsConversionBD::booComprobarOrigen(const QString& p_strBD_Origen, const QString& p_strBD_Destino,
                                         bool p_booExigirVersion)
{
    m_hueComprobado.clear();
    // The digest kept when the file passes is worked out on another thread while it is checked.
    auto hueOrigen = std::async(std::launch::async, hueContenido, p_strBD_Origen);
    const bool booCorrecto = rt::trap(QStringLiteral("Comprobar Base de Datos"), false, [&] {
        if (booModoWal(win::resolvePath(p_strBD_Origen)))
            Rechazar(QStringLiteral("La base de datos de la copia no es de este programa."));
        auto dtb = dao::Engine::instance().openIsolated(win::resolvePath(p_strBD_Origen), true);
        // Until the integrity check, nothing reads a row but the version's nor computes a value.
        for (const rt::Variant& elemento : *m_colTablas) {
            const QString strTabla = elemento.as<rt::Collection>()->item("TABLA").toString();
            const QString strTipo = strTipoObjeto(dtb, strTabla);
            if (!strTipo.isEmpty() && strTipo != QLatin1String("table"))
                Rechazar(QStringLiteral("En la base de datos de la copia '") + strTabla + QStringLiteral("' no es una tabla."));
        }
        for (const QString& strTabla : colTablasDeTipo(dtb, QStringLiteral("table")))
            if (booColumnasCalculadas(dtb, strTabla))
                Rechazar(QStringLiteral("En la base de datos de la copia la tabla '") + strNombreTabla(strTabla) +
                         QStringLiteral("' tiene columnas calculadas."));
        const std::optional<std::int32_t> lngVersion = lngVersionCallada(dtb);
        if (p_booExigirVersion && !lngVersion)
            Rechazar(QStringLiteral("La base de datos de la copia no tiene número de versión."));
        const QString strPropia = strBDPropia.isEmpty() ? p_strBD_Destino : strBDPropia;
        dao::DatabasePtr dtbPropia;
        if (!strBDPropia.isEmpty() || ZRG_FIC::booExisteFichero(strPropia))
            dtbPropia = dao::Engine::instance().openIsolated(win::resolvePath(strPropia), true);
        if (dtbPropia && lngVersionCallada(dtbPropia).value_or(0) == lngVersion.value_or(0))
            ComprobarDisenoPropio(dtb, dtbPropia);
        else
            ComprobarSinCalculos(dtb);
        ComprobarIntegridad(dtb, QStringLiteral("La base de datos de la copia está dañada."));
        return true;
    });
    if (booCorrecto) {
        m_hueComprobado = hueOrigen.get();
        m_hueDestinoComprobado = hueFichero(p_strBD_Destino);
    }
    return booCorrecto;
}

// The file will be the current database as it is: it holds what the program reads and
// runs nothing the program did not create.
void ClsConversionBD::ComprobarDisenoPropio(const dao::DatabasePtr& dtb, const dao::DatabasePtr& dtbPropia) const
{
    const QMap<QString, Objeto> colPropios = colObjetos(dtbPropia);
    const QMap<QString, Objeto> colCopia = colObjetos(dtb);
    const auto ajeno = [&](const QString& strNombre) {
        Rechazar(QStringLiteral("La base de datos de la copia contiene '") + strNombre +
                 QStringLiteral("', que no es de este programa."));
    };
    const QMap<QString, Objeto> colCodigoPropio = colCodigo(colPropios);
    const QMap<QString, Objeto> colCodigoCopia = colCodigo(colCopia);
    for (auto it = colCodigoCopia.begin(); it != colCodigoCopia.end(); ++it)
        if (colCodigoPropio.value(it.key()) != it.value())
            ajeno(it.key());
    for (const rt::Variant& elemento : *m_colTablas) {
        const QString strTabla = elemento.as<rt::Collection>()->item("TABLA").toString();
        if (strTipoObjeto(dtbPropia, strTabla) != QLatin1String("table"))
            continue;
        const QStringList colCopiaColumnas = colColumnas(dtb, strTabla);
        for (const QString& strColumna : colColumnas(dtbPropia, strTabla))
            if (!colCopiaColumnas.contains(strColumna))
                Rechazar(QStringLiteral("En la base de datos de la copia falta la columna '") + strColumna +
                         QStringLiteral("' de la tabla '") + strTabla + QStringLiteral("'."));
        // A default is computed into every row the program adds later.
        const QMap<QString, QString> colPropiosDefecto = colValoresPorDefecto(dtbPropia, strTabla);
        const QMap<QString, QString> colDeCopia = colValoresPorDefecto(dtb, strTabla);
        for (auto it = colDeCopia.begin(); it != colDeCopia.end(); ++it)
            if (!colPropiosDefecto.contains(it.key()) || colPropiosDefecto.value(it.key()) != it.value())
                Rechazar(QStringLiteral("En la base de datos de la copia el valor por defecto de la columna '") +
                         it.key() + QStringLiteral("' de la tabla '") + strTabla +
                         QStringLiteral("' no es de este programa."));
    }
    // Every table as the program declares it: its columns, their types, keys and checks.
    for (auto it = colCopia.begin(); it != colCopia.end(); ++it)
        if (colPropios.value(it.key()) != it.value())
            ajeno(it.key());
    // Only an index may be missing, which the program adds when it opens the file: the
    // program's lists read its views.
    const auto opcional = [&](const QString& strNombre, const Objeto& objeto) {
        return objeto.strTipo == QLatin1String("index") ||
               (objeto.strTipo == QLatin1String("view") && colVistasDelInforme.contains(strNombre, Qt::CaseInsensitive));
    };
    for (auto it = colPropios.begin(); it != colPropios.end(); ++it)
        if (!opcional(it.key(), it.value()) && !colCopia.contains(it.key()))
            Rechazar(QStringLiteral("En la base de datos de la copia falta '") + it.key() + QStringLiteral("'."));
}

// A file of another version is read only for the rows of its tables: it may hold nothing
// that computes values as the integrity check or a read goes through them.
void ClsConversionBD::ComprobarSinCalculos(const dao::DatabasePtr& dtb) const
{
    for (const QString& strTabla : colTablasDeTipo(dtb, QStringLiteral("virtual")))
        Rechazar(QStringLiteral("La base de datos de la copia contiene '") + strNombreTabla(strTabla) +
                 QStringLiteral("', que no es de este programa."));
    const QString strIndice = strIndiceCalculado(dtb);
    if (!strIndice.isEmpty())
        Rechazar(QStringLiteral("La base de datos de la copia contiene '") + strNombreTabla(strIndice) +
                 QStringLiteral("', que no es de este programa."));
}

// True when the file holds what last passed the check, against the same current database
// unchanged since.
bool ClsConversionBD::booYaComprobado(const QString& strOrigen, const QString& strDestino) const
{
    return !m_hueComprobado.isEmpty() && hueFichero(strDestino) == m_hueDestinoComprobado &&
           hueContenido(strOrigen) == m_hueComprobado;
}

// The current database is kept first when the caller asked for it.
bool ClsConversionBD::booSustituir(const QString& strNueva, const QString& strDestino)
{
    return (!fnGuardarActual || fnGuardarActual(strDestino)) && ZRG_FIC::booCopiarFichero(strNueva, strDestino);
}

bool ClsConversionBD::booComprobarTablas(const QString& strBD)
{
    if (!ZRG_FIC::booExisteFichero(strBD)) {
        rt::MsgBox(QStringLiteral("No se encuentra el archivo '") + strBD + QStringLiteral("'."), rt::vbInformation);
        return false;
    }
    return rt::trap(QStringLiteral("booComprobarTablas"), false, [&] {
        auto dtb = dao::Engine::instance().openDatabase(win::resolvePath(strBD), false, false);
        int intTablas = 0;
        if (!booTransferirTodas) {
            auto rst = dtb->openRecordset(
                QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), dao::dbOpenSnapshot,
                dao::dbForwardOnly | dao::dbReadOnly);
            for (; !rst->eof(); rst->moveNext()) {
                const QString strTabla = strNombreTabla(rst->field(0).text());
                if (booTablaDelSistema(strTabla))
                    continue;
                ++intTablas;
                if (!booExisteTabla(strTabla)) {
                    rt::MsgBox(QStringLiteral("No se encuentra la tabla '") + strTabla + QStringLiteral("'."),
                               rt::vbInformation);
                    return false;
                }
            }
        }
        dtb->close();
        if (!booTransferirTodas && intTablas != m_colTablas->count()) {
            rt::MsgBox(QStringLiteral("El número de tablas de la BD ") + QString::number(intTablas) +
                           QStringLiteral(" es diferente al de tablas consignadas ") +
                           QString::number(m_colTablas->count()) + u'.',
                       rt::vbInformation);
            return false;
        }
        return true;
    });
}

// Empties the tables registered with data in the copy, then fills them from the
// restored file, attached for reading only; columns are matched by name.
bool ClsConversionBD::CopiaRegistroDeTablas(const QString& strOrigen, const QString& strDestino)
{
    return rt::trap(QStringLiteral("Copia Registro de Tablas"), false, [&] {
        if (strDestino.isEmpty())
            rt::raise(rt::err::InvalidCall);
        auto dtb = dao::Engine::instance().openIsolated(strDestino, false);
        QStringList colDatos;
        for (const rt::Variant& elemento : *m_colTablas) {
            const auto tabla = elemento.as<rt::Collection>();
            if (tabla->item("DATOS").toBool())
                colDatos << tabla->item("TABLA").toString();
        }
        for (const QString& strTabla : colDatos)
            dtb->execute(QStringLiteral("DELETE FROM ") + strIdentificador(strTabla), dao::dbFailOnError);
        dtb->attachReadOnly(win::resolvePath(strOrigen), Origen);
        for (const QString& strTabla : colDatos) {
            const QString strCampos = strColumnas(dtb, strTabla);
            dtb->execute(QStringLiteral("INSERT INTO main.") + strIdentificador(strTabla) + u'(' + strCampos +
                             QStringLiteral(") SELECT ") + strCampos + QStringLiteral(" FROM ") + Origen + u'.' +
                             strIdentificador(strTabla),
                         dao::dbFailOnError);
        }
        dtb->detach(Origen);
        dtb->close();
        return true;
    });
}

void ClsConversionBD::BorrarFichero(const QString& strFichero)
{
    if (!strFichero.isEmpty())
        QFile::remove(strFichero);
}

bool ClsConversionBD::booExisteTabla(const QString& strTabla) const
{
    try {
        return m_colTablas->contains(strNombreTabla(strTabla));
    } catch (const rt::Error&) {
        return false;
    }
}
