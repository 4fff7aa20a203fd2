#pragma once
#include <QString>

// Paths in the Linux form of the original's Windows paths. The system's paths may
// carry "\" as separator; here both "\" and "/" separate, and composed paths use "/".
// Windows names are case-insensitive: an existing file is found whatever the case of
// the name it is asked for.
namespace win {

// The path with every "\" turned into "/".
QString toPosixSeparators(const QString& path);

// The path of an existing file or folder: each component is taken as given when it
// exists, else as the entry of its folder whose name matches without regard to case.
// From the first component that matches nothing on, the rest stays as given, so the
// result also names a file about to be created in an existing folder.
QString resolvePath(const QString& path);

// The short (8.3) form of an existing path: the resolved path itself; "" when the
// path does not exist.
QString shortPathName(const QString& path);

// The program file that a Windows program name stands for: separators turned into
// "/", and a trailing ".EXE" (any case) dropped unless the file exists with it.
QString executablePath(const QString& windowsPath);

}  // namespace win
