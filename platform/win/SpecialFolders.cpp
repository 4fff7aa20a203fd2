/*
 * Works out each folder afresh at every call, so a changed environment variable counts from the
 * next call on. A variable that is set and not empty wins; otherwise the folder comes from the
 * standard locations. Defaults built by defaultFolder are created on the way, while an override is
 * created only for the user data folder. Functions here lean on one another: inTempDir on tempDir,
 * and writableDir on userDataDir.
 */
#include "SpecialFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

namespace win {
namespace {

QString withoutTrailingSlash(QString folder)
{
    // The size test keeps the root: "/tmp//" becomes "/tmp", but "///" stops at "/".
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// The folder an environment variable names, or "" when it is unset or empty.
QString overridden(const char* variable)
{
    return withoutTrailingSlash(QDir::fromNativeSeparators(qEnvironmentVariable(variable)));
}

QString defaultFolder(QStandardPaths::StandardLocation base, const QString& below)
{
    const QString folder = withoutTrailingSlash(QStandardPaths::writableLocation(base) + below);
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

QString programDir()
{
    const QString folder = overridden(ProgramDirVariable);
    if (!folder.isEmpty())
        return folder;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // applicationDirPath needs an application object; before there is one, the link to the running
    // executable gives the folder.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QString windowsDir()
{
    const QString folder = overridden(WindowsDirVariable);
    return folder.isEmpty() ? defaultFolder(QStandardPaths::GenericConfigLocation, QStringLiteral("/windows"))
                            : folder;
}

QString systemDir()
{
    const QString folder = overridden(SystemDirVariable);
    return folder.isEmpty() ? defaultFolder(QStandardPaths::GenericDataLocation, QStringLiteral("/windows/system32"))
                            : folder;
}

QString tempDir()
{
    QString folder = overridden("TMPDIR");
    if (folder.isEmpty())
        folder = QStringLiteral("/tmp");
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool inTempDir(const QString& path)
{
    // The closing slash makes the test stop at a folder boundary: with "/var/tmp/", the path
    // "/var/tmpfile" does not match. The path itself is compared as text and is not resolved.
    const QString folder = QDir::cleanPath(tempDir()) + u'/';
    // canonicalFilePath is empty for a missing folder, which leaves just "/" here; the size test
    // below discards that, as it would match every absolute path.
    const QString canonical = QFileInfo(folder).canonicalFilePath() + u'/';
    return path.startsWith(folder) || (canonical.size() > 1 && path.startsWith(canonical));
}

QString userDataDir()
{
    const QString folder = overridden(UserDataDirVariable);
    if (folder.isEmpty())
        return defaultFolder(QStandardPaths::GenericDataLocation, QStringLiteral("/kq"));
    QDir().mkpath(folder);
    return folder;
}

QString documentsDir()
{
    QString folder = overridden(DocumentsDirVariable);
    if (folder.isEmpty())
        folder = withoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString writableDir(const QString& folder)
{
    const QFileInfo info(folder);
    // An empty name is refused first; a missing folder fails isDir, so it too leads to the user
    // data folder.
    if (!folder.isEmpty() && info.isDir() && info.isWritable())
        return withoutTrailingSlash(folder);
    return userDataDir();
}

QString computerName()
{
    return QSysInfo::machineHostName();
}

}  // namespace win
