/*
 * Looks up and opens printers through one directory shared by the whole process. With none
 * installed the lists and names are empty, so openPrinter finds no match and raises its error
 * without touching the null pointer.
 */
#include "InstalledPrinters.h"

#include "rtError.h"

namespace printer {

namespace {
std::shared_ptr<PrinterDirectory>& directory()
{
    // Built on first use, so it is ready however early a caller asks.
    static std::shared_ptr<PrinterDirectory> installed;
    return installed;
}
}  // namespace

void setPrinterDirectory(std::shared_ptr<PrinterDirectory> printers) { directory() = std::move(printers); }

QStringList installedPrinters() { return directory() ? directory()->names() : QStringList(); }

QString defaultPrinterName() { return directory() ? directory()->defaultName() : QString(); }

std::shared_ptr<Printer> openPrinter(const QString& deviceName)
{
    const QStringList names = installedPrinters();
    // The very name first, so that each of two names that differ only in blanks or case
    // can be opened.
    if (names.contains(deviceName))
        return directory()->open(deviceName);
    const QString wanted = deviceName.trimmed();
    for (const QString& name : names) {
        // " laser " finds "Laser", which is opened under the directory's own spelling.
        if (name.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return directory()->open(name);
    }
    rt::raise(PrinterError, QStringLiteral("La impresora '%1' no está instalada.").arg(deviceName));
}

std::shared_ptr<Printer> selectPrinter(const QString& deviceName)
{
    // If this raises, the current printer stays as it was.
    auto printer = openPrinter(deviceName);
    setCurrentPrinter(printer);
    return printer;
}

}  // namespace printer
