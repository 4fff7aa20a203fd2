#pragma once
#include <QString>
#include <QStringList>

namespace win {

// The names of a folder's entries, hidden ones included, without "." and "..", in the
// order the file system gives them; empty for a folder that cannot be read. The folder is
// read with no look at each entry: a temporary folder may hold thousands, and missing
// files and leftover temporaries are sought in it on every delete and write.
QStringList folderEntryNames(const QString& folder);

}  // namespace win
