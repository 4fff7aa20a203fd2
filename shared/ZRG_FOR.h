#pragma once
#include <QString>
#include <cstdint>

// Number-format functions.
namespace ZRG_FOR {

// Cuts a typed number into its sign ("+", "-" or ""), integer digits and decimal digits.
// The decimal mark is "," when the text holds one, else "." when it holds exactly one;
// every character that is neither a digit nor the first decimal mark is skipped.
void voidTrocearNumero(QString texto, QString& signo, QString& enteros, QString& decimales);

// The whole number of a stored text: trimmed, 0 when empty or not a number, a fraction
// rounded to the nearest whole number (an exact half to the even one).
std::int32_t lngBAS_VAL(const QString& strValor);
// The same whole number for a shown text, as a real number.
double lngPAN_VAL(const QString& strValor);

}  // namespace ZRG_FOR
