#include "daoRecordset.h"

#include "daoConstants.h"
#include "daoErrors.h"

namespace dao {

Recordset::Recordset(QStringList fieldNames, std::unique_ptr<RowSource> rows, int type, int options)
    : m_names(std::move(fieldNames)), m_rows(std::move(rows)), m_type(type), m_options(options)
{
}

const RowSource& Recordset::rows() const
{
    if (!m_rows)
        raiseError(err::ObjectClosed);
    return *m_rows;
}

bool Recordset::eof() const { return m_position >= rows().rowCount(); }

bool Recordset::bof() const { return m_position < 0 || rows().rowCount() == 0; }

void Recordset::moveNext()
{
    if (eof())
        raiseError(err::NoCurrentRecord);
    ++m_position;
}

int Recordset::recordCount() const { return rows().rowCount(); }

int Recordset::fieldCount() const
{
    rows();
    return int(m_names.size());
}

rt::Variant Recordset::currentValue(int index) const
{
    if (eof() || bof())
        raiseError(err::NoCurrentRecord);
    return rows().value(m_position, index);
}

Field Recordset::field(int index) const
{
    if (index < 0 || index >= fieldCount())
        raiseError(err::ItemNotFound);
    return Field(m_names[index], currentValue(index));
}

Field Recordset::field(const QString& name) const
{
    rows();
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return field(i);
    raiseError(err::ItemNotFound);
}

void Recordset::close() { m_rows.reset(); }

}  // namespace dao
