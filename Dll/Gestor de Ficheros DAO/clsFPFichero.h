#pragma once
#include "clsFPCampo.h"
#include "clsFPFormato.h"
#include "rtCollection.h"

#include <QString>
#include <memory>

class clsProcesadorFicheros;

// A customisable record layout kept in an INI file: section General with the layout's
// descriptions and NUM_FORMATOS, then per record type its section and its fields'
// sections. Loads and saves the file, saves or replaces a single field, reads a
// fixed-width record into values (finding its record type by its key fields when none
// is named), builds a record from values, and imports record types from the layouts of
// the record layout engine.
class clsFPFichero {
public:
    clsFPFichero();

    const QString& strDescripcionCAS() const { return m_strDescripcionCAS; }
    void setStrDescripcionCAS(const QString& p_strDescripcion) { m_strDescripcionCAS = p_strDescripcion; }
    const QString& strDescripcionEUS() const { return m_strDescripcionEUS; }
    void setStrDescripcionEUS(const QString& p_strDescripcion) { m_strDescripcionEUS = p_strDescripcion; }
    // The record types (clsFPFormato) in file order, keyed by name.
    const rt::CollectionPtr& colFormatos() const { return m_colFormatos; }
    void setColFormatos(const rt::CollectionPtr& p_colFormatos) { m_colFormatos = p_colFormatos; }
    // The file last loaded successfully; "" until then.
    const QString& strFichero() const { return m_strFichero; }

    bool booCargar(const QString& p_strFichero);
    // Saves one field into the loaded file.
    bool booGuardarCampo(const QString& p_strFormato, const QString& p_strCampo);
    // Puts the field object in the place of the record type's field of the same name and
    // saves it into the loaded file, when there is one.
    bool booModificarCampo(const QString& p_strFormato, const std::shared_ptr<clsFPCampo>& p_objCampo);
    // Writes the whole layout into the file named; strFichero stays as it was.
    bool booGuardar(const QString& p_strFichero);
    // booRecuperarValoresRegistro with the values keyed "K_" + counter.
    bool booFTO_MAC(const QString& p_strRegistro, const rt::CollectionPtr& p_colValores, QString& p_strFormato,
                    bool p_booValidar, bool p_booRecuperarValoresNoImportables, const rt::CollectionPtr& p_colErrores);
    // Reads the record into the values by the record type named, or by the one that
    // recognises it when p_strFormato is "" (its name then comes back there); with
    // p_booValidar the values are validated too. p_colErrores may be Nothing.
    bool booRecuperarValoresRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_colValores,
                                     QString& p_strFormato, bool p_booValidar,
                                     bool p_booRecuperarValoresNoImportables, const rt::CollectionPtr& p_colErrores,
                                     bool p_booPorContador);
    // Appends the engine's layouts as record types: all of them (last first) when
    // p_colFormatos is Nothing, else those it names by name or position. Layouts with
    // repeated groups are skipped.
    bool booImportarFormato(const std::shared_ptr<clsProcesadorFicheros>& p_ProcesadorFicheros,
                            const rt::CollectionPtr& p_colFormatos);
    // The record of the named record type built from values keyed by field name; "" when
    // it cannot be built.
    QString strGenerarRegistro(const QString& p_strFormato, const rt::CollectionPtr& p_colValores);
    // Numbers the record types in order and has each recalculate itself.
    void GenerarDatosCalculados();
    void ObtenerDatosFormato(const QString& p_strFormato, const rt::CollectionPtr& p_colDatos);

private:
    // The record type of the name; rt::Error 5 when there is none.
    std::shared_ptr<clsFPFormato> objFormato(const QString& p_strFormato) const;

    QString m_strDescripcionCAS;
    QString m_strDescripcionEUS;
    rt::CollectionPtr m_colFormatos;
    QString m_strFichero;
};
