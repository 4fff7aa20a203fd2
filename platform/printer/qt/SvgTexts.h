#pragma once
#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace printer {

// An SVG drawing with its plain texts taken out, for a painter to print them as text. The
// SVG renderer of the installed Qt draws every text as glyph outlines: on a PDF each page
// background became a megabyte of curves to compress, and its words could not be found.
// A text is plain when it has no child elements and only the attributes x, y (numbers in
// user units), font-family, font-size, font-weight, fill (a colour) and text-anchor; any
// other text stays in the drawing for the renderer.
struct SvgTexts {
    struct Text {
        QString text;      // white space collapsed, as SVG shows it
        QPointF baseline;  // the anchor point, in user units
        QString family;
        double size = 16;  // in user units
        bool bold = false;
        QColor color = Qt::black;
        Qt::Alignment anchor = Qt::AlignLeft;  // AlignLeft, AlignHCenter or AlignRight
    };

    // Splits the drawing; data that does not read as XML stays whole, with no texts.
    static SvgTexts split(const QByteArray& svg);

    // Paints the drawing without its plain texts into the rectangle, then the texts over it
    // in the font family given (mapped by the caller), scaled from the drawing's view box.
    void paint(QPainter& painter, const QRectF& target, QString (*fontFamily)(const QString&)) const;

    QByteArray drawing;  // the SVG without the plain texts
    std::vector<Text> texts;
};

}  // namespace printer
