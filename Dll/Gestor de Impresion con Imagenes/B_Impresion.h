#pragma once
#include <QString>
#include <cstdint>

// The print engine's output helpers: fitting a value into a fixed number of characters
// of the fixed-pitch print font.
namespace B_Impresion {

// A width as the alignment routines take it: a signed 16-bit number; a wider value is
// the run time's overflow error.
std::int16_t intAnchoImpresion(std::int32_t p_lngAncho);

// The text fitted into exactly `p_intAncho` characters: cut when longer (left and
// centred keep the first characters, right the last ones), padded with blanks when
// shorter. A negative width gives the text unchanged.
QString strCentrar(const QString& p_strTexto, std::int16_t p_intAncho);
QString strAlinearDerecha(const QString& p_strTexto, std::int16_t p_intAncho);
QString strAlinearIzquierda(const QString& p_strTexto, std::int16_t p_intAncho);
// By the code "D" right, "C" centred, "I" left (trimmed, any case); "" for any other
// code, and "" after the "Alinear" box for a width beyond 16 bits.
QString strAlinear(const QString& p_strCodigo, const QString& p_strTexto, std::int32_t p_lngAncho);

}  // namespace B_Impresion
