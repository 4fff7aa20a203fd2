#pragma once
#include <QString>

// Number-format functions.
namespace ZRG_FOR {

// Cuts a typed number into its sign ("+", "-" or ""), integer digits and decimal digits.
// The decimal mark is "," when the text holds one, else "." when it holds exactly one;
// every character that is neither a digit nor the first decimal mark is skipped.
void voidTrocearNumero(QString texto, QString& signo, QString& enteros, QString& decimales);

}  // namespace ZRG_FOR
