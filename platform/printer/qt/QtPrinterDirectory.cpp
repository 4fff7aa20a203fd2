/*
 * Answers names and default from one listing, read at the first question and kept in m_listing for
 * the object's life, while open builds a new QtPrinter each time without consulting it.
 */
#include "QtPrinterDirectory.h"

#include "QtPrinter.h"

#include <QPrinterInfo>

namespace printer {

namespace {
bool isPdf(const QString& name) { return name.compare(PdfPrinterName, Qt::CaseInsensitive) == 0; }
}  // namespace

const QtPrinterDirectory::Listing& QtPrinterDirectory::listing() const
{
    if (!m_listing) {
        Listing read;
        // A system queue called "PDF" would be hidden by the virtual printer anyway.
        for (const QString& name : QPrinterInfo::availablePrinterNames()) {
            if (!isPdf(name))
                read.names.append(name);
        }
        read.names.append(PdfPrinterName);
        read.defaultName = QPrinterInfo::defaultPrinterName();
        // Takes the virtual printer's exact spelling: QtPrinter compares with regard to case, so a
        // default of "pdf" would be looked up as a system queue.
        if (read.defaultName.isEmpty() || isPdf(read.defaultName))
            read.defaultName = PdfPrinterName;
        m_listing = std::move(read);
    }
    return *m_listing;
}

QStringList QtPrinterDirectory::names() const { return listing().names; }

QString QtPrinterDirectory::defaultName() const { return listing().defaultName; }

std::shared_ptr<Printer> QtPrinterDirectory::open(const QString& deviceName) const
{
    // A queue removed since the listing makes this constructor raise PrinterError.
    return std::make_shared<QtPrinter>(deviceName);
}

void useSystemPrinters() { setPrinterDirectory(std::make_shared<QtPrinterDirectory>()); }

}  // namespace printer
