#pragma once
#include "clsEntradaFormato.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>

class clsInformeErrores;

// One field of a record layout (internal to the record-file library): its definition as
// read from a row of the layout table, its place in the record, how a value of its type
// is written into the record, and where its value is found in each kind of record data.
//
// Formatting counts every value it rejects into an optional counter, so that whoever
// builds a record can tell that a value was replaced by the field's rejection text.
class ClsCampo : public clsEntradaFormato {
public:
    ClsCampo() = default;

    // The definition, in the order of the layout table.
    const QString& strNombreCampo() const { return m_strNombreCampo; }
    const QString& strTipoCampo() const { return m_strTipoCampo; }
    const QString& strTipoVisor() const { return m_strTipoVisor; }
    std::int16_t intLongCampo() const { return m_intLongCampo; }
    const QString& strCampoCiego() const { return m_strCampoCiego; }
    const QString& strCampoDescripcion() const { return m_strCampoDescripcion; }
    const QString& strObjeto() const { return m_strObjeto; }
    const QString& strPropiedad() const { return m_strPropiedad; }
    std::int32_t lngContador() const { return m_lngContador; }
    bool booDefineTipo() const { return m_booDefineTipo; }
    bool booObligatorio() const { return m_booObligatorio; }
    std::int32_t lngLongitudFila() const { return m_lngLongitudFila; }
    bool booEnTabla() const { return m_booEnTabla; }

    QString strTipoObjeto() const override { return QStringLiteral("CAMPO"); }
    std::int32_t lngLongReal() const override { return lngLongRealCampo(); }
    // Length in the record: the declared length plus the type's markers.
    std::int32_t lngLongRealCampo() const;
    // 1-based start in the record; in a group, in the given row (a row below 1 is refused).
    std::int32_t lngPosicionInicial(std::int32_t p_lngFila = 1) const;
    // The first position after the field in the given row.
    std::int32_t lngPosicionFinal(std::int32_t p_lngFila = 1) const;
    bool booCumpleObligatorio(const QString& p_strValor) const;

    // Fills the field from a definition row (column texts keyed by upper-case column
    // name); the layout and table names serve only in messages.
    bool booAsignarPropiedades(const rt::CollectionPtr& p_Datos, const QString& p_strFormato,
                               const QString& p_strTablaBD);
    // Takes the next free position as its start and moves it past the field.
    bool booAgregar_LngIni_Campos(bool p_booTrue, std::int32_t& p_lngInicial, std::int32_t p_lngLongitudFila);

    // Value formatting by field type.
    QString strTipoFormateo() const;
    QString strPrefijoCampo() const;
    QString strSufijoCampo() const;
    // The file text of a value, markers included; a rejected value is shown in a box,
    // written as the kind's rejection text and counted into p_lngRechazos when given.
    QString strFormatearValor(const QString& p_strValor, std::int32_t* p_lngRechazos = nullptr) const;
    QString strValorDefectoCampo() const;

    bool booFormatearTexto(const QString& p_strValor, QString& p_strTexto) const;
    bool booFormatearNumerico(const QString& p_strValor, bool p_booConSigno, QString& p_strTexto) const;
    bool booFormatearNumeroN(const QString& p_strValor, QString& p_strTexto) const;
    bool booFormatearDecimal(const QString& p_strValor, std::int16_t p_intDecimales, QString& p_strTexto,
                             bool p_booConSigno, bool p_booImplicito) const;

    static bool booDescomponerNumero(const QString& p_strValor, const QString& p_strSeparador, QString& p_strSigno,
                                     QString& p_strEntero, QString& p_strDecimales);
    static QString strQuitarCerosIzquierda(const QString& p_strTexto);
    static QString strQuitarCerosDerecha(const QString& p_strTexto);

    static bool booEsNumerico(const QString& p_strTexto);
    static bool booEsNumeroConSigno(const QString& p_strTexto);
    static bool booEsNumeroN(const QString& p_strTexto);
    static bool booEsDecimalConSigno(const QString& p_strTexto, std::int16_t p_intDecimales);
    static bool booEsDecimal(const QString& p_strTexto, std::int16_t p_intDecimales);

    // Empties the list and fills it with the fifteen type codes.
    static void ObtenerListaTipos(const rt::CollectionPtr& p_Datos);
    void ObtenerAtributosTipoVisor(const rt::CollectionPtr& p_colAtributos) const;
    static bool booTieneAtributo(const rt::CollectionPtr& p_colAtributos, const QString& p_strNombre);
    bool booImportable() const;

    // The field's file text from each kind of record data (MAC, COL, MAO, defaults, group row).
    QString strValorFichero_PorContador(const rt::CollectionPtr& p_Datos, std::int32_t* p_lngRechazos = nullptr) const;
    QString strValorFichero_Col(const rt::CollectionPtr& p_Datos, int p_intPosicion,
                                std::int32_t* p_lngRechazos = nullptr) const;
    QString strValorFichero_PorObjetoyPropiedad(const rt::CollectionPtr& p_Datos,
                                                std::int32_t* p_lngRechazos = nullptr) const;
    QString strValorFichero_ValDefect(std::int32_t* p_lngRechazos = nullptr) const;
    QString strValorFichero_PorNombre(const rt::CollectionPtr& p_colFila, std::int32_t* p_lngRechazos = nullptr) const;

    // Verification: appends every problem of the field's text in the given row to the
    // error list, and takes a note of each in the correction report when one is given.
    bool booVerificarRegistro(const QString& p_strRegistro, std::int32_t p_lngFila, const rt::CollectionPtr& p_Errores,
                              clsInformeErrores* p_objInforme, bool p_booValidarNum) const;

    // Splitting: the field's text in a record, untrimmed and with its markers; shorter or
    // empty when the record ends early, empty when the row cannot be placed.
    QString strExtraerValor(const QString& p_strRegistro, std::int32_t p_lngFila) const;
    bool booLlenarColeccion(const QString& p_strRegistro, std::int32_t p_lngFila, const rt::CollectionPtr& p_Datos) const;
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, std::int32_t p_lngFila,
                                 const rt::CollectionPtr& p_Datos) const;
    // Adds the field's text to a "MAC", "MAO" or "MAP" collection.
    bool booCargar_Maestro(const QString& p_strRegistro, std::int32_t p_lngFila, const rt::CollectionPtr& p_Datos,
                           const QString& p_strMa) const;
    void AgregarColeccionObjeto(const rt::CollectionPtr& p_Datos) const;

    // Writes the file text of a value in the field's place in the given row.
    bool BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, std::int32_t p_lngFila) const;

    // Reports: the grid line, the summary line, the record-view lines, the report line and
    // the layout data items 2 to 13.
    void PropiedadesGrid(const rt::CollectionPtr& p_Lineas) const;
    QString strResumenPropiedades() const;
    bool booLstbox_Maestro(const rt::CollectionPtr& p_Maestro, const rt::CollectionPtr& p_Lineas,
                           QString& p_strUltimoObjeto) const;
    void ObtenerInforme(std::int32_t p_lngFila, const rt::CollectionPtr& p_Lineas, std::int16_t p_intNumero) const;
    void ObtenerDatosCampo(std::int16_t p_intNumero, std::int32_t p_lngFila, const rt::CollectionPtr& p_Datos) const;

private:
    QString strLineaInforme(std::int16_t p_intNumero, std::int32_t p_lngFila) const;
    int longitud() const;  // the declared length, never below 0
    QString strTextoRechazo(const QString& p_strFormateo) const;
    QString strMensajeRechazo(const QString& p_strFormateo, const QString& p_strValor) const;
    // Shows the mandatory message when the value breaks the mandatory rule.
    void ComprobarObligatorio(const QString& p_strValor) const;

    QString m_strNombreCampo;
    QString m_strTipoCampo = QStringLiteral(" ");
    QString m_strTipoVisor;
    std::int16_t m_intLongCampo = 0;
    QString m_strCampoCiego;
    QString m_strCampoDescripcion;
    QString m_strObjeto;
    QString m_strPropiedad;
    std::int32_t m_lngContador = 0;
    bool m_booDefineTipo = false;
    bool m_booObligatorio = false;
    std::int32_t m_lngLongitudFila = 0;
    std::int32_t m_lngPosicionInicial = 0;
    bool m_booEnTabla = false;
};
