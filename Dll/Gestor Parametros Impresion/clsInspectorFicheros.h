#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// Counts the records of a text file of fixed-format records (one a line, its type the
// first characters of the trimmed, upper-cased line) under a few rules: the type the
// first counted record must have, types that stop the count as an error, types passed
// over, and whether blank lines count.
class clsInspectorFicheros {
public:
    // The type the first counted record must have; "" for any.
    QString strPrimerRegistroEsperado;
    // When true, blank lines are no records.
    bool booIgnorarRegistrosEnBlanco = false;

    clsInspectorFicheros();

    // Records counted by the last processing.
    std::int32_t lngRegistrosProcesados() const { return m_lngRegistrosProcesados; }
    // Back to the state of a new inspector.
    void Clear();
    // True when the file holds more records than the limit (50000 for 0 or less), counting
    // from a first record of type "1", stopping at type "0", passing over "6" and "8" and
    // blank lines.
    bool booCalculoGeneral_MarcaH(const QString& p_strFichero, std::int32_t p_lngTopeRegs);
    // Counts the records, at most p_lngMaxRegistros (0 or less: all); False for a missing
    // file, a record of an excluding type or a first record of another type than expected.
    bool booProcesarFichero(const QString& p_strFichero, std::int32_t p_lngMaxRegistros);
    void AgregarTipoRegistroIgnorable(const QString& p_strTipo);
    void AgregarTipoRegistroExcluyente(const QString& p_strTipo);

private:
    static void AgregarTipo(const rt::CollectionPtr& p_colTipos, const QString& p_strTipo);
    static bool booEsDeTipo(const QString& p_strLinea, const QString& p_strTipo);
    static bool booEsDeAlgunTipo(const QString& p_strLinea, const rt::CollectionPtr& p_colTipos);

    rt::CollectionPtr m_colIgnorables;
    rt::CollectionPtr m_colExcluyentes;
    std::int32_t m_lngRegistrosProcesados = 0;
};
