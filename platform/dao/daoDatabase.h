#pragma once
#include "daoConstants.h"
#include "daoQueryDef.h"
#include "daoRecordset.h"
#include "rtVariant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

struct sqlite3;

namespace dao {

class LockFile;
class Statement;
class Database;
using DatabasePtr = std::shared_ptr<Database>;
using Parameters = std::vector<std::pair<QString, rt::Variant>>;

// Table of the parameter queries of a database: NAME (the query's name) and SQL.
inline constexpr char StoredQueriesTable[] = "dao_stored_queries";

// An open database file (opened by the Engine). Closing it, or dropping the last
// reference, ends the connection and gives up its lock.
class Database : public std::enable_shared_from_this<Database> {
public:
    Database(QString path, sqlite3* handle, std::unique_ptr<LockFile> lock, bool exclusive, bool readOnly);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& name() const { return m_path; }
    bool isExclusive() const { return m_exclusive; }
    bool isReadOnly() const { return m_readOnly; }

    // Runs one action statement; a statement that fails changes nothing and raises the
    // engine's error, with or without dbFailOnError.
    void execute(const QString& sql, int options = 0);
    int recordsAffected() const { return m_recordsAffected; }

    // Snapshot recordsets (dbOpenSnapshot, with or without dbForwardOnly / dbReadOnly) and
    // dynasets (dbOpenDynaset) that read their rows again when they are reached; with
    // dbPaged, a dynaset that cannot be keyed reads its rows a window at a time instead of
    // keeping them all.
    RecordsetPtr openRecordset(const QString& sql, int type = dbOpenSnapshot, int options = 0);

    // Look-ups by name, without regard to case.
    bool tableExists(const QString& name) const;
    bool queryExists(const QString& name) const;  // a view or a parameter query
    QStringList fieldNames(const QString& tableOrQuery) const;  // 3078 when neither exists

    // Attaches another database file for reading only under the schema name (a plain
    // identifier); its path goes to the engine as a bound value.
    void attachReadOnly(const QString& path, const QString& schema);
    void detach(const QString& schema);

    // From now on every statement that runs past a number of engine steps, or a time, in
    // proportion to the size of the files it may read (this one and those attached later)
    // ends with error 3360, so that a file from outside cannot make a statement run
    // without end.
    void limitSteps();
    // "" when SQLite's integrity check finds the database whole, else its first finding.
    QString integrityProblem();

    QueryDefPtr createQueryDef(const QString& sql);  // temporary, unnamed
    QueryDefPtr queryDef(const QString& name);       // stored; 3265 when absent

    void close();
    bool isOpen() const { return m_handle != nullptr; }

    // Takes over the connection of `other`, a database just opened, which is left closed;
    // this object's own connection is closed first. Whoever holds this object, and the
    // dynasets opened on it, work on the new connection from then on.
    void adoptConnection(Database& other);
    // Counts the connections taken over.
    unsigned connectionNumber() const { return m_connectionNumber; }

    // Differs from one taken earlier when the database file has changed since: a commit of
    // another connection or of this one (SQLite's data version of the file), or another
    // connection taken over. changeMark() looks at the file first (a read, so that others'
    // commits are seen); lastChangeMark() gives it as this connection's last read or write of
    // the file found it, without a look.
    struct ChangeMark {
        unsigned connection = 0;
        unsigned version = 0;
        bool operator==(const ChangeMark&) const = default;
    };
    ChangeMark changeMark() const;
    ChangeMark lastChangeMark() const;

private:
    friend class QueryDef;
    friend class DynasetRows;
    friend class PagedRows;
    sqlite3* handle() const;  // 3420 once closed
    void execute(const QString& sql, int options, const Parameters& parameters);
    RecordsetPtr openRecordset(const QString& sql, int type, int options, const Parameters& parameters);
    bool exists(const char* sql, const QString& name) const;
    void startStatement() const;
    QString storedQuerySql(const QString& name) const;  // "" when there is none

    QString m_path;
    sqlite3* m_handle;
    std::unique_ptr<LockFile> m_lock;
    bool m_exclusive;
    bool m_readOnly;
    struct StepLimit;
    std::unique_ptr<StepLimit> m_stepLimit;
    int m_recordsAffected = 0;
    unsigned m_connectionNumber = 0;
    mutable std::unique_ptr<Statement> m_dataVersion;  // of the connection in use
};

}  // namespace dao
