/*
 * Checks AtomicFile by what a folder holds before and after a write: the target's bytes,
 * permissions and links, and the hidden temporaries beside it. Each test has a temporary folder of
 * its own, where put and bytes write and read plain files and replace runs a whole open, write and
 * commit. The hidden list shows which temporaries remain. An flock taken by the test itself plays
 * the part of a writer still at work.
 */
#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace win;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray bytes(const QString& name) const
    {
        QFile file(path(name));
        // A file that cannot be opened gives this mark, so it is told apart from an empty one in a
        // failed comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<falta>");
    }

    static bool replace(const QString& target, const QByteArray& bytes)
    {
        AtomicFile file(target);
        // The chain stops at the first step that fails, and the object then goes without a commit.
        return file.open() && file.write(bytes) && file.commit();
    }

    // The hidden files beside the others (temporaries among them), sorted.
    QStringList hidden() const
    {
        QStringList names = hiddenOf(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System));
        names.sort();
        return names;
    }

    static QStringList hiddenOf(const QStringList& names)
    {
        return names.filter(QRegularExpression(QStringLiteral("^\\.")));
    }

    QTemporaryDir m_dir;
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileKeepingItsPermissionsAndLinks)
{
    put("datos.txt", "viejo y largo");
    // Read and write for the owner and read for the group make 0640, the mode looked for after the
    // write.
    QFile::setPermissions(path("datos.txt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(QFile::link(path("datos.txt"), path("enlace.txt")));

    // The write goes to the link's name: the link must stay a link, and the file behind it must
    // get the new bytes.
    EXPECT_TRUE(replace(path("enlace.txt"), "nuevo"));
    EXPECT_TRUE(QFileInfo(path("enlace.txt")).isSymLink());
    EXPECT_EQ(bytes("datos.txt"), "nuevo");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("datos.txt")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    EXPECT_TRUE(replace(path("nuevo.txt"), "creado"));
    EXPECT_EQ(bytes("nuevo.txt"), "creado");
    EXPECT_TRUE(hidden().isEmpty()) << hidden().join(' ').toStdString();
}

TEST_F(AtomicFileTest, AnUncommittedOrFailedWriteLeavesTheFileAsItWas)
{
    put("datos.txt", "viejo");
    {
        AtomicFile file(path("datos.txt"));
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("a medias"));
        // The temporary exists while the object lives; leaving the block without a commit has to
        // remove it.
        EXPECT_EQ(hidden().size(), 1);
    }
    EXPECT_EQ(bytes("datos.txt"), "viejo");
    EXPECT_TRUE(hidden().isEmpty());

    ASSERT_TRUE(QDir(m_dir.path()).mkdir("carpeta"));
    // Both a folder as target and a missing parent folder must be refused at open, before any
    // write.
    EXPECT_FALSE(AtomicFile(path("carpeta")).open());
    EXPECT_FALSE(AtomicFile(path("falta/datos.txt")).open());
    // Without an open, both write and commit have to report failure and leave the file alone.
    AtomicFile unopened(path("datos.txt"));
    EXPECT_FALSE(unopened.write("x"));
    EXPECT_FALSE(unopened.commit());
    EXPECT_EQ(bytes("datos.txt"), "viejo");
}

// A writer killed in the middle leaves its temporary; the next write of the same file
// removes it once no running process holds it, and nothing of another form.
TEST_F(AtomicFileTest, TheNextWriteRemovesWhatAnInterruptedWriteLeft)
{
    put("datos.txt", "viejo");
    QProcess writer;
    writer.start(QStringLiteral(KQ_PROFILE_WRITER), {"hold", path("datos.txt")});
    // The folder is listed only after "ready", as the writer's temporary might not be there
    // earlier.
    ASSERT_TRUE(writer.waitForReadyRead(30000));
    ASSERT_EQ(writer.readAllStandardOutput(), "ready\n");
    const QStringList held = hidden();
    ASSERT_EQ(held.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\.datos\\.txt\\.~[A-Za-z0-9]{6}\\.tmp$")).match(held[0]).hasMatch())
        << held[0].toStdString();

    // Each name misses the form in one point: five characters instead of six, a further suffix, no
    // leading dot, another file's name, no "~".
    const QStringList others{".datos.txt.~abc12.tmp", ".datos.txt.~abc123.tmp.bak", "datos.txt.~abc123.tmp",
                             ".otros.txt.~abc123.tmp", ".datos.txt.abc123.tmp"};
    for (const QString& name : others)
        put(name, "otro");
    // Right in form and held by nobody, this is the one file that the first write must remove.
    put(".datos.txt.~Zz9Yy8.tmp", "dejado");
    put(".datos.txt.~HeLd00.tmp", "abierto");
    const int holder = ::open(QFile::encodeName(path(".datos.txt.~HeLd00.tmp")).constData(), O_RDONLY);
    // An flock belongs to the open file, not the process, so this one also stands in the way of
    // another descriptor opened by the same process.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    EXPECT_TRUE(replace(path("datos.txt"), "primero"));
    // Four of the five others begin with a dot; with the two temporaries still held, six names
    // must remain.
    QStringList expected = hiddenOf(others) << held[0] << ".datos.txt.~HeLd00.tmp";
    expected.sort();
    EXPECT_EQ(hidden(), expected);

    writer.kill();
    // The wait makes sure that the writer is gone, and with it its hold on the temporary, before
    // the next write looks for leftovers.
    ASSERT_TRUE(writer.waitForFinished(30000));
    ::close(holder);
    EXPECT_TRUE(replace(path("datos.txt"), "segundo"));
    QStringList left = hiddenOf(others);
    left.sort();
    EXPECT_EQ(hidden(), left);
    EXPECT_EQ(bytes("datos.txt"), "segundo");
    // This name has no leading dot, so the hidden list cannot show it and it is checked by itself.
    EXPECT_EQ(bytes("datos.txt.~abc123.tmp"), "otro");
}

TEST_F(AtomicFileTest, LeftoversOfEveryFileOfAFolderCanBeRemoved)
{
    // A cleaning at start-up takes what interrupted writes of any file left, and only that.
    const QStringList leftovers{".datos.txt.~abc123.tmp", ".copia 1.ZRA.~Zz9Yy8.tmp"};
    const QStringList others{".datos.txt.~abc12.tmp", "datos.txt.~abc123.tmp", ".datos.txt.abc123.tmp", "copia.ZRA"};
    for (const QString& name : leftovers + others)
        put(name, "x");
    put(".otro.txt.~HeLd00.tmp", "abierto");
    const int holder = ::open(QFile::encodeName(path(".otro.txt.~HeLd00.tmp")).constData(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    AtomicFile::removeLeftoversIn(m_dir.path());
    // What must remain is the four other names and the held temporary; its lock protects it
    // although its form is right.
    QStringList expected = QStringList(others) << ".otro.txt.~HeLd00.tmp";
    expected.sort();
    QStringList all = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    all.sort();
    EXPECT_EQ(all, expected);
    ::close(holder);
    // A folder that does not exist has nothing to clean; the call only has to return.
    AtomicFile::removeLeftoversIn(path("no existe"));
}

// Directly in the temporary folder, which every program shares, a write does not read the
// whole folder for leftovers: they are the system's to clear. In a folder within it, and
// anywhere else, they go as usual.
TEST_F(AtomicFileTest, InTheTemporaryFolderItselfLeftoversAreLeftToTheSystem)
{
    const QByteArray before = qgetenv("TMPDIR");
    // The test's own folder becomes the temporary folder, so "trabajo.TMP" lies directly in it and
    // "sub" one level below.
    qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    QDir().mkpath(path("sub"));
    put(".trabajo.TMP.~abc123.tmp", "dejado");
    put("sub/.trabajo.TMP.~abc123.tmp", "dejado");
    EXPECT_TRUE(replace(path("trabajo.TMP"), "nuevo"));
    EXPECT_TRUE(replace(path("sub/trabajo.TMP"), "nuevo"));
    // The variable is put back before the checks; a null value means it was unset, which is not
    // the same as set to nothing.
    if (before.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", before);
    EXPECT_EQ(bytes("trabajo.TMP"), "nuevo");
    EXPECT_EQ(bytes(".trabajo.TMP.~abc123.tmp"), "dejado");
    EXPECT_EQ(bytes("sub/trabajo.TMP"), "nuevo");
    EXPECT_FALSE(QFile::exists(path("sub/.trabajo.TMP.~abc123.tmp")));
}

}  // namespace
