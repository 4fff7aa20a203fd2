/*
 * Opens a regular file, takes an flock on it and reads it through the one descriptor kept in m_fd.
 * The open repeats until the locked descriptor and the path name the same inode, so a file renamed
 * into place during the wait is not missed. Reading and status go by the descriptor, not the path,
 * and give false while it is -1.
 */
#include "LockedFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {
namespace {

constexpr qint64 ReadBlock = 1 << 16;

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

LockedFile::~LockedFile() { close(); }

bool LockedFile::open(const QString& path, Mode mode, bool create)
{
    close();
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps a FIFO without a writer from blocking the open for reading before the
    // S_ISREG test can refuse it.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0);
    const int operation = mode == Mode::Shared ? LOCK_SH : LOCK_EX;
    for (;;) {
        const int fd = ::open(name.constData(), flags, 0666);
        if (fd < 0)
            return false;
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            errno = EISDIR;
            return false;
        }
        int locked;
        do
            locked = ::flock(fd, operation);
        while (locked != 0 && errno == EINTR);
        // A file system without flock leaves the file usable, unlocked.
        struct stat named {};
        // When the path now names another inode, or none, the lock is on a file that has lost its
        // place, so it is dropped and the path opened again.
        if (locked != 0 || (::stat(name.constData(), &named) == 0 && sameFile(opened, named))) {
            m_fd = fd;
            return true;
        }
        ::close(fd);
    }
}

bool LockedFile::readAll(QByteArray& bytes) const
{
    bytes.clear();
    if (m_fd < 0)
        return false;
    for (;;) {
        const qsizetype had = bytes.size();
        bytes.resize(had + ReadBlock);
        // pread is given its offset, so a second readAll starts at byte 0 again; 70000 bytes come,
        // for example, as 65536, 4464 and then 0, which ends the loop.
        const ssize_t got = ::pread(m_fd, bytes.data() + had, ReadBlock, had);
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        bytes.resize(had + qMax<ssize_t>(got, 0));
        if (got <= 0)
            return got == 0;
    }
}

bool LockedFile::status(struct stat& info) const
{
    return m_fd >= 0 && ::fstat(m_fd, &info) == 0;
}

void LockedFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

}  // namespace win
