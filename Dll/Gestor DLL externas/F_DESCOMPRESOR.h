#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// The extractor of clsCompresorZip: lists a zip archive's items and puts each one into
// the destination folder under its own file name. An item's folders are never followed,
// so nothing of an archive lands outside that folder.
class F_DESCOMPRESOR {
public:
    // Fills the list with the items' file names in the archive's order and extracts
    // them; an archive without items gives True and extracts nothing.
    bool booDescomprimir(rt::Collection& p_colFiles);

    QString strArchivoZip;
    QString strCarpetaDestino;
    QString strPassword;
    std::int32_t lngFiles = 0;
    QString strMensaje;
};
