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

// Mostly only the last name of a missing path differs in case, or is missing itself: when
// the folder holding it is there as written, so is every folder on the way to it, and the
// search can start at that name. The index of the part to start at, with current made the
// folder; 0 with current as it was otherwise.
int folderFoundAsWritten(const QStringList& parts, QString& current)
{
    int last = parts.size() - 1;
    while (last > 0 && parts[last].isEmpty())
        --last;
    if (last <= 0 || parts[last] == u'.' || parts[last] == QLatin1String(".."))
        return 0;
    QString folder = current;
    for (int i = 0; i < last; ++i)
        if (!parts[i].isEmpty())
            folder = joinComponent(folder, parts[i]);
    if (folder.isEmpty() || !QFileInfo::exists(folder))
        return 0;
    current = folder;
    return last;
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
    int i = folderFoundAsWritten(parts, current);
    for (; i < parts.size(); ++i) {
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
