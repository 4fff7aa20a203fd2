#pragma once
#include "InstalledPrinters.h"

#include <optional>

namespace printer {

// The installed printers of a program: the system's (CUPS) in the system's order, then the
// virtual printer "PDF", which is always there; the default is the system's, or "PDF" when
// the system has none. The system is asked once, at the first question: a print server
// that is slow or missing costs that one question, not one for every document.
class QtPrinterDirectory : public PrinterDirectory {
public:
    QStringList names() const override;
    QString defaultName() const override;
    std::shared_ptr<Printer> open(const QString& deviceName) const override;

private:
    struct Listing {
        QStringList names;
        QString defaultName;
    };
    const Listing& listing() const;

    mutable std::optional<Listing> m_listing;
};

// Installs the system's printers and "PDF" as the installed printers (at a program's start).
void useSystemPrinters();

}  // namespace printer
