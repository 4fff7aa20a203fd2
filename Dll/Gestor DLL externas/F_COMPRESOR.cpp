#include "F_COMPRESOR.h"

#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "rtMousePointer.h"
#include "rtStrings.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <zip.h>

void F_COMPRESOR::AddFile(const QString& p_strFile)
{
    const QString strFile = rt::Trim(p_strFile);
    if (!strFile.isEmpty())
        m_colFiles.append(strFile);
}

QString F_COMPRESOR::strListaFiles() const
{
    QStringList colEntrecomillados;
    for (const QString& strFile : m_colFiles)
        colEntrecomillados.append(u'"' + rt::Trim(strFile) + u'"');
    return colEntrecomillados.join(u' ');
}

bool F_COMPRESOR::booComprimir()
{
    const QString strArchivo = win::resolvePath(strArchivoZip);
    QFile::remove(strArchivo);
    if (m_colFiles.isEmpty())
        return false;  // an archive of nothing is not written at all
    const rt::ScopedHourglass reloj;
    int error = 0;
    zip_t* archivo = zip_open(QFile::encodeName(strArchivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archivo)
        return false;
    bool booCorrecto = true;
    const QByteArray clave = strPassword.toUtf8();
    QHash<QString, QString> colMiembros;  // member name in upper case -> the file stored under it
    for (const QString& strFile : std::as_const(m_colFiles)) {
        const QFileInfo fichero(win::resolvePath(strFile));
        // A file that cannot be read fails the archive: it must never be left out silently.
        if (!fichero.isFile() || !fichero.isReadable()) {
            booCorrecto = false;
            break;
        }
        // Members are stored by file name alone, and names do not tell case apart: the same
        // file listed again is stored once, but two files under one name would leave one out.
        const QString strNombre = ZRG_FIC::strExtraerNombre(strFile);
        const auto miembro = colMiembros.constFind(strNombre.toUpper());
        if (miembro != colMiembros.cend()) {
            if (*miembro == fichero.canonicalFilePath())
                continue;
            booCorrecto = false;
            break;
        }
        colMiembros.insert(strNombre.toUpper(), fichero.canonicalFilePath());
        zip_source_t* origen = zip_source_file(archivo, QFile::encodeName(fichero.filePath()).constData(), 0, -1);
        const QByteArray nombre = strNombre.toUtf8();
        const zip_int64_t indice = origen ? zip_file_add(archivo, nombre.constData(), origen, ZIP_FL_ENC_UTF_8) : -1;
        if (indice < 0) {
            zip_source_free(origen);
            booCorrecto = false;
            break;
        }
        if (!clave.isEmpty() &&
            zip_file_set_encryption(archivo, static_cast<zip_uint64_t>(indice), ZIP_EM_AES_256, clave.constData()) < 0) {
            booCorrecto = false;
            break;
        }
    }
    if (!booCorrecto || zip_close(archivo) != 0) {
        zip_discard(archivo);
        QFile::remove(strArchivo);
        return false;
    }
    return true;
}
