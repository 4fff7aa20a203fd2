/*
 * Checks where the standard Windows folders are found on a Unix-like system and how Windows-style
 * paths are mapped onto names that differ in case. The folder tests set environment variables,
 * compare the answers and unset the variables again, since the environment belongs to the whole
 * process and a leftover value would steer the tests that follow. The path tests build a small
 * tree in a temporary directory and compare each resolved path with the spelling on disk.
 */
#include "FilePaths.h"
#include "SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace win;

namespace {

// A failed ASSERT_TRUE returns from this helper alone; the calling test is marked as failed but
// goes on.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(SpecialFolders, EnvironmentVariablesOverrideEachFolder)
{
    qputenv("KQ_PROGRAM_DIR", "/opt/prog/");
    qputenv("KQ_WINDOWS_DIR", "/srv/win");
    // Trailing slashes are dropped however many there are: "/srv/win/system32//" comes back as
    // "/srv/win/system32".
    qputenv("KQ_SYSTEM_DIR", "/srv/win/system32//");
    qputenv("TMPDIR", "/var/tmp/");
    EXPECT_EQ(programDir(), "/opt/prog");
    EXPECT_EQ(windowsDir(), "/srv/win");
    EXPECT_EQ(systemDir(), "/srv/win/system32");
    // The temporary folder differs from the other three: its path ends in a slash, kept here and
    // added to "/no/existe" below.
    EXPECT_EQ(tempDir(), "/var/tmp/");
    qputenv("TMPDIR", "/no/existe");
    EXPECT_EQ(tempDir(), "/no/existe/");  // never the root in place of a missing folder
    for (const char* name : {"KQ_PROGRAM_DIR", "KQ_WINDOWS_DIR", "KQ_SYSTEM_DIR", "TMPDIR"})
        qunsetenv(name);
}

TEST(SpecialFolders, DefaultsFollowXdgAndTheExecutable)
{
    QTemporaryDir home;
    // Pointing the XDG variables into the temporary directory keeps the folders made below out of
    // the real user's configuration and data.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    EXPECT_EQ(windowsDir(), home.filePath("config/windows"));
    // Nothing in the test makes this folder, so asking for its path must have created it.
    EXPECT_TRUE(QDir(windowsDir()).exists());
    EXPECT_EQ(systemDir(), home.filePath("data/windows/system32"));
    EXPECT_TRUE(QDir(systemDir()).exists());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(QFileInfo(programDir() + "/rt_win_tests").isFile());  // the folder of this executable
    EXPECT_TRUE(tempDir().endsWith(u'/'));
    EXPECT_FALSE(computerName().isEmpty());
}

TEST(SpecialFolders, AReadOnlyFolderGivesWayToThePerUserDataFolder)
{
    QTemporaryDir home;
    const QString propia = home.filePath("programa");
    ASSERT_TRUE(QDir().mkpath(propia));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    EXPECT_EQ(userDataDir(), home.filePath("data/kq"));
    EXPECT_TRUE(QDir(userDataDir()).exists());
    // This variable wins over XDG_DATA_HOME, which is still set, and is taken as it stands, with
    // no "kq" added.
    qputenv("KQ_USER_DATA_DIR", QFile::encodeName(home.filePath("usuario")));
    EXPECT_EQ(userDataDir(), home.filePath("usuario"));
    EXPECT_TRUE(QDir(userDataDir()).exists());

    EXPECT_EQ(writableDir(propia + "/"), propia);
    // A folder that does not exist counts as not writable.
    EXPECT_EQ(writableDir(home.filePath("falta")), home.filePath("usuario"));
    ASSERT_TRUE(QFile::setPermissions(propia, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool soloLectura = !QFileInfo(propia).isWritable();  // not for a user who may write anywhere
    // The answer is taken while the folder is read-only but compared after permissions and
    // variables are restored.
    const QString elegida = writableDir(propia);
    QFile::setPermissions(propia, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qunsetenv("KQ_USER_DATA_DIR");
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(elegida, soloLectura ? home.filePath("usuario") : propia);
}

TEST(SpecialFolders, TheDocumentsFolderIsTheHomeFolderWhileItDoesNotExist)
{
    QTemporaryDir home;
    qputenv("KQ_DOCUMENTS_DIR", QFile::encodeName(home.filePath("Documentos/")));
    EXPECT_EQ(documentsDir(), QDir::homePath());
    EXPECT_FALSE(QFileInfo::exists(home.filePath("Documentos")));  // never made
    ASSERT_TRUE(QDir().mkpath(home.filePath("Documentos")));
    EXPECT_EQ(documentsDir(), home.filePath("Documentos"));
    qunsetenv("KQ_DOCUMENTS_DIR");
    EXPECT_TRUE(QFileInfo(documentsDir()).isDir());
}

TEST(FilePaths, ResolverMatchesExistingNamesWithoutRegardToCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Datos/_Usuarios");
    touch(dir.filePath("Datos/RALVOR07.MDB"));
    const QString root = dir.path();

    EXPECT_EQ(resolvePath(root + "/Datos/RALVOR07.MDB"), root + "/Datos/RALVOR07.MDB");
    // Backslashes count as separators, and each part takes its spelling from the disk: "datos"
    // becomes "Datos".
    EXPECT_EQ(resolvePath(root + "\\datos\\ralvor07.mdb"), root + "/Datos/RALVOR07.MDB");
    EXPECT_EQ(resolvePath(root + "/DATOS/_usuarios/"), root + "/Datos/_Usuarios/");
    // A last part that matches nothing keeps its own spelling, so a new file still lands in the
    // existing "Datos".
    EXPECT_EQ(resolvePath(root + "/datos/Nuevo.ini"), root + "/Datos/Nuevo.ini");
    EXPECT_EQ(resolvePath(root + "/falta/x/y.ini"), root + "/falta/x/y.ini");
    EXPECT_EQ(resolvePath(""), "");
    // The folder as written, the last name in another case, missing, or under odd separators.
    EXPECT_EQ(resolvePath(root + "/Datos/ralvor07.mdb"), root + "/Datos/RALVOR07.MDB");
    EXPECT_EQ(resolvePath(root + "/Datos/_Usuarios/Nuevo.ini"), root + "/Datos/_Usuarios/Nuevo.ini");
    EXPECT_EQ(resolvePath(root + "//Datos//ralvor07.mdb"), root + "/Datos/RALVOR07.MDB");
    EXPECT_EQ(resolvePath(root + "/Datos/_usuarios//"), root + "/Datos/_Usuarios/");
    EXPECT_EQ(resolvePath(root + "/Datos/RALVOR07.MDB/x"), root + "/Datos/RALVOR07.MDB/x");
    // The ".." is kept rather than folded away; the next case shows that the parts after it are
    // still matched.
    EXPECT_EQ(resolvePath(root + "/Datos/_usuarios/.."), root + "/Datos/_Usuarios/..");
    EXPECT_EQ(resolvePath(root + "/datos/../Datos/ralvor07.mdb"), root + "/Datos/../Datos/RALVOR07.MDB");

    EXPECT_EQ(shortPathName(root + "/datos/ralvor07.mdb"), root + "/Datos/RALVOR07.MDB");
    // Unlike resolvePath, which gives back a path for a missing file, this returns an empty
    // string.
    EXPECT_EQ(shortPathName(root + "/datos/falta.mdb"), "");
}

TEST(FilePaths, ExecutableNamesLoseTheirExeSuffix)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("TARMEX");
    touch(dir.filePath("TARMEX/KQM11007"));
    touch(dir.filePath("herramienta.exe"));
    // No file of that name exists with the suffix, so ".EXE" is dropped and the rest is matched as
    // TARMEX/KQM11007.
    EXPECT_EQ(executablePath(dir.path() + "\\TARMEX\\KQM11007.EXE"), dir.filePath("TARMEX/KQM11007"));
    EXPECT_EQ(executablePath(dir.path() + "/tarmex/kqm11007.exe"), dir.filePath("TARMEX/KQM11007"));
    // Here the name with its suffix does exist, and it wins over the shortened one.
    EXPECT_EQ(executablePath(dir.path() + "/herramienta.exe"), dir.filePath("herramienta.exe"));
    // A bare program name loses its suffix too, and no folder is put before it.
    EXPECT_EQ(executablePath("QBK.exe"), "QBK");
}

}  // namespace
