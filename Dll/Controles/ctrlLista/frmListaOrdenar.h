#pragma once
#include "rtCollection.h"

#include <QDialog>
#include <QString>
#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The list's sort-order window: the available fields on the left, the fields to sort by on
// the right (in priority from the top, each with an up arrow for ascending or a down arrow
// for descending); fields move with four arrow buttons or by drag and drop, the sort fields
// are reordered by drag and drop, their direction comes from a pop-up menu or flips with a
// double click. Shown modally; the order accepted is left in Orden.
class frmListaOrdenar : public QDialog {
    Q_OBJECT
public:
    explicit frmListaOrdenar(QWidget* parent = nullptr);

    // 0 Spanish, 100 Basque: added to the numbers of the texts.
    std::int16_t intIdioma = 0;
    // The list's column definitions (clsControlLista), in definition order.
    rt::CollectionPtr colDefinicion;
    // The labels of the columns that may be sorted on.
    rt::CollectionPtr CamposOrdenables;
    // In: the current order when booOrdenEstablecido; out: the order accepted.
    rt::CollectionPtr Orden = rt::Collection::create();
    bool booOrdenEstablecido = false;
    bool booAceptar = false;

    // The images of the lists: 1 up arrow, 2 down arrow, 3 and 4 the heading of the available
    // list sorted descending and ascending.
    static QIcon ImgLst(int p_intImagen);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void cmdOrden_Click(int Index);
    void cmdOrdenar_Click(int Index);
    bool booCampoOrdenable(const QString& p_strEtiqueta);
    bool booHaySeleccion(QTreeWidget* p_Lista);
    void EliminarSeleccion(QTreeWidget* p_Lista);
    void ReordenarLista(int p_intDesde, int p_intHasta, QTreeWidget* p_Lista);
    // Opens the pop-up menu; true when a direction has been chosen in this window.
    bool booElegirDireccion();
    void lvOrden_MouseDown(Qt::MouseButton p_Boton);
    void lvOrden_DblClick();
    void lvCampos_ColumnClick();
    void Soltar(QTreeWidget* p_Destino, const QString& p_strTexto, const QPoint& p_Punto);
    QTreeWidgetItem* Agregar(QTreeWidget* p_Lista, const QString& p_strTexto, int p_intImagen = 0);
    static int intImagen(const QTreeWidgetItem* p_Elemento);
    static void PonerImagen(QTreeWidgetItem* p_Elemento, int p_intImagen);
    void OrdenarCampos();

    rt::CollectionPtr m_colCamposOrdenables = rt::Collection::create();
    int m_intIconoElegido = 0;
    bool m_booCargado = false;
    bool m_booCamposDescendente = false;
    QLabel* m_lblOrdenar[2];
    QTreeWidget* m_lvCampos;
    QTreeWidget* m_lvOrden;
    QToolButton* m_cmdOrden[4];
    QPushButton* m_cmdOrdenar[2];
    QMenu* m_mnuOrden;
    QAction* m_mnuAscDesc[3];
};
