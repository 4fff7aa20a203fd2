#pragma once
#include "daoRowSource.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace dao {

class Database;
class PagedRows;
class Statement;
using Parameters = std::vector<std::pair<QString, rt::Variant>>;

// The rows of a query as a keyset: the row ids of the tables its columns come from are
// taken when the set opens, and every field is read again from its table when it is
// reached, so changes made through other connections show and a row deleted meanwhile
// raises 3167 (a row id that a later insert took again reads the new row). A query that cannot be keyed (DISTINCT, computed columns, a table under
// an alias or twice in FROM) keeps the values read at opening, or, when paged, reads
// them a window at a time.
class DynasetRows : public RowSource {
public:
    DynasetRows(std::shared_ptr<Database> database, QString sql, Parameters parameters, bool paged = false);
    ~DynasetRows() override;

    int rowCount() const override { return m_rowCount; }
    rt::Variant value(int row, int field) const override;
    void requery() override;
    void setCacheSize(int rows) override;

    QStringList fieldNames() const { return m_fieldNames; }
    bool isKeyed() const { return !m_tables.isEmpty(); }

private:
    struct Origin {
        int table = -1;   // position in m_tables
        int column = -1;  // position in that table's reader
    };
    void describe();
    void readKeys();
    Statement& reader(int table) const;

    std::shared_ptr<Database> m_database;
    QString m_sql;
    Parameters m_parameters;
    QStringList m_fieldNames;
    QStringList m_tables;
    std::vector<QStringList> m_tableColumns;
    std::vector<Origin> m_origins;
    int m_rowCount = 0;
    std::vector<long long> m_keys;              // row-major: one row id per table
    std::vector<std::vector<rt::Variant>> m_values;  // the rows of a set that is not keyed
    bool m_paged = false;
    std::unique_ptr<PagedRows> m_window;  // instead of m_values when paged
    int m_cacheSize = 1;
    mutable std::vector<std::unique_ptr<Statement>> m_readers;
    mutable unsigned m_readersConnection = 0;  // the database's connection they were made on
};

}  // namespace dao
