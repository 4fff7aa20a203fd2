/*
 * Wraps one SQLite prepared statement. The constructor compiles the text, bind and bindAt turn
 * Variants into SQLite values, and step and column bring the rows back as Variants. The flags in
 * m_bound record which parameter indexes have been given a value, and step checks them before it
 * touches SQLite, so a parameter meant to be null must still be bound. Running again after reset
 * needs no new binding, as neither SQLite's values nor the flags are cleared.
 */
#include "daoStatement.h"

#include "daoConstants.h"
#include "daoErrors.h"
#include "rtError.h"

#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>

namespace dao {

namespace {

// The size test keeps a lone quote, which is both first and last character, from being taken for a
// pair.
QString unquoted(QString name)
{
    if (name.size() >= 2 && ((name.front() == u'[' && name.back() == u']') ||
                             (name.front() == u'"' && name.back() == u'"') ||
                             (name.front() == u'`' && name.back() == u'`')))
        name = name.mid(1, name.size() - 2);
    return name;
}

// "T.NIF", "[T].[NIF]" and "\"T\".NIF" give "NIF"; expressions are left as they are.
QString withoutTablePrefix(const QString& name)
{
    // Anchored at both ends with one dot between two names, so "COUNT(T.A)" does not match. The
    // Unicode option lets \w take letters such as "Ñ".
    static const QRegularExpression qualified(
        QStringLiteral(R"(^(?:\[[^\]]*\]|"[^"]*"|`[^`]*`|\w+)\.(\[[^\]]*\]|"[^"]*"|`[^`]*`|\w+)$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    const auto match = qualified.match(name);
    // A name without a table still loses its quotes: "[NIF]" gives "NIF".
    return unquoted(match.hasMatch() ? match.captured(1) : name);
}

QString parameterName(sqlite3_stmt* stmt, int index)
{
    const char* name = sqlite3_bind_parameter_name(stmt, index);
    // Drops the prefix character; a bare "?" has no name in SQLite and goes by its index, such as
    // "1".
    return name ? QString::fromUtf8(name).mid(1) : QString::number(index);
}

// Dates go in as the text "yyyy-mm-dd", with " hh:mm:ss" when they carry a time.
QString dateText(const rt::Date& date)
{
    const QString day = date.toQDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QTime time = date.toQTime();
    // A time of exactly midnight counts as no time, so only the day is written.
    return time == QTime(0, 0) ? day : day + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

// Matches by substring, so "BOOLEAN" is found by "BOOL". SQLite gives a null declared type for an
// expression, which matches nothing.
bool declaredAs(const char* declared, std::initializer_list<const char*> words)
{
    if (!declared)
        return false;
    const QByteArray type = QByteArray(declared).toUpper();
    for (const char* word : words)
        if (type.contains(word))
            return true;
    return false;
}

}  // namespace

Statement::Statement(sqlite3* db, const QString& sql) : m_db(db), m_sql(sql)
{
    if (!db)
        raiseError(err::ObjectClosed);
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK)
        raiseSqlite(db, rc, sql);
    // Blank text or a lone comment compiles without error but yields no statement.
    if (!m_stmt)
        raiseError(err::InvalidSql);
    // Compiles what follows the first statement: trailing blanks or comments yield nothing and
    // pass, while a second statement or text that does not compile is refused.
    sqlite3_stmt* next = nullptr;
    const int rest = int(text.constData() + text.size() - tail);
    rc = sqlite3_prepare_v2(db, tail, rest, &next, nullptr);
    if (next || rc != SQLITE_OK) {
        sqlite3_finalize(next);
        // The destructor does not run when a constructor throws, so the statement is finalized
        // here.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        raiseError(err::TextAfterStatement);
    }
    m_bound.assign(sqlite3_bind_parameter_count(m_stmt), false);
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

bool Statement::returnsRows() const { return sqlite3_column_count(m_stmt) > 0; }

int Statement::columnCount() const { return sqlite3_column_count(m_stmt); }

QStringList Statement::columnNames() const
{
    QStringList names;
    for (int i = 0; i < columnCount(); ++i)
        names << withoutTablePrefix(QString::fromUtf8(sqlite3_column_name(m_stmt, i)));
    return names;
}

QString Statement::originTable(int index) const
{
    return QString::fromUtf8(sqlite3_column_table_name(m_stmt, index));
}

QString Statement::originColumn(int index) const
{
    return QString::fromUtf8(sqlite3_column_origin_name(m_stmt, index));
}

QStringList Statement::parameterNames() const
{
    QStringList names;
    for (int i = 1; i <= int(m_bound.size()); ++i) {
        const QString name = parameterName(m_stmt, i);
        // SQLite counts ":a" and "@A" as two parameters, but they share one name here.
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

int Statement::parameterPosition(const QString& name) const
{
    for (int i = 1; i <= int(m_bound.size()); ++i)
        if (parameterName(m_stmt, i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

void Statement::bind(const QString& name, const rt::Variant& value)
{
    bool found = false;
    // Goes on after a match, because ":a" and "@a" have separate indexes and checkBound wants both
    // set.
    for (int i = 1; i <= int(m_bound.size()); ++i) {
        if (parameterName(m_stmt, i).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        found = true;
        bindAt(i, value);
    }
    if (!found)
        raiseError(err::ItemNotFound);
}

void Statement::bindAt(int i, const rt::Variant& value)
{
    int rc = SQLITE_OK;
    switch (value.type()) {
    case rt::VarType::Empty:
    case rt::VarType::Null:
        rc = sqlite3_bind_null(m_stmt, i);
        break;
    case rt::VarType::Integer:
    case rt::VarType::Long:
        rc = sqlite3_bind_int64(m_stmt, i, value.toLong());
        break;
    case rt::VarType::Boolean:
        // True is stored as -1; column() reads any nonzero integer as true when the column is
        // declared as a Boolean.
        rc = sqlite3_bind_int64(m_stmt, i, value.booleanValue() ? -1 : 0);
        break;
    case rt::VarType::Single:
    case rt::VarType::Double:
    case rt::VarType::Currency:
        rc = sqlite3_bind_double(m_stmt, i, value.toDouble());
        break;
    case rt::VarType::Date: {
        const QByteArray text = dateText(value.dateValue()).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which are freed at the end of this case.
        rc = sqlite3_bind_text(m_stmt, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case rt::VarType::String: {
        const QByteArray text = value.stringValue().toUtf8();
        rc = sqlite3_bind_text(m_stmt, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case rt::VarType::Object:
        rt::raise(rt::err::TypeMismatch);
    }
    if (rc != SQLITE_OK)
        raiseSqlite(m_db, rc, m_sql);
    m_bound[i - 1] = true;
}

void Statement::checkBound() const
{
    const auto missing = std::count(m_bound.begin(), m_bound.end(), false);
    if (missing > 0)
        raiseError(err::TooFewParameters, QString::number(missing));
}

bool Statement::step()
{
    checkBound();
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    raiseSqlite(m_db, rc, m_sql);
}

void Statement::reset() { sqlite3_reset(m_stmt); }

rt::Variant Statement::column(int index) const
{
    // Expressions have no declared type, so an integer sum over a CURRENCY column comes back as a
    // plain number.
    const char* declared = sqlite3_column_decltype(m_stmt, index);
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_NULL:
        return rt::Null;
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(m_stmt, index);
        if (declaredAs(declared, {"BOOL", "BIT", "YESNO"}))
            return v != 0;
        if (declaredAs(declared, {"CURRENCY", "MONEY"}))
            return rt::Currency::fromLong(v);
        // Integers outside 32 bits become Double: 2147483647 stays an integer, 2147483648 does
        // not.
        if (v >= INT32_MIN && v <= INT32_MAX)
            return std::int32_t(v);
        return double(v);
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(m_stmt, index);
        if (declaredAs(declared, {"CURRENCY", "MONEY"}))
            return rt::Currency::fromDouble(v);
        return v;
    }
    default: {
        // The text is asked for before its length, so that the byte count is that of the UTF-8
        // form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
        return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, index));
    }
    }
}

}  // namespace dao
