#pragma once
#include "clsFPCampo.h"
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>
#include <cstdint>
#include <memory>

// One record type of a customisable record layout kept in an INI file: a named,
// numbered, ordered list of fields (clsFPCampo). It keeps itself in section "FormatoNN"
// beside its fields' sections, recognises its records by their key fields, takes a
// record apart into values keyed by field name or by counter ("K_" + counter), and
// validates such values with readable error texts.
//
// The key-field index, the record length and the fields' numbers are derived: a caller
// that changes colCampos runs GenerarDatosCalculados before using them.
class clsFPFormato : public rt::Object {
public:
    clsFPFormato();

    const QString& strNombre() const { return m_strNombre; }
    void setStrNombre(const QString& p_strNombre) { m_strNombre = p_strNombre; }
    const QString& strDescripcionCAS() const { return m_strDescripcionCAS; }
    void setStrDescripcionCAS(const QString& p_strDescripcion) { m_strDescripcionCAS = p_strDescripcion; }
    const QString& strDescripcionEUS() const { return m_strDescripcionEUS; }
    void setStrDescripcionEUS(const QString& p_strDescripcion) { m_strDescripcionEUS = p_strDescripcion; }
    std::int32_t lngNumero() const { return m_lngNumero; }
    void setLngNumero(std::int32_t p_lngNumero) { m_lngNumero = p_lngNumero; }
    // The fields in record order, keyed by name.
    const rt::CollectionPtr& colCampos() const { return m_colCampos; }
    void setColCampos(const rt::CollectionPtr& p_colCampos) { m_colCampos = p_colCampos; }
    // "Formato" + the number in at least two digits.
    QString strClaveFormatoINI() const;

    // Numbers itself p_lngNumero and writes its keys and its fields' sections 01, 02 ...
    bool booGuardar(const QString& p_strFichero, std::int32_t p_lngNumero);
    // Saves one field into the section its lngNumero names.
    bool booGuardarCampo(const QString& p_strFichero, const std::shared_ptr<clsFPCampo>& p_objCampo) const;
    // Loads itself as record type p_lngNumero with its NUM_CAMPOS fields.
    bool booCargar(const QString& p_strFichero, std::int32_t p_lngNumero);
    // Replaces the values by the record's: keyed by field name, or by "K_" + counter
    // (fields without a counter left out); fields not read get "".
    void ObtenerValores(const QString& p_strRegistro, const rt::CollectionPtr& p_colValores,
                        bool p_booRecuperarNoImportables, bool p_booRecuperarConNombre) const;
    // True when there is a key field and every key field holds its default (in key form).
    bool booIdentificarRegistro(const QString& p_strRegistro) const;
    // Numbers the fields, works out the record length, rebuilds the key-field index.
    void GenerarDatosCalculados();
    // Validates values keyed by field name, appending an error text per problem.
    bool booValidar(const rt::CollectionPtr& p_colDatos, const rt::CollectionPtr& p_colErrores,
                    bool p_booValidarCamposNoImportables, bool p_booValidarCamposObligatorios) const;
    // The largest last column of the fields, as last worked out.
    std::int32_t lnglongitud() const { return m_lngLongitud; }
    // Appends per field a row: the record type's name, the field's place and its display items.
    void ObtenerDatosFormato(const rt::CollectionPtr& p_colDatos) const;

private:
    QString m_strNombre;
    QString m_strDescripcionCAS;
    QString m_strDescripcionEUS;
    std::int32_t m_lngNumero = 0;
    rt::CollectionPtr m_colCampos;
    rt::CollectionPtr m_colCamposClave;
    std::int32_t m_lngLongitud = 0;
};
