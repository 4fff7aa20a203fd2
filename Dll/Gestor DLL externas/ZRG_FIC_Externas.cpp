/*
 * File and folder helpers built on the wrapper's path functions: they list sub-folders, change an
 * extension, delete folders and split the head off a file. Most run inside a trap, so a raised
 * error comes back as a failed result. The recursive deletion ties several together: it lists the
 * sub-folders, empties each one by calling itself, deletes the files and then removes the bare
 * folder.
 */
#include "ZRG_FIC_Externas.h"

#include "FilePaths.h"
#include "rtCodePage.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ZRG_FIC {
namespace {

QString strTituloModulo(const char* operacion) { return TITULO_MODULO + u':' + QLatin1String(operacion); }

// Deletes the folder's own files; the first that cannot be deleted stops with its box.
bool booBorrarFicherosCarpeta(const QString& strCarpeta)
{
    rt::Collection colFicheros;
    if (!booObtenerListaArchivos(strCarpeta, QStringLiteral("*.*"), colFicheros, false, 0, true))
        return false;
    // Collections count from 1. The list is asked for without sub-folders and holds bare names, so
    // each is joined to the folder again.
    for (int i = 1; i <= colFicheros.count(); ++i) {
        const QString strFichero = strComponerRuta(strCarpeta, colFicheros.item(i).toString());
        if (!booBorrarFichero(strFichero)) {
            rt::MsgBox(QStringLiteral("No se pudo borrar el fichero '") + strFichero + u'\'', rt::vbCritical, QString());
            return false;
        }
    }
    return true;
}

}  // namespace

// The limit comes by reference but is only read here.
bool booObtenerListaCarpetas(const QString& strCarpeta, rt::Collection& colLista, std::int32_t& lngMaximo)
{
    colLista.clear();
    return rt::trapStep(strTituloModulo("Obtener lista carpetas"), [&] {
        const QString strRuta = win::resolvePath(strCarpeta);
        // An empty path stands for the current folder.
        const QDir carpeta(strRuta.isEmpty() ? QStringLiteral(".") : strRuta);
        // A missing folder is no error and leaves the list empty, while one that exists but cannot
        // be read raises.
        if (!carpeta.exists())
            return;
        if (!carpeta.isReadable())
            rt::raise(rt::err::PermissionDenied);
        const QStringList nombres = carpeta.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QString& nombre : nombres) {
            // Tested before adding: with a limit of 2 and three sub-folders, the loop stops on
            // reaching the third.
            if (lngMaximo > 0 && colLista.count() >= lngMaximo)
                break;
            colLista.add(nombre);
        }
    });
}

QString strCambiarExtension(const QString& strRuta, const QString& strExtension)
{
    return rt::trap(strTituloModulo("strCambiarExtension"), QString(), [&] {
        // The dot is added here, so the extension comes without one: "/tmp/a.txt" with " ini "
        // gives "/tmp/a.ini".
        const QString strTexto = rt::Trim(strRuta);
        return strComponerRuta(strExtraerRuta(strTexto, false),
                               strExtraerNombreSinExtension(strTexto) + u'.' + rt::Trim(strExtension));
    });
}

bool booBorrarDirectorio(const QString& strCarpeta)
{
    // rmdir takes only an empty folder, so contents have to be deleted beforehand.
    const QString strReal = win::resolvePath(strCarpeta);
    return !strReal.isEmpty() && QFileInfo(strReal).isDir() && QDir().rmdir(strReal);
}

bool booEliminarCarpetaRecursivamente(const QString& strCarpeta, bool& booBorrarFicheros)
{
    rt::setMousePointer(rt::vbHourglass);
    // The returns inside the body leave only the trap, so the mouse pointer is set back after a
    // failure as well.
    bool booResultado = rt::trap(QStringLiteral("Eliminar Carpeta (Recursivamente)"), false, [&] {
        rt::Collection colCarpetas;
        std::int32_t lngSinMaximo = 0;
        if (!booObtenerListaCarpetas(strCarpeta, colCarpetas, lngSinMaximo))
            return false;
        // Sub-folders go first, then the files, then the folder itself, because
        // booBorrarDirectorio fails on a folder that still holds something. The first failure
        // stops everything, with what was deleted so far already gone.
        while (colCarpetas.count() > 0) {
            const QString strSubcarpeta = strComponerRuta(strCarpeta, colCarpetas.item(1).toString());
            colCarpetas.remove(1);
            // The caller's choice covers the top folder alone; sub-folders are always emptied of
            // their files. With booBorrarFicheros false and a file at the top, the sub-folders are
            // gone before the removal of the folder fails.
            bool booFicheros = true;
            // A link to a folder is removed as the link, never followed.
            if (QFileInfo(win::resolvePath(strSubcarpeta)).isSymLink()) {
                if (!QFile::remove(win::resolvePath(strSubcarpeta)))
                    return false;
                continue;
            }
            if (!booEliminarCarpetaRecursivamente(strSubcarpeta, booFicheros))
                return false;
        }
        if (booBorrarFicheros && !booBorrarFicherosCarpeta(strCarpeta))
            return false;
        if (!booBorrarDirectorio(strCarpeta)) {
            rt::MsgBox(QStringLiteral("No se pudo borrar la carpeta '") + strCarpeta + u'\'', rt::vbCritical, QString());
            return false;
        }
        return true;
    });
    rt::setMousePointer(rt::vbDefault);
    return booResultado;
}

QString strFicheroZraIni()
{
    // Any error gives an empty path instead of reaching the caller.
    try {
        return strComponerRuta(strDirectorioWindows(), QStringLiteral("ZRA.INI"));
    } catch (...) {
        return {};
    }
}

bool booExtraerCadenaFichero(const QString& strOrigen, const QString& strDestino, std::int32_t lngLongitud,
                             QString& strCabecera)
{
    // The old target goes first, so a later failure does not leave its contents looking like a
    // result.
    booBorrarFichero(strDestino);
    strCabecera.clear();
    // Without a head the file is simply copied; the loop below could not handle 0, as it would
    // read empty blocks and raise.
    if (lngLongitud == 0)
        return booCopiarFichero(strOrigen, strDestino);
    return rt::trapStep(QStringLiteral("booExtraerCadenaFichero"), [&] {
        if (lngLongitud < 0)
            rt::raise(rt::err::InvalidCall);
        QFile origen(win::resolvePath(strOrigen));
        rt::openFile(origen, QIODevice::ReadOnly);
        QFile destino(win::resolvePath(strDestino));
        rt::openFile(destino, QIODevice::WriteOnly | QIODevice::Truncate);
        const qint64 lngTamano = origen.size();
        bool booPrimero = true;
        for (qint64 lngLeido = 0; lngLeido < lngTamano;) {
            // With a length of 100, a file of 250 bytes is read as 100, 100 and 50: the first
            // block becomes the head and the other 150 bytes go to the target. A file of 60 bytes
            // gives a first block shorter than 100, so it is written to the target and the head
            // stays empty.
            const QByteArray bloque = origen.read(std::min<qint64>(lngLongitud, lngTamano - lngLeido));
            // An empty block before the size is reached means a read error; without this the loop
            // would never end.
            if (bloque.isEmpty())
                rt::raise(rt::err::DeviceIO);
            lngLeido += bloque.size();
            if (booPrimero && bloque.size() == lngLongitud)
                strCabecera = rt::fromCp1252(bloque);
            else
                rt::writeBytes(destino, bloque);
            booPrimero = false;
        }
        // Buffered bytes may fail only when they reach the disk, so the flush is checked too.
        if (!destino.flush())
            rt::raise(rt::err::DeviceIO);
    });
}

}  // namespace ZRG_FIC
