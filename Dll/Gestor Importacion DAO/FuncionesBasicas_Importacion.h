#pragma once
#include <QString>

// The import library's part of the basic functions: a text reduced, in place and keeping
// its length, to the host character set (capitals A to Z and Ñ, digits, the blank and a
// few marks), character by character by its Windows-1252 code.
namespace FuncionesBasicas {

// Converts the text; with p_booAsterisco "*" becomes a blank, with p_booMenorMayor "<"
// and ">" become "(" and ")". True when no character failed and the length is kept.
bool booConvertir_Cadena_HOST(QString& p_strCadena, bool p_booAsterisco, bool p_booMenorMayor);
// The conversion with both options on.
bool booNormalizarCadenaHost(QString& p_strCadena);

}  // namespace FuncionesBasicas
