#pragma once
#include <QByteArray>
#include <QFileDevice>

// Binary file access as the original's Open, Get and Put statements: a failure raises
// the statement's run-time error.
namespace rt {

// Opens the file; reading needs an existing file (53 when missing, 75 for a folder),
// otherwise the Open statement's error of rtFileErrors.
void openFile(QFileDevice& file, QIODevice::OpenMode mode);
// Writes every byte, or raises 57.
void writeBytes(QIODevice& file, const QByteArray& bytes);
// Reads exactly `count` bytes, or raises 57.
QByteArray readBytes(QIODevice& file, qint64 count);

}  // namespace rt
