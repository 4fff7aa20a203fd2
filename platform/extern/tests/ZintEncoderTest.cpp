/*
 * Writes bytes to a file, has pdf417::Encoder turn them into bitmap images, and reads the images
 * back with zxing::decodePdf417 to compare the bytes. The order of calls matters: rows, error
 * correction and macro mode are set first, the input object is made next, and then each PDFEncode
 * is followed by a PDFMakeImage for its block. PDFAbort closes the work on an object, also after a
 * trial encoding that only asks for the number of blocks.
 */
#include "Pdf417Encoder.h"
#include "ZxingReader.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The same size and seed give the same bytes on each run, so a failure can be repeated;
// bounded(256) yields 0 to 255, which covers binary values as well as text.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray data(size, '\0');
    for (char& c : data)
        c = char(random.bounded(256));
    return data;
}

QByteArray decode(const QString& image)
{
    return zxing::decodePdf417(image);
}

// Each test gets a new encoder and folder, since the test library builds the fixture afresh;
// settings changed in one test do not reach another.
class ZintEncoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(encoder->PDFSetDimType(0), 1);
        ASSERT_NE(encoder->PDFSetRowCol(38, 0), 0);
        ASSERT_NE(encoder->PDFSetECCPercent(10), 0);
        encoder->MPDFEnable();
        encoder->MPDFBlockCount(-1);
    }

    // The path is the same on each call and opening it for writing empties it, so a payload must
    // be encoded before the next one is written.
    QString write(const QByteArray& data)
    {
        const QString path = dir.filePath("input.bin");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    // Encodes every block of the file into its own image, as the barcode class does.
    QStringList encodeAll(const QString& input)
    {
        pdf417::ObjectRecord in, out;
        EXPECT_EQ(encoder->MakeFilenameObject(in, pdf417::InputFile, input), 1);
        EXPECT_EQ(encoder->PDFOutputAsDIBFile(6553601, 0), 1);
        QStringList images;
        // A positive result means a block is ready, and it also goes into the image's name. Zero
        // and negative results both end the loop, so a failure shows up only as too few images;
        // callers therefore check the size of the list.
        for (int result; (result = encoder->PDFEncode(in, 0)) > 0;) {
            const QString image = dir.filePath(QStringLiteral("ZRA%1.tmp").arg(result));
            EXPECT_EQ(encoder->MakeFilenameObject(out, pdf417::OutputFile, image), 1);
            std::int32_t status = 0;
            EXPECT_EQ(encoder->PDFMakeImage(out, status), 0);
            images << image;
        }
        encoder->PDFAbort(out);
        encoder->PDFAbort(in);
        return images;
    }

    std::shared_ptr<pdf417::Encoder> encoder = pdf417::createEncoder();
    QTemporaryDir dir;
};

// Setters answer 0 for a refused value: 2 and 91 rows are refused while 58 are accepted. An input
// file that does not exist is refused when its object is made, before any encoding.
TEST_F(ZintEncoderTest, SettingsOutsideTheirRangeAreRefused)
{
    EXPECT_EQ(encoder->PDFSetDimType(1), 0);
    EXPECT_EQ(encoder->PDFSetRowCol(2, 0), 0);
    EXPECT_EQ(encoder->PDFSetRowCol(91, 0), 0);
    EXPECT_NE(encoder->PDFSetRowCol(58, 0), 0);
    EXPECT_EQ(encoder->PDFSetECCPercent(101), 0);
    EXPECT_EQ(encoder->PDFOutputAsDIBFile(100 * 65536 + 2, 0), 0);
    pdf417::ObjectRecord in;
    EXPECT_EQ(encoder->MakeFilenameObject(in, pdf417::InputFile, dir.filePath("missing")), 0);
}

TEST_F(ZintEncoderTest, OneBlockImageDecodesToTheBytes)
{
    const QByteArray data = randomBytes(600, 1);
    const QString input = write(data);
    pdf417::ObjectRecord trial;
    ASSERT_EQ(encoder->MakeFilenameObject(trial, pdf417::InputFile, input), 1);
    EXPECT_GT(encoder->PDFEncode(trial, 0), 0);
    EXPECT_EQ(encoder->MPDFQueryBlockCount(), 1);
    encoder->PDFAbort(trial);

    const QStringList images = encodeAll(input);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(decode(images[0]), data);
}

TEST_F(ZintEncoderTest, ImageIsABitmapWithThePrintedResolution)
{
    const QStringList images = encodeAll(write(randomBytes(300, 2)));
    ASSERT_EQ(images.size(), 1);
    QFile file(images[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bmp = file.readAll();
    // 62 bytes are the two headers (14 and 40) and a palette of two 4-byte colours, so a larger
    // file has pixel rows too.
    ASSERT_GT(bmp.size(), 62);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 1);      // one bit a pixel
    EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 38), 7874);    // 200 dpi
    // 38 rows of 3 modules of 2 pixels, and the quiet zone above and below.
    EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 22), (38 * 3 + 2 * 2) * 2);
}

TEST_F(ZintEncoderTest, OneEncoderServesPayloadAfterPayload)
{
    // Payloads of one size but other bytes, then the first again with other rows: each
    // image holds its own payload at its own height, whatever was encoded before.
    const QByteArray primero = randomBytes(400, 5);
    const QByteArray segundo = randomBytes(400, 6);
    // Reads just the 26 bytes that end with the height field (offset 22, 4 bytes). A file that is
    // missing or shorter gives 0, which matches no expected height.
    const auto altura = [](const QString& imagen) {
        QFile file(imagen);
        const QByteArray cabecera = file.open(QIODevice::ReadOnly) ? file.read(26) : QByteArray();
        return cabecera.size() == 26 ? qFromLittleEndian<qint32>(cabecera.constData() + 22) : 0;
    };
    for (const QByteArray& data : {primero, segundo, primero}) {
        const QStringList images = encodeAll(write(data));
        ASSERT_EQ(images.size(), 1);
        EXPECT_EQ(decode(images[0]), data);
        EXPECT_EQ(altura(images[0]), (38 * 3 + 2 * 2) * 2);
    }
    ASSERT_NE(encoder->PDFSetRowCol(58, 0), 0);
    const QStringList images = encodeAll(write(primero));
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(decode(images[0]), primero);
    // 58 rows give (174 + 4) * 2 = 356 pixels, against 236 for the 38 rows used before.
    EXPECT_EQ(altura(images[0]), (58 * 3 + 2 * 2) * 2);
}

TEST_F(ZintEncoderTest, LargePayloadSpreadsOverMacroBlocks)
{
    const QByteArray data = randomBytes(3000, 3);
    const QString input = write(data);
    pdf417::ObjectRecord trial;
    ASSERT_EQ(encoder->MakeFilenameObject(trial, pdf417::InputFile, input), 1);
    // The first encoding is enough for MPDFQueryBlockCount to give the total; encodeAll then has
    // to produce exactly that many images.
    encoder->PDFEncode(trial, 0);
    const int blocks = encoder->MPDFQueryBlockCount();
    encoder->PDFAbort(trial);
    EXPECT_GE(blocks, 2);

    const QStringList images = encodeAll(input);
    ASSERT_EQ(images.size(), blocks);
    QByteArray joined;
    for (const QString& image : images) {
        const QByteArray part = decode(image);
        EXPECT_FALSE(part.isEmpty());
        // The list keeps the order of encoding, so joining the parts in that order must rebuild
        // the payload.
        joined += part;
    }
    EXPECT_EQ(joined, data);
}

TEST_F(ZintEncoderTest, WithoutMacroATooLongPayloadFails)
{
    // This encoder does not pass through the fixture's SetUp, so macro mode was not enabled on it
    // and the payload cannot be split.
    auto plain = pdf417::createEncoder();
    ASSERT_NE(plain->PDFSetRowCol(38, 0), 0);
    pdf417::ObjectRecord in;
    ASSERT_EQ(plain->MakeFilenameObject(in, pdf417::InputFile, write(randomBytes(3000, 4))), 1);
    EXPECT_LT(plain->PDFEncode(in, 0), 0);
    EXPECT_EQ(plain->MPDFQueryBlockCount(), 0);
}

}  // namespace
