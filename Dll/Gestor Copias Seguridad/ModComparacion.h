#pragma once
#include <QString>

// Comparison of two files byte for byte.
namespace ModComparacion {

// True only when both files exist and are equal. The result is "Iguales",
// "Diferentes" or "Error", the detail says why.
bool CompararFicheros(const QString& strFichero1, const QString& strFichero2, QString& strResultado,
                      QString& strDetalle);

}  // namespace ModComparacion
