#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <QStringList>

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
    // A database of the program's own design, as the program makes new ones, against
    // which a restored file of its version is compared; "" compares it with the current
    // database.
    QString strBDPropia;
    // The folder of the working copy of a conversion; "" for the temporary folder.
    QString strCarpetaTemporal;
    // Views whose absence the caller tells itself (the contents report's), left out of the
    // design check's missing views.
    QStringList colVistasDelInforme;

    bool booAgregarTabla(const QString& p_strTabla, bool p_booTraspasarDatos);
    std::int32_t lngVersionBD(const QString& p_strBD);
    bool booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino);
    // True when the restored file can be read as data and is whole. Its schema is looked
    // at first, from the engine's lists alone, before anything computes a value of it:
    // every registered name is an ordinary table and no table has computed columns; at
    // the version of the program's own design (strBDPropia, else the current database)
    // its tables, views, triggers and indexes are those of that design, nothing more
    // (an index of the design may be missing, and a view of
    // colVistasDelInforme); at another version it holds no table
    // whose rows a module makes and no index on an expression or on part of a table.
    // Then SQLite's integrity check, within its step and time limits. With
    // p_booExigirVersion its version must be readable. Otherwise a box says why.
    bool booComprobarOrigen(const QString& p_strBD_Origen, const QString& p_strBD_Destino,
                            bool p_booExigirVersion = false);

private:
    bool booComprobarTablas(const QString& strBD);
    bool CopiaRegistroDeTablas(const QString& strOrigen, const QString& strDestino);
    bool booSustituir(const QString& strNueva, const QString& strDestino);
    static void BorrarFichero(const QString& strFichero);
    bool booExisteTabla(const QString& strTabla) const;
    bool booYaComprobado(const QString& strOrigen, const QString& strDestino) const;
    void ComprobarDisenoPropio(const dao::DatabasePtr& dtb, const dao::DatabasePtr& dtbPropia) const;
    void ComprobarSinCalculos(const dao::DatabasePtr& dtb) const;

    rt::CollectionPtr m_colTablas;  // {TABLA, DATOS} under the table's name
    // The last file that passed booComprobarOrigen, by its contents, and the current
    // database it was checked against, so that the same file is not checked twice.
    QByteArray m_hueComprobado;
    QByteArray m_hueDestinoComprobado;
};
