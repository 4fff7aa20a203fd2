#pragma once
#include "ClsCampo.h"
#include "clsTabla.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

// One record layout (internal to the record-file library): its entries in record order,
// each a field (ClsCampo) or a repeated group (clsTabla), sharing one key space.
class ClsFormato : public rt::Object {
public:
    ClsFormato();

    const QString& strNombre() const { return m_strNombre; }
    void setStrNombre(const QString& p_strNombre);
    const rt::CollectionPtr& colCampos() const { return m_colCampos; }
    // Placeholder fields inserted by the layout editor.
    std::int16_t intCamposVacios() const { return m_intCamposVacios; }
    void setIntCamposVacios(std::int16_t p_intCamposVacios) { m_intCamposVacios = p_intCamposVacios; }

    // The record length: the sum of the entries' lengths in the record.
    std::int32_t lnglongitud() const;
    bool booTieneTabla() const;
    std::shared_ptr<clsEntradaFormato> entrada(int p_intPosicion) const;

    // Adds a field filled from a definition row, at the end or before the named entry.
    bool booAgregarCampo(const rt::CollectionPtr& p_Datos, const QString& p_strFormato, const QString& p_strTablaBD,
                         const QString& p_strAntes = {});
    void AgregarTabla(const std::shared_ptr<clsTabla>& p_Tabla);
    // Adds a definition row to the named group; p_intRestantes receives the fields it still expects.
    void AgregarCampoTabla(const QString& p_strTabla, const rt::CollectionPtr& p_Datos, const QString& p_strNomFto,
                           const QString& p_strNomTablaBD, std::int16_t& p_intRestantes);
    bool booAgregar_LngIni_Campos();
    // Adds {name, "TAB" or ""} under the layout's name; False for a layout without entries.
    bool booExiste_Si_No_Tabla(const rt::CollectionPtr& p_Datos) const;

    // The concatenated file texts of the entries for the data kind "MAC", "COL", "VAC" or "MAO";
    // rejected values are counted into p_lngRechazos when given.
    QString strConstruirRegistro(const rt::CollectionPtr& p_Datos, const QString& p_strMa,
                                 std::int32_t* p_lngRechazos = nullptr) const;

private:
    QString m_strNombre;
    rt::CollectionPtr m_colCampos;
    std::int16_t m_intCamposVacios = 0;
};
