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

    // Makes a new database file from SQL text (several statements, run as one
    // transaction). A file already there is error 3204; a failing script leaves no file.
    void createDatabase(const QString& path, const QString& sqlScript);

private:
    Engine() = default;
};

}  // namespace dao
