#pragma once
#include "rtCollection.h"

#include <QString>

#include <cstdint>
#include <functional>

// Carries a restored user database into the current one. With the same version number
// (the largest NUMERO of T_VERSION) the restored file replaces the current one;
// otherwise the current design stays and only the tables registered with data are
// emptied and refilled from the restored file, column by column name. Every change is
// made on a temporary copy, which replaces the current database only when all of it
// succeeded. A restored file comes from outside: it is read as data only, and takes the
// place of the current database only when it is whole.
class ClsConversionBD {
public:
    ClsConversionBD();

    // True skips the check of the current database's tables; reset by booAgregarTabla.
    bool booTransferirTodas = false;
    // Called with the current database just before it is replaced; False keeps it.
    std::function<bool(const QString& strActual)> fnGuardarActual;

    bool booAgregarTabla(const QString& p_strTabla, bool p_booTraspasarDatos);
    std::int32_t lngVersionBD(const QString& p_strBD);
    bool booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino);
    // True when the restored file passes SQLite's integrity check, every registered name
    // in it is an ordinary table with no computed column, and, when it would replace the current database as it is (same
    // version), it holds the current tables with their columns and no view, trigger,
    // index or column default other than the current database's own. Otherwise a box says why.
    bool booComprobarOrigen(const QString& p_strBD_Origen, const QString& p_strBD_Destino);

private:
    bool booComprobarTablas(const QString& strBD);
    bool CopiaRegistroDeTablas(const QString& strOrigen, const QString& strDestino);
    bool booSustituir(const QString& strNueva, const QString& strDestino);
    static void BorrarFichero(const QString& strFichero);
    bool booExisteTabla(const QString& strTabla) const;
    bool booYaComprobado(const QString& strOrigen, const QString& strDestino) const;

    rt::CollectionPtr m_colTablas;  // {TABLA, DATOS} under the table's name
    // The last file that passed booComprobarOrigen, by its contents, and the current
    // database it was checked against, so that the same file is not checked twice.
    QByteArray m_hueComprobado;
    QByteArray m_hueDestinoComprobado;
};
