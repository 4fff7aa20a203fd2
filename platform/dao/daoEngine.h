#pragma once
#include "daoDatabase.h"

#include <QString>

namespace dao {

// The database engine: one per process, through which every database is opened.
class Engine {
public:
    static Engine& instance();

    // Opens an existing database file; a missing file is error 3024 and is never created.
    // Shared opens exclude an exclusive one and the other way round (3045, "in use").
    DatabasePtr openDatabase(const QString& path, bool exclusive = false, bool readOnly = false);

    // Opens a file that came from outside or that only this connection uses (a database
    // taken from an archive, a private temporary copy): without a lock file, its schema
    // not trusted (its views and triggers reach only harmless functions) and the
    // connection defensive (the file cannot be made to corrupt itself) and its statements
    // held to a step limit (Database::limitSteps).
    DatabasePtr openIsolated(const QString& path, bool readOnly);

    // Makes a new database file from SQL text (several statements, run as one
    // transaction). A file already there is error 3204; a failing script leaves no file.
    void createDatabase(const QString& path, const QString& sqlScript);

private:
    Engine() = default;
};

}  // namespace dao
