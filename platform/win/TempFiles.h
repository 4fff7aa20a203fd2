#pragma once
#include <QString>
#include <cstdint>

namespace win {

// The name GetTempFileName gives for a number: the folder, the first three characters
// of the prefix, the number as four upper-case hexadecimal digits and ".TMP". Nothing
// is created. Raises rt::Error when the prefix holds a folder separator.
QString tempFileName(const QString& folder, const QString& prefix, std::uint16_t number);

// GetTempFileName with the unique number 0: creates, empty and readable by its owner
// only, a file of tempFileName's form with a number from 1 to FFFF in the given
// folder, and returns its path. The file is created exclusively, so a name another
// process holds (or takes at the same moment) is never reused. Raises rt::Error when
// no file can be created.
QString createTempFile(const QString& folder, const QString& prefix);

}  // namespace win
