/*
 * Opens, writes and reads binary files so that a failure, a short read or write included, becomes
 * a raised run-time error.
 */
#include "rtFileIo.h"

#include "rtError.h"
#include "rtFileErrors.h"

#include <QFileInfo>

namespace rt {

void openFile(QFileDevice& file, QIODevice::OpenMode mode)
{
    // ReadWrite contains the WriteOnly bit, so it counts as writing and a missing file is left to
    // open().
    const bool reading = !(mode & QIODevice::WriteOnly);
    if (reading && !QFileInfo(file.fileName()).isFile())
        raiseOpenError(file.fileName(), OpenFor::Reading);
    if (!file.open(mode))
        raiseOpenError(file.fileName(), reading ? OpenFor::Reading : OpenFor::Writing);
}

void writeBytes(QIODevice& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size())
        raise(err::DeviceIO);
}

QByteArray readBytes(QIODevice& file, qint64 count)
{
    const QByteArray bytes = file.read(count);
    if (bytes.size() != count)
        raise(err::DeviceIO);
    return bytes;
}

}  // namespace rt
