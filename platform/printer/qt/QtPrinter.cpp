#include "QtPrinter.h"

#include "SvgTexts.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cups/cups.h>

namespace printer {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;
constexpr double LineWidthTwips = 15;  // one logical pixel

// The original's fonts and the installed ones with the same metrics.
struct FontTwin {
    const char* original;
    const char* installed;
};
constexpr FontTwin FontTwins[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
};

const FontTwin* fontTwin(const QString& name)
{
    for (const FontTwin& twin : FontTwins) {
        if (name.trimmed().compare(QLatin1String(twin.original), Qt::CaseInsensitive) == 0)
            return &twin;
    }
    return nullptr;
}


[[noreturn]] void raisePrinterError(const QString& deviceName, const QString& what)
{
    rt::raise(PrinterError, QStringLiteral("Impresora '%1': %2").arg(deviceName, what));
}

// A name that every file system takes: no folder separators, wildcards or control characters.
QString fileNamePart(const QString& text)
{
    QString part = text;
    part.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    return part.trimmed().left(100);
}

// White made transparent, so that only the darker parts of the picture cover the page.
QImage withoutWhite(const QImage& image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                line[x] = 0;
        }
    }
    return result;
}

// The system's printer of that name, asked for once; raises PrinterError when the system
// no longer has it (a queue removed since the printers were listed).
QPrinterInfo systemPrinter(const QString& deviceName)
{
    if (deviceName == PdfPrinterName)
        return {};
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull())
        raisePrinterError(deviceName, QStringLiteral("no está instalada."));
    return info;
}

}  // namespace

QString installedFontFamily(const QString& name)
{
    const FontTwin* twin = fontTwin(name);
    return twin ? QString::fromLatin1(twin->installed) : name.trimmed();
}

// Asking the font system costs more than printing the text, and every text sets its font:
// each name is resolved once per run, on the GUI thread that prints.
QString resolvedFontName(const QString& name)
{
    static QHash<QString, QString> resolved;
    if (const auto known = resolved.constFind(name); known != resolved.cend())
        return *known;
    QString family;
    if (const FontTwin* twin = fontTwin(name); twin && QFontDatabase::hasFamily(QString::fromLatin1(twin->installed)))
        family = QString::fromLatin1(twin->original);
    else
        family = QFontInfo(QFont(installedFontFamily(name))).family();
    resolved.insert(name, family);
    return family;
}

// The documents of the system are laid out on A4, the forms' paper, on every printer.
QtPrinter::QtPrinter(const QString& deviceName)
    : m_deviceName(deviceName), m_printer(systemPrinter(deviceName), QPrinter::HighResolution)
{
    if (deviceName == PdfPrinterName)
        m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    setFontName(fontName());
}

QString QtPrinter::pdfFolder()
{
    const QString folder = qEnvironmentVariable("KQ_PDF_DIR");
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
}

QSizeF QtPrinter::pageSize() const
{
    QPageLayout layout = m_printer.pageLayout();
    layout.setOrientation(orientation() == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return layout.paintRect(QPageLayout::Point).size() * TwipsPerPoint;
}

// The original's spelling for a font printed in its twin; the family the font system
// takes for any other (itself when installed, a substitute otherwise).
QString QtPrinter::resolveFontName(const QString& name) const
{
    return resolvedFontName(name);
}

QSizeF QtPrinter::measureLine(const QString& line) const
{
    const PrintFont& current = printFont();
    const double twipsPerDot = TwipsPerInch / m_printer.resolution();
    return QSizeF(current.width(line), current.metrics.height()) * twipsPerDot;
}

void QtPrinter::drawText(QPointF at, const QString& text)
{
    beginDrawing();
    const PrintFont& current = printFont();
    m_painter.setFont(current.qt);
    const QFontMetricsF& metrics = current.metrics;
    const QPointF corner = toDevice(at);
    if (!fontTransparent())
        m_painter.fillRect(QRectF(corner, QSizeF(current.width(text), metrics.height())), Qt::white);
    m_painter.setPen(color());
    m_painter.drawText(corner + QPointF(0, metrics.ascent()), text);
}

void QtPrinter::drawLine(QPointF from, QPointF to)
{
    beginDrawing();
    m_painter.setPen(QPen(color(), toDevice(LineWidthTwips)));
    m_painter.drawLine(toDevice(from), toDevice(to));
}

void QtPrinter::drawBox(QRectF box, bool filled)
{
    beginDrawing();
    m_painter.setPen(QPen(color(), toDevice(LineWidthTwips)));
    m_painter.setBrush(filled ? QBrush(color()) : QBrush(Qt::NoBrush));
    m_painter.drawRect(toDevice(box));
    m_painter.setBrush(Qt::NoBrush);
}

void QtPrinter::drawPicture(const Picture& picture, QRectF place, RasterOp op)
{
    beginDrawing();
    // A background's texts go on the page as text, in the fonts' metric twins.
    if (picture.format() == Picture::Format::Svg) {
        SvgTexts::parsed(picture.data())->paint(m_painter, toDevice(place), installedFontFamily);
        return;
    }
    const QImage image = QImage::fromData(picture.data());
    if (image.isNull())
        rt::raise(InvalidPicture, QStringLiteral("Imagen no válida"));
    m_painter.drawImage(toDevice(place), op == RasterOp::And ? withoutWhite(image) : image);
}

void QtPrinter::startNewPage()
{
    beginDocument();
    ++m_pendingPages;
}

void QtPrinter::beginDrawing()
{
    beginDocument();
    for (; m_pendingPages > 0; --m_pendingPages) {
        applyOrientation();
        if (!m_printer.newPage())
            raisePrinterError(m_deviceName, QStringLiteral("no se ha podido empezar una página nueva."));
    }
}

void QtPrinter::finishDocument()
{
    // Of the pages asked for at the end, the last one would stay blank.
    if (m_pendingPages > 1) {
        --m_pendingPages;
        beginDrawing();
    }
    m_pendingPages = 0;
    if (m_painter.isActive()) {
        if (!m_painter.end())
            raisePrinterError(m_deviceName, QStringLiteral("no se ha podido enviar el documento."));
        // Qt hands a document to the print server without telling whether it was taken (a
        // queue removed meanwhile refuses it): the server's answer is libcups' last status.
        if (m_printer.outputFormat() == QPrinter::NativeFormat && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
            throw DocumentRefused(m_deviceName, QString::fromUtf8(cupsLastErrorString()));
    }
    m_outputFile = m_printer.outputFileName();
}

// Opens the document at its first drawing or page.
void QtPrinter::beginDocument()
{
    if (m_painter.isActive())
        return;
    const QString job = rt::applicationTitle().isEmpty() ? QCoreApplication::applicationName() : rt::applicationTitle();
    m_printer.setDocName(job);
    m_printer.setCopyCount(copies());
    applyOrientation();
    if (m_printer.outputFormat() == QPrinter::PdfFormat) {
        QDir().mkpath(pdfFolder());
        m_printer.setOutputFileName(nextPdfFile());
    }
    if (!m_painter.begin(&m_printer)) {
        const QString target = m_printer.outputFileName().isEmpty()
            ? QString() : QStringLiteral(" '%1'").arg(m_printer.outputFileName());
        raisePrinterError(m_deviceName, QStringLiteral("no se ha podido abrir el documento%1.").arg(target));
    }
}

void QtPrinter::applyOrientation()
{
    m_printer.setPageOrientation(orientation() == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// A document never overwrites an earlier one. The names go "<stem>.pdf", "<stem>-2.pdf",
// "<stem>-3.pdf"...; the number after the last name given in this process is tried first,
// so a run of N documents checks about N names, not N(N+1)/2. The first document of a
// process, or one after the earlier files went away, finds the end of the names already
// taken by doubling the number and halving back: a few checks among thousands of files.
QString QtPrinter::nextPdfFile() const
{
    const QString program = fileNamePart(QCoreApplication::applicationName());
    const QString job = fileNamePart(m_printer.docName());
    QString stem = program.isEmpty() ? QStringLiteral("documento") : program;
    if (!job.isEmpty() && job.compare(stem, Qt::CaseInsensitive) != 0)
        stem += QStringLiteral(" - ") + job;
    stem = QDir(pdfFolder()).filePath(stem);
    const auto name = [&](int number) {
        return number == 1 ? stem + QStringLiteral(".pdf") : QStringLiteral("%1-%2.pdf").arg(stem).arg(number);
    };
    const auto taken = [&](int number) { return QFileInfo::exists(name(number)); };
    static QHash<QString, int> nextNumber;
    int& number = nextNumber[stem];
    if (number < 2 || !taken(number - 1)) {
        int free = 1;
        if (taken(1)) {
            int low = 1;  // taken
            for (free = 2; taken(free); free *= 2)
                low = free;
            while (free - low > 1) {
                const int middle = low + (free - low) / 2;
                (taken(middle) ? low : free) = middle;
            }
        }
        number = free;
    }
    while (taken(number))
        ++number;
    return name(number++);
}

const QtPrinter::PrintFont& QtPrinter::printFont() const
{
    const Font& wanted = font();
    for (const PrintFont& known : m_fonts)
        if (known.font.size == wanted.size && known.font.bold == wanted.bold && known.font.italic == wanted.italic &&
            known.font.name == wanted.name)
            return known;
    const QFont qt = qtFont();
    return m_fonts.emplace_back(PrintFont{wanted, qt, QFontMetricsF(qt, const_cast<QPrinter*>(&m_printer))});
}

qreal QtPrinter::PrintFont::width(const QString& text) const
{
    constexpr int MostWidths = 4096;
    if (const auto known = widths.constFind(text); known != widths.cend())
        return *known;
    if (widths.size() >= MostWidths)
        widths.clear();
    return *widths.insert(text, metrics.horizontalAdvance(text));
}

QFont QtPrinter::qtFont() const
{
    QFont qt(installedFontFamily(fontName()));
    qt.setPointSizeF(fontSize());
    qt.setBold(fontBold());
    qt.setItalic(fontItalic());
    // Paper takes none of the screen's font settings (the windows' condensed dialog font).
    qt.setStretch(QFont::Unstretched);
    return qt;
}

QColor QtPrinter::color() const
{
    const Color c = foreColor();
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

double QtPrinter::toDevice(double twips) const { return twips * m_printer.resolution() / TwipsPerInch; }

QPointF QtPrinter::toDevice(QPointF twips) const { return {toDevice(twips.x()), toDevice(twips.y())}; }

QRectF QtPrinter::toDevice(QRectF twips) const
{
    return {toDevice(twips.topLeft()), QSizeF(toDevice(twips.width()), toDevice(twips.height()))};
}

}  // namespace printer
