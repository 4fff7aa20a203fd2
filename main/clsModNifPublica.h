#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"
#include "rtVariant.h"

#include <QString>

// Re-keys a main table: the key value may already be in use in the registered tables,
// and every main row needs a row of the persons table, which is copied under the new key
// when the database demands it. The values reach the statements as bound parameters; the
// deletes, the re-key and the copy are one transaction, so a change that fails half-way
// leaves every row as it was.
class clsModNifPublica {
public:
    // The question asked when the new key is already in use: text, then "continue?".
    QString strMSG_NifCoincidente;
    QString strMSG_DeseaContinuar;
    QString strTablaPersonas;
    QString strCampoNifPersonas;
    QString strCampoNombrePersonas;

    bool booAgregarTabla(const QString& p_strTabla, const QString& p_strCampo);
    // True when the main rows were re-keyed; a failure's text goes into `p_strMensaje`.
    // `p_booExistente` is set when the new key was in use and the user took it all the same.
    bool booModificacionNif(const QString& p_strTabla, const QString& p_strCampo, const QString& p_strMensajeDup,
                            const QString& p_strNifAnterior, const QString& p_strNifNuevo,
                            const dao::DatabasePtr& p_Dtb, QString& p_strMensaje,
                            const QString& p_strCampoOpcional, const rt::Variant& p_varValor,
                            const QString& p_strCampoMarcaError, const rt::Variant& p_varValorErrorNif,
                            bool& p_booExistente);
    // Copies the person row of the old key under the new one; the old row stays.
    bool booDuplicarRegistro(const dao::DatabasePtr& p_Dtb, const QString& p_strNifAnterior,
                             const QString& p_strNifNuevo);

private:
    bool booClaveEnUso(const dao::DatabasePtr& p_Dtb, const QString& p_strNifNuevo) const;
    // "No" to the question whether to take a key in use.
    bool booRechazaClaveEnUso(const dao::DatabasePtr& p_Dtb, const QString& p_strNifNuevo) const;

    rt::CollectionPtr colTablas = rt::Collection::create();
};
