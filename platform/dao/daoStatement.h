#pragma once
#include "rtVariant.h"

#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {

// One prepared SQL statement. A text holds exactly one statement: a second one is
// refused (3142), an empty text too (3129). Named parameters (":name", "@name",
// "$name") are bound by name without regard to case; one left unbound is error 3061.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True when the statement gives rows (a SELECT, a view or a PRAGMA that answers).
    bool returnsRows() const;
    int columnCount() const;
    // Column names as the result gives them, without a table prefix ("T.NIF" gives "NIF").
    QStringList columnNames() const;

    // The table and the column a result column is read from; "" for an expression.
    QString originTable(int index) const;
    QString originColumn(int index) const;

    // Parameter names without their prefix, each once, in the order of the text.
    QStringList parameterNames() const;
    void bind(const QString& name, const rt::Variant& value);
    // The 1-based position of a parameter, for binding it without seeking its name; 0 when
    // there is none.
    int parameterPosition(const QString& name) const;
    void bindAt(int position, const rt::Variant& value);

    // Steps once: true on a row, false when done. Raises the engine's error on failure.
    bool step();
    // Back to before the first row, keeping the values bound.
    void reset();
    rt::Variant column(int index) const;

private:
    void checkBound() const;

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    std::vector<bool> m_bound;  // by parameter index - 1
};

}  // namespace dao
