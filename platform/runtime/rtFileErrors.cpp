/*
 * Chooses the run-time error number for a path that failed to open by looking at the disk
 * afterwards, and raises it.
 */
#include "rtFileErrors.h"

#include "rtError.h"

#include <QDir>
#include <QFileInfo>

namespace rt {

int openErrorNumber(const QString& path, OpenFor mode)
{
    const QFileInfo info(path);
    if (info.isDir())
        return err::PathFileAccess;
    if (!info.absoluteDir().exists())
        return err::PathNotFound;
    // Being missing explains the failure only when reading.
    if (mode == OpenFor::Reading && !info.exists())
        return err::FileNotFound;
    return err::PathFileAccess;
}

void raiseOpenError(const QString& path, OpenFor mode)
{
    raise(openErrorNumber(path, mode));
}

}  // namespace rt
