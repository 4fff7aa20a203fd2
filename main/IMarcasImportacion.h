#pragma once
#include "daoDatabase.h"

#include <QString>

// The import-marks registry as the declarant class uses it: removing the mark of a
// deleted declarant (identifier = its NIF) from the user database.
class IMarcasImportacion {
public:
    virtual ~IMarcasImportacion() = default;

    virtual bool booDesMarcar(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb,
                              bool p_booTodosLosQueComiencenPor) = 0;
};
