#pragma once
#include <QString>

struct sqlite3;

// The Spanish order of user-visible lists: letter case and accents do not count,
// "ñ" is a letter of its own after "n". Named SPANISH in SQL ("ORDER BY X COLLATE SPANISH").
namespace dao {

inline constexpr char SpanishCollationName[] = "SPANISH";

// <0, 0 or >0 as `a` sorts before, with or after `b`. Each character's key is worked out
// once for the program's life, so a comparison makes no strings.
int spanishCompare(const QString& a, const QString& b);

// Registers the collation on one connection.
void registerSpanishCollation(sqlite3* db);

}  // namespace dao
