#pragma once
#include "InstalledPrinters.h"

namespace printer {

// The installed printers of a program: the system's (CUPS) in the system's order, then the
// virtual printer "PDF", which is always there; the default is the system's, or "PDF" when
// the system has none.
class QtPrinterDirectory : public PrinterDirectory {
public:
    QStringList names() const override;
    QString defaultName() const override;
    std::shared_ptr<Printer> open(const QString& deviceName) const override;
};

// Installs the system's printers and "PDF" as the installed printers (at a program's start).
void useSystemPrinters();

}  // namespace printer
