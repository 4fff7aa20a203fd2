#pragma once

struct sqlite3;

// The functions of the original engine's SQL that statements of the system still name,
// with the run time's rules (rtConvert.h):
//   VAL(x)       the leading number of a text, as Val reads it (a number stays itself,
//                NULL stays NULL);
//   ISNUMERIC(x) 1 when the text is a number written the Spanish way, or x is a
//                number; 0 otherwise (NULL included).
// Both are deterministic and harmless, so views of untrusted files may name them.
namespace dao {

void registerJetFunctions(sqlite3* db);

}  // namespace dao
