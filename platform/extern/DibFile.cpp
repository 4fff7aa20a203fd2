#include "DibFile.h"

#include "TempFiles.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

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

// One bit a pixel, the first pixel in the high bit: set for a light pixel.
void packLine(const unsigned char* line, int width, unsigned char dark, unsigned char* bits)
{
    int x = 0;
    for (; x + 8 <= width; x += 8, line += 8) {
        unsigned char byte = 0;
        for (int i = 0; i < 8; ++i)
            byte |= static_cast<unsigned char>((line[i] != dark) << (7 - i));
        bits[x >> 3] = byte;
    }
    for (; x < width; ++x, ++line)
        bits[x >> 3] |= static_cast<unsigned char>((*line != dark) << (7 - (x & 7)));
}

}  // namespace

bool writeMonochrome(const QString& path, int width, int height, const unsigned char* image, unsigned char dark,
                     std::int32_t pixelsPerMetre)
{
    if (width <= 0 || height <= 0 || !image)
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
    const std::size_t lineBytes = std::size_t(width);
    const unsigned char* previous = nullptr;
    for (int y = height - 1; y >= 0; --y, bits += stride) {
        const unsigned char* line = image + std::size_t(y) * lineBytes;
        // A symbol's modules are several pixels high: a line like the one below it is copied.
        if (previous && std::memcmp(line, previous, lineBytes) == 0)
            std::memcpy(bits, bits - stride, std::size_t(stride));
        else
            packLine(line, width, dark, bits);
        previous = line;
    }
    // Written in place: the file may be a temporary file reserved for it, with its own rights.
    QFile file(path);
    if (!win::openReservedEmptyFile(file) && !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(out) == out.size() && file.flush();
}

}  // namespace dib
