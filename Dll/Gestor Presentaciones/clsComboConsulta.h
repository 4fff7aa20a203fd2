#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>
#include <cstdint>
#include <memory>

class QComboBox;
class clsCampoConsulta;
class clsGesPresentacion;

// One filter drop-down of the selection screen, loaded from a row of the combo table:
// it offers the distinct code and description pairs of two list columns in the list
// query, optionally after an entry for all values, and turns the user's pick into the
// code column's filter value.
class clsComboConsulta : public rt::Object {
public:
    QString strNombre;
    QString strDescripcion;        // label in the current language
    bool booOpcionTodos = false;   // an all-values entry comes first
    std::int32_t lngAnchura = 0;   // width in twips; 0 keeps the designed one
    std::shared_ptr<clsCampoConsulta> objCampoCodigo;
    std::shared_ptr<clsCampoConsulta> objCampoDescripcion;
    std::weak_ptr<clsGesPresentacion> objGesPresentacion;
    // One entry per distinct row (its texts keyed by upper-cased field name); the
    // all-values entry is an empty collection. Entry i is item i - 1 of the combo box.
    rt::CollectionPtr colValores = rt::Collection::create();

    // Fills the members from a row of the combo table; the owner's columns must be loaded.
    bool booCargar(const rt::CollectionPtr& p_Valores);
    // Reads the entries again from the owner's user database.
    void CargarValores();
    // Fills the combo box from the entries, the current filter value selected.
    void CargarComboBox(QComboBox* p_Cbo);
    // The combo box's list index (-1 for none) picked: the code column's filter value.
    void lngValorSeleccionado(std::int32_t p_lngValor);

private:
    std::shared_ptr<clsGesPresentacion> objPropietario() const;
};
