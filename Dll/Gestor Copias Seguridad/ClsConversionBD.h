#pragma once
#include "rtCollection.h"

#include <QString>

#include <cstdint>

// Carries a restored user database into the current one. With the same version number
// (the largest NUMERO of T_VERSION) the restored file replaces the current one;
// otherwise the current design stays and only the tables registered with data are
// emptied and refilled from the restored file, column by column name. Every change is
// made on a temporary copy, which replaces the current database only when all of it
// succeeded.
class ClsConversionBD {
public:
    ClsConversionBD();

    // True skips the check of the current database's tables; reset by booAgregarTabla.
    bool booTransferirTodas = false;

    bool booAgregarTabla(const QString& p_strTabla, bool p_booTraspasarDatos);
    std::int32_t lngVersionBD(const QString& p_strBD);
    bool booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino);

private:
    bool booComprobarTablas(const QString& strBD);
    bool CopiaRegistroDeTablas(const QString& strOrigen, const QString& strDestino);
    static void BorrarFichero(const QString& strFichero);
    bool booExisteTabla(const QString& strTabla) const;

    rt::CollectionPtr m_colTablas;  // {TABLA, DATOS} under the table's name
};
