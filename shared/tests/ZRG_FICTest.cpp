/*
 * Checks the path and folder helpers: splitting and joining paths, testing for files and folders,
 * and creating folders. Backslash and slash both count as separators, and names on disk are
 * matched without regard to case. The text helpers run through tables of cases, while the disk
 * tests work in temporary folders. Settings of the whole process, such as environment variables
 * and the working folder, are put back at the end of a test.
 */
#include "ZRG_FIC.h"

#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ZRG_FIC;

namespace {

// Makes an empty file, closed when `file` goes out of scope.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(ZRG_FIC, TakesPathsApartAtEitherSeparator)
{
    struct Caso {
        QString ruta;
        bool quitar;
        QString carpeta;
    };
    // The path is cut after the last separator of either kind. Dropping that separator leaves
    // nothing of "\b.txt", while "/b.txt" keeps its "/".
    const Caso rutas[] = {
        {" C:\\A\\b.txt ", false, "C:\\A\\"},
        {" C:\\A\\b.txt ", true, "C:\\A"},
        {"b.txt", false, ""},
        {"\\b.txt", true, ""},
        {" /home/a/b.txt ", false, "/home/a/"},
        {"/home/a/b.txt", true, "/home/a"},  // the root of an absolute path stays
        {"/b.txt", true, "/"},
        {"/home\\a/b.txt", false, "/home\\a/"},
    };
    for (const Caso& c : rutas)
        EXPECT_EQ(strExtraerRuta(c.ruta, c.quitar), c.carpeta) << c.ruta.toStdString();

    const QString nombres[][2] = {
        {"C:\\A\\b.txt", "b.txt"}, {"b.txt", "b.txt"}, {"C:\\A\\", ""}, {"/a/b.txt ", "b.txt"}, {"/a/", ""}};
    for (const auto& n : nombres)
        EXPECT_EQ(strExtraerNombre(n[0]), n[1]) << n[0].toStdString();
}

TEST(ZRG_FIC, ComposesPathsWithSlash)
{
    // A slash is added only when the folder does not end in a separator, and one leading separator
    // is taken from the name, so "\\b" keeps its second. With no folder the name stands alone.
    const QString casos[][3] = {
        {"C:\\A", "b.txt", "C:\\A/b.txt"},   {"C:\\A\\", "\\b.txt", "C:\\A\\b.txt"}, {"", " b.txt ", "b.txt"},
        {"C:\\A", "", "C:\\A/"},             {"C:\\A", "\\\\b", "C:\\A/\\b"},        {"/opt/p", "b.txt", "/opt/p/b.txt"},
        {" /opt/p/ ", " /b.txt", "/opt/p/b.txt"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(strComponerRuta(c[0], c[1]), c[2]) << c[0].toStdString() << " + " << c[1].toStdString();
}

TEST(ZRG_FIC, QuitarBarrasRemovesOneAtEachEnd)
{
    const QString casos[][2] = {{"\\A\\", "A"},  {"\\", ""},      {"\\\\A\\\\", "\\A\\"}, {" \\A\\ ", "\\A\\"},
                                {"A/", "A"},     {"/A/", "/A"},   {"/", "/"},             {"", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(strQuitarBarras(c[0]), c[1]) << c[0].toStdString();
}

TEST(ZRG_FIC, ExistenceOfFilesAndFolders)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("A");
    touch(dir.filePath("A/b.txt"));
    EXPECT_TRUE(booExisteFichero(" " + dir.filePath("A/b.txt") + " "));
    EXPECT_TRUE(booExisteFichero(dir.path() + "\\a\\B.TXT"));  // names match without regard to case
    EXPECT_FALSE(booExisteFichero(dir.filePath("A")));
    EXPECT_FALSE(booExisteFichero(""));
    EXPECT_TRUE(booExisteDirectorio(dir.filePath("A")));
    EXPECT_TRUE(booExisteDirectorio(dir.filePath("a")));
    EXPECT_FALSE(booExisteDirectorio(" " + dir.filePath("A")));  // not trimmed
    EXPECT_FALSE(booExisteDirectorio(dir.filePath("A/b.txt")));
    EXPECT_FALSE(booExisteDirectorio(""));

    // The path comes back with the names as they are on disk, "a" becoming "A"; a missing file
    // gives an empty text.
    EXPECT_EQ(strRutaCorta(dir.filePath("a/b.txt")), dir.filePath("A/b.txt"));
    EXPECT_EQ(strRutaCorta(dir.filePath("A/falta.txt")), "");
}

TEST(ZRG_FIC, WindowsAndSystemFoldersKeepTheirCase)
{
    qputenv("KQ_WINDOWS_DIR", "/srv/Windows");
    qputenv("KQ_SYSTEM_DIR", "/srv/Windows/System32");
    EXPECT_EQ(strDirectorioWindows(), "/srv/Windows");
    EXPECT_EQ(strDirectorioSystem(), "/srv/Windows/System32");
    qputenv("KQ_WINDOWS_DIR", "/" + QByteArray(300, 'w'));
    EXPECT_EQ(strDirectorioWindows(), "");  // longer than the platform's buffer
    qunsetenv("KQ_WINDOWS_DIR");
    qunsetenv("KQ_SYSTEM_DIR");
}

TEST(ZRG_FIC, CreatesFoldersAndChainsOfThem)
{
    QTemporaryDir dir;
    const QString raiz = dir.path();
    EXPECT_TRUE(booCrearDirectorio(raiz + "/A"));
    EXPECT_FALSE(booCrearDirectorio(raiz + "/A"));      // exists
    EXPECT_FALSE(booCrearDirectorio(raiz + "/a"));      // exists, in another case
    EXPECT_FALSE(booCrearDirectorio(raiz + "/X/Y"));    // no parents
    // Like the call before it, this makes a single level, so without the parent X nothing is
    // created.
    CrearDirectorio(raiz + "/X/Y");
    EXPECT_FALSE(QDir(raiz + "/X").exists());

    // An empty path has nothing to make and counts as success.
    EXPECT_TRUE(booCrearRuta(""));
    EXPECT_TRUE(booCrearRuta(raiz + "/X/Y"));  // an absolute path: the root counts as existing
    EXPECT_TRUE(QDir(raiz + "/X/Y").exists());
    // Making "a" anew would fail because "A" exists, so the chain has to step over existing
    // folders in any letter case. The closing separator adds no further level.
    EXPECT_TRUE(booCrearRuta(raiz + "\\a\\N\\"));  // the existing "A" is used
    EXPECT_TRUE(QDir(raiz + "/A/N").exists());
    EXPECT_FALSE(booCrearRuta("\\X\\Y"));

    // A name of 300 characters is beyond the 255 that common file systems allow. What was made
    // before the failure is not undone.
    EXPECT_FALSE(booCrearRuta(raiz + "/P/" + QString(300, u'n') + "/Q"));  // the second cannot be made: the first stays
    EXPECT_TRUE(QDir(raiz + "/P").exists());

    // A relative path is made under the working folder, which is given back before the
    // temporary folder goes: later tests resolve names against it.
    const QString antes = QDir::currentPath();
    QDir::setCurrent(raiz);
    EXPECT_TRUE(booCrearRuta("R/S"));
    EXPECT_TRUE(QDir(raiz + "/R/S").exists());
    QDir::setCurrent(antes);
}

}  // namespace
