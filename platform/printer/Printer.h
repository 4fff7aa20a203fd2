#pragma once
#include "Picture.h"
#include "rtError.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>

namespace printer {

// The run time's error numbers of the printer object.
constexpr int InvalidPropertyValue = 380;
constexpr int PrinterError = 482;

// The print server did not take a finished document (error PrinterError). The printer's
// name and the server's own words travel with it, so that a program can word the error
// in its user's language; its description is the system's Spanish text.
class DocumentRefused : public rt::Error {
public:
    DocumentRefused(QString deviceName, QString serverText);
    const QString& deviceName() const { return m_deviceName; }
    const QString& serverText() const { return m_serverText; }

private:
    QString m_deviceName;
    QString m_serverText;
};

// Orientation codes.
constexpr int Portrait = 1;
constexpr int Landscape = 2;

// Scale modes: the unit of positions and measures.
constexpr int ScaleTwips = 1;
constexpr int ScalePoints = 2;
constexpr int ScalePixels = 3;  // 15 twips, the logical pixel at 96 dpi
constexpr int ScaleInches = 5;
constexpr int ScaleMillimeters = 6;
constexpr int ScaleCentimeters = 7;

// A colour as the original writes it: red + 256 × green + 65536 × blue.
using Color = std::uint32_t;
constexpr Color rgb(int red, int green, int blue)
{
    return Color(red & 0xFF) | Color(green & 0xFF) << 8 | Color(blue & 0xFF) << 16;
}
constexpr Color Black = 0;
constexpr Color White = 0xFFFFFF;

// How a picture combines with the page: painted over it, or ANDed with it (SRCAND), so
// that its white parts leave the page as it was.
enum class RasterOp { Copy, And };

// The font a text is printed in.
struct Font {
    QString name;
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
};

// The printer object: a printable page on which texts, lines, boxes and pictures are
// placed at positions in the current scale (twips unless told otherwise), measured from the
// top-left corner of the printable area. A text is placed by the top-left corner of its
// cell. Printing a line moves the current position to the start of the next line and starts
// a new page when the page is full. A document starts with its first drawing or page and
// goes to the spooler when it is ended. Orientation and copies apply from the next page or
// document. Back ends raise rt::Error.
class Printer {
public:
    virtual ~Printer() = default;

    // The printer's device name ("PDF" for the virtual printer).
    virtual QString deviceName() const = 0;
    // The file the last ended document went to; empty for a printer on paper.
    virtual QString outputFile() const { return {}; }

    int orientation() const { return m_orientation; }
    // 1 portrait or 2 landscape; another value is error 380.
    void setOrientation(int orientation);
    int copies() const { return m_copies; }
    // At least 1; another value is error 380.
    void setCopies(int copies);
    int scaleMode() const { return m_scaleMode; }
    // One of the Scale constants; another value is error 380.
    void setScaleMode(int mode);

    double currentX() const { return fromTwips(m_position.x()); }
    void setCurrentX(double x) { m_position.setX(toTwips(x)); }
    double currentY() const { return fromTwips(m_position.y()); }
    void setCurrentY(double y) { m_position.setY(toTwips(y)); }

    // The name of the font actually used: the printer substitutes another for a font it
    // does not have, and this tells which.
    QString fontName() const { return m_font.name; }
    void setFontName(const QString& name);
    double fontSize() const { return m_font.size; }
    // Above 0 and at most 2160 points; another value is error 380.
    void setFontSize(double points);
    bool fontBold() const { return m_font.bold; }
    void setFontBold(bool bold) { m_font.bold = bold; }
    bool fontItalic() const { return m_font.italic; }
    void setFontItalic(bool italic) { m_font.italic = italic; }
    // A transparent text leaves what lies under it visible; an opaque one has a white ground.
    bool fontTransparent() const { return m_fontTransparent; }
    void setFontTransparent(bool transparent) { m_fontTransparent = transparent; }
    const Font& font() const { return m_font; }
    // The colour of texts, lines and boxes.
    Color foreColor() const { return m_foreColor; }
    void setForeColor(Color color) { m_foreColor = color; }

    // The printable area in the current scale, in the current orientation.
    double scaleWidth() const { return fromTwips(pageSize().width()); }
    double scaleHeight() const { return fromTwips(pageSize().height()); }
    // Height of the printable area, in twips.
    double pageHeight() const { return pageSize().height(); }
    // The page of the document under way, from 1.
    int page() const { return m_page; }

    // Width and height of a text in the current font, in the current scale; a text of
    // several lines (CR LF or LF) is as wide as its widest line and as high as its lines.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QString()) const;

    // Prints the text at the current position and moves the position to its end.
    void print(const QString& text);
    // Prints the text at the current position, then goes to the next line.
    void printLine(const QString& text);
    // A line from (x1, y1) to (x2, y2), in the fore colour.
    void line(double x1, double y1, double x2, double y2);
    // The box with those corners, its outline in the fore colour, filled with it when asked.
    void box(double x1, double y1, double x2, double y2, bool filled = false);
    // The picture with its top-left corner at (x, y), at its own size or the one given.
    void paintPicture(const Picture& picture, double x, double y, RasterOp op = RasterOp::Copy);
    void paintPicture(const Picture& picture, double x, double y, double width, double height,
                      RasterOp op = RasterOp::Copy);
    void newPage();
    // Sends the document to the spooler and reports where it went (reportPrintedFiles);
    // a document with nothing printed sends no job.
    void endDoc();

protected:
    // What the back end gives and does, in twips. Texts are placed by the top-left corner of
    // their cell, in font(), foreColor() and fontTransparent().
    virtual QSizeF pageSize() const = 0;
    virtual QString resolveFontName(const QString& name) const = 0;
    virtual QSizeF measureLine(const QString& line) const = 0;
    virtual void drawText(QPointF at, const QString& text) = 0;
    virtual void drawLine(QPointF from, QPointF to) = 0;
    virtual void drawBox(QRectF box, bool filled) = 0;
    virtual void drawPicture(const Picture& picture, QRectF place, RasterOp op) = 0;
    virtual void startNewPage() = 0;
    virtual void finishDocument() = 0;

    bool documentStarted() const { return m_documentStarted; }

private:
    double toTwips(double value) const;
    double fromTwips(double twips) const;
    // Marks the document as under way before a drawing.
    void started();

    int m_orientation = Portrait;
    int m_copies = 1;
    int m_scaleMode = ScaleTwips;
    QPointF m_position;
    Font m_font{QStringLiteral("Courier New")};
    bool m_fontTransparent = true;
    Color m_foreColor = Black;
    int m_page = 1;
    bool m_documentStarted = false;
};

// The program's current printer. When none has been chosen, the installed printers'
// default one becomes current; rt::Error PrinterError when no printer is installed.
Printer& currentPrinter();
// Makes the printer current (nullptr leaves none chosen).
void setCurrentPrinter(std::shared_ptr<Printer> printer);

}  // namespace printer
