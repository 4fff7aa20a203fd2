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
    try {
        return win::createTempFile(strGetTempPath(), QStringLiteral("ZRA"));
    } catch (const rt::Error&) {
        return {};
    }
}
