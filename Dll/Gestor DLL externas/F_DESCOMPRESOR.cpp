/*
 * Extracts a zip archive in two passes over one open libzip handle: the first gathers the index
 * and bare name of the entries that name a file, the second writes them one by one into the
 * destination folder. A failure at any step ends the call with false, and the handle's owner
 * closes it on every way out. The caller's list grows as files are finished, so after a failed
 * extraction it names those already in place.
 */
#include "F_DESCOMPRESOR.h"

#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "rtMousePointer.h"

#include <QFile>
#include <QSaveFile>
#include <zip.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Closes with zip_discard, not zip_close: the archive is only read, so there are no changes to
// write back.
struct CerrarArchivo {
    void operator()(zip_t* archivo) const { zip_discard(archivo); }
};
using Archivo = std::unique_ptr<zip_t, CerrarArchivo>;

// The item's own file name: the part after its last "/" or "\".
QString strNombreElemento(const char* nombre)
{
    return ZRG_FIC::strExtraerNombre(QString::fromUtf8(nombre));
}

bool booExtraer(zip_t* archivo, zip_uint64_t indice, const QString& strDestino)
{
    zip_file_t* elemento = zip_fopen_index(archivo, indice, 0);
    if (!elemento)
        return false;
    // QSaveFile writes to a temporary file and replaces the target at commit, so a damaged entry
    // or a wrong password leaves an earlier file as it was.
    QSaveFile salida(strDestino);
    bool booCorrecto = salida.open(QIODevice::WriteOnly);
    char bloque[1 << 16];
    // zip_fread gives 0 at the end and -1 on an error; the -1 enters the body, fails the test
    // "leidos > 0" and so ends the loop as a failure.
    for (zip_int64_t leidos = 0; booCorrecto && (leidos = zip_fread(elemento, bloque, sizeof bloque)) != 0;)
        booCorrecto = leidos > 0 && salida.write(bloque, leidos) == leidos;
    zip_fclose(elemento);
    return booCorrecto && salida.commit();
}

}  // namespace

bool F_DESCOMPRESOR::booDescomprimir(rt::Collection& p_colFiles)
{
    lngFiles = 0;
    strMensaje.clear();
    p_colFiles.clear();
    const rt::ScopedHourglass reloj;
    int error = 0;
    Archivo archivo(zip_open(QFile::encodeName(win::resolvePath(strArchivoZip)).constData(), ZIP_RDONLY, &error));
    if (!archivo)
        return false;
    if (!strPassword.isEmpty() && zip_set_default_password(archivo.get(), strPassword.toUtf8().constData()) < 0)
        return false;
    const zip_int64_t numero = zip_get_num_entries(archivo.get(), 0);
    if (numero < 0 || numero > INT32_MAX)
        return false;
    // Counts folder entries too, so it can be higher than the number of names listed.
    lngFiles = static_cast<std::int32_t>(numero);
    // The files of the archive, each by its own name; a folder entry names no file, is
    // not extracted and is not listed (its path would be the destination folder or above).
    std::vector<std::pair<zip_uint64_t, QString>> colElementos;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(numero); ++i) {
        const char* nombre = zip_get_name(archivo.get(), i, ZIP_FL_ENC_GUESS);
        if (!nombre)
            return false;
        const QString strNombre = strNombreElemento(nombre);
        if (!strNombre.isEmpty() && strNombre != QLatin1String(".") && strNombre != QLatin1String(".."))
            colElementos.emplace_back(i, strNombre);
    }
    const QString strCarpeta = win::resolvePath(strCarpetaDestino);
    for (const auto& [indice, strNombre] : colElementos) {
        if (!booExtraer(archivo.get(), indice, ZRG_FIC::strComponerRuta(strCarpeta, strNombre)))
            return false;
        p_colFiles.add(strNombre);
    }
    return true;
}
