#include "ExclusiveFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {
namespace {

// Whether the descriptor still refers to the file the path names.
bool namesSameFile(int fd, const QByteArray& name)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(name.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

ExclusiveFile::~ExclusiveFile() { close(); }

ExclusiveFile::Result ExclusiveFile::open(const QString& path, bool create)
{
    close();
    const QByteArray name = QFile::encodeName(path);
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0);
    for (;;) {
        const int fd = ::open(name.constData(), flags, 0666);
        if (fd < 0)
            return !create && errno == ENOENT ? Result::Missing : Result::Failed;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            ::close(fd);
            return busy ? Result::InUse : Result::Failed;
        }
        if (namesSameFile(fd, name)) {
            m_fd = fd;
            m_path = path;
            return Result::Held;
        }
        ::close(fd);  // deleted or replaced meanwhile: open what the path names now
        if (!create && !QFile::exists(path))
            return Result::Missing;
    }
}

void ExclusiveFile::removeAndClose()
{
    if (m_fd >= 0)
        ::unlink(QFile::encodeName(m_path).constData());
    close();
}

void ExclusiveFile::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_path.clear();
}

}  // namespace win
