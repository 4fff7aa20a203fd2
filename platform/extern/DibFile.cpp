#include "DibFile.h"

#include <QFile>
#include <QtEndian>

namespace dib {
namespace {

void put16(QByteArray& out, std::uint16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, std::uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

}  // namespace

bool writeMonochrome(const QString& path, int width, int height, const unsigned char* image, int imageBytesPerPixel,
                     std::int32_t pixelsPerMetre)
{
    if (width <= 0 || height <= 0 || !image || imageBytesPerPixel <= 0)
        return false;
    const int stride = ((width + 31) / 32) * 4;
    const std::uint32_t pixelBytes = std::uint32_t(stride) * std::uint32_t(height);
    constexpr std::uint32_t headers = 14 + 40 + 8;
    QByteArray out;
    out.reserve(int(headers + pixelBytes));
    out.append("BM", 2);
    put32(out, headers + pixelBytes);
    put32(out, 0);
    put32(out, headers);
    put32(out, 40);
    put32(out, std::uint32_t(width));
    put32(out, std::uint32_t(height));
    put16(out, 1);
    put16(out, 1);
    put32(out, 0);
    put32(out, pixelBytes);
    put32(out, std::uint32_t(pixelsPerMetre));
    put32(out, std::uint32_t(pixelsPerMetre));
    put32(out, 2);
    put32(out, 2);
    put32(out, 0x00000000);  // colour 0 black
    put32(out, 0x00FFFFFF);  // colour 1 white
    const qsizetype pixels = out.size();
    out.append(qsizetype(pixelBytes), '\0');
    auto* bits = reinterpret_cast<unsigned char*>(out.data() + pixels);
    for (int y = height - 1; y >= 0; --y, bits += stride) {
        const unsigned char* line = image + std::size_t(y) * std::size_t(width) * std::size_t(imageBytesPerPixel);
        for (int x = 0; x < width; ++x, line += imageBytesPerPixel)
            if (*line >= 128)
                bits[x >> 3] |= static_cast<unsigned char>(0x80 >> (x & 7));
    }
    // Written in place: the file may be a temporary file reserved for it, with its own rights.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size() && file.flush();
}

}  // namespace dib
