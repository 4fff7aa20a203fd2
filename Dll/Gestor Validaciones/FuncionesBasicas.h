#pragma once
#include "rtCollection.h"
#include "rtCurrency.h"
#include "rtVariant.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Plain functions shared by the validators library: the system services it offers
// (pause, folders, short names, INI profiles, computer name, OEM/ANSI conversion) and
// small text, number and collection helpers. None shows a message or lets an error
// reach its caller.
namespace FuncionesBasicas {

// Suspends the calling thread for that many milliseconds (none for 0 or less).
void Pausar(std::int32_t p_lngMilisegundos);
// The temporary folder, with its trailing separator.
QString strCarpetaTemporal();
// True when the text is empty once its blanks (only U+0020) are removed.
bool booCadenaVacia(const QString& p_strTexto);
// The folder trimmed, with "/" at its end unless it already ends in a separator; its
// letters keep their case ("" gives "/").
QString strConBarraFinal(const QString& p_strRuta);

// A signed number ("+" or "-" in front) fitted to the width, the sign included: filled
// with the first character of the fill text, or cut to the rightmost (right alignment)
// or leftmost (left alignment) digits; the sign is never cut. An empty fill text where
// filling is needed, or a negative width, gives the text unchanged.
QString strAlinearNumeroDerecha(const QString& p_strNumero, std::int16_t p_intLongitud, const QString& p_strRelleno);
QString strAlinearNumeroIzquierda(const QString& p_strNumero, std::int16_t p_intLongitud, const QString& p_strRelleno);
// A text fitted to the width, filled with the first character of the fill text. A text
// as long as the width or longer keeps its leftmost characters (its rightmost when
// aligned to the right). Centring puts the larger share of an odd surplus in front or
// behind as rounding half of it to even decides.
QString strAlinearCadenaIzquierda(const QString& p_strCadena, std::int16_t p_intLongitud, const QString& p_strRelleno);
QString strAlinearCadenaCentro(const QString& p_strCadena, std::int16_t p_intLongitud, const QString& p_strRelleno);
QString strAlinearCadenaDerecha(const QString& p_strCadena, std::int16_t p_intLongitud, const QString& p_strRelleno);

double dblMayor(double p_dblNumero1, double p_dblNumero2);
double dblMenor(double p_dblNumero1, double p_dblNumero2);
// Rounding to a number of decimals (negative: tens, hundreds...), halves towards plus
// infinity (-2.5 gives -2). An empty variant when the arithmetic overflows.
rt::Variant varRedondear(double p_dblNumero, std::int16_t p_intDecimales);
// Truncation towards minus infinity (-2.567 to two decimals gives -2.57).
double dblTruncarDecimales(double p_dblNumero, std::int16_t p_intDecimales);
// Rounding as varRedondear, in currency arithmetic; 0 on overflow.
rt::Currency curRedondearImporte(rt::Currency p_curNumero, std::int16_t p_intDecimales);

// True when the path is not blank and names an existing file or folder.
bool booExisteRuta(const QString& p_strRuta);
// The key names of an INI section into elements 1.. of the list (the list's index 0 is
// element 1); the count of names, 0 with one element "" for a missing file or section.
std::int16_t intLeerSeccionIni(const QString& p_strFichero, const QString& p_strSeccion, QStringList& p_strEntradas);
// The key's value in the INI file (at most 254 characters), or the default.
QString strLeerCadenaIni(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada,
                         const QString& p_strDefecto);
// Writes the key; 1 for success, 0 for failure.
std::int16_t intEscribirCadenaIni(const QString& p_strFichero, const QString& p_strSeccion,
                                  const QString& p_strEntrada, const QString& p_strValor);
// Splits the line at every occurrence of the separator into elements 1.. of the list
// (index 0 is element 1). Empty parts between separators count; a separator at the
// very end gives no empty last part. An empty line gives 0 with one element "", an
// empty separator the whole line as one part; a line longer than 32767 characters
// gives 0 and leaves the list as it was.
std::int16_t intTrocearLinea(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strPartes);

// The "Windows" folder (where the shared INI files lie) and the system folder, without
// a trailing separator.
QString strCarpetaWindows();
QString strCarpetaSistema();
// Removes every item; the number of items there were (0 without a collection).
std::int32_t lngVaciarColeccion(const rt::CollectionPtr& p_Col);
// Empties the collection and releases the caller's reference; the number removed.
std::int32_t lngDestruirColeccion(rt::CollectionPtr& p_Col);
// The text read as OEM (850) bytes and turned into the Windows (1252) code page, and
// the reverse; one character for one.
QString strOemAAnsi(const QString& p_strOEM);
QString strConvertirAOem(const QString& p_strANSI);
QString strNombreEquipo();
// The short form of the path (the path itself here); an empty variant for a blank path.
rt::Variant varNombreCorto(const QString& p_strRuta);
// Replaces the sought text by the replacement, at most p_intVeces times (a negative
// count: every occurrence), with or without regard to case. A counted replacement looks
// for the next occurrence from the start of the text just inserted; an unlimited one
// goes on after it, so it always ends.
QString strReemplazarTexto(const QString& p_strTexto, const QString& p_strBuscado, const QString& p_strReemplazo,
                           bool p_booDistinguirMayusculas, std::int16_t p_intVeces);

}  // namespace FuncionesBasicas
