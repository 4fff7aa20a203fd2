#pragma once
#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace win {

// A file opened and held with an flock: shared by readers, exclusive for a writer that
// reads, changes and replaces it (by a rename, as AtomicFile does, or in place), so
// that the three steps are one between processes and threads. Once the lock is held
// it is on the file the path names: a file that took the path's place meanwhile is
// opened and waited for in its turn. The lock is released when the object goes. On a
// file system that has no flock the file is opened without a lock.
class LockedFile {
public:
    enum class Mode { Shared, Exclusive };

    LockedFile() = default;
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile();

    // Opens the file and waits for its lock; with `create` a missing file is created
    // empty (not its folder). False for a missing file, a folder or other special
    // file, or one that cannot be opened.
    bool open(const QString& path, Mode mode, bool create = false);
    // The whole file as it stands (False when it cannot be read).
    bool readAll(QByteArray& bytes) const;
    // The status of the file held (False when none is held).
    bool status(struct stat& info) const;

private:
    void close();

    int m_fd = -1;
};

}  // namespace win
