#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// Fixed-width record formats defined by the rows of a table: a format holds record kinds
// (FTO_NOM, FTO_REGS), a kind its fields (REG_NOM, REG_CPOS, REG_CPOS_TIPO, REG_LONGITUD),
// a field its name, type, width, marker or default value and positions (CPO_NOM, CPO_TIP,
// CPO_LON, CPO_VAL, CPO_DEFINE_TIPO, POS_INI, POS_FIN). Formats are plain keyed
// collections owned by the caller; names, types and values are kept trimmed and
// upper-cased. Failures show their box and give an empty result.
namespace ZRG_FOR_FIC {

rt::CollectionPtr colNuevoFormato(const QString& p_strNombre);
rt::CollectionPtr colNuevoRegistro(const QString& p_strNombre);
// A new field; added to the record kind when one is given (nullptr when that fails).
rt::CollectionPtr colNuevoCampo(const QString& p_strNombre, const QString& p_strTipo, std::int32_t p_lngLongitud,
                                const QString& p_strValor, bool p_booDefineTipo,
                                const rt::CollectionPtr& p_colRegistro = nullptr);
bool booAgregarRegistro(const rt::CollectionPtr& p_colFormato, const rt::CollectionPtr& p_colRegistro);
bool booAgregarCampo(const rt::CollectionPtr& p_colRegistro, const rt::CollectionPtr& p_colCampo);
rt::CollectionPtr colRegistrosFormato(const rt::CollectionPtr& p_colFormato);
rt::CollectionPtr colCamposRegistro(const rt::CollectionPtr& p_colRegistro);
rt::CollectionPtr colCamposTipoRegistro(const rt::CollectionPtr& p_colRegistro);
rt::CollectionPtr colRecuperarRegistro(const rt::CollectionPtr& p_colFormato, const QString& p_strNombre);
// The position pass: POS_INI and POS_FIN of every field, REG_LONGITUD of every kind.
void ObtenerValoresCalculados(const rt::CollectionPtr& p_colFormato);
// The record line of the kind from the values keyed by field name (kind-defining fields
// take their marker).
QString strGenerarRegistro(const rt::CollectionPtr& p_colRegistro, const rt::CollectionPtr& p_colValores);
QString strValorCampo(const rt::CollectionPtr& p_colCampo, const QString& p_strValor);
bool booIdentificarRegistro(const rt::CollectionPtr& p_colFormato, const QString& p_strLinea, QString& p_strTipo);
rt::CollectionPtr colValoresRegistro(const QString& p_strLinea, const rt::CollectionPtr& p_colRegistro);
QString strExtraerCampoRegistro(const QString& p_strLinea, const rt::CollectionPtr& p_colCampo);
// Copies `p_lngLongitud` bytes from byte `p_lngInicio` (from 1) of the file into a file
// (a new "ZRA" temporary file when the target is "") or into the text. A range outside
// the source is refused.
bool booExtraerCadenadeFichero(const QString& p_strOrigen, qint64 p_lngInicio, qint64 p_lngLongitud,
                               QString& p_strDestino, bool p_booAFichero);

// The format "ZRA" loaded from the rows of the table (REGISTRO, ORDEN, CAMPO, TIPO,
// LONGITUD, VAL_DEFECTO, DEFINE_REG), positions computed; nullptr on failure, whose
// run-time errors go to the report under the place given.
rt::CollectionPtr colCargarFormatoTabla(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla,
                                        const QString& p_strLugar, rt::CollectionPtr& p_colInforme);

}  // namespace ZRG_FOR_FIC
