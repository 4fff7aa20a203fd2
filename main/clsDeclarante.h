#pragma once
#include "IDeclaranteImportacion.h"
#include "IMarcasImportacion.h"
#include "rtCollection.h"

#include <QString>
#include <functional>
#include <memory>

// One declarant (the withholding agent): an object record "DECLARANTE" stored as a
// person row (connection DATOS_PERSONA) and a declarant row (DATOS_DECLARANTE) of the
// user database. It keeps no state: each operation works on the records handed to it,
// through the program-wide managers, shows its own boxes and answers True on success.
// booNuevo, booBAS_MEM and booEliminar take the declarant record; the others the job
// data that holds it under "DECLARANTE".
class clsDeclarante : public IDeclaranteImportacion {
public:
    // Makes the import-marks registry that booEliminar asks to forget a deleted
    // declarant; while it is not set, the import library's registry does it.
    static inline std::function<std::shared_ptr<IMarcasImportacion>()> CrearGestorMarcas;

    bool booNuevo(const rt::CollectionPtr& p_Datos);
    bool booBAS_MEM(const rt::CollectionPtr& p_Datos, const QString& p_strNif);
    bool booIMPORTACION_BAS_MEM(const rt::CollectionPtr& p_Datos, const QString& p_strNif,
                                const rt::CollectionPtr& p_colConexion,
                                const std::shared_ptr<clsInterfazAlmacDAO36>& p_Interfaz, bool p_boo190, bool p_booIva,
                                const QString& p_strIdioma) override;
    bool booIMPORTACION_CompletarDatos(const rt::CollectionPtr& p_Datos, bool p_boo190, bool p_booIva,
                                       const QString& p_strIdioma);
    bool booMEM_BAS(const rt::CollectionPtr& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                    bool p_booImportacion) override;
    bool booEliminar(const rt::CollectionPtr& p_Datos);
    bool booValidar(const rt::CollectionPtr& p_Datos, QString& p_strProp, const QString& p_strIdioma);

private:
    bool booCompletarProvincia(const rt::CollectionPtr& p_Declarante, const QString& p_strIdioma);
    bool booAlta(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_colSQL, const QString& p_strIdioma,
                 bool p_booImportacion);
    bool booModificacion(const rt::CollectionPtr& p_colSQL, const QString& p_strIdioma);
};
