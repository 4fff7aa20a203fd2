#include "RecordingPrinterDirectory.h"

namespace printer {

RecordingPrinterDirectory::RecordingPrinterDirectory(const QStringList& names) : m_names(names)
{
    for (const QString& name : names)
        m_printers.emplace(name, std::make_shared<RecordingPrinter>(16838, 11906, name));
}

std::shared_ptr<Printer> RecordingPrinterDirectory::open(const QString& deviceName) const
{
    return printer(deviceName);
}

std::shared_ptr<RecordingPrinter> RecordingPrinterDirectory::printer(const QString& deviceName) const
{
    const auto found = m_printers.find(deviceName);
    return found == m_printers.end() ? nullptr : found->second;
}

ScopedRecordingPrinters::ScopedRecordingPrinters(const QStringList& names)
    : m_directory(std::make_shared<RecordingPrinterDirectory>(names))
{
    setCurrentPrinter(nullptr);
    setPrinterDirectory(m_directory);
}

ScopedRecordingPrinters::~ScopedRecordingPrinters()
{
    setCurrentPrinter(nullptr);
    setPrinterDirectory(nullptr);
}

}  // namespace printer
