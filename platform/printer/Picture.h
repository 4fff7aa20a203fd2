#pragma once
#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace printer {

// The run time's error number for data that is no picture.
constexpr int InvalidPicture = 481;

// A picture as a file holds it, known by its content whatever the file's name says (the
// barcodes are BMP data in ".tmp" files): BMP, PNG or SVG. Its own size comes from the
// data: the pixels at the resolution the file records (96 dpi when it records none); an SVG
// is a page background and stands for a whole A4 page.
class Picture {
public:
    enum class Format { Bmp, Png, Svg };

    // rt::Error 53 for a missing file, 75 for one that cannot be read, InvalidPicture for
    // data that is no picture of these formats.
    static Picture load(const QString& path);
    static Picture fromData(const QByteArray& data);

    Format format() const { return m_format; }
    const QByteArray& data() const { return m_data; }
    // In pixels; an SVG gives its size at 96 dpi.
    QSize pixelSize() const { return m_pixels; }
    // In twips.
    QSizeF size() const { return m_size; }

private:
    Picture(Format format, QByteArray data, QSize pixels, QSizeF size);

    Format m_format;
    QByteArray m_data;
    QSize m_pixels;
    QSizeF m_size;
};

}  // namespace printer
