#pragma once
#include "Printer.h"

#include <QPainter>
#include <QPrinter>
#include <QString>

namespace printer {

// The name of the virtual printer that writes each document to a PDF file.
inline const QString PdfPrinterName = QStringLiteral("PDF");

// The printer object on a QPrinter: a system (CUPS) printer by its name, or the virtual
// printer "PDF". The page's origin is the top-left corner of its printable area; a text is
// placed by the top-left corner of its cell. Raises rt::Error PrinterError.
class QtPrinter : public Printer {
public:
    // "PDF" writes its first document to pdfPath and each later one to the first free
    // name "<name>-2.pdf", "<name>-3.pdf"... beside it; other names are system printers.
    explicit QtPrinter(const QString& deviceName, const QString& pdfPath = {});

    const QString& deviceName() const { return m_deviceName; }
    double pageHeight() const override;

protected:
    void drawText(double x, double y, const QString& text) override;
    void startNewPage() override;
    void finishDocument() override;

private:
    void beginDocument();
    QString nextPdfFile() const;
    double toDevice(double twips) const;

    QString m_deviceName;
    QString m_pdfPath;
    int m_documents = 0;
    QPrinter m_printer;
    QPainter m_painter;  // active while a document is under way; ending it sends the document
};

}  // namespace printer
