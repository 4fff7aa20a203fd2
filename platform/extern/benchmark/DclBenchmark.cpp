// Times compressing and extracting a 20 MB file with the DCL codec (dictionary 4096,
// ASCII literals, as the barcode and the backup use it). Not a test: run it by hand.
#include "DclCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString source = dir.filePath("source.bin");
    const QString packed = dir.filePath("packed.dcl");
    const QString back = dir.filePath("back.bin");
    {
        // Text-like data: words from a small vocabulary, with some random bytes.
        static const char* words[] = {"declaracion ", "retenciones ", "NIF ", "12345678Z ", "importe ",
                                      "0000001234 ", "\r\n", "ejercicio 2008 "};
        QByteArray data;
        data.reserve(20 * 1024 * 1024 + 64);
        QRandomGenerator random(2008);
        while (data.size() < 20 * 1024 * 1024) {
            if (random.bounded(10) == 0)
                data.append(char(random.bounded(256)));
            else
                data.append(words[random.bounded(8)]);
        }
        data.resize(20 * 1024 * 1024);
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const int compressed = dcl::implodeFile(source, packed, dcl::Literals::Ascii, 4096);
    const qint64 compressMs = timer.restart();
    const int extracted = dcl::explodeFile(packed, back);
    const qint64 extractMs = timer.elapsed();
    QFile a(source), b(back);
    const bool same = a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
    std::printf("compress: code %d, %lld ms, %lld -> %lld bytes\n", compressed, compressMs,
                static_cast<long long>(QFile(source).size()), static_cast<long long>(QFile(packed).size()));
    std::printf("extract:  code %d, %lld ms, round trip %s\n", extracted, extractMs, same ? "equal" : "DIFFERENT");
    return compressed == 0 && extracted == 0 && same ? 0 : 1;
}
