#pragma once
#include <QString>

namespace win {

// A file opened for reading and writing and locked against every other opener, as
// Windows opens a file that denies sharing: the lock (flock, never waiting) conflicts
// between processes and between two openers in one process, and ends when the file is
// closed or its process ends, however it ends. The descriptor is not handed down to
// started programs.
class ExclusiveFile {
public:
    enum class Result {
        Held,     // open and locked by this object
        Missing,  // no such file (only when not asked to create it)
        InUse,    // another opener holds it
        Failed,   // it cannot be opened: a missing folder, a folder of that name, no access
    };

    ExclusiveFile() = default;
    ~ExclusiveFile();
    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

    // Opens and locks the file, creating it when asked. A file that another opener
    // deleted while this one was taking the lock is opened again, so the lock held is
    // always that of the file the path names.
    Result open(const QString& path, bool create);
    bool isOpen() const { return m_fd >= 0; }
    const QString& path() const { return m_path; }

    // Deletes the file while still holding it, then closes it: nobody can take the
    // lock of the old file between the two steps.
    void removeAndClose();
    void close();

private:
    int m_fd = -1;
    QString m_path;
};

}  // namespace win
