#pragma once
#include "rtCollection.h"

#include <QString>

// The separated text table loader of the print library's file functions: a table
// kept in a Windows-1252 text file, one record a line (lines end with CR LF), its
// fields separated by one character and trimmed.
namespace ZRG_FIC {

// Loads the rows (keyed collections of field texts, keyed by the header's column
// names when `booCabecera`), filtered on a column, keyed "K_" + a column's value and
// grouped by a column (groups keyed "K_" + the value). Errors are appended to
// `colErrores` as texts; after any error the result is nullptr.
rt::CollectionPtr colCargarFicheroGenerico(const QString& strFichero, const QString& strSeparador,
                                           const QString& strColumnaGrupo, bool booCabecera,
                                           const QString& strColumnaClave, bool booClaveCero,
                                           const QString& strColumnaFiltro, const QString& strValorFiltro,
                                           rt::Collection& colErrores);

// Rebuilds the row in place with its fields keyed by the header's column names.
void IndexarValores(rt::Collection& colFila, const rt::Collection& colCabecera, rt::Collection& colErrores);

}  // namespace ZRG_FIC
