#include "RecordingPrinter.h"

namespace printer {

RecordingPrinter::RecordingPrinter(double pageHeight, double pageWidth, QString deviceName)
    : m_portrait(pageWidth, pageHeight), m_deviceName(std::move(deviceName))
{
    setFonts({QStringLiteral("Courier New"), QStringLiteral("Courier"), QStringLiteral("Arial"),
              QStringLiteral("MS Sans Serif"), QStringLiteral("Times New Roman")});
}

void RecordingPrinter::setFonts(const QStringList& fonts)
{
    m_fonts = fonts;
    setFontName(fontName());
}

QSizeF RecordingPrinter::pageSize() const
{
    return orientation() == Landscape ? m_portrait.transposed() : m_portrait;
}

QString RecordingPrinter::resolveFontName(const QString& name) const
{
    for (const QString& font : m_fonts) {
        if (font.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return font;
    }
    return m_fonts.value(0);
}

QSizeF RecordingPrinter::measureLine(const QString& line) const
{
    if (m_measure)
        return m_measure(line, font());
    return {line.size() * fontSize() * 12, fontSize() * 24};
}

void RecordingPrinter::drawText(QPointF at, const QString& text)
{
    m_texts.push_back({text, page(), at.x(), at.y(), fontName(), fontSize(), fontBold(), fontItalic(),
                       fontTransparent(), foreColor(), orientation()});
    m_calls.append(QStringLiteral("text"));
}

void RecordingPrinter::drawLine(QPointF from, QPointF to)
{
    m_lines.push_back({QRectF(from, to), false, false, foreColor(), page()});
    m_calls.append(QStringLiteral("line"));
}

void RecordingPrinter::drawBox(QRectF box, bool filled)
{
    m_lines.push_back({box, true, filled, foreColor(), page()});
    m_calls.append(QStringLiteral("box"));
}

void RecordingPrinter::drawPicture(const Picture& picture, QRectF place, RasterOp op)
{
    m_pictures.push_back({picture.format(), picture.pixelSize(), place, op, page()});
    m_calls.append(QStringLiteral("picture"));
}

void RecordingPrinter::startNewPage() { m_calls.append(QStringLiteral("newPage")); }

void RecordingPrinter::finishDocument()
{
    if (!m_refusal.isEmpty())
        throw DocumentRefused(m_deviceName, m_refusal);
    ++m_documentsEnded;
    m_copiesSent.push_back(copies());
    m_calls.append(QStringLiteral("endDoc"));
}

ScopedRecordingPrinter::ScopedRecordingPrinter() : m_printer(std::make_shared<RecordingPrinter>())
{
    setCurrentPrinter(m_printer);
}

ScopedRecordingPrinter::~ScopedRecordingPrinter() { setCurrentPrinter(nullptr); }

}  // namespace printer
