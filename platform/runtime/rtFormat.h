#pragma once
#include "rtVariant.h"

#include <QString>

namespace rt {

// The original's Format with the Spanish regional settings.
// Number patterns: "0" digit or zero, "#" digit or nothing, "." decimal point, ","
// thousands grouping (shown as "," and "." in the Spanish way), "%" percent, "E+0" /
// "E-0" exponent, ";" sections for positive;negative;zero, "\x" and "..." literals;
// the whole part fills its digit places from the right, the first taking the rest.
// Text patterns: "@" character or blank, "&" character or nothing, "!" fill from the
// left, "<" / ">" lower / upper case; a second section for the empty text.
// Date patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss, "/" and ":".
// Named formats: "General Number", "Currency", "Fixed", "Standard", "Percent",
// "Scientific", "General Date", "Short Date", "Long Date", "Short Time", "Long Time",
// "Yes/No", "True/False", "On/Off".
// Without a pattern the value's plain text is returned. A text is formatted as the
// number or date it reads as, and returned unchanged when it reads as neither. Numbers
// are rounded half away from zero on their shown digits (15 significant digits of a
// Double, 7 of a Single).
QString Format(const Variant& value, const QString& pattern = {});

}  // namespace rt
