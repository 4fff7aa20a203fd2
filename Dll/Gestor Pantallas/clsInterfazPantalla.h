#pragma once
#include "Control.h"
#include "rtCollection.h"

#include <QString>
#include <memory>

class QWidget;
class clsFormato;
class clsGestorPantallas;
class clsgestorObjetos;

// The bindings of one screen (INTERFACES_PAN: PANTALLA, OBJETO, PROPIEDAD, CONTROL,
// INDICE, TIPOCONTROL, FORMATO, ALINEACION, by position), keyed by object and property,
// and the value traffic between the window's controls and the object records that they
// describe. A value collection holds object records keyed by object name.
class clsInterfazPantalla : public rt::Object {
public:
    // The manager that loaded this interface; it owns the interface, not the reverse.
    clsGestorPantallas* GestorPantallas = nullptr;
    rt::CollectionPtr Controles = rt::Collection::create();
    QString strPantalla;

    using GestorObjetos = std::shared_ptr<const clsgestorObjetos>;

    QString strKey() const { return strPantalla; }

    // The bound values as one grid row: one cell per binding, separated by tabs.
    QString strMEM_GRID(const rt::CollectionPtr& p_Valores, const GestorObjetos& p_GestorObjetos,
                        const clsGestorPantallas* p_GestorPantallas, const QString& p_strIdioma);
    // Appends the screen text of every bound value to the list, when one is given.
    void MEM_LIST(const rt::CollectionPtr& p_Valores, const GestorObjetos& p_GestorObjetos,
                  const clsGestorPantallas* p_GestorPantallas, const QString& p_strIdioma,
                  const rt::CollectionPtr& p_colValoresListado);
    // Sets every bound control up: length, input format, tool tip, alignment.
    bool booPAN_INI(QWidget* p_Form, const GestorObjetos& p_GestorObjetos, const QString& p_strIdioma);
    // Record values into the bound controls.
    bool booMEM_PAN(QWidget* p_Form, const rt::CollectionPtr& p_Valores, const GestorObjetos& p_GestorObjetos,
                    const QString& p_strIdioma);
    // The bound controls' contents into the records, typed by the properties.
    bool booPAN_MEM(QWidget* p_Form, const rt::CollectionPtr& p_Valores, const GestorObjetos& p_GestorObjetos,
                    const QString& p_strIdioma);
    // The control bound to the property.
    bool booObtenerControl(QWidget* p_Form, const QString& p_strObjeto, const QString& p_strPropiedad,
                           forms::Control& p_Control);

private:
    enum class Modo { PAN_INI = 0, MEM_PAN = 1, PAN_MEM = 2, MEM_GRID = 3, MEM_LIST = 4 };

    bool Transferencia(QWidget* p_Form, const rt::CollectionPtr& p_Valores, const GestorObjetos& p_GestorObjetos,
                       Modo p_intModo, QString& p_strTexto, const QString& p_strIdioma,
                       const rt::CollectionPtr& p_colValoresListado);
    void FormatoEfectivo(const rt::Collection& p_Fila, const clsgestorObjetos& p_GestorObjetos,
                         clsFormato& p_Fto) const;
    bool booTransferirFila(const rt::Collection& p_Fila, QWidget* p_Form, const rt::CollectionPtr& p_Valores,
                           const clsgestorObjetos& p_GestorObjetos, Modo p_intModo, QString& p_strTexto,
                           const QString& p_strIdioma, const rt::CollectionPtr& p_colValoresListado);
};
