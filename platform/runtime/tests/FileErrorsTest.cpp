/*
 * Checks which error number is chosen for a file that could not be opened, from its path and the
 * direction of the open, and that raising it carries the matching text.
 */
#include "rtFileErrors.h"

#include "rtError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileErrors, NumbersOfTheOpenStatement)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile existing(dir.filePath("a.txt"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    EXPECT_EQ(rt::openErrorNumber(dir.filePath("missing.txt"), rt::OpenFor::Reading), rt::err::FileNotFound);
    // Writing would have created a missing file, so its absence explains a failed read but not a
    // failed write.
    EXPECT_EQ(rt::openErrorNumber(dir.filePath("missing.txt"), rt::OpenFor::Writing), rt::err::PathFileAccess);
    EXPECT_EQ(rt::openErrorNumber(dir.filePath("no/a.txt"), rt::OpenFor::Reading), rt::err::PathNotFound);
    EXPECT_EQ(rt::openErrorNumber(dir.filePath("no/a.txt"), rt::OpenFor::Writing), rt::err::PathNotFound);
    EXPECT_EQ(rt::openErrorNumber(dir.path(), rt::OpenFor::Reading), rt::err::PathFileAccess);
    // The file exists and its folder too, so access is the cause that remains.
    EXPECT_EQ(rt::openErrorNumber(existing.fileName(), rt::OpenFor::Reading), rt::err::PathFileAccess);
}

TEST(FileErrors, RaiseCarriesTheNumberAndItsText)
{
    try {
        rt::raiseOpenError(QStringLiteral("/nonexistent-folder-kq/x.txt"), rt::OpenFor::Reading);
        // Reached if nothing was raised, which must count as a failure.
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::err::PathNotFound);
        EXPECT_EQ(e.description(), rt::errorText(rt::err::PathNotFound));
    }
}
