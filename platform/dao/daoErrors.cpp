/*
 * Turns engine error numbers into Spanish texts and SQLite failures into engine errors.
 * raiseSqlite() takes SQLite's message, has errorNumber() choose the number, finds the name to put
 * in the text and raises the result; raiseError() serves callers that already know the number.
 * With a connection at hand, the message and the extended code come from its last error, so no
 * other call on that connection may come between the failure and this code.
 */
#include "daoErrors.h"

#include "daoConstants.h"
#include "rtError.h"

#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>

namespace dao {

namespace {

// Built at the first call and kept for the life of the process. A number without an entry here is
// shown with the text of err::Generic.
const QHash<int, QString>& catalogue()
{
    static const QHash<int, QString> texts = {
        {err::Generic, QStringLiteral("Error del motor de base de datos.")},
        {err::InvalidArgument, QStringLiteral("Argumento no válido.")},
        {err::NoCurrentRecord, QStringLiteral("No hay un registro activo.")},
        {err::DuplicateKey,
         QStringLiteral("Los cambios solicitados en la tabla no se realizaron correctamente porque crearían "
                        "valores duplicados en el índice, clave principal o relación.")},
        {err::FileNotFound, QStringLiteral("No se encontró el archivo '|'.")},
        {err::ReadOnly, QStringLiteral("No se puede actualizar. La base de datos o el objeto es de sólo lectura.")},
        {err::ResourcesExceeded, QStringLiteral("Se excedieron los recursos del sistema.")},
        {err::FileInUse, QStringLiteral("No se puede usar '|'; el archivo ya está en uso.")},
        {err::Corrupted, QStringLiteral("No se puede abrir la base de datos '|'. Puede que esté dañada.")},
        {err::TooFewParameters, QStringLiteral("Pocos parámetros. Se esperaba |.")},
        {err::CannotExecuteSelect, QStringLiteral("No se puede ejecutar una consulta de selección.")},
        {err::SyntaxError, QStringLiteral("Error de sintaxis en la instrucción SQL.")},
        {err::CriterionSyntax, QStringLiteral("Error de sintaxis en la expresión.")},
        {err::NoSuchTable, QStringLiteral("El motor de base de datos no puede encontrar la tabla o consulta de "
                                          "entrada '|'. Asegúrese de que existe y de que su nombre está escrito "
                                          "correctamente.")},
        {err::InvalidSql, QStringLiteral("Instrucción SQL no válida; se esperaba 'DELETE', 'INSERT', 'PROCEDURE', "
                                         "'SELECT' o 'UPDATE'.")},
        {err::TextAfterStatement, QStringLiteral("Se encontraron caracteres después del final de la instrucción SQL.")},
        {err::RecordDeleted, QStringLiteral("El registro se ha eliminado.")},
        {err::RelatedRecordsExist,
         QStringLiteral("No se puede eliminar o cambiar el registro porque hay registros relacionados.")},
        {err::RelatedRecordMissing,
         QStringLiteral("No se puede agregar o cambiar el registro porque se necesita un registro relacionado.")},
        {err::DatabaseExists, QStringLiteral("La base de datos '|' ya existe.")},
        {err::RecordLocked, QStringLiteral("No se pudo actualizar; bloqueado actualmente.")},
        {err::InvalidOperation, QStringLiteral("Operación no válida.")},
        {err::NotSupported, QStringLiteral("Este tipo de objeto no admite la operación.")},
        {err::ItemNotFound, QStringLiteral("Elemento no encontrado en esta colección.")},
        {err::NotNull, QStringLiteral("El campo '|' no puede contener un valor Null.")},
        {err::ValidationRule, QStringLiteral("Uno o más valores no cumplen la regla de validación.")},
        {err::QueryTooComplex, QStringLiteral("Consulta demasiado compleja.")},
        {err::UnrecognisedFormat, QStringLiteral("Formato de base de datos no reconocido '|'.")},
        {err::ObjectClosed, QStringLiteral("Objeto no válido o no establecido.")},
    };
    return texts;
}

// The object a SQLite message names after "<prefix>", as in "no such table: T".
QString namedIn(const QString& message, const QString& prefix)
{
    // Takes everything after the prefix up to the end: in "no such table: T" the prefix ": " is
    // found at 13, so the name starts at 15 and is "T". A message without the prefix gives an
    // empty name.
    const int at = message.indexOf(prefix);
    return at < 0 ? QString() : message.mid(at + prefix.size()).trimmed();
}

bool isDelete(const QString& statement)
{
    // Looks only at how the text begins, once leading blanks are gone; an empty statement is no
    // DELETE.
    return statement.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
}

}  // namespace

QString errorText(int number, const QString& name)
{
    QString text = catalogue().value(number, catalogue().value(err::Generic));
    // Replaces each "|", so an empty name leaves just the quotes around it: '|' becomes ''.
    return text.replace(u'|', name);
}

void raiseError(int number, const QString& name)
{
    rt::raise(number, errorText(number, name));
}

// Works from the most exact evidence to the least: the extended code for the kinds of constraint,
// then the primary code, then the wording of the message. Without a connection the message is
// empty, so a code that neither switch knows ends as err::Generic.
int errorNumber(sqlite3* db, int rc, const QString& statement)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    // Asked of the connection because rc may be only the primary code, which does not tell one
    // constraint from another.
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    switch (extended) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return err::DuplicateKey;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        // SQLite reports both sides of a broken relation with the same code, so the statement
        // decides: a DELETE means that other rows still refer to the record, anything else, an
        // empty text included, that the record referred to is missing.
        return isDelete(statement) ? err::RelatedRecordsExist : err::RelatedRecordMissing;
    case SQLITE_CONSTRAINT_NOTNULL:
        return err::NotNull;
    case SQLITE_CONSTRAINT_CHECK:
        return err::ValidationRule;
    default:
        break;
    }
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xFF is 5, SQLITE_BUSY.
    switch (rc & 0xFF) {
    case SQLITE_READONLY:
        return err::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return err::RecordLocked;
    case SQLITE_NOTADB:
        return err::UnrecognisedFormat;
    case SQLITE_CORRUPT:
        return err::Corrupted;
    case SQLITE_CANTOPEN:
        return err::FileNotFound;
    case SQLITE_FULL:
    case SQLITE_NOMEM:
        return err::ResourcesExceeded;
    // Reached by the constraint kinds not listed above, such as a trigger's RAISE(ABORT).
    case SQLITE_CONSTRAINT:
        return err::ValidationRule;
    // The code of a statement stopped midway, by sqlite3_interrupt() or by a progress handler that
    // asks for the stop.
    case SQLITE_INTERRUPT:
        return err::QueryTooComplex;
    default:
        break;
    }
    // From here on the code is no help: SQLite reports an unknown table, an unknown column and bad
    // syntax alike as SQLITE_ERROR, so only the message tells them apart.
    if (message.startsWith(QLatin1String("no such table")) || message.startsWith(QLatin1String("no such view")))
        return err::NoSuchTable;
    // A name that is no column counts as a parameter that was given no value, as in the Jet
    // engine.
    if (message.startsWith(QLatin1String("no such column")))
        return err::TooFewParameters;
    // Searched for anywhere in the message, because SQLite puts the offending word first, as in:
    // near "FROM": syntax error.
    if (message.contains(QLatin1String("syntax error")) || message.startsWith(QLatin1String("incomplete input")) ||
        message.startsWith(QLatin1String("unrecognized token")))
        return err::SyntaxError;
    return err::Generic;
}

void raiseSqlite(sqlite3* db, int rc, const QString& statement)
{
    // Without a connection there is only the general text for the result code.
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int number = errorNumber(db, rc, statement);
    QString name;
    // "NOT NULL constraint failed: T.F" gives the name "T.F". For an unknown column the count is
    // put as 1, since SQLite's message names just one. A damaged or foreign file is named by the
    // path of the connection's main database.
    if (number == err::NoSuchTable)
        name = namedIn(message, QStringLiteral(": "));
    else if (number == err::NotNull)
        name = namedIn(message, QStringLiteral("failed: "));
    else if (number == err::TooFewParameters)
        name = QStringLiteral("1");
    else if ((number == err::Corrupted || number == err::UnrecognisedFormat) && db)
        name = QString::fromUtf8(sqlite3_db_filename(db, "main"));
    QString text = errorText(number, name);
    // SQLite's own words help where the catalogue's are vague; a syntax error's words are
    // a piece of the statement, which the text never carries.
    if (number == err::Generic || number == err::TooFewParameters)
        text += QStringLiteral(" (") + message + u')';
    rt::raise(number, text);
}

}  // namespace dao
