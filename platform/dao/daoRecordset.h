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
// to case; with two fields of one name, the name reaches the first. A dynaset reads its
// fields again each time they are reached (a row deleted meanwhile gives 3167).
class Recordset {
public:
    Recordset(QStringList fieldNames, std::unique_ptr<RowSource> rows, int type, int options);

    int type() const { return m_type; }
    int options() const { return m_options; }

    bool eof() const;
    bool bof() const;
    void moveNext();  // 3021 at the end
    void moveFirst();  // 3021 without records
    void moveLast();   // 3021 without records
    // Moves n records on (back when negative) from the current one; past either end the
    // set is at its end or its start. 3021 without a current record.
    void move(int n);
    int recordCount() const;
    // The current record's 0-based position, -1 without one; 3001 outside 0..count-1.
    int absolutePosition() const;
    void setAbsolutePosition(int position);

    // The first record, or the next after the current one, that meets the criterion
    // (see Criterion) becomes current; without one noMatch() is true and the current
    // record stays. 3077 for a criterion that does not parse.
    void findFirst(const QString& criterion);
    void findNext(const QString& criterion);
    bool noMatch() const { return m_noMatch; }
    // Runs the query again and goes to the first record.
    void requery();
    // How many records a paged dynaset reads together once it reads them by their keys
    // (one by default); a set that keeps its records has no use for it.
    int cacheSize() const { return m_cacheSize; }
    void setCacheSize(int records);

    int fieldCount() const;
    const QStringList& fieldNames() const { return m_names; }
    Field field(int index) const;           // 3265 outside 0..count-1
    Field field(const QString& name) const; // 3265 when no field has the name

    void close();
    bool isOpen() const { return m_rows != nullptr; }

private:
    const RowSource& rows() const;  // 3420 once closed
    rt::Variant currentValue(int index) const;
    void findFrom(int start, const QString& criterion);

    QStringList m_names;
    std::unique_ptr<RowSource> m_rows;
    int m_type;
    int m_options;
    int m_position = 0;
    bool m_noMatch = false;
    int m_cacheSize = 1;
};

}  // namespace dao
