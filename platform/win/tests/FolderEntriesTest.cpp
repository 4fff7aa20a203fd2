/*
 * Compares folderEntryNames with a fresh QDir listing after each of a series of changes to a
 * folder. The same series runs in the temporary folder, in a folder outside it, and once
 * stopWatchingFolders has been called. That call lasts for the rest of the process, so the test
 * that makes it has to stay last. Lists of several names are sorted first, so the order of entries
 * is not tested.
 */
#include "FolderEntries.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>

using namespace win;

namespace {

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// What the folder holds now, read afresh.
QStringList onDisk(const QString& folder)
{
    return sorted(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

void touch(const QString& path)
{
    QFile file(path);
    // A failed ASSERT returns from this function only: the failure is recorded and the calling
    // test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Every change, by this process or another, shows in the next listing of a folder of the
// temporary folder (kept up to date between reads) and of any other folder (read again).
void expectListingFollowsChanges(const QString& folder)
{
    // The steps build on one another, so their order matters: UNO.TMP is renamed to DOS.TMP,
    // replaced there by TRES.TMP, exchanged with CUATRO.TMP, and DOS.TMP is at last removed by the
    // shell.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"empty", [] {}},
        {"a file", [&] { touch(folder + "/UNO.TMP"); }},
        {"a hidden leftover", [&] { touch(folder + "/.UNO.TMP.~aB3dE9.tmp"); }},
        {"a folder", [&] { ASSERT_TRUE(QDir(folder).mkdir("sub")); }},
        {"a name beyond ASCII", [&] { touch(folder + QString::fromUtf8("/Ñandú.txt")); }},
        {"a rename", [&] { ASSERT_TRUE(QFile::rename(folder + "/UNO.TMP", folder + "/DOS.TMP")); }},
        {"a rename over a file", [&] {
             touch(folder + "/TRES.TMP");
             // Two names become one: TRES.TMP must go from the listing, and DOS.TMP must stay in
             // it once.
             ASSERT_EQ(::rename(QFile::encodeName(folder + "/TRES.TMP"), QFile::encodeName(folder + "/DOS.TMP")), 0);
         }},
        {"two names exchanged", [&] {
             touch(folder + "/CUATRO.TMP");
             // The exchange leaves the set of names as it was, so neither may be lost or listed
             // twice.
             ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(folder + "/CUATRO.TMP"), AT_FDCWD,
                                   QFile::encodeName(folder + "/DOS.TMP"), RENAME_EXCHANGE),
                       0);
         }},
        {"a removal", [&] { ASSERT_TRUE(QFile::remove(folder + "/.UNO.TMP.~aB3dE9.tmp")); }},
        {"a folder removed", [&] { ASSERT_TRUE(QDir(folder).rmdir("sub")); }},
        {"another process", [&] {
             // The shell gets the folder as $0, the argument after the script, so no character of
             // its path is read as script text.
             ASSERT_EQ(QProcess::execute("/bin/sh", {"-c", "touch \"$0/OTRO.TMP\" && rm \"$0/DOS.TMP\"", folder}), 0);
         }},
        {"many at once", [&] {
             // Makes ZRA0000.TMP to ZRA05db.TMP with no listing in between, so one read has to
             // take in 1500 new names.
             for (int i = 0; i < 1500; ++i)
                 touch(folder + QStringLiteral("/ZRA%1.TMP").arg(i, 4, 16, QLatin1Char('0')));
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(sorted(folderEntryNames(folder)), onDisk(folder)) << what;
        // Nothing changed since the call above, so this one checks both the spelling with a slash
        // and a repeated read.
        EXPECT_EQ(sorted(folderEntryNames(folder + "/")), onDisk(folder)) << what << " (with a slash)";
    }
}

TEST(FolderEntries, ATemporaryFolderListingFollowsEveryChange)
{
    QTemporaryDir temporal;  // in the temporary folder
    expectListingFollowsChanges(temporal.path());
}

TEST(FolderEntries, AnyOtherFolderIsReadAgainEachTime)
{
    QTemporaryDir temporal;
    QTemporaryDir otro;
    // TMPDIR changes only after both folders are made, so the first one, created under the old
    // setting, now lies outside the temporary folder.
    qputenv("TMPDIR", QFile::encodeName(otro.path()));
    expectListingFollowsChanges(temporal.path());
    qunsetenv("TMPDIR");
}

TEST(FolderEntries, AFolderRemovedOrPutInAnotherPlaceIsReadAgain)
{
    QTemporaryDir temporal;
    const QString sub = temporal.filePath("P843000");
    ASSERT_TRUE(QDir().mkdir(sub));
    touch(sub + "/KQM11007.TXT");
    EXPECT_EQ(folderEntryNames(sub), QStringList{"KQM11007.TXT"});
    ASSERT_TRUE(QDir(sub).removeRecursively());
    // A removed folder has to give an empty list, not the names read from it before.
    EXPECT_TRUE(folderEntryNames(sub).isEmpty());
    ASSERT_TRUE(QDir().mkdir(sub));
    touch(sub + "/NUEVO.TXT");
    // The path is the same but the folder is new: KQM11007.TXT must not come back.
    EXPECT_EQ(folderEntryNames(sub), QStringList{"NUEVO.TXT"});
    // Another folder moved into its place, with its own entries.
    const QString otra = temporal.filePath("otra");
    ASSERT_TRUE(QDir().mkdir(otra));
    touch(otra + "/OTRA.TXT");
    // This listing comes before the move on purpose, so that both paths have been read when one
    // folder takes the other's place.
    EXPECT_EQ(folderEntryNames(otra), QStringList{"OTRA.TXT"});
    ASSERT_TRUE(QDir(sub).removeRecursively());
    ASSERT_TRUE(QDir().rename(otra, sub));
    EXPECT_EQ(folderEntryNames(sub), QStringList{"OTRA.TXT"});
    EXPECT_TRUE(folderEntryNames(otra).isEmpty());
}

// Last of this file: from here on this process reads every folder again.
TEST(FolderEntries, ListingsStayRightOnceNoLongerKept)
{
    QTemporaryDir temporal;
    touch(temporal.filePath("UNO.TMP"));
    EXPECT_EQ(folderEntryNames(temporal.path()), QStringList{"UNO.TMP"});
    stopWatchingFolders();
    // Added after watching has ended, so a listing kept from the first read would lack this name.
    touch(temporal.filePath("DOS.TMP"));
    EXPECT_EQ(sorted(folderEntryNames(temporal.path())), (QStringList{"DOS.TMP", "UNO.TMP"}));
    ASSERT_TRUE(QDir(temporal.path()).mkdir("sub"));
    // The whole series runs once more, in a new and empty folder, now without any watching.
    expectListingFollowsChanges(temporal.filePath("sub"));
}

}  // namespace
