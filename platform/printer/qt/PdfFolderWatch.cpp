/*
 * Keeps the PDF paths found at construction and later reports those that a fresh listing adds;
 * both lists come from pdfFiles, so their strings compare equal.
 */
#include "PdfFolderWatch.h"

#include "QtPrinter.h"

#include <QDir>

namespace printer {

PdfFolderWatch::PdfFolderWatch() : m_folder(QtPrinter::pdfFolder())
{
    const QStringList before = pdfFiles();
    m_before = QSet<QString>(before.begin(), before.end());
}

QStringList PdfFolderWatch::newFiles() const
{
    QStringList added;
    for (const QString& file : pdfFiles())
        if (!m_before.contains(file))
            added.append(file);
    return added;
}

QStringList PdfFolderWatch::pdfFiles() const
{
    QStringList files;
    const QDir folder(m_folder);
    // QDir::Time puts the newest first, so Reversed gives the oldest first; a folder that does not
    // exist yet lists as empty.
    const QStringList names = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files,
                                               QDir::Time | QDir::Reversed);
    for (const QString& name : names)
        files.append(folder.filePath(name));
    return files;
}

}  // namespace printer
