/*
 * Hands out temporary file names and keeps the last one in m_strNF_Temporal, with m_booCreado
 * telling whether a name is held. strCrear sets both, Borrar and booReCrear act only while the
 * flag is set, and Olvidar clears both without touching the disk. The flag is also set for a name
 * made from an index, when no file has been created for it.
 */
#include "clsFicheroTemporal.h"

#include "FilePaths.h"
#include "FuncionesBasicas.h"
#include "TempFiles.h"
#include "rtError.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString PrefijoPorDefecto = QStringLiteral("_$$");

// The name the temporary-name service gives for a number of its own choosing:
// nothing is created, and the folder must exist.
QString nombreConIndice(const QString& p_strCarpeta, const QString& p_strPrefijo, std::int16_t p_intIndice)
{
    if (!QFileInfo(win::resolvePath(p_strCarpeta)).isDir())
        return {};
    // The cast keeps the 16 bits, so a negative index also gives a number: -1 becomes 65535.
    return win::tempFileName(p_strCarpeta, p_strPrefijo, static_cast<std::uint16_t>(p_intIndice));
}

}  // namespace

void clsFicheroTemporal::Olvidar()
{
    m_strNF_Temporal.clear();
    m_booCreado = false;
}

void clsFicheroTemporal::Borrar()
{
    if (!m_booCreado)
        return;
    QFile::remove(m_strNF_Temporal);
    Olvidar();
}

bool clsFicheroTemporal::booReCrear() const
{
    if (!m_booCreado)
        return false;
    // The name may be known to others: never follow a link put in its place.
    const int fd = ::open(QFile::encodeName(m_strNF_Temporal).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

QString clsFicheroTemporal::strCrear(const QString& p_strPath, const std::optional<QString>& p_strPrefijo,
                                     const std::optional<std::int16_t>& p_intIndice)
{
    // Forgetting comes first, so a failure further down leaves no name held; the earlier file
    // itself stays on disk.
    Olvidar();
    const QString prefijo = p_strPrefijo.value_or(PrefijoPorDefecto);
    const std::int16_t indice = p_intIndice.value_or(0);
    // A folder already stored wins over p_strPath, so a later call with another folder has no
    // effect on it; setStrPath replaces it.
    if (FuncionesBasicas::booCadenaVacia(m_strPath))
        m_strPath = FuncionesBasicas::booCadenaVacia(p_strPath) ? FuncionesBasicas::strCarpetaTemporal() : p_strPath;
    try {
        const QString nombre = indice == 0 ? win::createTempFile(m_strPath, prefijo)
                                           : nombreConIndice(m_strPath, prefijo, indice);
        if (nombre.isEmpty())
            return {};
        m_strNF_Temporal = nombre;
        m_booCreado = true;
        return nombre;
    } catch (const rt::Error&) {
        return {};
    }
}
