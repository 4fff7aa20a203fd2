#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// The print library's function form of the shared query helper.
namespace ZRG_BAS {

// A new row collection with the rows of `p_strSQL` (see booConsultaBaseDatos), or
// nullptr when the query fails.
rt::CollectionPtr colConsultaDAO(const dao::DatabasePtr& p_Dtb, const QString& p_strSQL,
                                 std::int32_t p_lngMaxFilas = 0, const QString& p_strCamposClave = {},
                                 bool p_booPares = false, bool p_booSinOpciones = false);
// The same for a statement whose values (codes read from data files or definitions) come
// as bound parameters.
rt::CollectionPtr colConsultaDAO(const dao::DatabasePtr& p_Dtb, const QString& p_strSQL,
                                 const dao::Parameters& p_Parametros);

}  // namespace ZRG_BAS
