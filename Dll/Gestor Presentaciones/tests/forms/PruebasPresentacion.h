#pragma once
// Helpers of the filing library's tests: rows of the definition tables and loaded columns.
#include "clsCampoConsulta.h"
#include "clsGesPresentacion.h"
#include "rtCollection.h"

#include <QMap>
#include <QString>
#include <memory>

namespace PruebasPresentacion {

// A row of the column table as the query helper gives it: every field, texts.
inline rt::CollectionPtr filaCampo(const QMap<QString, QString>& p_Cambios = {})
{
    QMap<QString, QString> valores = {
        {"ORDEN", "1"},          {"CAMPO", "NIF"},        {"TIPO", "STR"},          {"LONGITUD", "9"},
        {"ALINEACION", "I"},     {"DES_CAS", "NIF del declarante"}, {"DES_EUS", "Aitortzailearen IFZ"},
        {"VISIBLE", "S"},        {"ORDENABLE", "S"},      {"ORDEN_INICIAL", "0"},   {"TIT_CAS", "NIF"},
        {"TIT_EUS", "IFZ"},      {"FORMATEO", ""},        {"CAMPO_TABLA_CAS", ""},  {"CAMPO_TABLA_EUS", ""},
    };
    for (auto it = p_Cambios.cbegin(); it != p_Cambios.cend(); ++it)
        valores[it.key()] = it.value();
    auto fila = rt::Collection::create();
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        if (it.value() != QStringLiteral("<falta>"))
            fila->add(it.value(), it.key());
    }
    return fila;
}

// A column loaded for the owner from the row; it joins the owner's columns when it loads.
inline std::shared_ptr<clsCampoConsulta> campo(const std::shared_ptr<clsGesPresentacion>& p_Propietario,
                                               const QMap<QString, QString>& p_Cambios)
{
    auto objCampo = std::make_shared<clsCampoConsulta>();
    objCampo->objGesPresentacion = p_Propietario;
    if (objCampo->booCargar(filaCampo(p_Cambios)))
        p_Propietario->colCampos->add(objCampo, objCampo->strNombre);
    return objCampo;
}

}  // namespace PruebasPresentacion
