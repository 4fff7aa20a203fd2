#include "QtPrinterDirectory.h"

#include "QtPrinter.h"

#include <QPrinterInfo>

namespace printer {

QStringList QtPrinterDirectory::names() const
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

QString QtPrinterDirectory::defaultName() const
{
    const QString name = QPrinterInfo::defaultPrinterName();
    return name.isEmpty() || name.compare(PdfPrinterName, Qt::CaseInsensitive) == 0 ? PdfPrinterName : name;
}

std::shared_ptr<Printer> QtPrinterDirectory::open(const QString& deviceName) const
{
    return std::make_shared<QtPrinter>(deviceName);
}

void useSystemPrinters() { setPrinterDirectory(std::make_shared<QtPrinterDirectory>()); }

}  // namespace printer
