#pragma once
#include "daoRowSource.h"

#include <vector>

namespace dao {

class Statement;

// The rows of a statement, read once, whole, when the recordset opens.
class SnapshotRows : public RowSource {
public:
    explicit SnapshotRows(Statement& statement);
    int rowCount() const override { return int(m_rows.size()); }
    rt::Variant value(int row, int field) const override { return m_rows[row][field]; }
    // A snapshot keeps the rows it was opened with.
    void requery() override;

private:
    std::vector<std::vector<rt::Variant>> m_rows;
};

}  // namespace dao
