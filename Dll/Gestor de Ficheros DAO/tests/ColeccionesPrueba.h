/*
 * Builds rt collections from literal lists, turns them back into texts, and loads layouts into an
 * engine through a fake table. Keyed and unkeyed collections nest in each other through
 * rt::Variant; a nested one is taken out again with coleccion and compared as a list of texts.
 */
#pragma once
#include "TablaFormatosFalsa.h"
#include "clsProcesadorFicheros.h"
#include "rtCollection.h"
#include "rtConvert.h"

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace prueba {

// A keyed collection of values (and nested collections).
inline rt::CollectionPtr datos(std::initializer_list<std::pair<const char*, rt::Variant>> valores)
{
    auto coleccion = rt::Collection::create();
    for (const auto& [clave, valor] : valores)
        coleccion->add(valor, QString::fromLatin1(clave));
    return coleccion;
}

inline rt::CollectionPtr lista(std::initializer_list<rt::Variant> valores)
{
    auto coleccion = rt::Collection::create();
    for (const auto& valor : valores)
        coleccion->add(valor);
    return coleccion;
}

// The texts of a collection of texts, in order.
inline QStringList textos(const rt::CollectionPtr& coleccion)
{
    QStringList resultado;
    for (const auto& valor : *coleccion)
        resultado << rt::CStr(valor);
    return resultado;
}

inline rt::CollectionPtr coleccion(const rt::Variant& valor) { return valor.as<rt::Collection>(); }

// An engine with the layouts of the rows loaded.
inline bool cargar(clsProcesadorFicheros& procesador, TablaFormatosFalsa& tabla,
                   std::vector<filas::Definicion> definiciones)
{
    // std::ref passes the table itself rather than a copy, so the rows have to be in place before
    // the load.
    tabla.filas = std::move(definiciones);
    return procesador.booFormatos_Cargar(std::ref(tabla), QStringLiteral("QT_FORMATO_ENTRADA"));
}

}  // namespace prueba

// Stands outside prueba because GoogleTest finds PrintTo by argument-dependent lookup, in the
// namespace of QStringList.
inline void PrintTo(const QStringList& lineas, std::ostream* os)
{
    for (const auto& linea : lineas)
        *os << "\n  \"" << linea.toStdString() << '"';
}
