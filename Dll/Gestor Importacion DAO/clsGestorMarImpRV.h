#pragma once
#include "daoDatabase.h"
#include "rtVariant.h"

#include <QString>

// The registry of import marks: identifiers (declarants' NIFs) kept in table
// MARCAS_IMPORTACION of the user database, trimmed, upper-cased and once each, and the
// marks file of a print or filing job, one identifier a line, which the job's parameter
// file names in section "ZRA". The class keeps no state: every operation works on the
// open database it is given. Identifiers reach the statements only as bound values.
class clsGestorMarImpRV {
public:
    static inline const QString Tabla = QStringLiteral("MARCAS_IMPORTACION");
    static inline const QString Campo = QStringLiteral("IDENTIFICADOR");

    bool booMarcar(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb);
    // With p_booTodosLosQueComiencenPor, every identifier that begins with the given one,
    // each of its characters taken literally.
    bool booDesMarcar(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb,
                      bool p_booTodosLosQueComiencenPor = false);
    // True when the identifier is marked.
    bool booMarcado(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb);
    // Makes sure the table exists with its column (asking before it drops a table of that
    // name without the column).
    bool booComprobarBD(const dao::DatabasePtr& p_Dtb);
    // Writes every mark, in ascending order, to the marks file (cp1252, CR LF), then the
    // file's path into the parameter file; True only when both were written.
    bool booGenerarFicheroMarcas(const dao::DatabasePtr& p_Dtb, const QString& p_strFicheroMarcas,
                                 const QString& p_strFicheroParametros);

private:
    // Runs one statement with the identifier bound as :id; False, without a message,
    // when it failed.
    bool booEjecutarSentencia(const dao::DatabasePtr& p_Dtb, const QString& p_strSentencia,
                              const rt::Variant& p_Identificador = {});
    bool booCrearTabla(const dao::DatabasePtr& p_Dtb);
};
