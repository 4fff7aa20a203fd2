#pragma once
#include "Printer.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace printer {

// A printer for tests: keeps every text, line, box and picture with its page, place (in
// twips) and settings, and logs every drawing call and page break in order. Its page is
// A4 unless told otherwise (the printable area, turned by the orientation). It has the
// fonts it is told to have and takes the first of them for any other; a line of text is
// 1,2 × the font size high and each character 0,6 × the size wide unless measured otherwise.
class RecordingPrinter : public Printer {
public:
    struct PrintedText {
        QString text;
        int page = 1;  // from 1 within its document
        double x = 0;
        double y = 0;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
        bool italic = false;
        bool transparent = true;
        Color color = Black;
        int orientation = Portrait;
    };
    struct DrawnLine {
        QRectF from_to;  // a line runs from topLeft() to bottomRight(); a box is normalised
        bool box = false;
        bool filled = false;
        Color color = Black;
        int page = 1;
    };
    struct DrawnPicture {
        Picture::Format format;
        QSize pixels;
        QRectF place;
        RasterOp op = RasterOp::Copy;
        int page = 1;
    };
    using Measure = std::function<QSizeF(const QString& line, const Font& font)>;

    explicit RecordingPrinter(double pageHeight = 16838, double pageWidth = 11906,
                              QString deviceName = QStringLiteral("Grabadora"));

    QString deviceName() const override { return m_deviceName; }

    // The fonts this printer has (compared without regard to case; the first stands in for
    // any other). By default Courier New, Courier, Arial, MS Sans Serif, Times New Roman.
    void setFonts(const QStringList& fonts);
    void setMeasure(Measure measure) { m_measure = std::move(measure); }
    // From now on the print server refuses every finished document with these words
    // (DocumentRefused); an empty text takes them all again.
    void refuseDocuments(const QString& serverText) { m_refusal = serverText; }

    const std::vector<PrintedText>& texts() const { return m_texts; }
    const std::vector<DrawnLine>& lines() const { return m_lines; }
    const std::vector<DrawnPicture>& pictures() const { return m_pictures; }
    // "text", "line", "box", "picture", "newPage", "endDoc", in the order they came.
    const QStringList& calls() const { return m_calls; }
    int documentsEnded() const { return m_documentsEnded; }
    // The copies each ended document was sent with.
    const std::vector<int>& copiesSent() const { return m_copiesSent; }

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
    QString m_refusal;
    QSizeF m_portrait;
    QString m_deviceName;
    QStringList m_fonts;
    Measure m_measure;
    std::vector<PrintedText> m_texts;
    std::vector<DrawnLine> m_lines;
    std::vector<DrawnPicture> m_pictures;
    QStringList m_calls;
    int m_documentsEnded = 0;
    std::vector<int> m_copiesSent;
};

// Installs a recording printer as the current printer for its lifetime.
class ScopedRecordingPrinter {
public:
    ScopedRecordingPrinter();
    ~ScopedRecordingPrinter();
    ScopedRecordingPrinter(const ScopedRecordingPrinter&) = delete;
    ScopedRecordingPrinter& operator=(const ScopedRecordingPrinter&) = delete;
    RecordingPrinter& operator*() { return *m_printer; }
    RecordingPrinter* operator->() { return m_printer.get(); }
    std::shared_ptr<RecordingPrinter> get() const { return m_printer; }

private:
    std::shared_ptr<RecordingPrinter> m_printer;
};

}  // namespace printer
