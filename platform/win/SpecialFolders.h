#pragma once
#include <QString>

// The folders that Windows gives a program, each overridable by an environment
// variable so that tests and portable installs can point them elsewhere:
//   program folder    KQ_PROGRAM_DIR   default: the folder of the running executable
//   "Windows" folder  KQ_WINDOWS_DIR   default: $XDG_CONFIG_HOME/windows (~/.config/windows)
//   system folder     KQ_SYSTEM_DIR    default: $XDG_DATA_HOME/windows/system32
//   temporary folder  TMPDIR           default: /tmp
//   per-user data     KQ_USER_DATA_DIR default: $XDG_DATA_HOME/kq (~/.local/share/kq)
//   user's documents  KQ_DOCUMENTS_DIR default: the XDG documents folder (~/Documents)
// Folders come without a trailing "/" (except the root), the temporary folder with one.
// The default "Windows" and system folders are created when missing.
namespace win {

inline constexpr const char* ProgramDirVariable = "KQ_PROGRAM_DIR";
inline constexpr const char* WindowsDirVariable = "KQ_WINDOWS_DIR";
inline constexpr const char* SystemDirVariable = "KQ_SYSTEM_DIR";
inline constexpr const char* UserDataDirVariable = "KQ_USER_DATA_DIR";
inline constexpr const char* DocumentsDirVariable = "KQ_DOCUMENTS_DIR";

QString programDir();
QString windowsDir();
QString systemDir();
QString tempDir();
// Whether the path lies in the temporary folder (as given or with its links resolved).
// Its files outlive no crash in any use the programs make of them, so they are not
// flushed to the disk.
bool inTempDir(const QString& path);
// The one per-user folder for the files that the system writes beside itself when its own
// folder is read-only; created when missing.
QString userDataDir();
// The folder where the user keeps documents, where file dialogs start; the home folder
// when it does not exist (it is never made here).
QString documentsDir();
// The folder itself when a file can be created in it, else the per-user data folder.
QString writableDir(const QString& folder);

// The computer's name: the host name.
QString computerName();

}  // namespace win
