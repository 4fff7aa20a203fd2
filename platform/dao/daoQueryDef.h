#pragma once
#include "daoConstants.h"
#include "daoRecordset.h"
#include "rtVariant.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace dao {

class Database;
class QueryDef;
using QueryDefPtr = std::shared_ptr<QueryDef>;

// A query definition: a stored query of the database (a view, or a parameter query
// kept in the database's query table) or a temporary one made from SQL text. Its
// named parameters (":name" in the SQL) take values by name without regard to case.
class QueryDef {
public:
    QueryDef(std::shared_ptr<Database> database, QString name, QString sql);

    const QString& name() const { return m_name; }  // "" for a temporary definition
    const QString& sql() const { return m_sql; }

    QStringList parameterNames() const;
    void setParameter(const QString& name, const rt::Variant& value);  // 3265 for an unknown name

    RecordsetPtr openRecordset(int type = dbOpenSnapshot, int options = 0);
    void execute(int options = 0);
    void close();

private:
    Database& database() const;  // 3420 once closed

    std::shared_ptr<Database> m_database;
    QString m_name;
    QString m_sql;
    std::vector<std::pair<QString, rt::Variant>> m_parameters;
};

}  // namespace dao
