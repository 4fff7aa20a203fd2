#include "clsFicTemporal.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class clsFicTemporalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_dir.path()));
    }
    void TearDown() override
    {
        if (m_tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdir);
    }

    QTemporaryDir m_dir;
    QByteArray m_tmpdir;
};

TEST_F(clsFicTemporalTest, CreatesDistinctEmptyFilesInTheTemporaryFolder)
{
    const clsFicTemporal temporal;
    EXPECT_EQ(temporal.strGetTempPath(), m_dir.path() + u'/');
    const QString first = temporal.strCrear();
    const QString second = temporal.strCrear();
    EXPECT_NE(first, second);
    for (const QString& path : {first, second}) {
        const QFileInfo info(path);
        EXPECT_TRUE(info.isFile()) << path.toStdString();
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath(), m_dir.path());
        EXPECT_TRUE(info.fileName().startsWith(QLatin1String("ZRA")));
        EXPECT_TRUE(info.fileName().endsWith(QLatin1String(".TMP")));
    }
}

TEST_F(clsFicTemporalTest, MissingTemporaryFolderGivesEmptyText)
{
    qputenv("TMPDIR", QFile::encodeName(m_dir.filePath("falta")));
    EXPECT_EQ(clsFicTemporal().strCrear(), "");
}

}  // namespace
