#include "daoEngine.h"

#include "daoErrors.h"
#include "daoJetFunctions.h"
#include "daoLockFile.h"
#include "daoSpanishCollation.h"
#include "rtError.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace dao {

namespace {

constexpr int BusyTimeoutMs = 5000;

// Settings of every connection: engine error codes in full, related records checked,
// the Spanish order and the original's VAL and ISNUMERIC available, waits for another
// writer instead of failing at once.
void prepareConnection(sqlite3* db)
{
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    registerSpanishCollation(db);
    registerJetFunctions(db);
}

// A file that is no SQLite database opens without complaint; the first read tells.
void checkIsDatabase(sqlite3* db, const QString& path)
{
    const int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if ((rc & 0xFF) == SQLITE_NOTADB)
        raiseError(err::UnrecognisedFormat, path);
    if ((rc & 0xFF) == SQLITE_CORRUPT)
        raiseError(err::Corrupted, path);
    if (rc != SQLITE_OK)
        raiseSqlite(db, rc, {});
}

// Opens the file by its absolute path, so that a name beginning "file:" is never taken
// for a URI (URIs are enabled for the read-only attachments).
sqlite3* openHandle(const QString& path, bool readOnly)
{
    sqlite3* db = nullptr;
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI;
    const int rc = sqlite3_open_v2(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        raiseError(err::FileNotFound, path);
    }
    return db;
}

// A file SQLite would take for an empty database is no database of the engine.
void checkFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        raiseError(err::FileNotFound, path);
    if (file.size() == 0)
        raiseError(err::UnrecognisedFormat, path);
}

}  // namespace

Engine& Engine::instance()
{
    static Engine engine;
    return engine;
}

DatabasePtr Engine::openDatabase(const QString& path, bool exclusive, bool readOnly)
{
    checkFile(path);
    auto lock = std::make_unique<LockFile>(LockFile::pathFor(path));
    if (!(exclusive ? lock->lockExclusive() : lock->lockShared()))
        raiseError(err::FileInUse, path);

    sqlite3* db = openHandle(path, readOnly);
    try {
        prepareConnection(db);
        checkIsDatabase(db, path);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return std::make_shared<Database>(path, db, std::move(lock), exclusive, readOnly);
}

DatabasePtr Engine::openIsolated(const QString& path, bool readOnly)
{
    checkFile(path);
    sqlite3* db = openHandle(path, readOnly);
    try {
        if (sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK ||
            sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK)
            raiseSqlite(db, SQLITE_ERROR, {});
        prepareConnection(db);
        checkIsDatabase(db, path);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    auto database = std::make_shared<Database>(path, db, nullptr, false, readOnly);
    database->limitSteps();
    return database;
}

void Engine::createDatabase(const QString& path, const QString& sqlScript)
{
    if (QFileInfo::exists(path))
        raiseError(err::DatabaseExists, path);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        registerSpanishCollation(db);
        // Rows may come before the rows they refer to; relations are checked at the end.
        const QByteArray script = "PRAGMA journal_mode = DELETE; PRAGMA foreign_keys = OFF; BEGIN;\n" +
                                  sqlScript.toUtf8() + "\n;COMMIT;";
        rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA foreign_key_check", -1, &check, nullptr);
        const bool orphans = check && sqlite3_step(check) == SQLITE_ROW;
        sqlite3_finalize(check);
        if (orphans) {
            sqlite3_close_v2(db);
            QFile::remove(path);
            raiseError(err::RelatedRecordMissing);
        }
    }
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        const int number = errorNumber(db, rc, {});
        sqlite3_close_v2(db);
        QFile::remove(path);
        rt::raise(number, errorText(number) + QStringLiteral(" (") + message + u')');
    }
    sqlite3_close_v2(db);
}

}  // namespace dao
