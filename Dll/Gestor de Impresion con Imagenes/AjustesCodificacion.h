#pragma once
#include <QString>

// The two deployment settings of the print library, the same for every program that
// writes or checks file marks or reads and writes files in the library's own Base64
// alphabet. Both are read from the Windows folder's ZRA.INI, section "CODIFICACION":
//   ClaveMarca      the default key of the keyed file mark: 22 upper-case letters and blanks
//   AlfabetoBase64  the library's own Base64 alphabet: the 64 standard characters in its order
// A missing key takes the default below. A value of another form is reported in a box
// titled "ZRA" and the default is used. Marks, the filing file's HASH, logs and document
// packages depend on these values: keep them stable.
namespace AjustesCodificacion {

inline const QString strSeccion = QStringLiteral("CODIFICACION");
inline const QString strClaveClaveMarca = QStringLiteral("ClaveMarca");
inline const QString strClaveAlfabeto = QStringLiteral("AlfabetoBase64");

inline const QString strClaveMarcaPorDefecto = QStringLiteral("ORVANDA ZERBINET MARCA");
inline const QString strAlfabetoPorDefecto =
    QStringLiteral("nQOc8DmHNt5qsLWkuIAJPzg+FrZXyEpYx27Bd3U0v9aTlRjVbMK1eGSi/4wCh6of");

// The default key of the keyed file mark (22 characters, not yet padded).
QString strClaveMarca();
// The library's own Base64 alphabet (64 characters).
QString strAlfabetoPropio();

}  // namespace AjustesCodificacion
