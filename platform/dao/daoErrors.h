#pragma once
#include <QString>

struct sqlite3;

// The engine's error texts and the mapping of SQLite's failures onto its numbers.
namespace dao {

// Spanish text of an engine error; "|" in it stands for `name`.
QString errorText(int number, const QString& name = {});

// Raises rt::Error with that number and its text.
[[noreturn]] void raiseError(int number, const QString& name = {});

// The engine's number for a SQLite failure of `statement` on `db` (result code `rc`).
int errorNumber(sqlite3* db, int rc, const QString& statement);

// Raises the engine error that a SQLite failure stands for, with SQLite's own detail.
[[noreturn]] void raiseSqlite(sqlite3* db, int rc, const QString& statement);

}  // namespace dao
