#include "DibFile.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The light pixels of a picture, row by row from the top.
using Picture = std::vector<std::vector<bool>>;

constexpr unsigned char Dark = '1';

// The picture as the bytes the writer takes, one a pixel: the dark byte, or for a light
// pixel one of several other values, some next to the dark one.
std::vector<unsigned char> pixels(const Picture& picture)
{
    static const unsigned char light[] = {'0', '2', 0xFF, 0};
    std::vector<unsigned char> out;
    int n = 0;
    for (const auto& row : picture)
        for (const bool isLight : row)
            out.push_back(isLight ? light[n++ % 4] : Dark);
    return out;
}

// Reads the picture back from the file's bits: rows from the bottom, each padded to whole
// 32-bit words, the first pixel in the high bit, colour 1 white.
Picture readBack(const QByteArray& bmp)
{
    QDataStream header(bmp);
    header.setByteOrder(QDataStream::LittleEndian);
    qint32 offset = 0, width = 0, height = 0;
    header.skipRawData(10);
    header >> offset;
    header.skipRawData(4);
    header >> width >> height;
    const int stride = (width + 31) / 32 * 4;
    if (header.status() != QDataStream::Ok || bmp.size() < offset + qint64(stride) * height)
        return {};
    Picture picture(height, std::vector<bool>(width));
    for (int y = 0; y < height; ++y) {
        const auto* bits = reinterpret_cast<const unsigned char*>(bmp.constData() + offset + (height - 1 - y) * stride);
        for (int x = 0; x < width; ++x)
            picture[y][x] = (bits[x / 8] >> (7 - x % 8)) & 1;
        for (int x = width; x < stride * 8; ++x)
            EXPECT_EQ((bits[x / 8] >> (7 - x % 8)) & 1, 0) << "padding bit " << x << " of row " << y;
    }
    return picture;
}

// A picture whose rows come in runs of equal rows (as a barcode's modules do), with
// pixels that differ from one column to the next.
Picture stripes(int width, int height, int rowsAlike)
{
    Picture picture(height, std::vector<bool>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture[y][x] = ((x * 7 + (y / rowsAlike) * 3) % 5) < 2;
    return picture;
}

TEST(DibFileTest, EveryPixelComesBackWhereItWas)
{
    struct Case {
        int width, height, rowsAlike;
    };
    // Widths below, at and past a byte and a padded word; single rows and runs of
    // equal rows, including a run that ends on the top row.
    const Case cases[] = {{1, 1, 1}, {7, 3, 1}, {8, 4, 2}, {9, 6, 6}, {31, 5, 2}, {32, 7, 3}, {33, 12, 6}, {70, 13, 6}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " runs of " << c.rowsAlike);
        const Picture picture = stripes(c.width, c.height, c.rowsAlike);
        const std::vector<unsigned char> image = pixels(picture);
        const QString path = dir.filePath(QStringLiteral("picture.bmp"));
        ASSERT_TRUE(dib::writeMonochrome(path, c.width, c.height, image.data(), Dark, 7874));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bmp = file.readAll();
        const int stride = (c.width + 31) / 32 * 4;
        ASSERT_EQ(bmp.size(), 62 + stride * c.height);
        EXPECT_EQ(qFromLittleEndian<quint32>(bmp.constData() + 2), quint32(bmp.size()));
        EXPECT_EQ(readBack(bmp), picture);
    }
}

TEST(DibFileTest, AShorterPictureReplacesTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.bmp"));
    const std::vector<unsigned char> large = pixels(stripes(64, 20, 4));
    const std::vector<unsigned char> small = pixels(stripes(3, 2, 1));
    ASSERT_TRUE(dib::writeMonochrome(path, 64, 20, large.data(), Dark, 7874));
    ASSERT_TRUE(dib::writeMonochrome(path, 3, 2, small.data(), Dark, 7874));
    EXPECT_EQ(QFile(path).size(), 62 + 4 * 2);
    EXPECT_FALSE(dib::writeMonochrome(path, 0, 2, small.data(), Dark, 7874));
}

}  // namespace
