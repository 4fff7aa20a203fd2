#pragma once
#include "rtCollection.h"

#include <QString>

class clsDocumentoAdjunto;

// The document window of an auxiliary document as its document object drives it: handed
// the object, the two person collections, the language letter and the model text, then
// shown modally.
class IVentanaDocumentoAux {
public:
    virtual ~IVentanaDocumentoAux() = default;

    virtual void Inicializar(clsDocumentoAdjunto& p_objDocumento, const rt::CollectionPtr& p_colContribuyente,
                             const rt::CollectionPtr& p_colRepresentante, const QString& p_strIdioma,
                             const QString& p_strModelo) = 0;
    virtual void MostrarModal() = 0;
};
