#pragma once
// Helpers of the tests that print on the virtual printer "PDF" and read the PDF back
// with pdftotext (poppler-utils).
#include "InstalledPrinters.h"
#include "QtPrinter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace PdfPrueba {

// "PDF" as the only installed printer, writing into a new folder, for the guard's lifetime.
class ImpresoraPdf {
public:
    ImpresoraPdf() : m_Anterior(qgetenv("KQ_PDF_DIR"))
    {
        qputenv("KQ_PDF_DIR", m_Carpeta.path().toUtf8());
        printer::setCurrentPrinter(nullptr);
        printer::setPrinterDirectory(std::make_shared<Directorio>());
    }
    ~ImpresoraPdf()
    {
        printer::setCurrentPrinter(nullptr);
        printer::setPrinterDirectory(nullptr);
        qputenv("KQ_PDF_DIR", m_Anterior);
    }

private:
    class Directorio : public printer::PrinterDirectory {
    public:
        QStringList names() const override { return {printer::PdfPrinterName}; }
        QString defaultName() const override { return printer::PdfPrinterName; }
        std::shared_ptr<printer::Printer> open(const QString&) const override
        {
            return std::make_shared<printer::QtPrinter>(printer::PdfPrinterName);
        }
    };

    QTemporaryDir m_Carpeta;
    QByteArray m_Anterior;
};

inline bool hayPdftotext() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// The text of the PDF as pdftotext lays it out; pages are separated by form feeds. With
// KQ_CAPTURAS set, the PDF is also copied into that folder to be looked at.
inline QString texto(const QString& p_strPdf)
{
    if (const QString strCarpeta = qEnvironmentVariable("KQ_CAPTURAS"); !strCarpeta.isEmpty()) {
        for (int n = 1; !QFile::copy(p_strPdf, QDir(strCarpeta).filePath(QStringLiteral("listado-%1.pdf").arg(n))) && n < 100;)
            ++n;
    }
    QProcess proceso;
    proceso.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                p_strPdf, QStringLiteral("-")});
    proceso.waitForFinished(60000);
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

}  // namespace PdfPrueba
