#pragma once
#include <QStringList>

#include <functional>

namespace printer {

// Tells the program where its printed documents went, so that it can show the user: each
// ended document reports the file it was written to (none for paper), and a program
// reports the files that a print program it ran wrote. Without a handler nothing is told.
using PrintedFilesHandler = std::function<void(const QStringList& files)>;

// Installs the handler (an empty one: none).
void setPrintedFilesHandler(PrintedFilesHandler handler);
// Hands the files of one finished job to the handler; an empty list for a job on paper.
void reportPrintedFiles(const QStringList& files);

}  // namespace printer
