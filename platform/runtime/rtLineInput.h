#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

// Line Input # on a file opened for input: Windows-1252 text read line by line, a line
// ending at CR or CR LF (a bare LF stays in the line); a last line without an end counts.
namespace rt {

class LineInput {
public:
    explicit LineInput(QIODevice& file) : m_file(file) {}
    // The next line without its end; False at the end of the file. A read error is
    // rt::Error 57.
    bool next(QString& line);

private:
    bool fill();

    QIODevice& m_file;
    QByteArray m_buffer;
    qsizetype m_position = 0;
};

}  // namespace rt
