#include "AtomicFile.h"

#include "FolderEntries.h"
#include "SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {
namespace {

constexpr int RandomLength = 6;
constexpr int CreateAttempts = 100;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The first characters of every temporary of the file, up to the random part.
QString temporaryStart(const QString& target)
{
    const QFileInfo info(target);
    return QStringLiteral(".") + info.fileName() + QStringLiteral(".~");
}

QString randomPart()
{
    static const QLatin1String Characters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString part;
    for (int i = 0; i < RandomLength; ++i)
        part += QChar(Characters[QRandomGenerator::global()->bounded(static_cast<int>(Characters.size()))]);
    return part;
}

int lockRetrying(int fd, int operation)
{
    int result;
    do
        result = ::flock(fd, operation);
    while (result != 0 && errno == EINTR);
    return result;
}

// Whether the open file is still the one the path names (not removed or replaced).
bool namesFile(const QByteArray& path, int fd)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

bool writeAll(int fd, const char* data, qint64 size, off_t offset = -1)
{
    while (size > 0) {
        const ssize_t written = offset < 0 ? ::write(fd, data, size) : ::pwrite(fd, data, size, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
        if (offset >= 0)
            offset += written;
    }
    return true;
}

// A temporary that no running process holds is what an interrupted write left.
void removeIfUnheld(const QString& path)
{
    const QByteArray name = native(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && namesFile(name, fd))
        ::unlink(name.constData());
    ::close(fd);
}

// Flushing the working files of every declaration of a print run would cost more than
// making them.
int flush(int fd, const QString& target)
{
    return inTempDir(target) ? 0 : ::fdatasync(fd);
}

// Whether the file lies in the temporary folder itself, which every program shares: read
// whole for each working file written there, it would cost more than the writes, and
// what an interrupted write leaves there is the system's to clear.
bool inSystemTempDir(const QString& target)
{
    const QString folder = QDir::cleanPath(QFileInfo(target).absolutePath());
    const QString temp = QDir::cleanPath(tempDir());
    return folder == temp || folder == QFileInfo(temp).canonicalFilePath();
}

const QString TemporaryEnd = QStringLiteral("[A-Za-z0-9]{%1}\\.tmp").arg(RandomLength);

// Removes the temporaries of the form (a pattern of whole names, each beginning with a
// dot) that no process holds; removeIfUnheld passes over what is no plain file.
void removeUnheld(const QString& folder, const QString& form)
{
    std::optional<QRegularExpression> names;  // made only when the folder holds hidden entries
    for (const QString& entry : folderEntryNames(folder)) {
        if (!entry.startsWith(u'.'))
            continue;
        if (!names)
            names.emplace(QRegularExpression::anchoredPattern(form));
        if (names->match(entry).hasMatch())
            removeIfUnheld(QDir(folder).filePath(entry));
    }
}

}  // namespace

AtomicFile::AtomicFile(const QString& path)
    : m_path(path)
{
}

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::open()
{
    discard();
    m_failed = false;
    const QFileInfo info(m_path);
    if (info.isDir()) {
        errno = EISDIR;
        return false;
    }
    m_target = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (!inSystemTempDir(m_target))
        removeLeftovers();
    if (createTemporary())
        return true;
    const bool denied = errno == EACCES || errno == EPERM;
    return m_inPlaceFallback && denied && QFileInfo::exists(m_target) && openInPlace();
}

bool AtomicFile::write(const QByteArray& bytes)
{
    if (m_fd < 0 || m_failed)
        return false;
    if (m_inPlace)
        m_pending += bytes;
    else if (!writeAll(m_fd, bytes.constData(), bytes.size()))
        m_failed = true;
    return !m_failed;
}

bool AtomicFile::commit()
{
    if (m_fd < 0)
        return false;
    bool done = !m_failed;
    if (m_inPlace) {
        done = done && writeAll(m_fd, m_pending.constData(), m_pending.size(), 0) &&
               ::ftruncate(m_fd, m_pending.size()) == 0 && flush(m_fd, m_target) == 0;
    } else {
        struct stat old {};
        if (done && ::stat(native(m_target).constData(), &old) == 0)
            done = ::fchmod(m_fd, old.st_mode & 0777) == 0;
        done = done && flush(m_fd, m_target) == 0 &&
               ::rename(native(m_temporary).constData(), native(m_target).constData()) == 0;
        if (done)
            m_temporary.clear();
    }
    discard();
    return done;
}

void AtomicFile::removeLeftovers() const
{
    removeUnheld(QFileInfo(m_target).absolutePath(),
                 QRegularExpression::escape(temporaryStart(m_target)) + TemporaryEnd);
}

void AtomicFile::removeLeftoversIn(const QString& folder)
{
    removeUnheld(folder, QStringLiteral("\\..+\\.~") + TemporaryEnd);
}

// The temporary is created exclusively and locked at once; one that a cleaner of
// leftovers took away in between is given up for another name.
bool AtomicFile::createTemporary()
{
    const QString start = QFileInfo(m_target).absolutePath() + u'/' + temporaryStart(m_target);
    const mode_t mode = QFileInfo::exists(m_target) ? 0600 : 0666;
    for (int tried = 0; tried < CreateAttempts; ++tried) {
        const QString candidate = start + randomPart() + QStringLiteral(".tmp");
        const QByteArray name = native(candidate);
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        if (lockRetrying(fd, LOCK_EX) == 0 && namesFile(name, fd)) {
            m_fd = fd;
            m_temporary = candidate;
            return true;
        }
        ::close(fd);
    }
    errno = EEXIST;
    return false;
}

// The new contents are kept until the commit, so that a failed write leaves the file
// as it was.
bool AtomicFile::openInPlace()
{
    const int fd = ::open(native(m_target).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    m_fd = fd;
    m_inPlace = true;
    return true;
}

void AtomicFile::discard()
{
    if (m_fd < 0)
        return;
    if (!m_temporary.isEmpty())
        ::unlink(native(m_temporary).constData());
    ::close(m_fd);
    m_fd = -1;
    m_temporary.clear();
    m_pending.clear();
    m_inPlace = false;
}

}  // namespace win
