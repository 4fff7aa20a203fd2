/*
 * Keeps a table of marked identifiers and writes it out as a text file for printing. Identifiers
 * are trimmed and upper-cased before they are stored, searched or exported, so one identifier has
 * one form throughout. The marking methods take for granted that the table exists, which
 * booComprobarBD sees to by checking or creating it. Changes to the database pass through
 * booEjecutarSentencia, which turns errors into false, while the reading methods rely on the trap
 * around them.
 */
#include "clsGestorMarImpRV.h"

#include "F_ZERBINET.h"
#include "FilePaths.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFile>

namespace {

// For example " ab1 " becomes "AB1"; a text of blanks becomes empty, which the callers test for.
QString strNormalizar(const QString& p_strIdentificador)
{
    return rt::UCase(rt::Trim(p_strIdentificador));
}

const QString SeccionMarcas = QStringLiteral("ZRA");
const QString ClaveMarcas = QStringLiteral("FicheroMarcasImportacion");

}  // namespace

// Deletes the identifier before inserting it, so marking it twice leaves one row. An empty
// identifier counts as done and leaves the database untouched.
bool clsGestorMarImpRV::booMarcar(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb)
{
    return rt::trap(QStringLiteral("booMarcar"), false, [&] {
        const QString strID = strNormalizar(p_strIdentificador);
        if (strID.isEmpty())
            return true;
        if (!booEjecutarSentencia(p_Dtb, QStringLiteral("DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = :id"),
                                  strID))
            return false;
        return booEjecutarSentencia(
            p_Dtb, QStringLiteral("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES (:id)"), strID);
    });
}

// Removing a mark that is not there also succeeds, since a deletion that finds no rows is no
// error.
bool clsGestorMarImpRV::booDesMarcar(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb,
                                     bool p_booTodosLosQueComiencenPor)
{
    return rt::trap(QStringLiteral("booDesMarcar"), false, [&] {
        // An empty prefix would match every row in the statement below; returning here keeps it
        // from clearing the table.
        const QString strID = strNormalizar(p_strIdentificador);
        if (strID.isEmpty())
            return true;
        // The prefix is compared as a plain text, so that no character of it is a wildcard.
        const QString strSQL =
            p_booTodosLosQueComiencenPor
                ? QStringLiteral("DELETE FROM MARCAS_IMPORTACION "
                                 "WHERE substr(IDENTIFICADOR, 1, length(:id)) = :id COLLATE NOCASE")
                : QStringLiteral("DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = :id");
        return booEjecutarSentencia(p_Dtb, strSQL, strID);
    });
}

// An empty identifier is never marked. A false result can also mean that the query failed, because
// the trap gives false as well.
bool clsGestorMarImpRV::booMarcado(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb)
{
    return rt::trap(QStringLiteral("booMarcado"), false, [&] {
        const QString strID = strNormalizar(p_strIdentificador);
        if (strID.isEmpty())
            return false;
        const auto consulta =
            p_Dtb->createQueryDef(QStringLiteral("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = :id"));
        consulta->setParameter(QStringLiteral("id"), strID);
        const auto filas = consulta->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
        // One row is enough for the answer, so the content is not read.
        const bool booHay = !filas->eof();
        filas->close();
        return booHay;
    });
}

// A table that already has the expected column is accepted as it stands, a missing one is created,
// and one without that column is replaced if the user agrees.
bool clsGestorMarImpRV::booComprobarBD(const dao::DatabasePtr& p_Dtb)
{
    return rt::trap(QStringLiteral("booComprobarBD"), false, [&] {
        if (p_Dtb->tableExists(Tabla)) {
            for (const QString& strCampo : p_Dtb->fieldNames(Tabla))
                if (strNormalizar(strCampo) == Campo)
                    return true;
            // Dropping the table loses its rows, hence the question. Any answer but Yes leaves it
            // in place and gives false.
            const int intRespuesta = rt::MsgBox(QStringLiteral("Ya existe la tabla '") + Tabla +
                                                    QString::fromUtf8("' ¿Desea eliminarla?"),
                                                rt::vbYesNo + rt::vbQuestion);
            if (intRespuesta != rt::vbYes)
                return false;
            if (!booEjecutarSentencia(p_Dtb, QStringLiteral("DROP TABLE ") + Tabla)) {
                rt::MsgBox(QStringLiteral("No se pudo eliminar la tabla existente '") + Tabla + QStringLiteral("'."),
                           rt::vbInformation);
                return false;
            }
        }
        return booCrearTabla(p_Dtb);
    });
}

// Writes the file first and its entry in the parameter file afterwards, so that the entry is not
// written after a failed export. With no marks the file is empty and the entry is written all the
// same.
bool clsGestorMarImpRV::booGenerarFicheroMarcas(const dao::DatabasePtr& p_Dtb, const QString& p_strFicheroMarcas,
                                                const QString& p_strFicheroParametros)
{
    bool booFallo = false;
    rt::trap(QStringLiteral("booGenerarFicheroMarcas"), false, [&] {
        const auto filas = p_Dtb->openRecordset(
            QStringLiteral("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY IDENTIFICADOR"), dao::dbOpenSnapshot,
            dao::dbForwardOnly | dao::dbReadOnly);
        QFile fichero(win::toPosixSeparators(p_strFicheroMarcas));
        // Truncating discards the marks of an earlier export to the same file.
        rt::openFile(fichero, QIODevice::WriteOnly | QIODevice::Truncate);
        for (; !filas->eof(); filas->moveNext()) {
            // Rows that are null or blank are skipped, so the file has no empty lines.
            const rt::Variant valor = filas->field(0).value();
            if (valor.isNull())
                continue;
            const QString strID = strNormalizar(rt::CStr(valor));
            // Each mark is a line of Windows-1252 text ended by carriage return and line feed.
            if (!strID.isEmpty())
                rt::writeBytes(fichero, rt::toCp1252(strID + rt::vbCrLf));
        }
        // The lines wait in the file's buffer: a disk that is full only says so here.
        if (!fichero.flush())
            rt::raise(rt::err::DeviceIO);
        fichero.close();
        filas->close();
        return true;
    }, rt::vbInformation, &booFallo);
    // The flag, not the result of the trapped block, decides whether to go on.
    if (booFallo)
        return false;
    // The print program finds the marks through this entry: a job whose entry could not
    // be written must not go on as if it had none.
    return F_ZERBINET::EscribirIni(p_strFicheroParametros, SeccionMarcas, ClaveMarcas, p_strFicheroMarcas);
}

// Runs one statement and reports success. Errors are swallowed without a message, so a caller that
// wants the user to know shows its own box.
bool clsGestorMarImpRV::booEjecutarSentencia(const dao::DatabasePtr& p_Dtb, const QString& p_strSentencia,
                                             const rt::Variant& p_Identificador)
{
    try {
        const auto sentencia = p_Dtb->createQueryDef(p_strSentencia);
        // Statements without a parameter, such as those that drop or create the table, come with
        // an empty value and nothing is bound.
        if (!p_Identificador.isEmpty())
            sentencia->setParameter(QStringLiteral("id"), p_Identificador);
        // This option makes a statement that fails raise an error, which the catch below turns
        // into false.
        sentencia->execute(dao::dbFailOnError);
        return true;
    } catch (...) {
        return false;
    }
}

bool clsGestorMarImpRV::booCrearTabla(const dao::DatabasePtr& p_Dtb)
{
    // With NOCASE on the column, the equality tests of the other methods also find rows stored in
    // lower case.
    if (booEjecutarSentencia(p_Dtb, QStringLiteral("CREATE TABLE MARCAS_IMPORTACION "
                                                   "(IDENTIFICADOR TEXT(50) COLLATE NOCASE)")))
        return true;
    rt::MsgBox(QString::fromUtf8("No se pudo crear la tabla de marcas de importación."), rt::vbInformation);
    return false;
}
