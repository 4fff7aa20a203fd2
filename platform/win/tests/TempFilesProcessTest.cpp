/*
 * Checks the creation of temporary files with Windows-style names and the starting of other
 * programs. The file tests work in a temporary directory and look at the pattern, uniqueness and
 * permissions of what is created. The process tests start a small helper, the sleep command or a
 * path that cannot run, and look at the returned ProcessRun. On both sides a failure arrives as an
 * rt::Error, and where the cause matters its number is checked.
 */
#include "Process.h"
#include "TempFiles.h"
#include "rtError.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <vector>

using namespace win;

namespace {

TEST(TempFiles, NamesFollowTheWindowsPatternAndFilesAreCreatedEmpty)
{
    QTemporaryDir dir;
    // Three characters of the prefix are used, so "ZRAXYZ" gives names that start with ZRA.
    const QString first = createTempFile(dir.path(), QStringLiteral("ZRAXYZ"));
    const QString second = createTempFile(dir.path() + u'/', QStringLiteral("_$$"));
    // The directory is escaped because its path may hold characters with a meaning in a pattern;
    // anchoring makes the whole path match.
    const QRegularExpression zra(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(dir.path()) + QStringLiteral("/ZRA[0-9A-F]{4}\\.TMP")));
    EXPECT_TRUE(zra.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(QFileInfo(second).fileName().startsWith(QStringLiteral("_$$")));
    for (const QString& path : {first, second}) {
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_EQ(QFileInfo(path).size(), 0);
        // Each of these bits must be off: other users can neither read nor write the file, and the
        // group cannot read it.
        EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);
    }
}

// The number always takes four digits: over a few hundred random names, those below
// 1000 (hexadecimal) come with their leading zeros.
TEST(TempFiles, NumbersHaveFourHexadecimalDigits)
{
    QTemporaryDir dir;
    const QRegularExpression form(QStringLiteral("^ZRA([0-9A-F]{4})\\.TMP$"));
    int small = 0;
    for (int i = 0; i < 400; ++i) {
        const QString name = QFileInfo(createTempFile(dir.path(), QStringLiteral("ZRA"))).fileName();
        const QRegularExpressionMatch match = form.match(name);
        ASSERT_TRUE(match.hasMatch()) << name.toStdString();
        EXPECT_NE(match.captured(1), "0000");
        // Adds one for each leading zero. One number in sixteen lies below 1000 hexadecimal, so
        // about 25 of the 400 names should count.
        small += match.captured(1).startsWith(u'0');
    }
    EXPECT_GT(small, 0);

    // With the number passed in, the padding can be checked on fixed values: 0x1AB must give 01AB.
    const struct {
        std::uint16_t number;
        const char* name;
    } cases[] = {{0x1, "/ZRA0001.TMP"}, {0x941, "/ZRA0941.TMP"}, {0x1AB, "/ZRA01AB.TMP"}, {0xFFFF, "/ZRAFFFF.TMP"}};
    for (const auto& c : cases)
        EXPECT_EQ(tempFileName(dir.path(), QStringLiteral("ZRAXYZ"), c.number), dir.path() + c.name);
    // A prefix shorter than three characters is not filled up, and the slash after the folder is
    // not doubled.
    EXPECT_EQ(tempFileName(dir.path() + u'/', QStringLiteral("_$"), 0xA), dir.path() + "/_$000A.TMP");
    // A separator in the prefix would point into another folder, so it is refused.
    EXPECT_THROW(tempFileName(dir.path(), QStringLiteral("a\\b"), 1), rt::Error);
}

TEST(TempFiles, NamesStayUniqueUnderConcurrentCreation)
{
    QTemporaryDir dir;
    constexpr int Threads = 8;
    constexpr int PerThread = 200;
    // Declared after the directory and so destroyed before it; the futures wait for their threads,
    // which keeps the reference to the directory valid.
    std::vector<std::future<QStringList>> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.push_back(std::async(std::launch::async, [&dir] {
            QStringList names;
            for (int i = 0; i < PerThread; ++i)
                names << createTempFile(dir.path(), QStringLiteral("ZRA"));
            return names;
        }));
    }
    QSet<QString> all;
    for (auto& worker : workers) {
        for (const QString& name : worker.get())
            all.insert(name);
    }
    // The set drops duplicates, so a repeated name makes it smaller than 1600. With four
    // hexadecimal digits to draw from, that many random numbers are bound to clash, and creation
    // has to pass over taken names.
    EXPECT_EQ(all.size(), Threads * PerThread);
}

TEST(TempFiles, FailuresRaise)
{
    QTemporaryDir dir;
    try {
        createTempFile(dir.filePath("falta"), QStringLiteral("ZRA"));
        // Reached only when nothing was thrown.
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::err::PathNotFound);
    }
    EXPECT_THROW(createTempFile(dir.path(), QStringLiteral("a/b")), rt::Error);
}

TEST(Process, WaitsAndKeepsTheExitCode)
{
    // The helper exits with the number it is given; a code other than 0 is a result to hand back,
    // not an error to raise.
    for (int code : {0, 3, 42}) {
        const ProcessRun run = startProcess(QStringLiteral(KQ_EXIT_WITH), {QString::number(code)}, true);
        EXPECT_TRUE(run.finished);
        EXPECT_FALSE(run.crashed);
        EXPECT_GT(run.processId, 0);
        EXPECT_EQ(run.exitCode, code);
    }
}

TEST(Process, ArgumentsReachTheProgramAsTheyStand)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("con blancos.txt");
    // The helper takes the first two as exit code and output file and writes the rest one to a
    // line. Blanks, "$HOME", ";" and quotes must arrive unchanged, which they would not if a shell
    // read them.
    const QStringList arguments{"0", out, "C:\\Mis datos\\~FicPar.ini", "a b", "$HOME;echo x", "\"q\""};
    ASSERT_TRUE(startProcess(QStringLiteral(KQ_EXIT_WITH), arguments, true).finished);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "C:\\Mis datos\\~FicPar.ini\na b\n$HOME;echo x\n\"q\"\n");
}

TEST(Process, WithoutWaitReturnsAtOnce)
{
    QElapsedTimer timer;
    timer.start();
    // Long before the program ends, however busy the machine.
    const ProcessRun run = startProcess(QStringLiteral("sleep"), {"600"}, false);
    EXPECT_LT(timer.elapsed(), 300000);
    // Must stop the test on failure: kill() with 0 or -1 would signal the test's own process group
    // or every process it may reach.
    ASSERT_GT(run.processId, 0);
    EXPECT_FALSE(run.finished);
    ::kill(static_cast<pid_t>(run.processId), SIGKILL);
}

TEST(Process, MissingProgramRaisesFileNotFound)
{
    // The error is due in both modes, so a failed start must be known before the call returns even
    // without waiting.
    for (bool wait : {true, false}) {
        try {
            startProcess(QStringLiteral("/no/existe/programa"), {}, wait);
            FAIL() << "no error";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), rt::err::FileNotFound);
        }
    }
}

TEST(Process, ProgramThatCannotBeStartedRaisesPermissionDenied)
{
    QTemporaryDir dir;
    // The file exists but is created without execute permission, which sets this case apart from a
    // missing program.
    const QString program = dir.filePath("sin_permiso");
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    for (bool wait : {true, false}) {
        try {
            startProcess(program, {}, wait);
            FAIL() << "no error";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.number(), rt::err::PermissionDenied);
            EXPECT_EQ(e.description(), "Permiso denegado");
        }
    }
}

}  // namespace
