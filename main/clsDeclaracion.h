#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// One form-110/111 return: the object record "DEC110", stored as a row of DECLARACION110
// through connection DATOS_DEC110, whose counter is unique over the table. It keeps no
// state: each operation works on the records handed to it, through the program-wide
// managers. booMEM_BAS and booValidar take the job data (the declarant record under
// "DECLARANTE", the return record under "DEC110"); the others the records themselves.
class clsDeclaracion {
public:
    bool booNueva(const rt::CollectionPtr& p_Datos);
    bool booBAS_MEM(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_Declarante,
                    std::int32_t p_lngEjercicio, const QString& p_strPeriodo, std::int32_t p_lngContador);
    bool booMEM_BAS(const rt::CollectionPtr& p_Datos, bool p_booAlta, const QString& p_strIdioma);
    bool booEliminar(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_Declarante);
    bool booValidar(const rt::CollectionPtr& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // The model from the period, the totals 34, 35, 36 and 39, and the debt and deferral
    // marks back to "N". A step that fails is shown and the next one still runs.
    void Calcular(const rt::CollectionPtr& p_Datos);

private:
    bool booAlta(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma);
    bool booModificacion(const rt::CollectionPtr& p_Datos, const QString& p_strIdioma);
};
