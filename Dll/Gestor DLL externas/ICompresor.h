#pragma once
#include <QString>

// What the users of the PKWARE compression wrapper call: one file into another, each
// call standing alone. Tests put a fake in its place to make a step fail.
class ICompresor {
public:
    virtual ~ICompresor() = default;
    virtual bool bPKWExtract(const QString& sSource, const QString& sDestiny) = 0;
    // Fails as soon as the file would grow past lngTamano bytes, and when it ends
    // shorter or the compressed file goes on after its end.
    virtual bool bPKWExtractExacto(const QString& sSource, const QString& sDestiny, qint64 lngTamano) = 0;
    virtual bool bPKWCompress(const QString& sSource, const QString& sDestiny) = 0;
};
