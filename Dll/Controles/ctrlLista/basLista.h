#pragma once
#include <QString>

// Text helpers compiled with the list control.
namespace basLista {

// Kind of strAjustar for a number (any other kind is a text); alignments 0 left, 1 right,
// 2 centred.
inline constexpr int TIPO_NUMERO = 33;

// The text trimmed (a number without its sign), cut to the length (a number keeps its
// rightmost characters, a text its leftmost) and padded with "0" (number) or blanks (text)
// by the alignment; another alignment leaves it unpadded.
QString strAjustar(const QString& texto, int tipo, int alineacion, int longitud);
int lngMax(int a, int b);
int lngMin(int a, int b);
bool booTextoVacio(const QString& texto);

}  // namespace basLista
