#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The Windows INI profile functions, with the semantics the system relies on.
// Files are Windows-1252 text with CR LF line ends. Section and key names compare
// without regard to case and may hold blanks; names given by the caller are trimmed.
// Lines whose first non-blank character is ";" are comments. Within a section the
// first of two equal keys counts. A file name without a folder lies in the
// "Windows" folder; an existing file is found whatever the case of its name.
namespace win {

// GetPrivateProfileString: puts into `returned` the key's value (trimmed, one pair of
// matching surrounding quotes removed) or, when the file, section or key is missing,
// the default without its trailing blanks; either cut to bufferSize - 1 characters.
// A key present with an empty value gives "". Returns the length of `returned`.
int getPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                            QString& returned, int bufferSize, const QString& fileName);

// Whether the profile file exists where the functions below look for it.
bool profileFileExists(const QString& fileName);

// GetPrivateProfileString without a key: the names of the section's keys, in file
// order (nothing for a missing file or section).
QStringList getPrivateProfileKeyNames(const QString& section, const QString& fileName);

// WritePrivateProfileString: writes "key=value" in place of the key's line, or at the
// end of its section, or in a new section at the end of the file, creating the file
// (not its folder); a null value deletes the key. Every other line is kept. The file
// is replaced atomically. Returns whether the write succeeded; names or values that
// hold a line break are refused.
bool writePrivateProfileString(const QString& section, const QString& key, const std::optional<QString>& value,
                               const QString& fileName);

}  // namespace win
