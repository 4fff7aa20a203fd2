#pragma once
#include "rtVariant.h"

#include <QString>
#include <cstdint>
#include <optional>

// The original's conversion functions, with the regional settings fixed to Spanish:
// decimal separator ",", thousands separator ".", dates "dd/mm/yyyy". The machine's
// locale is never consulted.
namespace rt {

constexpr QChar DecimalSeparator = u',';
constexpr QChar ThousandsSeparator = u'.';

// Nearest whole number, ties to even (12.5 -> 12, 13.5 -> 14).
double roundHalfEven(double value);

QString CStr(const Variant& value);           // Null: error 94
std::int32_t CLng(const Variant& value);      // ties to even; error 6 out of range, 13 not a number
std::int16_t CInt(const Variant& value);
double CDbl(const Variant& value);
Currency CCur(const Variant& value);
bool CBool(const Variant& value);
Date CDate(const Variant& value);             // a number beyond the years 100-9999: error 6

// Reads a number written the Spanish way ("-1.234,56", "1,5E3", "12-", "&HFF"), the
// reader behind CDbl / CLng / CCur / IsNumeric of texts. Empty when the text is no number.
std::optional<double> parseRegionalNumber(const QString& text);
std::optional<Currency> parseRegionalCurrency(const QString& text);
// Reads a date, with or without a time: "dd/mm/yyyy", "dd-mm-yy", "yyyy-mm-dd", "hh:mm:ss"...
std::optional<Date> parseRegionalDate(const QString& text);

// The leading number of a text with "." as decimal point: blanks, tabs and line feeds
// are skipped, reading stops at the first other character; 0 when there is none.
// "&H" / "&O" prefixes read hexadecimal / octal digits, 16-bit or 32-bit signed
// ("&HFFFF" is -1). A number beyond the range of a Double, or a "&H" one beyond
// 32 bits, is error 6.
double Val(const QString& text);

bool IsNumeric(const Variant& value);
bool IsDate(const Variant& value);

// Plain text of a double: up to 15 significant digits, "," decimal, exponent "E+nn"
// (CStr of a Single keeps 7).
QString formatDouble(double value);

}  // namespace rt
