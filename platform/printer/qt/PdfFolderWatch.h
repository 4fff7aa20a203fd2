#pragma once
#include <QSet>
#include <QString>
#include <QStringList>

namespace printer {

// The PDF files that appear in the folder of the virtual printer "PDF" while the watch
// lives: those that a print program run meanwhile wrote. "PDF" never replaces a file, so
// a file that is new by name is new.
class PdfFolderWatch {
public:
    PdfFolderWatch();

    // The new files' paths, oldest first.
    QStringList newFiles() const;

private:
    QStringList pdfFiles() const;

    QString m_folder;
    QSet<QString> m_before;
};

}  // namespace printer
