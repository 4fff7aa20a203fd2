#pragma once
#include "daoRowSource.h"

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
// earlier row reads the window again. A row that the count had but the query no longer
// gives raises 3167; no read lock is kept between reads.
class PagedRows : public RowSource {
public:
    PagedRows(std::shared_ptr<Database> database, QString sql, Parameters parameters);
    ~PagedRows() override;

    int rowCount() const override { return m_rowCount; }
    rt::Variant value(int row, int field) const override;
    void requery() override;

    QStringList fieldNames() const { return m_fieldNames; }

    static constexpr int FirstWindow = 64;
    static constexpr int LargestWindow = 65536;

private:
    void count();
    void read(int row) const;
    Statement& windowReader() const;

    std::shared_ptr<Database> m_database;
    QString m_sql;
    Parameters m_parameters;
    QStringList m_fieldNames;
    int m_rowCount = 0;
    mutable int m_windowStart = 0;
    mutable int m_lastRow = -1;  // the row read last
    mutable int m_windowRows = FirstWindow;  // rows the next sequential read asks for
    mutable std::vector<std::vector<rt::Variant>> m_window;
    mutable std::unique_ptr<Statement> m_reader;
    mutable unsigned m_readerConnection = 0;
};

}  // namespace dao
