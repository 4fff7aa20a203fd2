/*
 * Recognises a picture by its bytes and works out its size in pixels and twips from the headers
 * alone, without decoding the image. fromData tries BMP, then PNG, then SVG; each raster reader
 * returns nothing for data it does not accept, and the error is raised only when all have
 * declined. The bytes are kept unchanged in the Picture.
 */
#include "Picture.h"

#include "rtError.h"
#include "rtFileErrors.h"

#include <QFile>
#include <QDataStream>
#include <limits>
#include <optional>
#include <cstdlib>

namespace printer {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double MetresPerInch = 0.0254;
constexpr double DefaultDpi = 96;
// An A4 page: 210 × 297 mm.
const QSizeF A4Twips(11906, 16838);

struct Raster {
    QSize pixels;
    double dpiX = DefaultDpi;
    double dpiY = DefaultDpi;
};

// 3780 pixels per metre give 96.012 dpi; zero or a negative value counts as not recorded.
double dpiFromPixelsPerMetre(qint64 perMetre) { return perMetre > 0 ? perMetre * MetresPerInch : DefaultDpi; }

template <typename T> T read(const QByteArray& data, qsizetype at, QDataStream::ByteOrder order)
{
    // Reading past the end yields zero instead of failing, so the callers check the size first.
    QDataStream stream(data);
    stream.setByteOrder(order);
    stream.skipRawData(at);
    T value = 0;
    stream >> value;
    return value;
}
template <typename T> T readLittle(const QByteArray& data, qsizetype at) { return read<T>(data, at, QDataStream::LittleEndian); }
template <typename T> T readBig(const QByteArray& data, qsizetype at) { return read<T>(data, at, QDataStream::BigEndian); }

// The file header, then either the old 12-byte core header or one of 40 bytes or more.
std::optional<Raster> bmpRaster(const QByteArray& data)
{
    if (data.size() < 26 || !data.startsWith("BM"))
        return std::nullopt;
    const quint32 headerSize = readLittle<quint32>(data, 14);
    // The core header has 16-bit sizes and no resolution, so 96 dpi stands.
    if (headerSize == 12)
        return Raster{QSize(readLittle<quint16>(data, 18), readLittle<quint16>(data, 20))};
    if (headerSize < 40 || data.size() < 14 + 40)
        return std::nullopt;
    const qint32 width = readLittle<qint32>(data, 18);
    const qint32 height = readLittle<qint32>(data, 22);  // negative for rows stored top down
    // The smallest 32-bit value has no positive counterpart, so std::abs below would overflow on
    // it.
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return std::nullopt;
    return Raster{QSize(width, std::abs(height)), dpiFromPixelsPerMetre(readLittle<qint32>(data, 38)),
                  dpiFromPixelsPerMetre(readLittle<qint32>(data, 42))};
}

// The IHDR chunk gives the size; a pHYs chunk in pixels per metre, the resolution.
std::optional<Raster> pngRaster(const QByteArray& data)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes reach the end of the height: signature 8, chunk length 4, type 4, width 4 and
    // height 4.
    if (data.size() < 24 || !data.startsWith(signature) || data.mid(12, 4) != "IHDR")
        return std::nullopt;
    // A size too large for an int turns negative here and is refused by the next check.
    Raster raster{QSize(int(readBig<quint32>(data, 16)), int(readBig<quint32>(data, 20)))};
    if (raster.pixels.width() <= 0 || raster.pixels.height() <= 0)
        return std::nullopt;
    // A chunk is its length, type, data and checksum, 12 bytes besides the data: a 13-byte IHDR at
    // 8 puts the next chunk at 33.
    for (qsizetype at = 8; at + 12 <= data.size();) {
        const quint32 length = readBig<quint32>(data, at);
        const QByteArray type = data.mid(at + 4, 4);
        // pHYs has to come before the image data, so the search ends there. A chunk running past
        // the end also ends it, keeping what was found so far.
        if (type == "IDAT" || type == "IEND" || at + 12 + qsizetype(length) > data.size())
            break;
        // The unit follows the two 4-byte values; other than 1 means they give only a ratio.
        if (type == "pHYs" && length >= 9 && data.at(at + 16) == 1) {
            raster.dpiX = dpiFromPixelsPerMetre(readBig<quint32>(data, at + 8));
            raster.dpiY = dpiFromPixelsPerMetre(readBig<quint32>(data, at + 12));
        }
        at += 12 + qsizetype(length);
    }
    return raster;
}

bool isSvg(const QByteArray& data)
{
    const QByteArray start = data.left(1024).trimmed();
    const bool xml = start.startsWith("<?xml") || start.startsWith("<svg") || start.startsWith("<!DOCTYPE svg")
        || start.startsWith("\xEF\xBB\xBF<");
    // An XML declaration alone could open any document, so an svg element must appear too.
    return xml && data.contains("<svg");
}

[[noreturn]] void raiseInvalid()
{
    rt::raise(InvalidPicture, QStringLiteral("Imagen no válida"));
}

}  // namespace

Picture::Picture(Format format, QByteArray data, QSize pixels, QSizeF size)
    : m_format(format), m_data(std::move(data)), m_pixels(pixels), m_size(size)
{
}

Picture Picture::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        rt::raiseOpenError(path, rt::OpenFor::Reading);
    return fromData(file.readAll());
}

Picture Picture::fromData(const QByteArray& data)
{
    Format format = Format::Bmp;
    std::optional<Raster> raster = bmpRaster(data);
    if (!raster && (raster = pngRaster(data)))
        format = Format::Png;
    // At 96 dpi a pixel is 15 twips, so the page is 794 × 1123 pixels.
    if (!raster && isSvg(data))
        return Picture(Format::Svg, data, (A4Twips / 15).toSize(), A4Twips);
    if (!raster)
        raiseInvalid();
    const QSize pixels = raster->pixels;
    // 300 pixels at 96 dpi are 300 × 1440 / 96 = 4500 twips.
    const QSizeF twips(pixels.width() * TwipsPerInch / raster->dpiX, pixels.height() * TwipsPerInch / raster->dpiY);
    return Picture(format, data, pixels, twips);
}

}  // namespace printer
