/*
 * Reads every row in the constructor, stepping the statement to its end and copying its columns
 * into m_rows; requery raises NotSupported since no statement is kept.
 */
#include "daoSnapshotRows.h"

#include "daoConstants.h"
#include "daoErrors.h"
#include "daoStatement.h"

namespace dao {

SnapshotRows::SnapshotRows(Statement& statement)
{
    const int fields = statement.columnCount();
    while (statement.step()) {
        std::vector<rt::Variant> row;
        row.reserve(fields);
        for (int i = 0; i < fields; ++i)
            row.push_back(statement.column(i));
        m_rows.push_back(std::move(row));
    }
}

void SnapshotRows::requery() { raiseError(err::NotSupported); }

}  // namespace dao
