#pragma once
#include "rtCollection.h"

#include <QString>

// Reads an XRP field list: the values of a document by field name, written as simple
// XML (FIELDS holding FIELD elements with a NAME attribute and a VALUE element). It is
// a character scanner over fixed upper-case markers, not a general XML reader.
class clsParserXML {
public:
    // The fields in file order, keyed by name, each {NOMBRE, VALOR, PROPIEDADES}; nullptr
    // when the file cannot be read. Failures go to the report as error lines.
    rt::CollectionPtr colObtenerDatosXRP(const QString& p_strFichero, rt::CollectionPtr& p_colErrores);

private:
    void AgregarCampoXRP(const QString& p_strTexto, rt::Collection& p_colCampos, rt::CollectionPtr& p_colErrores);
    static bool booTerminaCon(const QString& p_strTexto, const QString& p_strMarcador);
};
