#pragma once
#include "rtVariant.h"

#include <QString>

namespace dao {

// One field of a recordset's current record: its name and the value read from it.
class Field {
public:
    Field(QString name, rt::Variant value) : m_name(std::move(name)), m_value(std::move(value)) {}

    const QString& name() const { return m_name; }
    const rt::Variant& value() const { return m_value; }
    // The value as text by the regional conversion ("," decimal); Null gives "".
    QString text() const;

private:
    QString m_name;
    rt::Variant m_value;
};

}  // namespace dao
