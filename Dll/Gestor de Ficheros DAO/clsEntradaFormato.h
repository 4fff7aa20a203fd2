#pragma once
#include "rtCollection.h"
#include "rtError.h"
#include "rtObject.h"

#include <QString>
#include <cstdint>
#include <limits>

// What every entry of a layout answers, whether a field or a repeated group.
// Entries travel as objects inside the layout's keyed collection.
class clsEntradaFormato : public rt::Object {
public:
    // "CAMPO" for a field, "TABLA" for a repeated group.
    virtual QString strTipoObjeto() const = 0;
    // Characters the entry occupies in the record.
    virtual std::int32_t lngLongReal() const = 0;

    // A 32-bit position or length; beyond that range the run time's overflow (error 6).
    static std::int32_t lngSinDesbordar(std::int64_t valor)
    {
        if (valor < std::numeric_limits<std::int32_t>::min() || valor > std::numeric_limits<std::int32_t>::max())
            rt::raise(rt::err::Overflow);
        return static_cast<std::int32_t>(valor);
    }
    // The object of class T held by a value; a type mismatch (error 13) otherwise.
    template <class T>
    static std::shared_ptr<T> objDeTipo(const rt::Variant& valor)
    {
        auto objeto = valor.as<T>();
        if (!objeto)
            rt::raise(rt::err::TypeMismatch);
        return objeto;
    }
    // The collection held by a value of the record data.
    static rt::CollectionPtr colColeccion(const rt::Variant& valor) { return objDeTipo<rt::Collection>(valor); }
    // The record with the text in place of its characters from p_lngInicio (1-based) up to
    // p_lngFinal, the first position after them. A record that ends before p_lngInicio is
    // padded first, so the text lands at its own position.
    static QString strColocarTexto(const QString& p_strRegistro, std::int32_t p_lngInicio, std::int32_t p_lngFinal,
                                   const QString& p_strTexto)
    {
        const QString registro = p_strRegistro.leftJustified(p_lngInicio - 1, u' ');
        return registro.left(p_lngInicio - 1) + p_strTexto + registro.mid(p_lngFinal - 1);
    }
};
