#include "FolderEntries.h"

#include <QFile>

#include <dirent.h>
#include <memory>

namespace win {

QStringList folderEntryNames(const QString& folder)
{
    QStringList names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(folder).constData()), &::closedir);
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArrayView name(entry->d_name);
        if (name != ".." && name != ".")
            names.append(QFile::decodeName(entry->d_name));
    }
    return names;
}

}  // namespace win
