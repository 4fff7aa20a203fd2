#pragma once
#include "rtCollection.h"

#include <QString>
#include <memory>

class clsInterfazAlmacDAO36;

// What the import of declarants calls on the declarant class: reading a candidate from
// the source database and storing it in the user database.
class IDeclaranteImportacion {
public:
    virtual ~IDeclaranteImportacion() = default;

    virtual bool booIMPORTACION_BAS_MEM(const rt::CollectionPtr& p_Datos, const QString& p_strNif,
                                        const rt::CollectionPtr& p_colConexion,
                                        const std::shared_ptr<clsInterfazAlmacDAO36>& p_Interfaz, bool p_boo190,
                                        bool p_booIva, const QString& p_strIdioma) = 0;
    virtual bool booMEM_BAS(const rt::CollectionPtr& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                            bool p_booImportacion) = 0;
};
