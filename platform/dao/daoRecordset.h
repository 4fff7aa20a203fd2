#pragma once
#include "daoField.h"
#include "daoRowSource.h"

#include <QStringList>
#include <memory>

namespace dao {

class Recordset;
using RecordsetPtr = std::shared_ptr<Recordset>;

// The rows of a query with a current record. Opened on the first record (or at the end
// when there is none). Fields are reached by 0-based position or by name without regard
// to case; with two fields of one name, the name reaches the first.
class Recordset {
public:
    Recordset(QStringList fieldNames, std::unique_ptr<RowSource> rows, int type, int options);

    int type() const { return m_type; }
    int options() const { return m_options; }

    bool eof() const;
    bool bof() const;
    void moveNext();  // 3021 at the end
    int recordCount() const;

    int fieldCount() const;
    Field field(int index) const;           // 3265 outside 0..count-1
    Field field(const QString& name) const; // 3265 when no field has the name

    void close();
    bool isOpen() const { return m_rows != nullptr; }

private:
    const RowSource& rows() const;  // 3420 once closed
    rt::Variant currentValue(int index) const;

    QStringList m_names;
    std::unique_ptr<RowSource> m_rows;
    int m_type;
    int m_options;
    int m_position = 0;
};

}  // namespace dao
