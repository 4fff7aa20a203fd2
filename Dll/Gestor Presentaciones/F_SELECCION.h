#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QPointer>
#include <QString>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class clsGesPresentacion;
class clsListView;
class clsManejadorControles;

// The window on which the user picks the returns to print, to put into an Internet
// filing file, or whose payment method to change. Its columns, filters, sort order and
// rows come from the filing manager; the jobs are done by the manager's filing bridge.
// The filing manager shows it modeless and waits while booActivo is True.
//
// Each row of the list carries its position in the manager's colDeclaraciones, and the
// returns of the selected rows are found through it, so a list that the list view sorts
// (by its stored configuration) still hands the bridge the returns the user sees.
class F_SELECCION : public rt::Object {
public:
    F_SELECCION();
    ~F_SELECCION() override;

    bool booActivo = true;
    // The manager that shows the window; held weakly, as the manager holds the window.
    std::weak_ptr<clsGesPresentacion> objGesPresentacion;

    // Shows the window modeless, loading it first when it is not loaded; a window already
    // shown is brought forward.
    void Show();
    // Prints every loaded row with the visible columns; nothing without a printer.
    void ImprimirLista();
    // The heading and one row of the printed list: a blank and the fitted text of each
    // visible column; "" after an error.
    QString strCabeceraListado();
    QString strLineaListado(const rt::CollectionPtr& p_colFila);

    QWidget* ventana() const;

    // Handlers of the window.
    void cboSeleccion_Click(int p_intIndice);
    // 0 sort order, 1 print, 2 Internet filing file, 3 payment method, 4 exit.
    void cmd_Click(int p_intIndice);
    void cmdSelAll_Click();
    void cmdImprimirLista_Click();
    // False when the unloading is refused (a job is running).
    bool Form_Unload();
    void Form_Resize();

private:
    void CrearVentana();
    void Form_Load();
    void InicializarPantalla();
    void CargarLista();
    void RecargarCombos();
    void Ordenar();
    void CambiarFormaPago();
    void Presentar(const QString& p_strTipo);
    std::shared_ptr<clsGesPresentacion> gestor() const;
    // The row of colDeclaraciones shown at a position of the list (from 1).
    rt::CollectionPtr filaDeclaracion(int p_lngPosicion) const;
    QPushButton* cmd(int p_intIndice) const;
    QLabel* lbl(int p_intIndice) const;
    QComboBox* cboSeleccion(int p_intIndice) const;
    QLabel* lblCombo(int p_intIndice) const;
    QString strCaption() const;

    bool booEnProceso = false;
    bool booCargando = false;
    rt::CollectionPtr colSeleccionados = rt::Collection::create();
    std::unique_ptr<clsListView> objListView;
    std::unique_ptr<clsManejadorControles> objManejadorControles;
    QPointer<QWidget> m_Ventana;
    bool m_booCargada = false;
};
