#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>

// One printable document of the documents table: its code, its description in the
// engine's language and the mark names its pages may carry.
class clsDocumentoImpresion : public rt::Object {
public:
    QString strCodigo;
    QString strDescripcion;
    // The registered mark names, trimmed and upper-cased, each keyed by itself; nullptr
    // until the document is loaded.
    const rt::CollectionPtr& colMarcasRegistradas() const { return m_colMarcasRegistradas; }

    // Takes ID_DOCUMENTO, DESCRIPCION and MARCAS from a row of the documents query.
    bool booAsignarPopiedades(const rt::CollectionPtr& p_Datos);
    // True when the name, trimmed and upper-cased, is registered (an empty name always is).
    bool booMarcaRegistrada(const QString& p_strMarca) const;

private:
    rt::CollectionPtr m_colMarcasRegistradas;
};

using clsDocumentoImpresionPtr = std::shared_ptr<clsDocumentoImpresion>;
