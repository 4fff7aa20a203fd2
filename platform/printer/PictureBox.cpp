/*
 * Records drawing calls in a list instead of painting them. New entries start as not kept;
 * keepImage marks those present, and clear then removes only the unmarked ones.
 */
#include "PictureBox.h"

#include <algorithm>

namespace printer {

void RecordingPictureBox::clear()
{
    ++m_clears;
    std::erase_if(m_drawn, [](const Drawn& d) { return !d.kept; });
}

void RecordingPictureBox::setPicture(const Picture& picture)
{
    m_picture = picture.pixelSize();
    // Kept entries go too, as they belonged to the picture being replaced.
    m_drawn.clear();
    if (autoSize())
        setSize(picture.size());
}

void RecordingPictureBox::keepImage()
{
    for (Drawn& d : m_drawn)
        d.kept = true;
}

QSizeF RecordingPictureBox::measureLine(const QString& line) const
{
    // A point is 20 twips, so ten characters at size 10 measure 1200 × 240.
    return {line.size() * fontSize() * 12, fontSize() * 24};
}

void RecordingPictureBox::drawText(QPointF at, const QString& text)
{
    m_drawn.push_back({false, text, at.x(), at.y(), fontName(), fontSize(), fontBold(), fontTransparent(), foreColor(),
                       {}, RasterOp::Copy, false});
}

void RecordingPictureBox::drawPicture(const Picture& picture, QRectF place, RasterOp op)
{
    m_drawn.push_back({true, {}, place.x(), place.y(), {}, 0, false, true, Black, picture.pixelSize(), op, false});
}

}  // namespace printer
