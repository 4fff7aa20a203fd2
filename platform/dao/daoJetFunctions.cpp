/*
 * Makes VAL and ISNUMERIC callable from SQL on one connection, using the runtime's own
 * conversions. SQLite calls val() and isNumeric() back while a statement runs; both choose by the
 * argument's type and pass text on through argumentText().
 */
#include "daoJetFunctions.h"

#include "rtConvert.h"
#include "rtError.h"

#include <QString>
#include <sqlite3.h>

namespace dao {

namespace {

QString argumentText(sqlite3_value* value)
{
    // The text first, then its length in bytes, as SQLite asks.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

void val(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_value* value = arguments[0];
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        sqlite3_result_null(context);
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        // A number goes back unchanged, so VAL(7) stays an integer while VAL('7') gives 7.0.
        sqlite3_result_value(context, value);
        return;
    default:
        // The caller is SQLite's C code, which an exception must not cross; an rt::Error becomes
        // an error of the running statement instead.
        try {
            sqlite3_result_double(context, rt::Val(argumentText(value)));
        } catch (const rt::Error& error) {
            const QByteArray text = error.description().toUtf8();
            sqlite3_result_error(context, text.constData(), static_cast<int>(text.size()));
        }
    }
}

void isNumeric(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_value* value = arguments[0];
    // Stays false for Null and blobs, so ISNUMERIC(NULL) is 0 and not Null.
    bool numeric = false;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        numeric = true;
        break;
    case SQLITE_TEXT:
        numeric = rt::IsNumeric(rt::Variant(argumentText(value)));
        break;
    default:
        break;
    }
    sqlite3_result_int(context, numeric ? 1 : 0);
}

}  // namespace

void registerJetFunctions(sqlite3* db)
{
    // SQLITE_INNOCUOUS keeps both functions usable in views and triggers where the schema is not
    // trusted, as in Engine::openIsolated(). SQLITE_DETERMINISTIC holds because the result depends
    // on the argument alone.
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(db, "VAL", 1, flags, nullptr, val, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "ISNUMERIC", 1, flags, nullptr, isNumeric, nullptr, nullptr, nullptr);
}

}  // namespace dao
