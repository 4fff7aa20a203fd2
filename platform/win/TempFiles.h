#pragma once
#include <QString>

namespace win {

// GetTempFileName with the unique number 0: creates, empty and readable by its owner
// only, a file named after the first three characters of the prefix, an upper-case
// hexadecimal number (1 to FFFF) and ".TMP", in the given folder, and returns its
// path. The file is created exclusively, so a name another process holds (or takes
// at the same moment) is never reused. Raises rt::Error when no file can be created.
QString createTempFile(const QString& folder, const QString& prefix);

}  // namespace win
