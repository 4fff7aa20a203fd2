#pragma once
#include "QtPrinter.h"

#include <QStringList>
#include <memory>

namespace printer {

// The device names of the installed printers: the system's (CUPS) in the system's order,
// then the virtual printer "PDF", which is always there.
QStringList installedPrinters();

// The system's default printer, or "PDF" when the system has none.
QString defaultPrinterName();

// Makes the installed printer of that device name (trimmed, without regard to case) the
// program's current printer and returns it; "PDF" writes to pdfPath.
// rt::Error PrinterError when no installed printer has that name.
std::shared_ptr<QtPrinter> installPrinter(const QString& deviceName, const QString& pdfPath = {});

}  // namespace printer
