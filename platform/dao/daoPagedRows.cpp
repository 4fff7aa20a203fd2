#include "daoPagedRows.h"

#include "daoConstants.h"
#include "daoDatabase.h"
#include "daoErrors.h"
#include "daoSelectList.h"
#include "daoStatement.h"
#include "rtError.h"

#include <QRegularExpression>
#include <algorithm>

namespace dao {

namespace {

const QString WindowStart = QStringLiteral("dao_window_start");
const QString WindowRows = QStringLiteral("dao_window_rows");
const QString Key = QStringLiteral("dao_key");

void bindAll(Statement& statement, const Parameters& parameters)
{
    for (const auto& [name, value] : parameters)
        statement.bind(name, value);
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Where the words of the statement's own clauses stand: the positions, outside quotes,
// comments and brackets, of the last "ORDER BY" and of any "LIMIT"; -1 where there is none.
// Whether rows are grouped or sets combined, so that a row stands for no one table row.
struct Clauses {
    qsizetype orderBy = -1;
    qsizetype limit = -1;
    bool grouped = false;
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
        } else if (depth == 0 && (wordAt(i, QLatin1StringView("GROUP")) || wordAt(i, QLatin1StringView("UNION")) ||
                                  wordAt(i, QLatin1StringView("INTERSECT")) || wordAt(i, QLatin1StringView("EXCEPT")))) {
            clauses.grouped = true;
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

// The query's rows from :dao_window_start on, :dao_window_rows of them (-1 for all), on a line
// of its own after any comment that ends the text.
QString windowSql(const QString& sql)
{
    const QString window = QStringLiteral("\nLIMIT :") + WindowRows + QStringLiteral(" OFFSET :") + WindowStart;
    return topLevelClauses(sql).limit < 0 ? sql + window : QStringLiteral("SELECT * FROM (") + sql + QStringLiteral("\n)") + window;
}

// Whether the order names a column by its place ("ORDER BY 2"), which a column put first
// would move. A comma or a number inside a term may count too: the query is then only read
// by places.
bool ordersByPlace(const QString& sql, qsizetype orderBy)
{
    static const QRegularExpression place(QStringLiteral(R"((\bBY|,)\s*\d)"), QRegularExpression::CaseInsensitiveOption);
    return orderBy >= 0 && place.match(sql, orderBy).hasMatch();
}

QString quotedName(QString name) { return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// How the rows of a query are told apart: by the id of its one table's row, put first in the
// query as dao_key, or by a column read from a table's one-column primary key (as a view's
// can be). Empty for a query whose rows are not each one row of a table.
struct RowKey {
    QString query;
    int column = -1;  // its place in the query's columns
    bool isId = false;
};

RowKey rowKey(sqlite3* db, const QString& sql, const QStringList& fieldNames)
{
    const int select = selectListStart(sql);
    const Clauses clauses = topLevelClauses(sql);
    if (select < 0 || clauses.limit >= 0 || clauses.grouped)
        return {};
    const QString withId = QString(sql).insert(select, QStringLiteral("rowid AS ") + Key + QStringLiteral(", "));
    try {
        // A table's own ids; never the empty rowid of a view.
        if (!ordersByPlace(sql, clauses.orderBy) && !Statement(db, withId).originTable(0).isEmpty())
            return {withId, 0, true};
    } catch (const rt::Error&) {
        // Two tables, or a subquery: "rowid" names none.
    }
    const Statement statement(db, sql);
    Statement primaryKey(db, QStringLiteral("SELECT SUM(pk > 0), MAX(pk > 0 AND name = :column COLLATE NOCASE) "
                                            "FROM pragma_table_info(:table)"));
    for (int i = 0; i < int(fieldNames.size()); ++i) {
        const QString table = statement.originTable(i);
        if (table.isEmpty() || fieldNames.count(fieldNames[i]) != 1)
            continue;
        primaryKey.bind(QStringLiteral("table"), table);
        primaryKey.bind(QStringLiteral("column"), statement.originColumn(i));
        const bool isKey = primaryKey.step() && primaryKey.column(0).toDouble() == 1 && primaryKey.column(1).toDouble() == 1;
        primaryKey.reset();
        if (isKey)
            return {sql, i, false};
    }
    return {};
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
    m_windowSql = windowSql(m_sql);
    const RowKey key = rowKey(m_database->handle(), m_sql, m_fieldNames);
    if (key.column >= 0) {
        const QString column = quotedName(key.isId ? Key : m_fieldNames[key.column]);
        // The keys are read by the windows' own statement, whole: a statement cut down to
        // the keys can take another plan and give the rows that tie in another order.
        m_keysSql = windowSql(key.query);
        // The query without its order, the rows asked for by their keys: the engine seeks them.
        const qsizetype orderBy = topLevelClauses(key.query).orderBy;
        m_keyedWindowSql = QStringLiteral("SELECT * FROM (") + (orderBy >= 0 ? key.query.left(orderBy) : key.query) +
                           QStringLiteral("\n) WHERE ") + column + QStringLiteral(" IN (");
        m_keyColumn = key.column;
        m_keyIsId = key.isId;
    }
    count();
}

PagedRows::~PagedRows() = default;

void PagedRows::setCacheSize(int rows) { m_cacheSize = std::clamp(rows, 1, LargestWindow); }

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
    dropKeys();
}

void PagedRows::requery()
{
    m_windowReader.reset();
    m_keyReader.reset();
    m_keyedReader.reset();
    count();
}

Statement& PagedRows::prepared(std::unique_ptr<Statement>& statement, const QString& sql) const
{
    // Statements of a connection the database has since replaced are made again.
    if (m_readersConnection != m_database->connectionNumber()) {
        m_windowReader.reset();
        m_keyReader.reset();
        m_keyedReader.reset();
        m_readersConnection = m_database->connectionNumber();
    }
    if (!statement) {
        statement = std::make_unique<Statement>(m_database->handle(), sql);
        bindAll(*statement, m_parameters);
    }
    return *statement;
}

// A row that neither the window nor the window after it holds, so far down that stepping
// over the rows before it would cost more than a sixteenth of reading every key.
bool PagedRows::isJump(int row) const
{
    const int end = m_windowStart + int(m_window.size());
    const bool inWindow = !m_window.empty() && row >= m_windowStart && row < end;
    const bool following = !m_window.empty() && row == end && int(m_window.size()) == m_windowRows;
    return !m_keysSql.isEmpty() && row >= std::max(FirstWindow, m_rowCount / 16) && !inWindow && !following;
}

const std::vector<rt::Variant>& PagedRows::windowRow(int row) const
{
    const int end = m_windowStart + int(m_window.size());
    // Going back reads the window again, so that a page read again shows what changed.
    if (!m_window.empty() && row >= m_windowStart && row < end) {
        if (row < m_lastRow)
            readWindow(m_windowStart, m_windowRows);
    } else if (m_keysRead) {
        m_windowRows = m_cacheSize;
        readWindow(row, m_windowRows);
    } else {
        const bool following = !m_window.empty() && row == end && int(m_window.size()) == m_windowRows;
        m_windowRows = following ? std::min(m_windowRows * 2, LargestWindow) : FirstWindow;
        readWindow(row, m_windowRows);
    }
    // A row the window lacks, or holds without values, is one the query no longer gives.
    const std::size_t at = std::size_t(row - m_windowStart);
    if (at >= m_window.size() || m_window[at].empty())
        raiseError(err::RecordDeleted);
    return m_window[at];
}

void PagedRows::readWindow(int start, int rows) const
{
    m_window.clear();
    m_windowStart = start;
    if (m_keysRead && readKeyedWindow(start, rows))
        return;
    Statement& statement = prepared(m_windowReader, m_windowSql);
    statement.bind(WindowStart, start);
    statement.bind(WindowRows, rows);
    while (statement.step())
        m_window.push_back(values(statement, 0));
    statement.reset();  // gives up the read lock at once
}

std::vector<rt::Variant> PagedRows::values(const Statement& statement, int first) const
{
    std::vector<rt::Variant> values;
    values.reserve(m_fieldNames.size());
    for (int i = first; i < first + int(m_fieldNames.size()); ++i)
        values.push_back(statement.column(i));
    return values;
}

void PagedRows::readKeys() const
{
    Statement& statement = prepared(m_keyReader, m_keysSql);
    statement.bind(WindowStart, 0);
    statement.bind(WindowRows, -1);
    m_keyEnds.reserve(std::size_t(m_rowCount));
    bool keyed = true;
    while (keyed && statement.step()) {
        const rt::Variant key = statement.column(m_keyColumn);
        keyed = !key.isNull();
        const QByteArray text = key.toString().toUtf8();
        // Keys of one length, as NIFs, take the room of the first once.
        if (m_keyText.isEmpty())
            m_keyText.reserve(text.size() * qsizetype(m_rowCount));
        m_keyText += text;
        m_keyEnds.push_back(quint32(m_keyText.size()));
    }
    statement.reset();
    if (!keyed) {
        // A key left empty tells no row: the rows go on being read a window at a time.
        m_keysSql.clear();
        dropKeys();
        return;
    }
    m_keysRead = true;
    m_window.clear();
}

void PagedRows::dropKeys() const
{
    m_keysRead = false;
    m_keyText = QByteArray();
    m_keyEnds = {};
}

QString PagedRows::key(int row) const
{
    const quint32 start = row == 0 ? 0 : m_keyEnds[std::size_t(row) - 1];
    return QString::fromUtf8(m_keyText.constData() + start, qsizetype(m_keyEnds[std::size_t(row)] - start));
}

bool PagedRows::readKeyedWindow(int start, int rows) const
{
    const int end = std::min(start + rows, int(m_keyEnds.size()));
    if (!m_keyedReader || m_keyedReaderRows != rows) {
        QStringList keys;
        for (int i = 0; i < rows; ++i)
            keys << u':' + Key + QString::number(i);
        m_keyedReader.reset();
        prepared(m_keyedReader, m_keyedWindowSql + keys.join(u',') + u')');
        m_keyedReaderRows = rows;
    }
    Statement& statement = *m_keyedReader;
    // The keys follow the query's own parameters, one after the other.
    const int first = statement.parameterPosition(Key + u'0');
    QStringList keys;
    for (int i = 0; i < rows; ++i) {
        keys << (start + i < end ? key(start + i) : QString());
        const rt::Variant value = start + i >= end ? rt::Variant(rt::Null)
                                  : m_keyIsId      ? rt::Variant(keys.back().toDouble())
                                                   : rt::Variant(keys.back());
        statement.bindAt(first + i, value);
    }
    // The rows come in no order: each goes to its key's place; a place left empty is a row
    // deleted meanwhile.
    m_window.assign(std::size_t(std::max(end - start, 0)), {});
    bool shared = false;
    while (!shared && statement.step()) {
        const qsizetype at = keys.indexOf(statement.column(m_keyColumn).toString());
        shared = at < 0 || !m_window[std::size_t(at)].empty();
        if (!shared)
            m_window[std::size_t(at)] = values(statement, m_keyIsId ? 1 : 0);
    }
    statement.reset();  // gives up the read lock at once
    if (!shared)
        return true;
    // A key that a second row shares tells no one row: windows by place from now on.
    m_keysSql.clear();
    dropKeys();
    m_window.clear();
    return false;
}

rt::Variant PagedRows::value(int row, int field) const
{
    m_database->handle();  // 3420 once the database is closed
    if (!m_keysRead && isJump(row))
        readKeys();
    const std::vector<rt::Variant>& values = windowRow(row);
    m_lastRow = row;
    return values[std::size_t(field)];
}

}  // namespace dao
