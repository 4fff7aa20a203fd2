#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"
#include "rtCurrency.h"
#include "rtVariant.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class ClsFormato;

// The record layout engine: describes fixed-width text records by layouts loaded from a
// layout definition table, and turns values into records and back. Every caller creates
// its own engine for each layout table it loads; the engine keeps no global state.
//
// A value that its field's type refuses is written as the type's rejection text (zeros or
// blanks) after one box, so the record keeps its length. lngValoresRechazados() tells how
// many values the last record built had rejected: a caller that files tax data must not
// go on with a record for which it is not 0.
//
// Records are read back by identification (the first layout, in load order, whose
// record-type fields hold the record's values) or by a layout named by the caller.
class clsProcesadorFicheros {
public:
    // Runs a query and gives its rows (each a collection of column texts keyed by upper-case
    // column name), or nullptr when the query failed (the query has shown why).
    using ConsultaFilas = std::function<rt::CollectionPtr(const QString& p_strSQL)>;

    clsProcesadorFicheros();

    // Free for callers; no operation of the engine uses it. "|" at creation.
    const QString& strSeparador() const { return m_strSeparador; }
    void setStrSeparador(const QString& p_strSeparador) { m_strSeparador = p_strSeparador; }
    // Name of the layout at a position (from 1); Empty when there is none.
    rt::Variant strNombreFormato(std::int16_t p_intFormato) const;
    // Declared length (markers not counted) of a field, or of a field of the named group.
    std::int32_t lngLongitudCampo(const QString& p_strFormato, const QString& p_strTabla, const QString& p_strCampo);
    std::int32_t lngContadorCampo(const QString& p_strFormato, const QString& p_strCampo);

    // Value forms for records: an amount with the given decimals (rounded half away from
    // zero) and decimal separator, "-" before a negative amount; p_booConsigno has no effect.
    QString strCUR_FIC(rt::Currency p_curValor, std::int16_t p_intDecimal, const QString& p_strSeparadorDecimales,
                       bool p_booConsigno) const;
    QString strLNG_FIC(std::int32_t p_lngValor) const;
    QString strBOO_FIC_SN(bool p_booValor) const;
    QString strBOO_FIC_X(bool p_booValor) const;

    // Groups table: per layout with entries {name, "TAB" or ""}; False when a layout has none.
    bool booFormat_Con_Sin_Tabla(const rt::CollectionPtr& p_Datos);
    // Grid lines (tab-separated field descriptions) of a layout; of all layouts.
    bool booGridCampos_Formato(const QString& p_strFormato, const rt::CollectionPtr& p_Lista);
    void ResumenFormatos(const rt::CollectionPtr& p_Lista);
    // Layout editing in memory: a placeholder field before the named entry.
    void InsertarCampoVacio(const QString& p_strFormato, const QString& p_strCampo);

    // Loads every layout of a layout definition table of an open database, replacing the
    // layouts loaded before.
    bool booFormatos_Cargar(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaBD);
    // The same load with the rows given by another query function.
    bool booFormatos_Cargar(const ConsultaFilas& p_Consulta, const QString& p_strTablaBD);

    bool booAgregarFormato(const QString& p_strFormato);
    bool booBorrarFormato(const QString& p_strFormato);
    bool booModificarFormato(const QString& p_strViejo, const QString& p_strNuevo);
    // Empties the list and fills it with the names of the layouts in load order.
    void ColeccionFormato(const rt::CollectionPtr& p_Datos);

    // Lists the sections of a file of records (cp1252; a line ends at CR or CR LF): per
    // record that opens a section, a heading of three lines and its values.
    void TratarFicheroDatos(const QString& p_strFichero, const rt::CollectionPtr& p_Contenedor);
    bool booDescomponerRegistroDatos(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos);
    // Splitting a record into its field texts (untrimmed, markers included): COL (a nested
    // collection per row of a group), the field-value list (appended), MAO, MAC and MAP.
    // A layout name given to the field-value list, MAO or MAC is taken instead of
    // identification; MAO and MAC write the name of the layout found back.
    bool booFTO_COL(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos);
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                                 const QString& p_strFormato = {});
    // Record view of a MAO by the named layout; consumes the values it lists.
    bool booLstbox_Maestro_For(const QString& p_strFor, const rt::CollectionPtr& p_Maestro,
                               const rt::CollectionPtr& p_colList);
    bool booFTO_MAO(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos, QString& p_strFormato);
    bool booFTO_MAC(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos, QString& p_strFormato);
    bool booFTO_MAP(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos);

    // Verification: every problem of the record is appended to the caller's error list.
    bool booVerificarRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Errores, bool p_booValidarNum);
    bool booVerificarRegistro_Extendida(const QString& p_strRegistro, const rt::CollectionPtr& p_Errores,
                                        QString& p_strFormato);

    // Field access; a field of a group is named with its group and a row from 1.
    QString strFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre, const QString& p_strTabla,
                                std::int16_t p_intNumFila, const QString& p_strFormato = {});
    bool booFTO_AsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strNombreCampo,
                             const QString& p_strTabla, std::int16_t p_intNumFila, const QString& p_strFormato = {});
    std::int32_t lngNumFilasTabla(const QString& p_strFormato, const QString& p_strTabla);
    std::int32_t lngFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                     const QString& p_strTabla, std::int16_t p_intNumFila);
    bool booFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre, const QString& p_strTabla,
                             std::int16_t p_intNumFila);
    // Any p_booImporte but 0: the text has 2 implied decimals.
    rt::Currency curFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                     const QString& p_strTabla, std::int16_t p_intNumFila, rt::Currency p_booImporte);
    // An amount written with an explicit "." ("+0.000" when the field is empty).
    rt::Currency curFTO_ExtraerCampoDecimal(const QString& p_strRegistro, const QString& p_strNombre,
                                            const QString& p_strTabla, std::int16_t p_intNumFila);
    bool booFTO_Validar(const QString& p_strRegistro, const rt::CollectionPtr& p_Errores, bool p_booValidarNum);
    // The name of the layout that identifies the record, "" when none.
    QString strFormato(const QString& p_strReg);
    // The record with every field of wrong marker or numeric content replaced by its
    // default; a notice per corrected field with a counter is appended to p_colModificaciones.
    QString strCorregirErroresFormato(const QString& p_strRegistro, const QString& p_strFormato,
                                      const rt::CollectionPtr& p_colModificaciones);
    bool booFTO_Validar_Extendida(const QString& p_strRegistro, const rt::CollectionPtr& p_Errores,
                                  QString& p_strFormato, bool p_booValidarNum);
    bool booFTO_VerificarRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Errores,
                                  const QString& p_strFormato);

    // Record building: the record of the type from the data, or "" when it cannot be built.
    QString strGenerarRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos);
    QString strGenerarRegistroValDefecto(const QString& p_strTipo);
    QString strMAVAC_FTO(const QString& p_strTipo);
    QString strMAO_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos);
    QString strMAC_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos);
    QString strCOL_FTO(const QString& p_strTipo, const rt::CollectionPtr& p_Datos);

    // Splitting a record of values separated by a one-character separator, trimmed; ""
    // values are added up to p_intCampos.
    bool booDescomponerRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos,
                                const QString& p_strSeparador, std::int16_t p_intCampos);
    bool booFSP_COL(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos, const QString& p_strSeparador,
                    std::int16_t p_intCampos);

    // Layout reports: printed (one job per layout when the name is empty) or to a file.
    bool booFormato_A_Impresora(const QString& p_strFormato);
    bool booFormato_A_Fichero(const QString& p_strFormato, const QString& p_strFichero);
    // Lines to the current printer in Courier New 8; the job is ended when asked.
    bool booGenerarImpreso(const rt::CollectionPtr& p_Datos, bool p_booFinalizarImpreso);
    bool booCOL_IMP(const rt::CollectionPtr& p_Datos, bool p_booFinalizarImpreso);
    // Lines to a new cp1252 text file, each ended by CR LF (the last one not, when asked).
    bool booGenerarFichero(const QString& p_strFichero, const rt::CollectionPtr& p_Datos);
    bool booCOL_FTX(const QString& p_strFichero, const rt::CollectionPtr& p_Datos, bool p_booSinSaltoL = false);

    // Empties the list and fills it with the fifteen field type codes.
    void ListaTiposDeCampo(const rt::CollectionPtr& p_Col) const;
    // Appends per field of the named layout a collection of 13 descriptive values.
    rt::Variant ObtenerDatosFormato(const QString& p_strFormato, const rt::CollectionPtr& p_Datos);

    // The layouts, keyed by name, in ascending record-type order.
    const rt::CollectionPtr& colFormatos() const { return m_colFormatos; }

    // Values rejected by their field's type in the last record built (0 when none).
    std::int32_t lngValoresRechazados() const { return m_lngValoresRechazados; }

private:
    void CargarFormato(const ConsultaFilas& p_Consulta, const QString& p_strTablaBD, const QString& p_strTipoReg,
                       bool& p_booCorrecto);
    QString strConstruir(const QString& p_strTipo, const rt::CollectionPtr& p_Datos, const QString& p_strMa,
                         const QString& p_strTitulo);
    // The first layout that identifies the record, or nullptr.
    std::shared_ptr<ClsFormato> objFormato(const QString& p_strRegistro) const;
    // The loaded layout of the name; rt::Error 5 when there is none.
    std::shared_ptr<ClsFormato> formatoNombrado(const QString& p_strFormato) const;
    // The named layout when a name is given, else the identifying one.
    std::shared_ptr<ClsFormato> formatoElegido(const QString& p_strRegistro, const QString& p_strFormato) const;
    // Fills a MAC, MAO or MAP by the layout named p_strNombre (identified when it is
    // empty) and writes that layout's name into p_strFormato.
    bool booCargarMaestro(const QString& p_strRegistro, const rt::CollectionPtr& p_Datos, const QString& p_strNombre,
                          QString& p_strFormato, const QString& p_strMa, const QString& p_strTitulo);
    // The trimmed text of a field as a signed decimal number, in ten-thousandths, scaled
    // down by p_intDecimalesImplicitos; rt::Error when it is no number.
    rt::Currency curCampo(const QString& p_strTexto, int p_intDecimalesImplicitos) const;
    bool booObtenerInformeFormatos(const QString& p_strFormato, const rt::CollectionPtr& p_Lineas);

    QString m_strSeparador;
    rt::CollectionPtr m_colFormatos;
    std::int32_t m_lngValoresRechazados = 0;
};
