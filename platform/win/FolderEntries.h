#pragma once
#include <QString>
#include <QStringList>

namespace win {

// The names of a folder's entries, hidden ones included, without "." and "..", in no
// particular order; empty for a folder that cannot be read. The folder is read with no
// look at each entry: a temporary folder may hold thousands, and missing files and
// leftover temporaries are sought in it on every delete and write. A folder of the
// temporary folder on a local file system is read once and then kept up to date from
// the system's notices of every entry made, removed or renamed in it (by any process),
// so that each later call costs no read of the folder.
QStringList folderEntryNames(const QString& folder);

// Stops keeping listings up to date: each later call reads its folder again. The system
// takes some milliseconds to release the watches of the listings, which a program that
// is about to end would otherwise wait for as it exits; calling this a little before
// lets the release happen meanwhile.
void stopWatchingFolders();

}  // namespace win
