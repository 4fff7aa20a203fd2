#include "FilePaths.h"

#include "FolderEntries.h"

#include <QFileInfo>
#include <QStringList>

namespace win {
namespace {

QString joinComponent(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The entry of the folder whose name equals the given one without regard to case; of
// several, the first by name.
QString matchInFolder(const QString& folder, const QString& name)
{
    QString found;
    for (const QString& entry : folderEntryNames(folder.isEmpty() ? QStringLiteral(".") : folder))
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || entry < found))
            found = entry;
    return found;
}

}  // namespace

QString toPosixSeparators(const QString& path)
{
    QString result = path;
    result.replace(u'\\', u'/');
    return result;
}

QString resolvePath(const QString& path)
{
    const QString wanted = toPosixSeparators(path);
    if (wanted.isEmpty() || QFileInfo::exists(wanted))
        return wanted;

    const QStringList parts = wanted.split(u'/');
    QString current = wanted.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty())
            continue;
        const QString exact = joinComponent(current, part);
        if (part == u'.' || part == QLatin1String("..") || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const QString match = matchInFolder(current, part);
        if (match.isEmpty()) {
            current = joinComponent(current, parts.mid(i).join(u'/'));
            return current;
        }
        current = joinComponent(current, match);
    }
    if (wanted.endsWith(u'/') && !current.endsWith(u'/'))
        current += u'/';
    return current;
}

QString shortPathName(const QString& path)
{
    const QString resolved = resolvePath(path);
    return !resolved.isEmpty() && QFileInfo::exists(resolved) ? resolved : QString();
}

QString executablePath(const QString& windowsPath)
{
    const QString resolved = resolvePath(windowsPath);
    if (QFileInfo(resolved).isFile())
        return resolved;
    const QString posix = toPosixSeparators(windowsPath);
    if (posix.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return resolvePath(posix.chopped(4));
    return resolved;
}

}  // namespace win
