/*
 * Checks that no INI write is lost or seen half done when several processes or threads write one
 * file at once. The fixture starts copies of a helper program as writers and one more as a reader,
 * waits for the writers, then creates a stop file that ends the reader. The writes reported by the
 * writers are handed to the test, which compares them with the file. The thread test does without
 * the helper and calls the write function directly.
 */
#include "IniProfile.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <memory>
#include <vector>

using namespace win;

namespace {

// The one-key test spells out the ids 0 to 3 and the last number 49, and the thread test reads
// T3_49, so those must change along with these two constants.
constexpr int Writers = 4;
constexpr int Writes = 50;
// In milliseconds, and for each process waited for, not for the whole run.
constexpr int Wait = 120000;

class IniProfileProcessTest : public ::testing::Test {
protected:
    QString file() const { return m_dir.filePath(QStringLiteral("ZRA.INI")); }

    std::unique_ptr<QProcess> start(const QStringList& arguments) const
    {
        // Held by pointer because a QProcess can be neither copied nor moved; destroying it kills
        // a process that is still running.
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(KQ_PROFILE_WRITER), arguments);
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }

    // Starts the writers and a reader beside them; returns the "key=value" lines of
    // the writes each writer reported, after checking that every process ended well.
    QStringList run(const QString& key)
    {
        const QString stop = m_dir.filePath(QStringLiteral("parar"));
        auto reader = start({"read", file(), stop});
        std::vector<std::unique_ptr<QProcess>> writers;
        // "%" becomes the writer's id here, while "#" is left for the helper to fill in: "P%_#"
        // gives writer 2 the pattern "P2_#" and its write number 7 the key "P2_7".
        for (int id = 0; id < Writers; ++id)
            writers.push_back(start({"write", file(), "Claves", QString(key).replace("%", QString::number(id)),
                                     QString::number(Writes), "p" + QString::number(id)}));
        QStringList reported;
        for (auto& writer : writers) {
            EXPECT_TRUE(writer->waitForFinished(Wait));
            const QString output = QString::fromLatin1(writer->readAllStandardOutput());
            EXPECT_EQ(writer->exitCode(), 0) << output.toStdString();
            reported += output.split(u'\n', Qt::SkipEmptyParts);
        }
        // Created after the writers have ended, so that the reader watches during all the writing;
        // without this file it would loop until the wait runs out.
        EXPECT_TRUE(QFile(stop).open(QIODevice::WriteOnly));
        EXPECT_TRUE(reader->waitForFinished(Wait));
        const QString seen = QString::fromLatin1(reader->readAllStandardOutput());
        EXPECT_EQ(reader->exitCode(), 0) << seen.toStdString();
        // A reader that finds a broken file or fewer keys than before prints "bad snapshot"
        // instead.
        EXPECT_TRUE(seen.startsWith("snapshots ")) << seen.toStdString();
        return reported;
    }

    QString read(const QString& key) const
    {
        QString value;
        getPrivateProfileString(QStringLiteral("Claves"), key, QStringLiteral("<falta>"), value, 256, file());
        return value;
    }

    QTemporaryDir m_dir;
};

TEST_F(IniProfileProcessTest, EveryReportedWriteOfDistinctKeysIsInTheFile)
{
    const QStringList reported = run(QStringLiteral("P%_#"));
    ASSERT_EQ(reported.size(), Writers * Writes);
    QStringList lost;
    for (const QString& write : reported) {
        // Split at the first "=": "P2_7=p2-7" must read back as "p2-7" under the key P2_7.
        if (read(write.section(u'=', 0, 0)) != write.section(u'=', 1))
            lost << write;
    }
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " writes lost: " << lost.join(' ').toStdString();
    EXPECT_EQ(getPrivateProfileKeyNames(QStringLiteral("Claves"), file()).size(), Writers * Writes);
}

TEST_F(IniProfileProcessTest, WritesOfOneKeyLeaveOneLineWithTheLastValueOfAWriter)
{
    const QStringList reported = run(QStringLiteral("Comun"));
    ASSERT_EQ(reported.size(), Writers * Writes);
    QFile ini(file());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray bytes = ini.readAll();
    // Which writer comes last is open, but each one writes its numbers in rising order, so the
    // value left must be some writer's number 49. The anchors rule out a second line for the key.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[Claves\\]\r\nComun=p[0-3]-49\r\n$"))
                    .match(QString::fromLatin1(bytes))
                    .hasMatch())
        << bytes.toStdString();
}

TEST_F(IniProfileProcessTest, ThreadsOfOneProcessLoseNoWrites)
{
    std::vector<std::future<int>> threads;
    for (int id = 0; id < Writers; ++id) {
        // Without the async policy the call could be deferred until get(), and the writers would
        // run one after another.
        threads.push_back(std::async(std::launch::async, [this, id] {
            int done = 0;
            for (int i = 0; i < Writes; ++i)
                done += writePrivateProfileString("Claves", QStringLiteral("T%1_%2").arg(id).arg(i),
                                                  QString::number(i), file());
            return done;
        }));
    }
    for (auto& thread : threads)
        EXPECT_EQ(thread.get(), Writes);
    EXPECT_EQ(getPrivateProfileKeyNames(QStringLiteral("Claves"), file()).size(), Writers * Writes);
    EXPECT_EQ(read("T3_49").toStdString(), "49");
}

}  // namespace
