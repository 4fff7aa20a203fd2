#pragma once
#include "ICompresor.h"

#include <QString>

// Compresses one file into another in the PKWARE Data Compression Library's form
// (dictionary 4096, ASCII literals, no header of the wrapper's own) and back. A file
// that cannot be read, a target that cannot be written, and a truncated or foreign
// compressed file are failures; a failed call leaves an earlier target as it was.
class clsCompresorPkware : public ICompresor {
public:
    bool bPKWExtract(const QString& sSource, const QString& sDestiny) override;
    bool bPKWExtractExacto(const QString& sSource, const QString& sDestiny, qint64 lngTamano) override;
    bool bPKWCompress(const QString& sSource, const QString& sDestiny) override;
};
