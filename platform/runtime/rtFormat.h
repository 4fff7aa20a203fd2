#pragma once
#include "rtVariant.h"

#include <QString>

namespace rt {

// The original's Format with the Spanish regional settings.
// Number patterns: "0" digit or zero, "#" digit or nothing, "." decimal point, ","
// thousands grouping (shown as "," and "." in the Spanish way), "%" percent, "E+0"
// exponent, ";" sections for positive;negative;zero, "\x" and "..." literals.
// Date patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss, "/" and ":".
// Named formats: "General Number", "Fixed", "Standard", "Percent", "Short Date",
// "Long Date", "Short Time", "Long Time", "Yes/No", "True/False", "On/Off".
// Without a pattern the value's plain text is returned. Numbers are rounded half away
// from zero on their shown digits.
QString Format(const Variant& value, const QString& pattern = {});

}  // namespace rt
