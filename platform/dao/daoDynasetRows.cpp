/*
 * Keeps a query as a list of row ids and reads each field back from its table when it is asked
 * for. Construction runs describe(), which maps each result column to a table and column, and then
 * readKeys(), which runs the query and stores the row ids. value() turns a row and field into a
 * row id and steps the reader statement of that table. An empty m_tables marks a set that is not
 * keyed; value() then answers from m_window or m_values.
 */
#include "daoDynasetRows.h"

#include "daoConstants.h"
#include "daoDatabase.h"
#include "daoErrors.h"
#include "daoPagedRows.h"
#include "daoSelectList.h"
#include "daoStatement.h"
#include "rtError.h"

namespace dao {

namespace {

// Doubles the quotes inside, so that any name stays a single identifier: a"b becomes "a""b".
QString quotedName(QString name) { return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"'; }

void bindAll(Statement& statement, const Parameters& parameters)
{
    for (const auto& [name, value] : parameters)
        statement.bind(name, value);
}

}  // namespace

DynasetRows::DynasetRows(std::shared_ptr<Database> database, QString sql, Parameters parameters, bool paged)
    : m_database(std::move(database)), m_sql(std::move(sql)), m_parameters(std::move(parameters)), m_paged(paged)
{
    m_readersConnection = m_database->connectionNumber();
    // Has to come before readKeys(), which relies on the tables found here.
    describe();
    readKeys();
}

DynasetRows::~DynasetRows() = default;

void DynasetRows::describe()
{
    Statement statement(m_database->handle(), m_sql);
    if (!statement.returnsRows())
        raiseError(err::InvalidOperation);
    m_fieldNames = statement.columnNames();
    // readKeys() inserts its row id columns at this position; without one, m_tables stays empty
    // and the set is not keyed.
    if (selectListStart(m_sql) < 0)
        return;
    for (int i = 0; i < statement.columnCount(); ++i) {
        const QString table = statement.originTable(i);
        // A column with no table behind it, such as a computed one, has no row to be read again
        // from, so a single one gives up keying for the whole query.
        if (table.isEmpty()) {
            m_tables.clear();
            m_tableColumns.clear();
            m_origins.clear();
            return;
        }
        int t = int(m_tables.indexOf(table));
        if (t < 0) {
            t = int(m_tables.size());
            m_tables << table;
            m_tableColumns.emplace_back();
        }
        // For SELECT A.x, B.y, A.z the tables are {A, B}, their columns {x, z} and {y}, and the
        // origins {0,0}, {1,0}, {0,1}.
        m_tableColumns[t] << statement.originColumn(i);
        m_origins.push_back({t, int(m_tableColumns[t].size()) - 1});
    }
}

void DynasetRows::readKeys()
{
    QString sql = m_sql;
    if (isKeyed()) {
        QString keys;
        // With tables A and B the select list now begins "A".rowid, "B".rowid, so result columns 0
        // and 1 are the keys, in the order of m_tables.
        for (const QString& table : m_tables)
            keys += quotedName(table) + QStringLiteral(".rowid, ");
        sql.insert(selectListStart(m_sql), keys);
    }
    std::unique_ptr<Statement> statement;
    try {
        statement = std::make_unique<Statement>(m_database->handle(), sql);
    } catch (const rt::Error&) {
        // A table under an alias, twice in FROM or without row ids: keep the values.
        m_tables.clear();
        // Cleared together with m_tables, since the origins are positions in it. requery() does
        // not describe the query again, so the set stays unkeyed from here on.
        m_tableColumns.clear();
        m_origins.clear();
        statement = std::make_unique<Statement>(m_database->handle(), m_sql);
    }
    m_keys.clear();
    m_values.clear();
    m_window.reset();
    m_rowCount = 0;
    // The window reads and counts the rows itself, so the statement prepared above is not stepped.
    // Each requery makes a new window, which is why the cache size is handed over again.
    if (!isKeyed() && m_paged) {
        m_window = std::make_unique<PagedRows>(m_database, m_sql, m_parameters);
        m_window->setCacheSize(m_cacheSize);
        m_rowCount = m_window->rowCount();
        return;
    }
    bindAll(*statement, m_parameters);
    const int tables = int(m_tables.size());
    while (statement->step()) {
        ++m_rowCount;
        if (tables > 0) {
            for (int t = 0; t < tables; ++t)
                m_keys.push_back(static_cast<long long>(statement->column(t).toDouble()));
            continue;
        }
        std::vector<rt::Variant> row;
        row.reserve(m_fieldNames.size());
        for (int i = 0; i < m_fieldNames.size(); ++i)
            row.push_back(statement->column(i));
        m_values.push_back(std::move(row));
    }
}

void DynasetRows::requery()
{
    // Dropped so that the readers are prepared afresh, on the connection noted in the next line.
    m_readers.clear();
    m_readersConnection = m_database->connectionNumber();
    readKeys();
}

void DynasetRows::setCacheSize(int rows)
{
    // Kept even while there is no window, for one that readKeys() may make later.
    m_cacheSize = rows;
    if (m_window)
        m_window->setCacheSize(rows);
}

// Gives the statement that fetches one row of a table by its row id, prepared at first use and
// then kept, such as SELECT "x","z" FROM "A" WHERE rowid = :k. The columns stand in the order of
// m_tableColumns, which Origin::column counts on.
Statement& DynasetRows::reader(int table) const
{
    // Statements of a connection the database has since replaced are made again.
    if (m_readersConnection != m_database->connectionNumber()) {
        m_readers.clear();
        m_readersConnection = m_database->connectionNumber();
    }
    if (m_readers.empty())
        m_readers.resize(m_tables.size());
    auto& slot = m_readers[table];
    if (!slot) {
        QStringList columns;
        for (const QString& column : m_tableColumns[table])
            columns << quotedName(column);
        slot = std::make_unique<Statement>(m_database->handle(), QStringLiteral("SELECT ") + columns.join(u',') +
                                                                     QStringLiteral(" FROM ") +
                                                                     quotedName(m_tables[table]) +
                                                                     QStringLiteral(" WHERE rowid = :k"));
    }
    return *slot;
}

// Neither row nor field is checked against its range here; the caller keeps them within rowCount()
// and the field names.
rt::Variant DynasetRows::value(int row, int field) const
{
    m_database->handle();  // 3420 once the database is closed
    if (m_window)
        return m_window->value(row, field);
    if (!isKeyed())
        return m_values[row][field];
    const Origin origin = m_origins[field];
    Statement& statement = reader(origin.table);
    // Keys lie row after row: with two tables, row 3 of table 1 is at 3 * 2 + 1 = 7.
    statement.bind(QStringLiteral("k"), double(m_keys[std::size_t(row) * m_tables.size() + origin.table]));
    const bool found = statement.step();
    // Has to be read before reset(), which ends the current row.
    rt::Variant value = found ? statement.column(origin.column) : rt::Variant();
    statement.reset();  // gives up the read lock at once
    // Raised only after reset(), so that the error does not leave the read lock held.
    if (!found)
        raiseError(err::RecordDeleted);
    return value;
}

}  // namespace dao
