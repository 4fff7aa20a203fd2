/*
 * Keeps the folder locked through one open descriptor: m_fd stays -1 unless both open and flock
 * succeed, and closing it in the destructor releases the lock.
 */
#include "BloqueoCarpeta.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

BloqueoCarpeta::BloqueoCarpeta(const QString& strCarpeta) : m_strCarpeta(strCarpeta)
{
    // O_NOFOLLOW refuses a symbolic link as the path's last part; O_CLOEXEC stops an exec'd
    // program from keeping the lock.
    const int fd = ::open(QFile::encodeName(strCarpeta).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        m_fd = fd;
    else
        ::close(fd);
}

BloqueoCarpeta::~BloqueoCarpeta()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool BloqueoCarpeta::booTomado() const
{
    // A folder removed and made again under the lock's back is another folder.
    struct stat bloqueada {}, nombrada {};
    return m_fd >= 0 && ::fstat(m_fd, &bloqueada) == 0 &&
           ::lstat(QFile::encodeName(m_strCarpeta).constData(), &nombrada) == 0 &&
           bloqueada.st_dev == nombrada.st_dev && bloqueada.st_ino == nombrada.st_ino;
}
