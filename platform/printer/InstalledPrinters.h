#pragma once
#include "Printer.h"

#include <QStringList>
#include <memory>

namespace printer {

// Where the installed printers come from: the system's printers with the virtual printer
// "PDF" in a program, a list of recording printers in a test.
class PrinterDirectory {
public:
    virtual ~PrinterDirectory() = default;
    // The device names, in the platform's order.
    virtual QStringList names() const = 0;
    // The printer taken when none has been chosen; empty when there is none.
    virtual QString defaultName() const = 0;
    // A printer object for one of the names.
    virtual std::shared_ptr<Printer> open(const QString& deviceName) const = 0;
};

// Installs the directory of printers (nullptr: no printer is installed).
void setPrinterDirectory(std::shared_ptr<PrinterDirectory> directory);

// The device names of the installed printers, in the platform's order.
QStringList installedPrinters();
// The default printer's name; empty when no printer is installed.
QString defaultPrinterName();
// A new printer object for the installed printer of that device name: the one of exactly
// that name, else the first whose name matches it trimmed and without regard to case;
// rt::Error PrinterError when no installed printer has that name.
std::shared_ptr<Printer> openPrinter(const QString& deviceName);
// Makes that installed printer the current one and returns it; PrinterError as openPrinter.
std::shared_ptr<Printer> selectPrinter(const QString& deviceName);

}  // namespace printer
