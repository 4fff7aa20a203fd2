/*
 * Holds one flock through one descriptor. Both lock calls go through lock(), which gives up any
 * earlier lock before it tries the new one, so a call that fails leaves nothing held.
 */
#include "daoLockFile.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace dao {

LockFile::LockFile(QString path) : m_path(std::move(path)) {}

LockFile::~LockFile() { unlock(); }

QString LockFile::pathFor(const QString& databasePath) { return databasePath + QStringLiteral(".lck"); }

bool LockFile::lockShared() { return lock(LOCK_SH); }

bool LockFile::lockExclusive() { return lock(LOCK_EX); }

bool LockFile::lock(int operation)
{
    unlock();
    const QByteArray name = QFile::encodeName(m_path);
    m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A file that exists but cannot be written may still open for reading, which gives flock a
    // descriptor.
    if (m_fd < 0)
        m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return true;
    if (::flock(m_fd, operation | LOCK_NB) == 0)
        return true;
    unlock();
    return false;
}

void LockFile::unlock()
{
    if (m_fd >= 0) {
        ::close(m_fd);  // drops the flock
        m_fd = -1;
    }
}

}  // namespace dao
