#include "Printer.h"

#include "rtError.h"

namespace printer {

namespace {
std::shared_ptr<Printer>& installed()
{
    static std::shared_ptr<Printer> printer;
    return printer;
}
}  // namespace

void Printer::printLine(const QString& text)
{
    if (m_currentY + textHeight() > pageHeight())
        newPage();
    drawText(m_currentX, m_currentY, text);
    m_documentStarted = true;
    m_currentX = 0;
    m_currentY += textHeight();
}

void Printer::newPage()
{
    startNewPage();
    m_documentStarted = true;
    m_currentX = 0;
    m_currentY = 0;
}

void Printer::endDoc()
{
    if (m_documentStarted)
        finishDocument();
    m_documentStarted = false;
    m_currentX = 0;
    m_currentY = 0;
}

Printer& currentPrinter()
{
    if (!installed())
        rt::raise(PrinterError, QStringLiteral("No hay ninguna impresora instalada."));
    return *installed();
}

void setCurrentPrinter(std::shared_ptr<Printer> printer) { installed() = std::move(printer); }

}  // namespace printer
