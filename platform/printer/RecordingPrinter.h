#pragma once
#include "Printer.h"

#include <QString>
#include <memory>
#include <vector>

namespace printer {

// A printer for tests: keeps every printed text with its place, page and font, and
// counts the documents ended. A page is as high as A4 unless told otherwise.
class RecordingPrinter : public Printer {
public:
    struct PrintedText {
        QString text;
        int page = 1;  // from 1 within its document
        double x = 0;
        double y = 0;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
    };

    explicit RecordingPrinter(double pageHeight = 16838) : m_pageHeight(pageHeight) {}

    double pageHeight() const override { return m_pageHeight; }
    const std::vector<PrintedText>& texts() const { return m_texts; }
    int documentsEnded() const { return m_documentsEnded; }

protected:
    void drawText(double x, double y, const QString& text) override;
    void startNewPage() override { ++m_page; }
    void finishDocument() override;

private:
    double m_pageHeight;
    std::vector<PrintedText> m_texts;
    int m_page = 1;
    int m_documentsEnded = 0;
};

// Installs a recording printer as the current printer for its lifetime.
class ScopedRecordingPrinter {
public:
    ScopedRecordingPrinter();
    ~ScopedRecordingPrinter();
    ScopedRecordingPrinter(const ScopedRecordingPrinter&) = delete;
    ScopedRecordingPrinter& operator=(const ScopedRecordingPrinter&) = delete;
    RecordingPrinter& operator*() { return *m_printer; }
    RecordingPrinter* operator->() { return m_printer.get(); }

private:
    std::shared_ptr<RecordingPrinter> m_printer;
};

}  // namespace printer
