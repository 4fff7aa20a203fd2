#pragma once
#include <QString>
#include <cstdint>

// Printing of text listings one line at a time on the current printer.
namespace ZRG_IMP {

// Prints the text as one line in a fixed-pitch font of that size, bold or not, with no
// background; the next call prints on the next line. Errors are ignored.
void ImprimirCadena(bool p_booNegrita, const QString& p_strCadena, std::int32_t p_lngTama);

}  // namespace ZRG_IMP
