#pragma once
#include "ClsCampo.h"
#include "clsEntradaFormato.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsInformeErrores;

// A repeated group of a record layout (internal to the record-file library): a run of
// fields that the record repeats a fixed number of times, one row after another.
class clsTabla : public clsEntradaFormato {
public:
    clsTabla();

    // Fields the group still expects while the layout is being loaded.
    std::int32_t intCamposEsperados = 0;

    const QString& strNombre() const { return m_strNombre; }
    void setStrNombre(const QString& p_strNombre);
    std::int32_t lngFilas() const { return m_lngFilas; }
    const rt::CollectionPtr& colCampos() const { return m_colCampos; }

    QString strTipoObjeto() const override { return QStringLiteral("TABLA"); }
    std::int32_t lngLongReal() const override { return lngLongRealTabla(); }
    std::int32_t lngCampos() const { return m_colCampos->count(); }
    std::int16_t intCampos() const;
    std::int32_t lngLongitudFila() const;
    std::int32_t lngLongRealTabla() const;
    std::shared_ptr<ClsCampo> campo(int p_intPosicion) const;

    // Name, rows and expected fields from the group's definition row.
    void AsignarPropiedades(const rt::CollectionPtr& p_Datos);
    void AgregarCampo(const rt::CollectionPtr& p_Datos, const QString& p_strFormato, const QString& p_strTablaBD);
    // Numbers the group's fields and moves the next free position past all its rows.
    bool booAgregar_LngIni_Campos(std::int32_t& p_lngInicial);

    // The file text of all rows, read from the item of the data keyed by the group's name.
    QString strValorFichero(const rt::CollectionPtr& p_Datos, const QString& p_strMa,
                            std::int32_t* p_lngRechazos = nullptr) const;

    // Verifies every row, field after field, always with the numeric check.
    bool booVerificarRegistro(const QString& p_strRegistro, std::int16_t p_intFila, const rt::CollectionPtr& p_Errores,
                              clsInformeErrores* p_objInforme) const;

    // Splitting: one unkeyed collection per row that yields a text (COL); the name-and-text
    // pairs of every row; one MAO-shaped collection per row that yields a value.
    bool booObtenerValorCampo(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos) const;
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos) const;
    bool booCargar_Maestro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                           const QString& p_strMa) const;

    // The declared length of a field of the group.
    std::int32_t lngLongitudCampo(const QString& p_strCampo) const;

    // Reports, row after row; the running number goes on from the caller's.
    bool booLstbox_Maestro(const rt::CollectionPtr& p_Maestro, const rt::CollectionPtr& p_Lineas,
                           QString& p_strUltimoObjeto) const;
    void ObtenerInforme(const rt::CollectionPtr& p_Lineas, std::int16_t& p_intNumero) const;
    void ObtenerDatosTabla(const rt::CollectionPtr& p_Datos, std::int16_t& p_intNumero,
                           const QString& p_strFormato) const;

private:
    QString m_strNombre;
    std::int32_t m_lngFilas = 0;
    rt::CollectionPtr m_colCampos;
};
