/*
 * Wraps one SQLite connection, with the lock that goes with it, and gives callers statements,
 * recordsets, query definitions and schema lookups over it. Work on the connection goes through
 * handle(), which raises an error once the database is closed. When limitSteps has been called,
 * startStatement gives a statement a fresh allowance of steps and time, and SQLite's progress
 * callback stops it when either runs out. Recordsets and query definitions get a shared pointer to
 * the database, so it must itself be owned by a shared_ptr.
 */
#include "daoDatabase.h"

#include "daoDynasetRows.h"
#include "daoErrors.h"
#include "daoLockFile.h"
#include "daoSnapshotRows.h"
#include "daoStatement.h"
#include "rtError.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <sqlite3.h>
#include <utility>

namespace dao {

namespace {

// Inner quotes are doubled, so a"b becomes "a""b" and stays one identifier.
QString quotedName(QString name) { return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// How many engine steps a statement may take: plenty for every query of the program
// over a file of that size, a second or so for a statement that would never end.
constexpr qint64 BaseSteps = 20'000'000;
constexpr qint64 StepsPerByte = 16;
// And how long: a step that computes a value may take long on its own, so that few
// steps can still take minutes.
constexpr qint64 BaseMilliseconds = 10'000;
constexpr qint64 BytesPerMillisecond = 1'000;
// Checked often enough that a few slow steps between two checks cannot carry a statement
// far past its time.
constexpr int StepsBetweenChecks = 100;

// A file of 100,000,000 bytes adds 1,600,000,000 steps to the base of 20,000,000, and 100,000
// milliseconds to the base of 10,000. A file that does not exist has size 0 and adds nothing.
qint64 stepsFor(const QString& path) { return StepsPerByte * QFileInfo(path).size(); }
qint64 millisecondsFor(const QString& path) { return QFileInfo(path).size() / BytesPerMillisecond; }

void bindAll(Statement& statement, const Parameters& parameters)
{
    for (const auto& [name, value] : parameters)
        statement.bind(name, value);
}

}  // namespace

// The allowance of the running statement. SQLite keeps the bare address of this object as the
// callback's context, so it must stay in place while the handler is set.
struct Database::StepLimit {
    qint64 limit = BaseSteps;
    qint64 used = 0;
    qint64 milliseconds = BaseMilliseconds;
    QElapsedTimer started;

    static int check(void* context)
    {
        auto* steps = static_cast<StepLimit*>(context);
        steps->used += StepsBetweenChecks;
        // A result other than zero makes SQLite interrupt the statement. The count rises by 100 a
        // call, so with the base limit alone the call that passes 20,000,000 is the 200,001st.
        return steps->used > steps->limit || steps->started.hasExpired(steps->milliseconds) ? 1 : 0;
    }
};

// Takes over the open handle, which close() will close.
Database::Database(QString path, sqlite3* handle, std::unique_ptr<LockFile> lock, bool exclusive, bool readOnly)
    : m_path(std::move(path)), m_handle(handle), m_lock(std::move(lock)), m_exclusive(exclusive), m_readOnly(readOnly)
{
}

Database::~Database() { close(); }

sqlite3* Database::handle() const
{
    if (!m_handle)
        raiseError(err::ObjectClosed);
    return m_handle;
}

void Database::execute(const QString& sql, int options) { execute(sql, options, {}); }

void Database::startStatement() const
{
    // Without a call to limitSteps there is no limit object, and statements run unbounded.
    if (m_stepLimit) {
        m_stepLimit->used = 0;
        m_stepLimit->started.start();
    }
}

// The options are accepted but not used.
void Database::execute(const QString& sql, int, const Parameters& parameters)
{
    startStatement();
    Statement statement(handle(), sql);
    // Checked before the first step, so a refused SELECT does not run at all.
    if (statement.returnsRows())
        raiseError(err::CannotExecuteSelect);
    bindAll(statement, parameters);
    statement.step();
    m_recordsAffected = sqlite3_changes(m_handle);
}

RecordsetPtr Database::openRecordset(const QString& sql, int type, int options)
{
    return openRecordset(sql, type, options, {});
}

RecordsetPtr Database::openRecordset(const QString& sql, int type, int options, const Parameters& parameters)
{
    if (type == dbOpenDynaset) {
        auto rows = std::make_unique<DynasetRows>(shared_from_this(), sql, parameters, (options & dbPaged) != 0);
        // Copied out before the rows are moved: the order in which the arguments of the next call
        // are evaluated is not fixed.
        QStringList names = rows->fieldNames();
        return std::make_shared<Recordset>(std::move(names), std::move(rows), type, options);
    }
    // Only dynasets and snapshots are offered, so dbOpenTable ends here.
    if (type != dbOpenSnapshot)
        raiseError(err::NotSupported);
    startStatement();
    Statement statement(handle(), sql);
    if (!statement.returnsRows())
        raiseError(err::InvalidOperation);
    bindAll(statement, parameters);
    auto rows = std::make_unique<SnapshotRows>(statement);
    return std::make_shared<Recordset>(statement.columnNames(), std::move(rows), type, options);
}

// The SQL must have a :name parameter; the answer is whether it gives at least one row.
bool Database::exists(const char* sql, const QString& name) const
{
    startStatement();
    Statement statement(handle(), QString::fromUtf8(sql));
    statement.bind(QStringLiteral("name"), name);
    return statement.step();
}

bool Database::tableExists(const QString& name) const
{
    // The escape makes the underscore literal, as in LIKE it would otherwise stand for any
    // character. SQLite's own tables and the one that holds the stored queries are reported as
    // absent, so callers see only user tables.
    return exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :name COLLATE NOCASE"
                  " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name <> 'dao_stored_queries' COLLATE NOCASE",
                  name);
}

QString Database::storedQuerySql(const QString& name) const
{
    // Preparing a SELECT on a missing table fails, so its presence is checked first. A file
    // without the table and a name without a query both give an empty text, which callers take as
    // "no such query".
    if (!exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :name COLLATE NOCASE",
                QString::fromUtf8(StoredQueriesTable)))
        return {};
    Statement statement(handle(), QStringLiteral("SELECT SQL FROM dao_stored_queries WHERE NAME = :name COLLATE NOCASE"));
    statement.bind(QStringLiteral("name"), name);
    return statement.step() ? statement.column(0).toString() : QString();
}

bool Database::queryExists(const QString& name) const
{
    return exists("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = :name COLLATE NOCASE", name) ||
           !storedQuerySql(name).isEmpty();
}

QStringList Database::fieldNames(const QString& tableOrQuery) const
{
    // The statements here are prepared but never stepped: the column names are known without
    // reading a row.
    if (tableExists(tableOrQuery) ||
        exists("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = :name COLLATE NOCASE", tableOrQuery))
        return Statement(handle(), QStringLiteral("SELECT * FROM ") + quotedName(tableOrQuery)).columnNames();
    const QString sql = storedQuerySql(tableOrQuery);
    if (sql.isEmpty())
        raiseError(err::NoSuchTable, tableOrQuery);
    return Statement(handle(), sql).columnNames();
}

namespace {

// A schema name for ATTACH and DETACH, which take no bound value there.
const QString& schemaName(const QString& schema)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // Refuses anything but letters, digits and underscores with no digit in front, such as "2008"
    // or "a b".
    if (!plain.match(schema).hasMatch())
        raiseError(err::InvalidArgument, schema);
    return schema;
}

}  // namespace

void Database::attachReadOnly(const QString& path, const QString& schema)
{
    if (!QFileInfo(path).isFile())
        raiseError(err::FileNotFound, path);
    // A URL, because mode=ro can only be passed in the URI form of a file name, which the
    // connection must have been opened to accept. Encoding keeps a "?" or "#" in the path from
    // being read as the start of the query or fragment.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=ro"));
    execute(QStringLiteral("ATTACH :path AS ") + quotedName(schemaName(schema)), 0,
            {{QStringLiteral("path"), rt::Variant(uri.toString(QUrl::FullyEncoded))}});
    // Queries may now read this file too, so its size counts as well: 50,000,000 bytes more allow
    // 800,000,000 more steps and 50,000 more milliseconds.
    if (m_stepLimit) {
        m_stepLimit->limit += stepsFor(path);
        m_stepLimit->milliseconds += millisecondsFor(path);
    }
}

// Call this before attachReadOnly: it sets both limits afresh from the main file's size, which
// would drop what attached files had added. A second call reuses the same object.
void Database::limitSteps()
{
    if (!m_stepLimit)
        m_stepLimit = std::make_unique<StepLimit>();
    m_stepLimit->limit = BaseSteps + stepsFor(m_path);
    m_stepLimit->milliseconds = BaseMilliseconds + millisecondsFor(m_path);
    sqlite3_progress_handler(handle(), StepsBetweenChecks, &StepLimit::check, m_stepLimit.get());
}

QString Database::integrityProblem()
{
    // The argument 1 makes the check stop at the first problem. An empty result means that none
    // was found; if no row comes back, "?" is returned so that silence does not pass for a good
    // result.
    auto rows = openRecordset(QStringLiteral("PRAGMA integrity_check(1)"), dbOpenSnapshot, dbForwardOnly);
    const QString finding = rows->eof() ? QStringLiteral("?") : rows->field(0).text();
    return finding == QLatin1String("ok") ? QString() : finding;
}

void Database::detach(const QString& schema)
{
    execute(QStringLiteral("DETACH ") + quotedName(schemaName(schema)));
}

QueryDefPtr Database::createQueryDef(const QString& sql)
{
    // Called only for its error when the database is closed; the definition does not prepare its
    // SQL here.
    handle();
    return std::make_shared<QueryDef>(shared_from_this(), QString(), sql);
}

QueryDefPtr Database::queryDef(const QString& name)
{
    // A view comes before a stored query of the same name and is opened as a plain SELECT over it.
    if (exists("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = :name COLLATE NOCASE", name))
        return std::make_shared<QueryDef>(shared_from_this(), name, QStringLiteral("SELECT * FROM ") + quotedName(name));
    const QString sql = storedQuerySql(name);
    if (sql.isEmpty())
        raiseError(err::ItemNotFound);
    return std::make_shared<QueryDef>(shared_from_this(), name, sql);
}

void Database::adoptConnection(Database& other)
{
    // Without this test, close() would shut the very connection that is about to be taken over.
    if (&other == this)
        return;
    close();
    m_path = other.m_path;
    // Leaves the other database without a handle, so its destructor does not close the connection
    // now in use here.
    m_handle = std::exchange(other.m_handle, nullptr);
    m_lock = std::move(other.m_lock);
    // Moving the pointer leaves the object where it is, so the address held by the progress
    // handler stays valid.
    m_stepLimit = std::move(other.m_stepLimit);
    m_exclusive = other.m_exclusive;
    m_readOnly = other.m_readOnly;
    m_recordsAffected = 0;
    // Makes marks taken on the former connection differ from new ones even if both files report
    // the same version.
    ++m_connectionNumber;
}

Database::ChangeMark Database::changeMark() const
{
    if (!m_dataVersion)
        m_dataVersion = std::make_unique<Statement>(handle(), QStringLiteral("PRAGMA data_version"));
    m_dataVersion->step();
    m_dataVersion->reset();
    return lastChangeMark();
}

// Gives the version this connection last saw, without looking at the file again. It concerns the
// main file only, not attached ones.
Database::ChangeMark Database::lastChangeMark() const
{
    unsigned version = 0;
    sqlite3_file_control(handle(), "main", SQLITE_FCNTL_DATA_VERSION, &version);
    return {m_connectionNumber, version};
}

// May be called more than once: with no handle left there is nothing to close, and the destructor
// relies on this. The kept statement goes first, as it belongs to the connection.
void Database::close()
{
    m_dataVersion.reset();
    // The v2 form accepts statements that are still open and frees the connection when the last of
    // them ends.
    if (m_handle)
        sqlite3_close_v2(m_handle);
    m_handle = nullptr;
    m_lock.reset();
}

}  // namespace dao
