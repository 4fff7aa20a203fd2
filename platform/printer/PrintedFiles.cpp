#include "PrintedFiles.h"

namespace printer {
namespace {

PrintedFilesHandler& handler()
{
    static PrintedFilesHandler installed;
    return installed;
}

}  // namespace

void setPrintedFilesHandler(PrintedFilesHandler newHandler) { handler() = std::move(newHandler); }

void reportPrintedFiles(const QStringList& files)
{
    if (handler())
        handler()(files);
}

}  // namespace printer
