#pragma once
#include <QString>
#include <cstdint>

// Helpers of the record-file library: the section state of a data-file listing and the
// column fitting of the layout reports.
namespace ModFunction {

// Moves the section state (" " outside, "I" after an opening record, "D" in the body)
// by the first value of a record; True when the record opens a section.
bool booNuevaSeccion(const QString& p_strPrimero, QString& p_strEstado);

// The text in exactly p_intAncho characters: blanks added on the right; a longer text
// cut when p_booCortar, else returned whole.
QString strRellenarTexto(std::int16_t p_intAncho, const QString& p_strTexto, bool p_booCortar);
// The value right-aligned in p_intAncho characters (its first ones when longer); 0 gives blanks.
QString strRellenarNumero(std::int32_t p_lngValor, int p_intAncho);

}  // namespace ModFunction
