#pragma once
#include "rtCollection.h"
#include "rtVariant.h"

#include <QString>

// General string functions: splitting at a separator, fixed-width justification and
// finding a character from the end. Comparisons are exact; positions are 1-based.
namespace ZRG_STR {

// Kinds and alignments of strJustificar.
inline constexpr int TIPO_TEXTO = 31;
inline constexpr int TIPO_NUMERICO = 33;
inline constexpr int ALINEAR_DERECHA = 10;    // fill before the text
inline constexpr int ALINEAR_IZQUIERDA = 11;  // fill after the text
inline constexpr int ALINEAR_CENTRO = 12;

// Splits the text at the first separator character (an empty separator is "|"). False
// only for an empty text. The rest may be the very variable that holds the text.
bool DividirCadena(QString texto, QString separador, QString& cabeza, QString& resto, bool recortar = false);

// Empties the list and fills it with the parts of the text, keyed by their own text when
// `clave` is set; pads with empty parts up to `elementos` (0: no minimum).
void DescomponerCadena(QString texto, const QString& separador, rt::Collection& lista, int elementos,
                       bool recortar, bool clave);

// Justifies the trimmed text in a field of `ancho` characters (see the kinds and alignments).
QString strJustificar(const QString& texto, int tipo, int alineacion, int ancho);
rt::Variant varJustificar(const QString& texto, int alineacion, int ancho);

// Position of the last occurrence of the first character of `caracter`; 0 when absent.
int strBurcarCaracterDesdeElFinal(const QString& texto, const QString& caracter);

}  // namespace ZRG_STR
