#pragma once
#include "ClsCampo.h"
#include "clsTabla.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsInformeErrores;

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

    // Verifies every entry whatever the outcome of the ones before.
    bool booVerificarRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Errores,
                              clsInformeErrores* p_objInforme, bool p_booValidarNum) const;

    // True when every record-type field of the record holds the layout's value for it.
    bool booIdentificarRegistro(const QString& p_strRegistro) const;
    // Splitting into COL (emptied first), the field-value list, and MAC, MAO or MAP.
    bool booObtenerValorCampoTabla(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos) const;
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos) const;
    bool booCargar_Maestro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                           const QString& p_strMa) const;

    // Field access; a field of a group is named with the group (and a row from 1 to its rows).
    bool booIdentificarCampo(const QString& p_strCampo, const QString& p_strTabla) const;
    QString strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo, const QString& p_strTabla,
                            std::int16_t p_intFila) const;
    bool BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strCampo,
                         const QString& p_strTabla, std::int16_t p_intFila) const;
    std::int32_t lngLongitudCampo(const QString& p_strTabla, const QString& p_strCampo) const;
    std::int32_t lngContadorCampo(const QString& p_strCampo) const;
    std::int32_t lngNumFilasTabla(const QString& p_strTabla) const;

    // Reports.
    void ObtenerResumen(const rt::CollectionPtr& p_Lineas) const;
    bool booGridCampos(const rt::CollectionPtr& p_Lineas) const;
    bool booLstbox_Maestro_For(const rt::CollectionPtr& p_Maestro, const rt::CollectionPtr& p_Lineas) const;
    void ObtenerInforme(const rt::CollectionPtr& p_Lineas) const;
    void ObtenerDatosFormato(const rt::CollectionPtr& p_Datos) const;

    // Editing: a placeholder field before the named entry; removing an entry.
    void AgregarCampoVacio(const QString& p_strCampoPosterior);
    bool booBorrarCampo(const QString& p_strNombre);

private:
    void CabeceraInforme(const rt::CollectionPtr& p_Lineas) const;
    void PieInforme(const rt::CollectionPtr& p_Lineas) const;
    // The named field and its group (nullptr outside a group); nullptr when there is none.
    std::shared_ptr<ClsCampo> campoBuscado(const QString& p_strCampo, const QString& p_strTabla,
                                           std::shared_ptr<clsTabla>& p_Tabla) const;
    // The field of a read or write, or nullptr after the box that tells why there is none.
    std::shared_ptr<ClsCampo> campoAccedido(const QString& p_strCampo, const QString& p_strTabla,
                                            std::int16_t p_intFila, const QString& p_strTitulo) const;

    QString m_strNombre;
    rt::CollectionPtr m_colCampos;
    std::int16_t m_intCamposVacios = 0;
};
