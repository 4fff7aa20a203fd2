#include "ImagePictureBox.h"

#include "QtPrinter.h"
#include "rtError.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>

namespace printer {

namespace {

constexpr double TwipsPerPixel = 15;
constexpr int DotsPerMeter = 3780;  // 96 dpi

QRectF toPixels(QRectF twips)
{
    return {twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel, twips.width() / TwipsPerPixel,
            twips.height() / TwipsPerPixel};
}

QImage rendered(const Picture& picture)
{
    if (picture.format() == Picture::Format::Svg) {
        QImage image(picture.pixelSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QSvgRenderer(picture.data()).render(&painter);
        return image;
    }
    QImage image = QImage::fromData(picture.data());
    if (image.isNull())
        rt::raise(InvalidPicture, QStringLiteral("Imagen no válida"));
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

ImagePictureBox::ImagePictureBox()
{
    m_image = blank();
    setFontName(fontName());
}

QImage ImagePictureBox::blank() const
{
    QImage image((size() / TwipsPerPixel).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    return image;
}

QImage& ImagePictureBox::canvas()
{
    const QSize pixels = (size() / TwipsPerPixel).toSize().expandedTo(QSize(1, 1));
    if (m_image.size() != pixels) {
        QImage image = blank();
        QPainter(&image).drawImage(0, 0, m_image);
        m_image = image;
    }
    return m_image;
}

void ImagePictureBox::clear()
{
    m_image = blank();
    if (!m_picture.isNull())
        QPainter(&m_image).drawImage(0, 0, m_picture);
}

void ImagePictureBox::setPicture(const Picture& picture)
{
    QImage image = rendered(picture);
    if (autoSize())
        setSize(picture.size());
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    m_picture = image;
    clear();
}

void ImagePictureBox::keepImage()
{
    m_picture = m_image;
}

QString ImagePictureBox::resolveFontName(const QString& name) const
{
    return resolvedFontName(name);
}

QFont ImagePictureBox::qtFont() const
{
    QFont font(installedFontFamily(fontName()));
    font.setPointSizeF(fontSize());
    font.setBold(fontBold());
    font.setItalic(fontItalic());
    // Paper takes none of the screen's font settings (the windows' condensed dialog font).
    font.setStretch(QFont::Unstretched);
    return font;
}

QColor ImagePictureBox::color() const
{
    const Color c = foreColor();
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

QSizeF ImagePictureBox::measureLine(const QString& line) const
{
    const QFontMetricsF metrics(qtFont(), &m_image);
    return QSizeF(metrics.horizontalAdvance(line), metrics.height()) * TwipsPerPixel;
}

void ImagePictureBox::drawText(QPointF at, const QString& text)
{
    QPainter painter(&canvas());
    painter.setFont(qtFont());
    const QFontMetricsF metrics(painter.font(), &m_image);
    const QPointF corner = at / TwipsPerPixel;
    if (!fontTransparent())
        painter.fillRect(QRectF(corner, QSizeF(metrics.horizontalAdvance(text), metrics.height())), Qt::white);
    painter.setPen(color());
    painter.drawText(corner + QPointF(0, metrics.ascent()), text);
}

void ImagePictureBox::drawLine(QPointF from, QPointF to)
{
    QPainter painter(&canvas());
    painter.setPen(color());
    painter.drawLine(from / TwipsPerPixel, to / TwipsPerPixel);
}

void ImagePictureBox::drawBox(QRectF box, bool filled)
{
    QPainter painter(&canvas());
    painter.setPen(color());
    painter.setBrush(filled ? QBrush(color()) : QBrush(Qt::NoBrush));
    painter.drawRect(toPixels(box));
}

void ImagePictureBox::drawPicture(const Picture& picture, QRectF place, RasterOp op)
{
    const QImage image = rendered(picture).scaled(toPixels(place).size().toSize());
    QPainter painter(&canvas());
    if (op == RasterOp::And)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(toPixels(place).topLeft(), image);
}

}  // namespace printer
