#pragma once
#include <QFile>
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

// Opens for appending a file that is empty, plain and this user's alone (no link, no
// other name) in a folder where it could also be replaced, as such a file made
// beforehand is: it can be written in place, with nothing to keep, and it is appended
// to rather than truncated, as the file system flushes a file truncated to nothing when
// it is closed. False, with the file closed, for any other file.
bool openReservedEmptyFile(QFile& file);

}  // namespace win
