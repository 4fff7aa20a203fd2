#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// The shared query helper: runs one SQL text and hands the rows back as a row
// collection (one row per record, each row keyed by the upper-cased, trimmed field
// names, values as regional text, Null as ""), and checks database files for a table or
// stored query.
namespace ZRG_BAS {

inline constexpr int TIPO_TABLA = 1;
inline constexpr int TIPO_CONSULTA = 2;

// Fills `p_Col` with the rows of `p_strSQL`; at most `p_lngMaxFilas` rows (0: all); rows
// keyed by the values of the key fields ("NIF,EJERCICIO" gives "A1_2008"); in the pair
// form each value is a {"NOMBRE", "VALOR"} collection. True when every row was stored.
bool booConsultaBaseDatos(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Col, const QString& p_strSQL,
                          std::int32_t p_lngMaxFilas = 0, const QString& p_strCamposClave = {},
                          bool p_booPares = false, bool p_booSinOpciones = false);
// The same for a statement whose values come as bound parameters (":name" in the SQL).
bool booConsultaBaseDatos(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Col, const QString& p_strSQL,
                          const dao::Parameters& p_Parametros);

// True when the file opens (exclusively, read-only) and holds a table (TIPO_TABLA) or a
// stored query (TIPO_CONSULTA) of that name.
bool booComprobarBaseDatos(const QString& p_strRuta, int p_intTipo, const QString& p_strNombre);
bool booExisteTabla(const dao::DatabasePtr& p_Dtb, const QString& p_strNombre);
bool booExisteConsulta(const dao::DatabasePtr& p_Dtb, const QString& p_strNombre);

// The two messages of the import of declarants from the previous year's program.
bool booPreguntarRecuperarEjercicioAnterior();
void AvisarBaseDatosNoEjercicioAnterior();

}  // namespace ZRG_BAS
