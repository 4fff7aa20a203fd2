#pragma once
#include "rtVariant.h"

namespace dao {

// Where a recordset's rows come from: a snapshot keeps them in memory; a dynaset keeps
// the row ids and reads each row again when it is reached.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int rowCount() const = 0;
    // The value of one field of one row (both 0-based).
    virtual rt::Variant value(int row, int field) const = 0;
    // Runs the query again.
    virtual void requery() = 0;
    // How many rows a source that reads them when they are reached reads together.
    virtual void setCacheSize(int) {}
};

}  // namespace dao
