/*
 * Decides whether two files are equal by the cheapest test first: existence, then size, then
 * contents in blocks. The outcome goes into the two output strings as well as the return value,
 * and the first difference ends the work. An error raised on the way is shown in a message box and
 * reported as "Error", so callers get false and no exception of that type.
 */
#include "ModComparacion.h"

#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QFileInfo>

namespace ModComparacion {
namespace {

constexpr qint64 TamanoBloque = 5000;

}  // namespace

bool CompararFicheros(const QString& strFichero1, const QString& strFichero2, QString& strResultado,
                      QString& strDetalle)
{
    strResultado = QStringLiteral("Iguales");
    strDetalle.clear();
    try {
        for (const QString& strFichero : {strFichero1, strFichero2})
            if (!ZRG_FIC::booExisteFichero(strFichero)) {
                strResultado = QStringLiteral("Error");
                strDetalle = QStringLiteral("No se encuentra ") + strFichero;
                return false;
            }
        QFile primero(win::resolvePath(strFichero1));
        QFile segundo(win::resolvePath(strFichero2));
        // Equal sizes are a precondition of the loop below, which uses one length to read both
        // files.
        const qint64 lngLongitud = QFileInfo(primero.fileName()).size();
        if (lngLongitud != QFileInfo(segundo.fileName()).size()) {
            strResultado = QStringLiteral("Diferentes");
            strDetalle = QStringLiteral("Tamaño diferente");
            return false;
        }
        rt::openFile(primero, QIODevice::ReadOnly);
        rt::openFile(segundo, QIODevice::ReadOnly);
        const qint64 lngBloques = lngLongitud / TamanoBloque;
        const qint64 lngResto = lngLongitud % TamanoBloque;
        // The last turn reads the remainder: 12000 bytes are two blocks of 5000 and one of 2000.
        // With 10000 bytes the remainder is 0 and the loop breaks, and an empty pair of files
        // compares as equal without a read.
        for (qint64 i = 0; i <= lngBloques; ++i) {
            const qint64 lngBytes = i < lngBloques ? TamanoBloque : lngResto;
            if (lngBytes == 0)
                break;
            if (rt::readBytes(primero, lngBytes) != rt::readBytes(segundo, lngBytes)) {
                strResultado = QStringLiteral("Diferentes");
                strDetalle = QStringLiteral("Contenido diferente");
                return false;
            }
        }
        return true;
    } catch (const rt::Error& e) {
        strDetalle = e.description();
        strResultado = QStringLiteral("Error");
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Comparar Ficheros"));
        return false;
    }
}

}  // namespace ModComparacion
