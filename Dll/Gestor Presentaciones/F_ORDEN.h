#pragma once
#include "rtObject.h"

#include <QPointer>
#include <memory>

class clsGesPresentacion;
class DialogoModal;
class QListWidget;
class QWidget;

// The choice of the columns the list of returns is sorted by, and of their order: the
// left list offers the sortable columns not yet chosen, the right one holds the
// manager's sort columns, and four arrow buttons move columns between them. Every change
// goes straight into the manager's colOrden; booDatosModificados tells the caller that
// there was one. A new object for each use; each showing builds the window anew.
class F_ORDEN : public rt::Object {
public:
    F_ORDEN();
    ~F_ORDEN() override;

    std::shared_ptr<clsGesPresentacion> objGesPresentacion;
    bool booDatosModificados = false;

    // Shows the dialog modally; returns when it has closed.
    void Show(QWidget* p_Propietario = nullptr);
    QWidget* ventana() const;

    // Handlers of the window: 0 ">" add the selected column, 1 ">>" add all, 2 "<"
    // remove the selected sort column, 3 "<<" remove all.
    void cmd_Click(int p_intIndice);
    void cmdSalir_Click();

private:
    void Form_Load();
    void CargarCamposDisponibles();
    void CargarCamposOrden();
    QListWidget* lst(int p_intIndice) const;

    QPointer<DialogoModal> m_Ventana;
};
