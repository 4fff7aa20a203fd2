/*
 * Checks that opening, writing and reading through the runtime raise numbered errors where QFile
 * itself would just report failure.
 */
#include "rtError.h"
#include "rtFileIo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives 0 when the step raises nothing; an exception of another type passes through and fails the
// test.
int errorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}

TEST(FileIo, OpenReadAndWriteRaiseTheStatementsErrors)
{
    QTemporaryDir dir;
    QFile missing(dir.filePath("missing"));
    QFile folder(dir.path());
    QFile inMissingFolder(dir.filePath("no/file"));
    EXPECT_EQ(errorOf([&] { rt::openFile(missing, QIODevice::ReadOnly); }), rt::err::FileNotFound);
    EXPECT_EQ(errorOf([&] { rt::openFile(folder, QIODevice::ReadOnly); }), rt::err::PathFileAccess);
    EXPECT_EQ(errorOf([&] { rt::openFile(inMissingFolder, QIODevice::WriteOnly); }), rt::err::PathNotFound);

    QFile file(dir.filePath("f"));
    rt::openFile(file, QIODevice::WriteOnly);
    rt::writeBytes(file, "abc");
    // Must be closed first, since a QFile that is already open cannot be opened again for reading.
    file.close();
    rt::openFile(file, QIODevice::ReadOnly);
    EXPECT_EQ(rt::readBytes(file, 2), "ab");
    // One byte is left of the three, so asking for two raises an error instead of returning the
    // short rest.
    EXPECT_EQ(errorOf([&] { rt::readBytes(file, 2); }), rt::err::DeviceIO);
}

}  // namespace
