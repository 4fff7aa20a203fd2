#include "Printer.h"

#include "InstalledPrinters.h"
#include "PrintedFiles.h"
#include "rtError.h"

#include <QRectF>
#include <QStringList>
#include <algorithm>

namespace printer {

DocumentRefused::DocumentRefused(QString deviceName, QString serverText)
    : rt::Error(PrinterError, QStringLiteral("Impresora '%1': el servidor de impresión no ha aceptado el documento (%2).")
                                  .arg(deviceName, serverText)),
      m_deviceName(std::move(deviceName)),
      m_serverText(std::move(serverText))
{
}

namespace {

std::shared_ptr<Printer>& installed()
{
    static std::shared_ptr<Printer> printer;
    return printer;
}

[[noreturn]] void raiseInvalidValue(const QString& property)
{
    rt::raise(InvalidPropertyValue, QStringLiteral("El valor de la propiedad %1 no es válido.").arg(property));
}

double twipsPerUnit(int mode)
{
    switch (mode) {
    case ScalePoints: return 20;
    case ScalePixels: return 15;
    case ScaleInches: return 1440;
    case ScaleMillimeters: return 1440 / 25.4;
    case ScaleCentimeters: return 1440 / 2.54;
    default: return 1;
    }
}

QStringList textLines(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return lines.split(QLatin1Char('\n'));
}

}  // namespace

void Printer::setOrientation(int orientation)
{
    if (orientation != Portrait && orientation != Landscape)
        raiseInvalidValue(QStringLiteral("Orientation"));
    m_orientation = orientation;
}

void Printer::setCopies(int copies)
{
    if (copies < 1)
        raiseInvalidValue(QStringLiteral("Copies"));
    m_copies = copies;
}

void Printer::setScaleMode(int mode)
{
    static constexpr int modes[] = {ScaleTwips, ScalePoints, ScalePixels, ScaleInches, ScaleMillimeters,
                                    ScaleCentimeters};
    if (std::find(std::begin(modes), std::end(modes), mode) == std::end(modes))
        raiseInvalidValue(QStringLiteral("ScaleMode"));
    m_scaleMode = mode;
}

void Printer::setFontName(const QString& name) { m_font.name = resolveFontName(name); }

void Printer::setFontSize(double points)
{
    if (!(points > 0 && points <= 2160))
        raiseInvalidValue(QStringLiteral("FontSize"));
    m_font.size = points;
}

double Printer::textWidth(const QString& text) const
{
    double width = 0;
    for (const QString& line : textLines(text))
        width = std::max(width, measureLine(line).width());
    return fromTwips(width);
}

double Printer::textHeight(const QString& text) const
{
    double height = 0;
    for (const QString& line : textLines(text))
        height += measureLine(line).height();
    return fromTwips(height);
}

void Printer::print(const QString& text)
{
    started();
    drawText(m_position, text);
    m_position.rx() += toTwips(textWidth(text));
}

void Printer::printLine(const QString& text)
{
    const double height = toTwips(textHeight(text));
    if (m_position.y() > 0 && m_position.y() + height > pageSize().height())
        newPage();
    started();
    drawText(m_position, text);
    m_position = QPointF(0, m_position.y() + height);
}

void Printer::line(double x1, double y1, double x2, double y2)
{
    started();
    drawLine(QPointF(toTwips(x1), toTwips(y1)), QPointF(toTwips(x2), toTwips(y2)));
    m_position = QPointF(toTwips(x2), toTwips(y2));
}

void Printer::box(double x1, double y1, double x2, double y2, bool filled)
{
    started();
    drawBox(QRectF(QPointF(toTwips(x1), toTwips(y1)), QPointF(toTwips(x2), toTwips(y2))).normalized(), filled);
    m_position = QPointF(toTwips(x2), toTwips(y2));
}

void Printer::paintPicture(const Picture& picture, double x, double y, RasterOp op)
{
    paintPicture(picture, x, y, fromTwips(picture.size().width()), fromTwips(picture.size().height()), op);
}

void Printer::paintPicture(const Picture& picture, double x, double y, double width, double height, RasterOp op)
{
    started();
    drawPicture(picture, QRectF(toTwips(x), toTwips(y), toTwips(width), toTwips(height)), op);
}

void Printer::newPage()
{
    started();
    startNewPage();
    ++m_page;
    m_position = QPointF();
}

void Printer::endDoc()
{
    if (m_documentStarted) {
        finishDocument();
        const QString file = outputFile();
        reportPrintedFiles(file.isEmpty() ? QStringList() : QStringList{file});
    }
    m_documentStarted = false;
    m_page = 1;
    m_position = QPointF();
}

double Printer::toTwips(double value) const { return value * twipsPerUnit(m_scaleMode); }

double Printer::fromTwips(double twips) const { return twips / twipsPerUnit(m_scaleMode); }

void Printer::started() { m_documentStarted = true; }

Printer& currentPrinter()
{
    if (!installed()) {
        const QString name = defaultPrinterName();
        if (name.isEmpty())
            rt::raise(PrinterError, QStringLiteral("No hay ninguna impresora instalada."));
        installed() = openPrinter(name);
    }
    return *installed();
}

void setCurrentPrinter(std::shared_ptr<Printer> printer) { installed() = std::move(printer); }

}  // namespace printer
