#include "clsFicTemporal.h"

#include "SpecialFolders.h"
#include "TempFiles.h"
#include "rtError.h"

QString clsFicTemporal::strGetTempPath() const
{
    return win::tempDir();
}

QString clsFicTemporal::strCrear() const
{
    return strCrear(strGetTempPath());
}

QString clsFicTemporal::strCrear(const QString& strCarpeta) const
{
    try {
        return win::createTempFile(strCarpeta, QStringLiteral("ZRA"));
    } catch (const rt::Error&) {
        return {};
    }
}
