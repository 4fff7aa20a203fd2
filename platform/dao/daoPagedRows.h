#pragma once
#include "daoRowSource.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace dao {

class Database;
class Statement;
using Parameters = std::vector<std::pair<QString, rt::Variant>>;

// The rows of a query read a window at a time: the rows are counted when the set opens,
// and a row outside the window reads the window from that row on, in the query's order.
// Only the window stays in memory, so a query of a million rows shows its first rows as
// soon as they are counted. A window grows while the rows are reached one after another,
// so that going through all of them reads the query a few times only; going back to an
// earlier row of the window reads the window again.
//
// Reaching a row elsewhere has the engine step over every row before it. Past a sixteenth
// of the rows, a query whose rows have keys (the row ids of its one table, or a column read
// from a table's one-column primary key, as a view's can be) reads the keys instead, in its
// order, once, at the first such row (their text, and 4 bytes a row); from then on the rows
// are read by their keys, as many together as the cache size says, and again when they are
// reached again. Should a key turn out to name two rows, the rows are read by their places
// again. A row that the count had but the query no longer gives raises 3167; no read lock
// is kept between reads.
class PagedRows : public RowSource {
public:
    PagedRows(std::shared_ptr<Database> database, QString sql, Parameters parameters);
    ~PagedRows() override;

    int rowCount() const override { return m_rowCount; }
    rt::Variant value(int row, int field) const override;
    void requery() override;
    // How many rows are read together by their keys (one by default).
    void setCacheSize(int rows) override;

    QStringList fieldNames() const { return m_fieldNames; }

    static constexpr int FirstWindow = 64;
    static constexpr int LargestWindow = 65536;

private:
    void count();
    bool isJump(int row) const;
    const std::vector<rt::Variant>& windowRow(int row) const;
    void readWindow(int start, int rows) const;
    std::vector<rt::Variant> values(const Statement& statement, int first) const;
    void readKeys() const;
    void dropKeys() const;
    QString key(int row) const;
    bool readKeyedWindow(int start, int rows) const;
    Statement& prepared(std::unique_ptr<Statement>& statement, const QString& sql) const;

    std::shared_ptr<Database> m_database;
    QString m_sql;
    Parameters m_parameters;
    QStringList m_fieldNames;
    QString m_windowSql;        // a window of the query's rows by their places
    mutable QString m_keysSql;  // the keys of the query's rows in its order; empty without them
    QString m_keyedWindowSql;   // its rows by their keys, up to the list of the keys
    int m_keyColumn = -1;       // the key's column in those rows
    bool m_keyIsId = false;     // the key is the row id put first in the query
    int m_rowCount = 0;
    int m_cacheSize = 1;
    mutable int m_windowStart = 0;
    mutable int m_lastRow = -1;  // the row read last
    mutable int m_windowRows = FirstWindow;  // rows the next read asks for
    // Rows by their places; read by their keys, a row deleted meanwhile has no values.
    mutable std::vector<std::vector<rt::Variant>> m_window;
    // The rows' keys in order, once read: their texts one after the other, and where each ends.
    mutable bool m_keysRead = false;
    mutable QByteArray m_keyText;
    mutable std::vector<quint32> m_keyEnds;
    mutable std::unique_ptr<Statement> m_windowReader;
    mutable std::unique_ptr<Statement> m_keyReader;
    mutable std::unique_ptr<Statement> m_keyedReader;
    mutable int m_keyedReaderRows = 0;  // the keys it asks for
    mutable unsigned m_readersConnection = 0;
};

}  // namespace dao
