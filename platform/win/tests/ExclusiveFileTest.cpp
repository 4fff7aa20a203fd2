/*
 * Checks ExclusiveFile with two objects on one path in a single process, then the deletion of a
 * held file and paths that cannot be opened. Each test works in a temporary folder of its own and
 * tells apart the results of open.
 */
#include "ExclusiveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using win::ExclusiveFile;
using Result = ExclusiveFile::Result;

TEST(ExclusiveFile, OneHolderAtATimeEvenWithinOneProcess)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Usuario_0001.TXT");
    ExclusiveFile first;
    ExclusiveFile second;
    // This has to come before the first creating open, as Missing is the answer only while there
    // is no file.
    EXPECT_EQ(second.open(path, false), Result::Missing);
    EXPECT_EQ(first.open(path, true), Result::Held);
    EXPECT_TRUE(first.isOpen());
    // While another object holds the file, the answer is InUse whether or not creation is asked
    // for.
    EXPECT_EQ(second.open(path, true), Result::InUse);
    EXPECT_EQ(second.open(path, false), Result::InUse);
    EXPECT_FALSE(second.isOpen());
    // close gives up the hold but leaves the file, so the open below succeeds without creating
    // anything.
    first.close();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(second.open(path, false), Result::Held);  // a file left behind is taken over
}

TEST(ExclusiveFile, RemoveAndCloseDeletesTheHeldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("slot");
    ExclusiveFile file;
    ASSERT_EQ(file.open(path, true), Result::Held);
    file.removeAndClose();
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(QFile::exists(path));
    file.removeAndClose();  // nothing held: nothing happens
}

TEST(ExclusiveFile, UnopenablePathsFail)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("carpeta");
    ExclusiveFile file;
    EXPECT_EQ(file.open(dir.filePath("no/existe"), true), Result::Failed);
    EXPECT_EQ(file.open(dir.filePath("carpeta"), true), Result::Failed);
    // An existing folder is Failed even without creation, not Missing.
    EXPECT_EQ(file.open(dir.filePath("carpeta"), false), Result::Failed);
    EXPECT_FALSE(file.isOpen());
}
