#pragma once
#include <QString>

namespace dao {

// Where the select list of a query starts ("SELECT" and its blank), so that columns can
// be put before the query's own; -1 for a DISTINCT query or a text that is no plain SELECT.
int selectListStart(const QString& sql);

}  // namespace dao
