#pragma once
#include "rtCollection.h"

#include <QString>

// The print program's set of import marks: the identifiers of the marks file that the
// job's parameter file names (section "ZRA", key FicheroMarcasImportacion), one a line,
// trimmed and upper-cased, each once.
class clsGestorMarImpQT {
public:
    // Empties the set and loads it; True also when the parameter file names no file.
    bool booCargarFicheroMarcas(const QString& p_strFicheroParametros);
    bool booMarcado(const QString& p_strID) const;
    // Adds the trimmed, upper-cased identifier; an empty one or one already there is ignored.
    void AgregarIdentificador(const QString& p_strID);

private:
    bool booFicheroAccesible(const QString& strRuta) const;
    QString strFicheroMarcas(const QString& strFicheroParametros) const;

    rt::Collection m_colMarcas;
};
