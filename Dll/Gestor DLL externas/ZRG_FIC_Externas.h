#pragma once
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "rtCollection.h"

#include <QString>

#include <cstdint>

// The external-wrappers library's own file and folder functions: sub-folder lists with
// a limit, a new extension, removing and deleting folders, the path of ZRA.INI and
// splitting the head off a file. Names are listed without regard to case, as the
// Windows file system gives them.
namespace ZRG_FIC {

// The bare names of the folder's sub-folders ("." and ".." and hidden ones left out);
// with a maximum above 0, no more than that many.
bool booObtenerListaCarpetas(const QString& strCarpeta, rt::Collection& colLista, std::int32_t& lngMaximo);
QString strCambiarExtension(const QString& strRuta, const QString& strExtension);
// Removes an empty folder; False on any error, without a message.
bool booBorrarDirectorio(const QString& strCarpeta);
bool booEliminarCarpetaRecursivamente(const QString& strCarpeta, bool& booBorrarFicheros);
QString strFicheroZraIni();
// The first lngLongitud bytes of the source into the head (one character a byte) and the
// rest into the target; a source shorter than that is copied whole and the head is "".
bool booExtraerCadenaFichero(const QString& strOrigen, const QString& strDestino, std::int32_t lngLongitud,
                             QString& strCabecera);

}  // namespace ZRG_FIC
