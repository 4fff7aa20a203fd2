#include "InstalledPrinters.h"

#include "rtError.h"

#include <QPrinterInfo>

namespace printer {

QStringList installedPrinters()
{
    QStringList names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        // A system queue called "PDF" would be hidden by the virtual printer anyway.
        if (name.compare(PdfPrinterName, Qt::CaseInsensitive) != 0)
            names.append(name);
    }
    names.append(PdfPrinterName);
    return names;
}

QString defaultPrinterName()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() ? PdfPrinterName : name;
}

std::shared_ptr<QtPrinter> installPrinter(const QString& deviceName, const QString& pdfPath)
{
    const QString wanted = deviceName.trimmed();
    for (const QString& name : installedPrinters()) {
        if (name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            auto installed = std::make_shared<QtPrinter>(name, pdfPath);
            setCurrentPrinter(installed);
            return installed;
        }
    }
    rt::raise(PrinterError, QStringLiteral("La impresora '%1' no está instalada.").arg(deviceName));
}

}  // namespace printer
