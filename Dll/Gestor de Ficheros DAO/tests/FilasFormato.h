#pragma once
#include "ClsCampo.h"
#include "rtCollection.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>

// GCC 12 warns about members left out of designated initializers, which is how the
// tests name only the columns a case is about.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// Rows of a layout definition table as the query helper hands them over: every column
// present, as text, keyed by its upper-case name.
// Readable texts in the tests' failure output.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

namespace filas {

struct Definicion {
    QString tipoReg;
    int orden = 0;
    QString nombre;
    QString tipoDato;
    QString longitud;
    QString contador = QStringLiteral("0");
    QString valDef;
    QString objeto;
    QString propiedad;
    QString obligatorio;
    QString tipoVisor;
    QString defineReg;
    QString descripcion;
};

inline rt::CollectionPtr fila(const Definicion& d)
{
    auto fila = rt::Collection::create();
    const std::pair<const char*, QString> columnas[] = {
        {"TIPO_REG", d.tipoReg},     {"ORDEN", QString::number(d.orden)}, {"NOMBRE", d.nombre},
        {"TIPO_DATO", d.tipoDato},   {"LONGITUD", d.longitud},            {"VAL_DEF", d.valDef},
        {"DESCRIPCION", d.descripcion}, {"OBJETO", d.objeto},             {"PROPIEDAD", d.propiedad},
        {"TIPO_VISOR", d.tipoVisor}, {"CONTADOR", d.contador},            {"DEFINE_REG", d.defineReg},
        {"OBLIGATORIO", d.obligatorio},
    };
    for (const auto& [columna, valor] : columnas)
        fila->add(valor, QString::fromLatin1(columna));
    return fila;
}

// A field of the given type and length, filled as the load fills it.
inline std::shared_ptr<ClsCampo> campo(const QString& tipo, int longitud, const QString& nombre = QStringLiteral("C"))
{
    auto c = std::make_shared<ClsCampo>();
    c->booAsignarPropiedades(fila({.nombre = nombre, .tipoDato = tipo, .longitud = QString::number(longitud)}),
                             QStringLiteral("F"), QStringLiteral("T"));
    return c;
}

inline std::shared_ptr<ClsCampo> campo(const Definicion& d)
{
    auto c = std::make_shared<ClsCampo>();
    c->booAsignarPropiedades(fila(d), QStringLiteral("F"), QStringLiteral("T"));
    return c;
}

}  // namespace filas
