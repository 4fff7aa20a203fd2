#pragma once
#include "Printer.h"

#include <QSizeF>
#include <optional>

namespace printer {

// A picture box: a surface that holds a picture (its persistent picture) and what is
// drawn over it, with the printer object's drawing calls (twips, current position, font,
// colour, texts and pictures). With auto-redraw on, what is drawn is kept in the box's
// image; keepImage() makes that image the box's picture, so that clearing the box, or
// covering and repainting it, keeps it. With auto-size on, the box takes the size of the
// picture it is given. It has a single page: new pages and ends of document do nothing.
class PictureBox : public Printer {
public:
    QString deviceName() const override { return QStringLiteral("PictureBox"); }

    bool autoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on) { m_autoRedraw = on; }
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on) { m_autoSize = on; }
    // The box's size in twips.
    QSizeF size() const { return m_size; }
    void setSize(QSizeF twips) { m_size = twips; }

    // Takes the drawing back to the box's picture.
    virtual void clear() = 0;
    // Makes the picture the box's picture, without what was drawn; with auto-size the box
    // takes its size.
    virtual void setPicture(const Picture& picture) = 0;
    // Makes what the box shows its persistent picture.
    virtual void keepImage() = 0;

protected:
    QSizeF pageSize() const override { return m_size; }
    void startNewPage() override {}
    void finishDocument() override {}

private:
    bool m_autoRedraw = false;
    bool m_autoSize = false;
    QSizeF m_size{11906, 16838};
};

// A picture box for tests: keeps its picture and every text and picture drawn on it, with
// whether it is part of the persistent picture. A line of text is 1,2 × the font size high
// and each character 0,6 × the size wide; the fonts are those named.
class RecordingPictureBox : public PictureBox {
public:
    struct Drawn {
        bool picture = false;  // a picture, else a text
        QString text;
        double x = 0;
        double y = 0;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
        bool transparent = true;
        Color color = Black;
        QSize pixels;  // of a picture
        RasterOp op = RasterOp::Copy;
        bool kept = false;  // part of the persistent picture
    };

    // The box's own picture (its pixel size), if it has one.
    const std::optional<QSize>& picture() const { return m_picture; }
    // What the box shows over its picture, in drawing order.
    const std::vector<Drawn>& drawn() const { return m_drawn; }
    int clears() const { return m_clears; }

    void clear() override;
    void setPicture(const Picture& picture) override;
    void keepImage() override;

protected:
    QString resolveFontName(const QString& name) const override { return name.trimmed(); }
    QSizeF measureLine(const QString& line) const override;
    void drawText(QPointF at, const QString& text) override;
    void drawLine(QPointF, QPointF) override {}
    void drawBox(QRectF, bool) override {}
    void drawPicture(const Picture& picture, QRectF place, RasterOp op) override;

private:
    std::optional<QSize> m_picture;
    std::vector<Drawn> m_drawn;
    int m_clears = 0;
};

}  // namespace printer
