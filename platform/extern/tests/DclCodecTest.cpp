/*
 * Checks the DCL codec against StormLib's codec for the same format, and against itself in memory
 * and through files. The samples pass through each pairing of literal mode and dictionary size,
 * packed by one codec and unpacked by the other, so that an error shared by our packer and
 * unpacker cannot hide. Other tests require that a stream's bytes depend on its input and
 * parameters alone, pin the result codes for damaged streams, and check which files are left in a
 * folder after success or failure.
 */
#include "DclCodec.h"
#include "StormDcl.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Uses EXPECT because the ASSERT macros need a function returning void; after a failure the test
// goes on with whatever was written.
QByteArray ourImplode(const QByteArray& input, dcl::Literals literals, int dictionary)
{
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(dcl::implode(in, out, literals, dictionary), dcl::Ok);
    return out.data();
}

// The output is handed over on failure too, so that a test can check how much was written before
// the stop. A `size` of -1 sets no expected size.
int ourExplode(const QByteArray& input, QByteArray& output, qint64 size = -1)
{
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const int result = dcl::explode(in, out, size);
    output = out.data();
    return result;
}

// The seed fixes the sequence, so a failing sample is the same in the next run.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray data(size, '\0');
    for (char& c : data)
        c = char(random.bounded(256));
    return data;
}

QByteArray text(int size)
{
    QByteArray data;
    const QByteArray line = "R01|12345678Z|GARCIA LOPEZ JUAN|ejercicio 2008, retenciones e ingresos a cuenta\r\n";
    // Each line takes 20 to 79 characters of the pattern, then its number: the first is 20
    // characters, "0" and a line break. The varying cut and the number keep matches from all
    // having one length.
    for (int i = 0; data.size() < size; ++i)
        data += line.left(20 + i % 60) + QByteArray::number(i) + "\r\n";
    return data.left(size);
}

QByteArray everyByte()
{
    QByteArray data;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b)
            data.append(char((b * 37 + round) & 0xFF));
    return data;
}

struct Sample {
    const char* name;
    QByteArray data;
};

std::vector<Sample> samples()
{
    // The last sample aims at two-byte matches, which the format can only place up to 256 bytes
    // back: the second "ab" lies 302 bytes after the first, too far, and the third 202 after the
    // second, within reach.
    return {
        {"empty", {}},
        {"one byte", "A"},
        {"every byte", everyByte()},
        {"text", text(30000)},
        {"random", randomBytes(20000, 7)},
        {"long run", QByteArray(100000, 'x')},
        {"repeated block", QByteArray("0123456789abcdefghij").repeated(5000)},
        {"pairs far apart", QByteArray("ab") + randomBytes(300, 3) + "ab" + randomBytes(200, 4) + "ab"},
    };
}

const dcl::Literals modes[] = {dcl::Literals::Binary, dcl::Literals::Ascii};
const int dictionaries[] = {1024, 2048, 4096};

TEST(DclCodec, WhatWeImplodeStormLibExplodes)
{
    for (const Sample& sample : samples())
        for (dcl::Literals mode : modes)
            for (int dictionary : dictionaries) {
                SCOPED_TRACE(std::string(sample.name) + " mode " + std::to_string(int(mode)) + " dictionary " +
                             std::to_string(dictionary));
                const QByteArray packed = ourImplode(sample.data, mode, dictionary);
                if (sample.data.isEmpty()) {
                    // StormLib refuses to explode a stream of 4 bytes or less: compare the streams.
                    QByteArray theirs;
                    ASSERT_EQ(storm::implode(sample.data, theirs, unsigned(mode), unsigned(dictionary)), 0u);
                    EXPECT_EQ(packed, theirs);
                    continue;
                }
                QByteArray back;
                ASSERT_EQ(storm::explode(packed, back), 0u);
                EXPECT_EQ(back, sample.data);
            }
}

// The empty sample needs no exception in this direction: our side must accept the short stream
// StormLib makes for it.
TEST(DclCodec, WhatStormLibImplodesWeExplode)
{
    for (const Sample& sample : samples())
        for (dcl::Literals mode : modes)
            for (int dictionary : dictionaries) {
                SCOPED_TRACE(std::string(sample.name) + " mode " + std::to_string(int(mode)) + " dictionary " +
                             std::to_string(dictionary));
                QByteArray packed;
                ASSERT_EQ(storm::implode(sample.data, packed, unsigned(mode), unsigned(dictionary)), 0u);
                QByteArray back;
                ASSERT_EQ(ourExplode(packed, back), dcl::Ok);
                EXPECT_EQ(back, sample.data);
            }
}

// The match tables are kept from stream to stream: a stream packs the same whatever was
// packed before it, here or on another thread, as the first stream packed.
TEST(DclCodec, StreamDoesNotDependOnTheStreamsBeforeIt)
{
    for (const Sample& sample : samples())
        for (dcl::Literals mode : modes)
            for (int dictionary : dictionaries) {
                SCOPED_TRACE(std::string(sample.name) + " mode " + std::to_string(int(mode)) + " dictionary " +
                             std::to_string(dictionary));
                QByteArray fresh;
                // A new thread has packed nothing yet, so its result serves as the reference for
                // the calls below.
                std::thread([&] { fresh = ourImplode(sample.data, mode, dictionary); }).join();
                for (const Sample& before : samples())
                    ourImplode(before.data, mode, dictionary);
                EXPECT_EQ(ourImplode(sample.data, mode, dictionary), fresh);
                // Packed again straight after itself: anything left over from the previous stream
                // would now match this input best.
                EXPECT_EQ(ourImplode(sample.data, mode, dictionary), fresh);
            }
}

TEST(DclCodec, HeaderStatesTheLiteralModeAndDictionary)
{
    // The second byte is the base-2 logarithm of the dictionary size less 6: 4096 is 2^12 and
    // gives 6, 1024 is 2^10 and gives 4. The lengths are passed because a zero byte would end a C
    // string.
    EXPECT_EQ(ourImplode("abc", dcl::Literals::Ascii, 4096).left(2), QByteArray("\x01\x06", 2));
    EXPECT_EQ(ourImplode("abc", dcl::Literals::Binary, 1024).left(2), QByteArray("\x00\x04", 2));
    EXPECT_EQ(ourImplode("abc", dcl::Literals::Binary, 2048).left(2), QByteArray("\x00\x05", 2));
}

// Compressions one after another, in one thread or another, give each the bytes that
// their input alone gives.
TEST(DclCodec, EachCompressionStandsAlone)
{
    const QByteArray small = text(900);
    const QByteArray large = text(300000) + randomBytes(50000, 5);
    const QByteArray first = ourImplode(small, dcl::Literals::Ascii, 4096);
    // A much longer stream with the other mode and dictionary size comes in between, so that
    // leftovers of its data or of its settings would show.
    ourImplode(large, dcl::Literals::Binary, 1024);
    EXPECT_EQ(ourImplode(small, dcl::Literals::Ascii, 4096), first);
    QByteArray other;
    std::thread([&] { other = ourImplode(small, dcl::Literals::Ascii, 4096); }).join();
    EXPECT_EQ(other, first);
}

TEST(DclCodec, RepetitiveInputCompressesWell)
{
    const QByteArray data(100000, 'x');
    // The longest match copies 518 bytes, so the run needs about 194 matches; at 24 bits each that
    // makes some 582 bytes, which leaves a small margin below 700.
    EXPECT_LT(ourImplode(data, dcl::Literals::Ascii, 4096).size(), 700);
    const QByteArray lines = text(30000);
    EXPECT_LT(ourImplode(lines, dcl::Literals::Ascii, 4096).size(), lines.size() / 3);
}

TEST(DclCodec, BadParametersAndDamagedStreamsFail)
{
    QBuffer in, out;
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(dcl::implode(in, out, dcl::Literals::Ascii, 3000), dcl::InvalidDictionarySize);

    const QByteArray good = ourImplode(text(5000), dcl::Literals::Ascii, 4096);
    // The two bad-header cases change one header byte and keep the rest of a good stream, so the
    // code can only come from that byte. Plain text fails on its first letter, which is neither
    // literal mode. An empty stream counts as bad data, one that ends after the header as
    // truncated.
    struct Case {
        const char* name;
        QByteArray stream;
        int expected;
    } cases[] = {
        {"empty", {}, dcl::BadData},
        {"header only", good.left(2), dcl::Truncated},
        {"truncated", good.left(good.size() / 2), dcl::Truncated},
        {"bad literal mode", QByteArray("\x02\x06", 2) + good.mid(2), dcl::InvalidLiteralMode},
        {"bad dictionary", QByteArray("\x01\x07", 2) + good.mid(2), dcl::InvalidDictionarySize},
        {"plain text", "this is not a compressed file at all", dcl::InvalidLiteralMode},
        // A match at once, before any byte was written.
        {"distance before the start", QByteArray("\x00\x04\xFF\xFF\xFF\xFF", 6), dcl::BadData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray back;
        EXPECT_EQ(ourExplode(c.stream, back), c.expected);
    }
}

// Each test gets its own temporary folder, removed with the fixture, so the tests can reuse file
// names and count the files left.
class DclFiles : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    static void write(const QString& file, const QByteArray& data)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // The inode number tells a file written in place, which keeps it, from one put in its place
    // under the same name. 0 stands for a file that cannot be examined.
    static ino_t inode(const QString& file)
    {
        struct stat info {};
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_ino : 0;
    }
    // A missing file reads as empty, so tests that must tell the two apart ask for existence as
    // well.
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// A stream told the size it must make stops as soon as it would make more, so that a few
// bytes claiming a small file never fill the disk; one that makes less, or goes on after
// its end code, fails as well.
TEST(DclCodec, SizeGivenIsTheSizeMade)
{
    const QByteArray original = text(100000);
    const QByteArray packed = ourImplode(original, dcl::Literals::Ascii, 4096);
    // Fifty million zero bytes pack into a tiny fraction of that, yet the case below allows only
    // 4096 bytes of output.
    const QByteArray bomb = ourImplode(QByteArray(50'000'000, '\0'), dcl::Literals::Binary, 4096);
    struct Caso {
        const char* name;
        QByteArray stream;
        qint64 size;
        // "any size" and "padded" both carry bytes after the end code: without a size they are
        // ignored, with one they are an error. "cut" loses part of the end code, so it is reported
        // as truncated although the data before it is whole.
        int result;
    } casos[] = {
        {"exact", packed, original.size(), dcl::Ok},
        {"any size", packed + "xyz", -1, dcl::Ok},
        {"one byte less", packed, original.size() - 1, dcl::WrongSize},
        {"one byte more", packed, original.size() + 1, dcl::WrongSize},
        {"empty told", packed, 0, dcl::WrongSize},
        {"padded", packed + QByteArray(1, '\0'), original.size(), dcl::WrongSize},
        {"cut", packed.left(packed.size() - 1), original.size(), dcl::Truncated},
        {"bomb", bomb, 4096, dcl::WrongSize},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.name);
        QByteArray back;
        EXPECT_EQ(ourExplode(caso.stream, back, caso.size), caso.result);
        // Holds for the failing cases too: the limit must stop the output before it is passed, not
        // be noticed afterwards.
        if (caso.size >= 0)
            EXPECT_LE(back.size(), caso.size);
        if (caso.result == dcl::Ok)
            EXPECT_EQ(back, original);
    }
}

TEST_F(DclFiles, RoundTripThroughFiles)
{
    // Compressible text followed by random bytes, together many times the dictionary size.
    const QByteArray data = text(200000) + randomBytes(100000, 11);
    write(path("in"), data);
    ASSERT_EQ(dcl::implodeFile(path("in"), path("packed"), dcl::Literals::Ascii, 4096), dcl::Ok);
    ASSERT_EQ(dcl::explodeFile(path("packed"), path("out")), dcl::Ok);
    EXPECT_EQ(read(path("out")), data);
}

TEST_F(DclFiles, UnreadableSourceOrUnwritableTargetFailsAndWritesNothing)
{
    EXPECT_EQ(dcl::implodeFile(path("missing"), path("packed"), dcl::Literals::Ascii, 4096), dcl::SourceNotOpened);
    EXPECT_FALSE(QFile::exists(path("packed")));
    write(path("in"), "data");
    // The target's folder does not exist, so opening the source succeeds and creating the target
    // is what fails.
    EXPECT_EQ(dcl::implodeFile(path("in"), path("no/such/folder/packed"), dcl::Literals::Ascii, 4096),
              dcl::TargetNotCreated);
    EXPECT_EQ(dcl::explodeFile(path("missing"), path("out")), dcl::SourceNotOpened);
    EXPECT_FALSE(QFile::exists(path("out")));
}

TEST_F(DclFiles, DamagedSourceLeavesTheEarlierTarget)
{
    write(path("junk"), "not compressed");
    write(path("out"), "earlier");
    // Which code comes back does not matter here, only that the step fails and the old contents
    // survive.
    EXPECT_NE(dcl::explodeFile(path("junk"), path("out")), dcl::Ok);
    EXPECT_EQ(read(path("out")), QByteArray("earlier"));
}

// The fixture's folder lies in the temporary folder, whose working files are written
// without the flush: a failed step leaves no new file, a replaced one keeps its permissions.
TEST_F(DclFiles, WorkingFileIsReplacedWholeOrNotAtAll)
{
    write(path("junk"), "not compressed");
    EXPECT_NE(dcl::explodeFile(path("junk"), path("new")), dcl::Ok);
    EXPECT_FALSE(QFile::exists(path("new")));

    const QByteArray data = text(5000);
    write(path("in"), data);
    write(path("packed"), "earlier");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path("packed"), permissions));
    ASSERT_EQ(dcl::implodeFile(path("in"), path("packed"), dcl::Literals::Ascii, 4096), dcl::Ok);
    // Qt also reports the current user's rights in the User flags, which were not part of what was
    // set, so they are masked out.
    EXPECT_EQ(QFile::permissions(path("packed")) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
    ASSERT_EQ(dcl::explodeFile(path("packed"), path("out")), dcl::Ok);
    EXPECT_EQ(read(path("out")), data);
    // The four are junk, in, packed and out; a working file left behind, even a hidden one, would
    // make five.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// The empty file a temporary name was made with is written in place: the same file, with
// its permissions, holds the result; a failed step leaves it empty.
TEST_F(DclFiles, EmptyWorkingFileIsFilledInPlaceOrLeftEmpty)
{
    const QByteArray data = text(5000);
    write(path("in"), data);
    write(path("ZRA1234.TMP"), {});
    ASSERT_TRUE(QFile::setPermissions(path("ZRA1234.TMP"), QFile::ReadOwner | QFile::WriteOwner));
    // Taken before the call, to show afterwards that the file was filled and not exchanged for
    // another.
    const ino_t before = inode(path("ZRA1234.TMP"));
    ASSERT_EQ(dcl::implodeFile(path("in"), path("ZRA1234.TMP"), dcl::Literals::Ascii, 4096), dcl::Ok);
    EXPECT_EQ(inode(path("ZRA1234.TMP")), before);
    EXPECT_EQ(QFile::permissions(path("ZRA1234.TMP")) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(read(path("ZRA1234.TMP")), ourImplode(data, dcl::Literals::Ascii, 4096));

    write(path("junk"), "not compressed");
    write(path("ZRA5678.TMP"), {});
    EXPECT_NE(dcl::explodeFile(path("junk"), path("ZRA5678.TMP")), dcl::Ok);
    // `size()` is 0 for a missing file as well, so existence is checked first.
    EXPECT_TRUE(QFileInfo(path("ZRA5678.TMP")).isFile());
    EXPECT_EQ(QFileInfo(path("ZRA5678.TMP")).size(), 0);
    // in, junk and the two TMP files, with nothing left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// An empty working file its user may not write is replaced, as one with contents is.
TEST_F(DclFiles, ReadOnlyEmptyWorkingFileIsReplaced)
{
    const QByteArray data = text(5000);
    write(path("in"), data);
    write(path("ZRA4321.TMP"), {});
    // Without write permission the file cannot be filled in place, but replacing it needs only
    // write access to the folder.
    ASSERT_TRUE(QFile::setPermissions(path("ZRA4321.TMP"), QFile::ReadOwner));
    ASSERT_EQ(dcl::implodeFile(path("in"), path("ZRA4321.TMP"), dcl::Literals::Ascii, 4096), dcl::Ok);
    EXPECT_EQ(read(path("ZRA4321.TMP")), ourImplode(data, dcl::Literals::Ascii, 4096));
}

}  // namespace
