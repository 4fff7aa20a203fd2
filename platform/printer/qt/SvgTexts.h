#pragma once
#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QFont>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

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
    // The drawing split once per process: a page background prints on every return of a
    // run, and parsing it costs more than drawing it.
    static std::shared_ptr<const SvgTexts> parsed(const QByteArray& svg);

    // Paints the drawing without its plain texts into the rectangle, then the texts over it
    // in the font family given (mapped by the caller), scaled from the drawing's view box.
    void paint(QPainter& painter, const QRectF& target, QString (*fontFamily)(const QString&)) const;

    QByteArray drawing;  // the SVG without the plain texts
    std::vector<Text> texts;

private:
    // The texts' fonts and widths at one scale on one kind of device, kept from the last paint.
    struct Placed {
        QFont font;
        double width = 0;
    };
    struct Layout {
        double pointsPerUnit = 0;
        int dpiX = 0, dpiY = 0;
        QString (*fontFamily)(const QString&) = nullptr;
        std::vector<Placed> placed;
    };
    const std::vector<Placed>& placed(const QPainter& painter, double pointsPerUnit,
                                      QString (*fontFamily)(const QString&)) const;

    std::shared_ptr<QSvgRenderer> m_renderer;  // of the drawing
    mutable Layout m_layout;
};

}  // namespace printer
