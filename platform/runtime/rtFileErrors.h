#pragma once
#include <QString>

// The run-time error numbers of the original's file statements, for a file that
// could not be opened.
namespace rt {

enum class OpenFor { Reading, Writing };

// 75 for a folder, 76 when the file's folder is missing, 53 for a missing file opened
// for reading, 75 otherwise (no access).
int openErrorNumber(const QString& path, OpenFor mode);

// Raises the error of openErrorNumber.
[[noreturn]] void raiseOpenError(const QString& path, OpenFor mode);

}  // namespace rt
