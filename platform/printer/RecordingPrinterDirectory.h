#pragma once
#include "InstalledPrinters.h"
#include "RecordingPrinter.h"

#include <QStringList>
#include <map>
#include <memory>

namespace printer {

// Installed printers for tests: one recording printer for each name given, the first the
// default one. Opening a name again gives the same printer, so a test reads what was printed
// on it whichever way it was chosen.
class RecordingPrinterDirectory : public PrinterDirectory {
public:
    explicit RecordingPrinterDirectory(const QStringList& names);

    QStringList names() const override { return m_names; }
    QString defaultName() const override { return m_names.value(0); }
    std::shared_ptr<Printer> open(const QString& deviceName) const override;

    // The recording printer of that name, exactly as given; nullptr for another name.
    std::shared_ptr<RecordingPrinter> printer(const QString& deviceName) const;

private:
    QStringList m_names;
    std::map<QString, std::shared_ptr<RecordingPrinter>> m_printers;
};

// Installs recording printers of those names for its lifetime, with none of them current;
// afterwards no printer is installed or current.
class ScopedRecordingPrinters {
public:
    explicit ScopedRecordingPrinters(const QStringList& names);
    ~ScopedRecordingPrinters();
    ScopedRecordingPrinters(const ScopedRecordingPrinters&) = delete;
    ScopedRecordingPrinters& operator=(const ScopedRecordingPrinters&) = delete;

    std::shared_ptr<RecordingPrinter> printer(const QString& deviceName) const
    {
        return m_directory->printer(deviceName);
    }

private:
    std::shared_ptr<RecordingPrinterDirectory> m_directory;
};

}  // namespace printer
