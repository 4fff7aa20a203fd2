#include "QtPrinter.h"

#include "rtError.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinterInfo>

namespace printer {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;

// The installed fonts that stand for the original's: same metrics, other names.
QString fontFamily(const QString& name)
{
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("ms sans serif") || key == QLatin1String("arial"))
        return QStringLiteral("Liberation Sans");
    if (key == QLatin1String("courier new"))
        return QStringLiteral("Liberation Mono");
    if (key == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    return name;
}

[[noreturn]] void raisePrinterError(const QString& deviceName, const QString& what)
{
    rt::raise(PrinterError, QStringLiteral("Impresora '%1': %2").arg(deviceName, what));
}

}  // namespace

QtPrinter::QtPrinter(const QString& deviceName, const QString& pdfPath)
    : m_deviceName(deviceName), m_pdfPath(pdfPath), m_printer(QPrinter::HighResolution)
{
    if (deviceName == PdfPrinterName) {
        if (pdfPath.isEmpty())
            raisePrinterError(deviceName, QStringLiteral("no se ha indicado el fichero de salida."));
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setPageSize(QPageSize(QPageSize::A4));
        return;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull())
        raisePrinterError(deviceName, QStringLiteral("no está instalada."));
    m_printer.setPrinterName(info.printerName());
}

double QtPrinter::pageHeight() const
{
    return m_printer.pageLayout().paintRect(QPageLayout::Point).height() * TwipsPerPoint;
}

void QtPrinter::drawText(double x, double y, const QString& text)
{
    beginDocument();
    QFont font(fontFamily(fontName()));
    font.setPointSizeF(fontSize());
    font.setBold(fontBold());
    m_painter.setFont(font);
    const double ascent = QFontMetricsF(font, &m_printer).ascent();
    m_painter.drawText(QPointF(toDevice(x), toDevice(y) + ascent), text);
}

void QtPrinter::startNewPage()
{
    beginDocument();
    if (!m_printer.newPage())
        raisePrinterError(m_deviceName, QStringLiteral("no se ha podido empezar una página nueva."));
}

void QtPrinter::finishDocument()
{
    if (m_painter.isActive() && !m_painter.end())
        raisePrinterError(m_deviceName, QStringLiteral("no se ha podido enviar el documento."));
}

// Opens the document at its first text or page.
void QtPrinter::beginDocument()
{
    if (m_painter.isActive())
        return;
    if (m_printer.outputFormat() == QPrinter::PdfFormat)
        m_printer.setOutputFileName(nextPdfFile());
    if (!m_painter.begin(&m_printer)) {
        const QString target = m_printer.outputFileName().isEmpty()
            ? QString() : QStringLiteral(" '%1'").arg(m_printer.outputFileName());
        raisePrinterError(m_deviceName, QStringLiteral("no se ha podido abrir el documento%1.").arg(target));
    }
    ++m_documents;
}

// A later document never overwrites an earlier one.
QString QtPrinter::nextPdfFile() const
{
    if (m_documents == 0)
        return m_pdfPath;
    const QFileInfo first(m_pdfPath);
    const QString stem = first.path() + QLatin1Char('/') + first.completeBaseName();
    const QString suffix = first.suffix().isEmpty() ? QString() : QLatin1Char('.') + first.suffix();
    for (int number = 2;; ++number) {
        const QString candidate = QStringLiteral("%1-%2%3").arg(stem).arg(number).arg(suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

double QtPrinter::toDevice(double twips) const { return twips * m_printer.resolution() / TwipsPerInch; }

}  // namespace printer
