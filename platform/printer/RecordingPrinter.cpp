#include "RecordingPrinter.h"

namespace printer {

void RecordingPrinter::drawText(double x, double y, const QString& text)
{
    m_texts.push_back({text, m_page, x, y, fontName(), fontSize(), fontBold()});
}

void RecordingPrinter::finishDocument()
{
    ++m_documentsEnded;
    m_page = 1;
}

ScopedRecordingPrinter::ScopedRecordingPrinter() : m_printer(std::make_shared<RecordingPrinter>())
{
    setCurrentPrinter(m_printer);
}

ScopedRecordingPrinter::~ScopedRecordingPrinter() { setCurrentPrinter(nullptr); }

}  // namespace printer
