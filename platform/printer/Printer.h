#pragma once
#include <QString>
#include <memory>

namespace printer {

// The run time's error number for a printer that cannot be used.
constexpr int PrinterError = 482;

// The printer object: a page in twips (1440 an inch) on which text is printed line by
// line at the current position, in the current font. Printing a line moves the current
// position to the start of the next line and starts a new page when the page is full;
// the document goes to the spooler when it is ended. A document starts with its first line
// or page. Back ends raise rt::Error.
class Printer {
public:
    virtual ~Printer() = default;

    double currentX() const { return m_currentX; }
    void setCurrentX(double twips) { m_currentX = twips; }
    double currentY() const { return m_currentY; }
    void setCurrentY(double twips) { m_currentY = twips; }

    const QString& fontName() const { return m_fontName; }
    void setFontName(const QString& name) { m_fontName = name; }
    double fontSize() const { return m_fontSize; }
    void setFontSize(double points) { m_fontSize = points; }
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool bold) { m_fontBold = bold; }

    // Height of the printable page, in twips.
    virtual double pageHeight() const = 0;
    // Height of a line of the current font, in twips.
    double textHeight() const { return m_fontSize * 24.0; }

    // Prints the text at the current position, then goes to the next line.
    void printLine(const QString& text);
    void newPage();
    // Sends the document to the spooler; a document with nothing printed sends no job.
    void endDoc();

protected:
    // What the back end does with a text at a position, a page break and the document's end.
    virtual void drawText(double x, double y, const QString& text) = 0;
    virtual void startNewPage() = 0;
    virtual void finishDocument() = 0;

private:
    double m_currentX = 0;
    double m_currentY = 0;
    QString m_fontName = QStringLiteral("Courier New");
    double m_fontSize = 10;
    bool m_fontBold = false;
    bool m_documentStarted = false;
};

// The program's current printer; rt::Error PrinterError when none has been installed.
Printer& currentPrinter();
// Installs the current printer (nullptr removes it).
void setCurrentPrinter(std::shared_ptr<Printer> printer);

}  // namespace printer
