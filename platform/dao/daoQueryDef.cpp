/*
 * Keeps a query's SQL with the parameter values given so far, and hands both to the database each
 * time the query is opened or run. Those calls and the parameter lookup go through database(),
 * which raises ObjectClosed once close() has dropped the pointer.
 */
#include "daoQueryDef.h"

#include "daoDatabase.h"
#include "daoErrors.h"
#include "daoStatement.h"

namespace dao {

QueryDef::QueryDef(std::shared_ptr<Database> database, QString name, QString sql)
    : m_database(std::move(database)), m_name(std::move(name)), m_sql(std::move(sql))
{
}

Database& QueryDef::database() const
{
    if (!m_database)
        raiseError(err::ObjectClosed);
    return *m_database;
}

QStringList QueryDef::parameterNames() const { return Statement(database().handle(), m_sql).parameterNames(); }

void QueryDef::setParameter(const QString& name, const rt::Variant& value)
{
    if (!parameterNames().contains(name, Qt::CaseInsensitive))
        raiseError(err::ItemNotFound);
    // Names that differ only in case share one entry: setting "id" after "ID" replaces the value
    // and keeps the first spelling.
    for (auto& parameter : m_parameters)
        if (parameter.first.compare(name, Qt::CaseInsensitive) == 0) {
            parameter.second = value;
            return;
        }
    m_parameters.emplace_back(name, value);
}

RecordsetPtr QueryDef::openRecordset(int type, int options)
{
    return database().openRecordset(m_sql, type, options, m_parameters);
}

void QueryDef::execute(int options) { database().execute(m_sql, options, m_parameters); }

void QueryDef::close() { m_database.reset(); }

}  // namespace dao
