#pragma once
#include "clsControladorGrid.h"
#include "IListaDatos.h"
#include "clsDeclaracion.h"
#include "rtCollection.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class clsGestorRed;
namespace forms {
class FlexGrid;
}

// The returns of one declarant, in a grid over connection "LISTA_DECLARACIONES" (one
// "LST02_ITEM" record a row): the road to new returns, changes, period changes and
// deletions. It is a child window of the main window, which opens it from a declarant
// list and to which Exit hands back a new declarant list. The declarant's lock stays
// pinned while the window lives, so that no other window's command releases it and this
// workstation's declarant lists neither delete the declarant nor change its NIF under
// it. A stored return open in the form it opened is noted as open on this workstation
// while the form is up, so that the declarant's other return lists neither delete it
// nor open it again. The sort order lives in the program INI and serves every later list.
class F_DECLARACION_LISTA : public QWidget, public IListaDatos {
    Q_OBJECT
public:
    explicit F_DECLARACION_LISTA(QWidget* p_Padre = nullptr);
    ~F_DECLARACION_LISTA() override;

    // The declarant record under "DECLARANTE" and a return record under "DEC110".
    rt::CollectionPtr Datos = rt::Collection::create();
    QString strIdioma = QStringLiteral("C");

    // Registers with the main window the maker of this window, which its
    // ListaDeclaraciones opens.
    static void Registrar();

    void cmd_Click(int p_intIndice);
    void grdDeclaraciones_DblClick();
    void mnuOrdenar_Click(int p_intIndice);
    // The declarant and its returns again, in the current order; back to the declarant
    // list when the declarant is no longer there.
    void RecargarDatos() override;

protected:
    void showEvent(QShowEvent* p_Evento) override;
    void resizeEvent(QResizeEvent* p_Evento) override;

private:
    void Form_Load();
    void CargarDeclaraciones(std::int32_t p_lngContador);
    // A stored return that a form of this workstation has open is neither deleted under
    // it nor opened in a second form: Modify brings that form to the front, Delete says
    // it is open. True when the command stops there.
    bool booDeclaracionAbierta(int p_intIndice, std::int32_t p_lngContador);
    // The period dialog of a new return: True with the chosen exercise and period.
    bool booElegirPeriodo(std::int32_t& p_lngEjercicio, QString& p_strPeriodo);
    // The period change of the selected return between the two reopenings of the user
    // database; False when the second one failed and the program is ending.
    bool booModificarPeriodo(std::int32_t p_lngEjercicio, const QString& p_strPeriodo, std::int32_t p_lngContador,
                             const QString& p_strNif, bool p_booGranEmpresa);
    // The return form, modeless, waited for; when it stored the return, its counter.
    void EditarDeclaracion(bool p_booAlta, const rt::CollectionPtr& p_Declaracion, std::int32_t p_lngContador,
                           std::int32_t& p_lngContadorGrabado);
    rt::CollectionPtr Declarante() const;

    clsControladorGrid objControladorGrid;
    clsDeclaracion objDeclaracion;
    std::int32_t m_lngOrden = 2;
    std::int32_t m_lngContadorOrdenar = 0;
    bool m_booCargado = false;
    bool m_booEsperando = false;
    std::weak_ptr<clsGestorRed> m_objRedFijada;  // the manager that pinned the declarant's lock
    QString m_strNifFijado;

    QGroupBox* Fra[1];
    QLabel* lblTitulo[1];
    QLabel* imgEscudo;
    QLabel* lblDat[1];
    forms::FlexGrid* grdDeclaraciones;
    QPushButton* cmd[6];
    QMenu* mnuVacio;
    QMenu* mnuOrdenarPor;
    QAction* mnuOrdenar[3] = {};
};
