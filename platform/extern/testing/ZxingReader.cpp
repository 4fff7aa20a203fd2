/*
 * Runs the reader as a separate process for at most a minute; a failed run gives empty bytes too.
 */
#include "ZxingReader.h"

#include <QProcess>

namespace zxing {

QByteArray decodePdf417(const QString& image)
{
    QProcess reader;
    reader.start(QStringLiteral(KQ_ZXING_READER), {"-format", "PDF417", "-bytes", image});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        return {};
    return reader.readAllStandardOutput();
}

}  // namespace zxing
