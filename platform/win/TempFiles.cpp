/*
 * Builds names of one fixed form, reserves them on disk and opens such reserved files for writing.
 * createTempFile takes each candidate from tempFileName and lets the exclusive create decide
 * whether it is free, with no separate look beforehand. openReservedEmptyFile checks the name
 * before the open and the opened file after it.
 */
#include "TempFiles.h"

#include "FilePaths.h"
#include "rtError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {
namespace {

constexpr int HighestNumber = 0xFFFF;

int errorNumberOf(int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return rt::err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return rt::err::PermissionDenied;
    default:
        return rt::err::PathFileAccess;
    }
}

}  // namespace

QString tempFileName(const QString& folder, const QString& prefix, std::uint16_t number)
{
    const QString start = prefix.left(3);
    if (start.contains(u'/') || start.contains(u'\\'))
        rt::raise(rt::err::BadFileName);
    QString base = resolvePath(folder);
    // An empty base stays empty, so the name is then relative instead of lying in the root.
    if (!base.isEmpty() && !base.endsWith(u'/'))
        base += u'/';
    // Prefix "ZRAB" and number 47 give "ZRA002F.TMP"; only the digits are put in upper case, the
    // prefix keeps its own.
    return base + start + QStringLiteral("%1").arg(number, 4, 16, QLatin1Char('0')).toUpper() + QStringLiteral(".TMP");
}

QString createTempFile(const QString& folder, const QString& prefix)
{
    int number = QRandomGenerator::global()->bounded(1, HighestNumber + 1);
    for (int tried = 0; tried < HighestNumber; ++tried) {
        const QString path = tempFileName(folder, prefix, static_cast<std::uint16_t>(number));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Only a taken name is worth another number; other failures end the search with the
        // matching error.
        if (errno != EEXIST)
            rt::raise(errorNumberOf(errno));
        // 65535 % 65535 + 1 is 1, so the search wraps round past 0 and tries each number from 1 to
        // FFFF once, wherever it began.
        number = number % HighestNumber + 1;
    }
    rt::raise(rt::err::FileExists);
}

bool openReservedEmptyFile(QFile& file)
{
    struct stat named {};
    const QByteArray folder = QFile::encodeName(QFileInfo(file.fileName()).absolutePath());
    // lstat does not follow a link, so a symbolic link fails the S_ISREG test instead of passing
    // as its target.
    if (::access(folder.constData(), W_OK | X_OK) != 0 ||
        ::lstat(QFile::encodeName(file.fileName()).constData(), &named) != 0 || !S_ISREG(named.st_mode) ||
        named.st_nlink != 1 || named.st_uid != ::geteuid() || named.st_size != 0 || !file.open(QIODevice::Append))
        return false;
    struct stat opened {};
    // Between lstat and open the name may have passed to another file, so device, inode and size
    // are compared again on the open handle.
    if (::fstat(file.handle(), &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino &&
        opened.st_size == 0)
        return true;
    file.close();
    return false;
}

}  // namespace win
