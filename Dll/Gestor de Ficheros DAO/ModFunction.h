#pragma once
#include "rtCollection.h"
#include "rtError.h"

#include <QString>
#include <cstdint>
#include <memory>

// Helpers of the record-file library: the section state of a data-file listing, the
// column fitting of the layout reports, and the checks of the customisable layouts.
namespace ModFunction {

// Moves the section state (" " outside, "I" after an opening record, "D" in the body)
// by the first value of a record; True when the record opens a section.
bool booNuevaSeccion(const QString& p_strPrimero, QString& p_strEstado);

// The text in exactly p_intAncho characters: blanks added on the right; a longer text
// cut when p_booCortar, else returned whole.
QString strRellenarTexto(std::int16_t p_intAncho, const QString& p_strTexto, bool p_booCortar);
// The value right-aligned in p_intAncho characters (its first ones when longer); 0 gives blanks.
QString strRellenarNumero(std::int32_t p_lngValor, int p_intAncho);

// The collection a caller handed over; one that is Nothing is error 91.
const rt::CollectionPtr& colRequerida(const rt::CollectionPtr& p_col);
// The object of class T held by an item; a type mismatch (error 13) for anything else.
template <class T>
std::shared_ptr<T> objDeClase(const rt::Variant& p_varElemento)
{
    auto objeto = p_varElemento.as<T>();
    if (!objeto)
        rt::raise(rt::err::TypeMismatch);
    return objeto;
}

// The most record types, or fields of one record type, that a customisable layout file
// can hold; a larger count means the file is damaged.
constexpr std::int32_t MAXIMO_ELEMENTOS_FORMATO = 999;
// A count of a customisable layout file (NUM_FORMATOS, NUM_CAMPOS): a whole number (an
// empty text is error 13), refused beyond MAXIMO_ELEMENTOS_FORMATO.
std::int32_t lngNumeroElementos(const QString& p_strValor, const QString& p_strClave);
// The count to be written under p_strClave; one that loading would refuse is refused
// (error 6) before anything is written, so that a saved file always loads back.
std::int32_t lngNumeroElementosGuardar(std::int32_t p_lngNumero, const QString& p_strClave);
// The longest record, or field, that a customisable layout builds; a longer one comes
// from a damaged layout file and is refused (error 6) before any text is made.
constexpr std::int32_t LONGITUD_MAXIMA_REGISTRO = 1 << 20;
void ComprobarLongitudRegistro(std::int32_t p_lngLongitud);

}  // namespace ModFunction
