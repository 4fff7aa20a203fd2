#include "daoPagedRows.h"

#include "daoConstants.h"
#include "daoDatabase.h"
#include "daoErrors.h"
#include "daoStatement.h"

#include <algorithm>

namespace dao {

namespace {

const QString WindowStart = QStringLiteral("dao_window_start");
const QString WindowRows = QStringLiteral("dao_window_rows");

void bindAll(Statement& statement, const Parameters& parameters)
{
    for (const auto& [name, value] : parameters)
        statement.bind(name, value);
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Where the words of the statement's own clauses stand: the positions, outside quotes,
// comments and brackets, of the last "ORDER BY" and of any "LIMIT"; -1 where there is none.
struct Clauses {
    qsizetype orderBy = -1;
    qsizetype limit = -1;
};

Clauses topLevelClauses(const QString& sql)
{
    Clauses clauses;
    int depth = 0;
    const qsizetype n = sql.size();
    const auto wordAt = [&](qsizetype i, QLatin1StringView word) {
        return sql.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0 && (i == 0 || !isWordChar(sql[i - 1])) &&
               (i + word.size() >= n || !isWordChar(sql[i + word.size()]));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            i = sql.indexOf(close, i + 1);
            if (i < 0)
                return {};
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            i = sql.indexOf(u'\n', i);
            if (i < 0)
                break;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            i = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (i < 0)
                return {};
            ++i;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && wordAt(i, QLatin1StringView("ORDER"))) {
            qsizetype j = i + 5;
            while (j < n && sql[j].isSpace())
                ++j;
            if (j > i + 5 && wordAt(j, QLatin1StringView("BY")))
                clauses.orderBy = i;
        } else if (depth == 0 && wordAt(i, QLatin1StringView("LIMIT"))) {
            clauses.limit = i;
        }
    }
    return clauses;
}

QString withoutTrailingSemicolons(QString sql)
{
    while (!sql.isEmpty() && (sql.back().isSpace() || sql.back() == u';'))
        sql.chop(1);
    return sql;
}

}  // namespace

PagedRows::PagedRows(std::shared_ptr<Database> database, QString sql, Parameters parameters)
    : m_database(std::move(database)), m_sql(withoutTrailingSemicolons(std::move(sql))),
      m_parameters(std::move(parameters))
{
    Statement statement(m_database->handle(), m_sql);
    if (!statement.returnsRows())
        raiseError(err::InvalidOperation);
    m_fieldNames = statement.columnNames();
    count();
}

PagedRows::~PagedRows() = default;

void PagedRows::count()
{
    // The order does not change the count: without it the engine counts without working
    // out the columns.
    const Clauses clauses = topLevelClauses(m_sql);
    const QString counted = clauses.orderBy >= 0 && clauses.limit < 0 ? m_sql.left(clauses.orderBy) : m_sql;
    Statement statement(m_database->handle(), QStringLiteral("SELECT COUNT(*) FROM (") + counted + QStringLiteral("\n)"));
    bindAll(statement, m_parameters);
    m_rowCount = statement.step() ? int(statement.column(0).toDouble()) : 0;
    statement.reset();
    m_window.clear();
    m_windowStart = 0;
    m_windowRows = FirstWindow;
    m_lastRow = -1;
}

void PagedRows::requery()
{
    m_reader.reset();
    count();
}

Statement& PagedRows::windowReader() const
{
    // A statement of a connection the database has since replaced is made again.
    if (!m_reader || m_readerConnection != m_database->connectionNumber()) {
        // On a line of its own, after any comment that ends the text.
        const QString window = QStringLiteral("\nLIMIT :") + WindowRows + QStringLiteral(" OFFSET :") + WindowStart;
        const QString sql = topLevelClauses(m_sql).limit < 0 ? m_sql + window
                                                             : QStringLiteral("SELECT * FROM (") + m_sql +
                                                                   QStringLiteral("\n)") + window;
        m_reader = std::make_unique<Statement>(m_database->handle(), sql);
        m_readerConnection = m_database->connectionNumber();
        bindAll(*m_reader, m_parameters);
    }
    return *m_reader;
}

void PagedRows::read(int row) const
{
    const bool following = !m_window.empty() && row == m_windowStart + int(m_window.size()) &&
                           int(m_window.size()) == m_windowRows;
    m_windowRows = following ? std::min(m_windowRows * 2, LargestWindow) : FirstWindow;
    m_window.clear();
    m_windowStart = row;
    Statement& statement = windowReader();
    statement.bind(WindowStart, row);
    statement.bind(WindowRows, m_windowRows);
    const int fields = int(m_fieldNames.size());
    while (statement.step()) {
        std::vector<rt::Variant> values;
        values.reserve(fields);
        for (int i = 0; i < fields; ++i)
            values.push_back(statement.column(i));
        m_window.push_back(std::move(values));
    }
    statement.reset();  // gives up the read lock at once
}

rt::Variant PagedRows::value(int row, int field) const
{
    m_database->handle();  // 3420 once the database is closed
    // Going back reads the window again, so that a page read again shows what changed.
    if (m_window.empty() || row < m_lastRow || row >= m_windowStart + int(m_window.size()))
        read(row);
    m_lastRow = row;
    if (row - m_windowStart >= int(m_window.size()))
        raiseError(err::RecordDeleted);
    return m_window[std::size_t(row - m_windowStart)][std::size_t(field)];
}

}  // namespace dao
