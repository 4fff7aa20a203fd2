#pragma once
// Definition rows built by hand, in the shape the query helper gives them: every column
// of the object-definition table as a text, keyed by upper-case column name.
#include "clsDefinicionObjeto.h"

#include <QString>
#include <initializer_list>
#include <ostream>
#include <memory>
#include <utility>
#include <vector>

namespace FilasObjetos {

using Valores = std::initializer_list<std::pair<const char*, QString>>;

inline const std::vector<std::pair<const char*, const char*>>& columnas()
{
    static const std::vector<std::pair<const char*, const char*>> lista = {
        {"OBJETO", ""},        {"ORDEN", "0"},     {"CAMPO", ""},          {"TIPO", "STR"},
        {"TIPO_DATO", "TEXTO"}, {"NUM", "0"},       {"LON_EXT", "0"},       {"LON_SAL", "0"},
        {"CONTADOR", "0"},     {"CONTADOR_ALTERNATIVO", "0"}, {"PARTIDA", "0"}, {"SUBPARTIDA", ""},
        {"DECIMALES", "0"},    {"TIPO_EXT", ""},   {"TIPO_SAL", ""},       {"MODALIDAD", ""},
        {"TAG", ""},           {"OBLIGATORIO", ""}, {"ADMITE_NEG", ""},    {"DES_CAS", ""},
        {"DES_EUS", ""},       {"VAL_DEF", ""},    {"VAR_XML", ""}};
    return lista;
}

// A row with every column at its default, then the given values.
inline rt::CollectionPtr Fila(Valores p_valores)
{
    auto fila = rt::Collection::create();
    for (const auto& [columna, defecto] : columnas()) {
        QString valor = QString::fromUtf8(defecto);
        for (const auto& [nombre, dado] : p_valores)
            if (QLatin1String(nombre) == QLatin1String(columna))
                valor = dado;
        fila->add(valor, QString::fromUtf8(columna));
    }
    return fila;
}

inline std::shared_ptr<clsDefinicionObjeto> Definicion(const QString& p_strNombre,
                                                        std::initializer_list<Valores> p_filas)
{
    auto definicion = std::make_shared<clsDefinicionObjeto>();
    definicion->strNombre = p_strNombre;
    for (const auto& valores : p_filas)
        definicion->booCargarPropiedad(Fila(valores));
    return definicion;
}

}  // namespace FilasObjetos

namespace rt {
// Shows a variant in a test's failure message as its type code and text.
inline void PrintTo(const Variant& p_valor, std::ostream* p_os)
{
    *p_os << "VarType " << p_valor.varType();
    if (!p_valor.isNull() && !p_valor.isObject())
        *p_os << " '" << p_valor.toString().toStdString() << "'";
}
}  // namespace rt
