#pragma once
#include <QString>

// The backup library's own string table: the texts of the contents report, Spanish from
// 101 to 110 and Basque from 201 to 210.
namespace ModRecursos {

inline constexpr int BaseCastellano = 100;
inline constexpr int BaseEuskera = 200;

// The text of the number; "" for a number the table does not hold.
QString LoadResString(int intNumero);

}  // namespace ModRecursos
