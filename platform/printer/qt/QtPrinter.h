#pragma once
#include "Printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <vector>

namespace printer {

// The installed family a font of the original prints in: its metric twin, or itself.
QString installedFontFamily(const QString& name);
// The name a font reads back as: the original's for a font printed in its twin, else the
// family the font system takes.
QString resolvedFontName(const QString& name);

// The name of the virtual printer that writes each document to a PDF file.
inline const QString PdfPrinterName = QStringLiteral("PDF");

// The printer object on a QPrinter: a system (CUPS) printer by its name, or the virtual
// printer "PDF". The page's origin is the top-left corner of its printable area. The fonts
// of the original print in metric twins: MS Sans Serif and Arial as Liberation Sans, Courier
// New as Liberation Mono, Times New Roman as Liberation Serif; the font name reads back as
// the original's. Raises rt::Error PrinterError.
//
// "PDF" writes every document to a new file "<program> - <job>.pdf" (then "-2", "-3"... when
// taken) in the folder KQ_PDF_DIR, or the user's documents folder when that is unset or
// empty; the job is the application title when the document starts (rt::applicationTitle).
//
// A picture drawn with RasterOp::And has its white parts left out: a PDF or a printer
// driver draws vectors and images, not pixels that could be ANDed with the page, so the
// darker parts of the picture cover what lies under them instead of darkening it.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(const QString& deviceName);

    QString deviceName() const override { return m_deviceName; }
    QString outputFile() const override { return m_outputFile; }

    // The folder that "PDF" writes to.
    static QString pdfFolder();

protected:
    QSizeF pageSize() const override;
    QString resolveFontName(const QString& name) const override;
    QSizeF measureLine(const QString& line) const override;
    void drawText(QPointF at, const QString& text) override;
    void drawLine(QPointF from, QPointF to) override;
    void drawBox(QRectF box, bool filled) override;
    void drawPicture(const Picture& picture, QRectF place, RasterOp op) override;
    void startNewPage() override;
    void finishDocument() override;

private:
    void beginDocument();
    // Starts the pages asked for since the last drawing, before the next one.
    void beginDrawing();
    void applyOrientation();
    QString nextPdfFile() const;
    // The Qt font of the current font with its metrics on this printer, made once per font:
    // the print engine sets the font before every text.
    struct PrintFont {
        Font font;
        QFont qt;
        QFontMetricsF metrics;
        // Widths of the texts measured in this font, as the same labels and figures come
        // back on every page and a text is measured before it is drawn; emptied when full.
        mutable QHash<QString, qreal> widths;
        qreal width(const QString& text) const;
    };
    const PrintFont& printFont() const;
    QFont qtFont() const;
    QColor color() const;
    double toDevice(double twips) const;
    QPointF toDevice(QPointF twips) const;
    QRectF toDevice(QRectF twips) const;

    QString m_deviceName;
    QString m_outputFile;
    QPrinter m_printer;
    QPainter m_painter;  // active while a document is under way; ending it sends the document
    // New pages asked for and not started yet: a new page right before the end of the
    // document adds no blank page.
    int m_pendingPages = 0;
    mutable std::vector<PrintFont> m_fonts;
};

}  // namespace printer
