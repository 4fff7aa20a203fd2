#pragma once
#include "PictureBox.h"

#include <QColor>
#include <QFont>
#include <QImage>

namespace printer {

// A picture box drawn into an image at 96 dpi (15 twips a pixel), as a window shows it: the
// box's picture, and over it what was drawn since. A picture painted with RasterOp::And is
// combined with the image pixel by pixel (bitwise AND), so its white leaves the page as it
// was. Fonts print in the printer's metric twins.
class ImagePictureBox : public PictureBox {
public:
    ImagePictureBox();

    // What the box shows.
    const QImage& image() const { return m_image; }

    void clear() override;
    void setPicture(const Picture& picture) override;
    void keepImage() override;

protected:
    QString resolveFontName(const QString& name) const override;
    QSizeF measureLine(const QString& line) const override;
    void drawText(QPointF at, const QString& text) override;
    void drawLine(QPointF from, QPointF to) override;
    void drawBox(QRectF box, bool filled) override;
    void drawPicture(const Picture& picture, QRectF place, RasterOp op) override;

private:
    QImage blank() const;
    // The image at the box's size, drawn afresh when the size changed.
    QImage& canvas();
    QFont qtFont() const;
    QColor color() const;

    QImage m_picture;  // the box's persistent picture
    QImage m_image;
};

}  // namespace printer
