/*
 * Lets the user divide the sortable columns between a list of available fields and a list of sort
 * fields, and writes the second one back into Orden when accepted. Form_Load fills both lists;
 * buttons, drag and drop, double click and the direction menu then change them. A field is known
 * by its label alone, which stands in one list at a time, and its direction is the image number
 * kept in the item: 1 ascending, 2 descending, 0 none. The row order of the sort list is the order
 * of the sort. The owner sets the public fields before the first show.
 */
#include "frmListaOrdenar.h"

#include "ButtonKeys.h"
#include "ListaDiseno.h"
#include "clsControlLista.h"
#include "ctrlListaTextos.h"
#include "daoSpanishCollation.h"
#include "rtError.h"
#include "rtTrap.h"

#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <vector>

using ListaDiseno::crear;

namespace {

// The image number is stored beside the icon, because an icon cannot be asked which picture it
// shows; intImagen reads the direction from here.
constexpr int RolImagen = Qt::UserRole;

// Items sorted by the Spanish order of their texts, without regard to case or accents.
class ElementoCampo : public QTreeWidgetItem {
public:
    explicit ElementoCampo(const QString& texto) { setText(0, texto); }
    // sortItems compares through this operator, so OrdenarCampos gets the Spanish order without
    // sorting code of its own.
    bool operator<(const QTreeWidgetItem& otro) const override { return dao::spanishCompare(text(0), otro.text(0)) < 0; }
};

// A list view whose items are dragged as their text and whose drops the window handles.
class ListaArrastre : public QTreeWidget {
public:
    explicit ListaArrastre(QWidget* padre) : QTreeWidget(padre)
    {
        setDragEnabled(true);
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        // Drags are copies for Qt: after a move the view would remove the dragged rows itself,
        // while here Soltar decides whether a row leaves its list.
        setDefaultDropAction(Qt::CopyAction);
        setDropIndicatorShown(false);
    }
    // Receives the dragged text and the drop point in viewport coordinates, the ones that itemAt
    // expects.
    std::function<void(const QString&, const QPoint&)> alSoltar;

protected:
    QStringList mimeTypes() const override { return {QStringLiteral("text/plain")}; }
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override
    {
        // One label travels per drag, that of the current item, even when several rows are
        // selected.
        const QTreeWidgetItem* arrastrado = currentItem() ? currentItem() : (items.isEmpty() ? nullptr : items.first());
        auto* datos = new QMimeData;
        datos->setText(arrastrado ? arrastrado->text(0) : QString());
        return datos;
    }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    void dragEnterEvent(QDragEnterEvent* e) override { aceptar(e); }
    void dragMoveEvent(QDragMoveEvent* e) override { aceptar(e); }
    void dropEvent(QDropEvent* e) override
    {
        // The base class is not called, so Qt inserts no row of its own; the change is left to
        // alSoltar.
        if (!aceptar(e))
            return;
        if (alSoltar)
            alSoltar(e->mimeData()->text(), e->position().toPoint());
    }

private:
    static bool aceptar(QDropEvent* e)
    {
        // Any drag that carries text is accepted, whatever its source. Soltar then does nothing
        // with a text that is not a label in one of the lists.
        if (!e->mimeData()->hasText()) {
            e->ignore();
            return false;
        }
        e->setDropAction(Qt::CopyAction);
        e->accept();
        return true;
    }
};

using ListaDiseno::dibujo;

QIcon flecha(bool arriba)
{
    return dibujo([arriba](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        const QPolygonF punta = arriba ? QPolygonF({{8, 2}, {14, 9}, {2, 9}}) : QPolygonF({{8, 14}, {14, 7}, {2, 7}});
        p.drawPolygon(punta);
        p.drawRect(arriba ? QRectF(6, 9, 4, 5) : QRectF(6, 2, 4, 5));
    });
}

QIcon curva(bool descendente)
{
    return dibujo([descendente](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 128), 2));
        QPainterPath arco;
        arco.moveTo(4, descendente ? 3 : 13);
        arco.cubicTo(14, descendente ? 3 : 13, 14, descendente ? 11 : 5, 8, descendente ? 11 : 5);
        p.drawPath(arco);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        const double y = descendente ? 11 : 5;
        p.drawPolygon(QPolygonF({{4, y}, {9, y - 4}, {9, y + 4}}));
    });
}

// The arrow buttons: to the right (towards the sort list) or the left, single or double.
QIcon boton(bool derecha, bool doble)
{
    return dibujo([derecha, doble](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const auto punta = [&](double x) {
            p.drawPolygon(derecha ? QPolygonF({{x, 3}, {x + 6, 8}, {x, 13}}) : QPolygonF({{x + 6, 3}, {x, 8}, {x + 6, 13}}));
        };
        // Each arrowhead is 6 wide: a double one covers 2 to 8 and 8 to 14, a single one 5 to 11,
        // so both are centred on 8.
        if (doble) {
            punta(2);
            punta(8);
        } else {
            punta(5);
        }
    });
}

}  // namespace

QIcon frmListaOrdenar::ImgLst(int p_intImagen)
{
    // 1 and 2 mark the direction of a sort field, 3 and 4 the order shown in the header of the
    // available fields. Another number gives an empty icon, which is how image 0 clears a row.
    switch (p_intImagen) {
    case 1: return flecha(true);
    case 2: return flecha(false);
    case 3: return curva(true);
    case 4: return curva(false);
    default: return {};
    }
}

frmListaOrdenar::frmListaOrdenar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmListaOrdenar"));
    setModal(true);
    setFont(ListaDiseno::fuente());
    setFixedSize(ListaDiseno::pixeles({0, 0, 7575, 3735}).size());
    auto* fra = crear<QGroupBox>(this, "fra", 0, {45, -15, 6240, 3630});
    const QFont negrita = ListaDiseno::fuente(true);
    const QRect cabeceras[] = {{150, 225, 2685, 375}, {3390, 225, 2730, 375}};
    for (int i = 0; i < 2; ++i) {
        m_lblOrdenar[i] = crear<QLabel>(fra, "lblOrdenar", i, cabeceras[i]);
        m_lblOrdenar[i]->setFont(negrita);
        m_lblOrdenar[i]->setAlignment(Qt::AlignCenter);
        m_lblOrdenar[i]->setWordWrap(true);
        m_lblOrdenar[i]->setAutoFillBackground(true);
        QPalette colores = m_lblOrdenar[i]->palette();
        colores.setColor(QPalette::Window, QColor(0, 0, 128));
        colores.setColor(QPalette::WindowText, QColor(192, 255, 255));
        m_lblOrdenar[i]->setPalette(colores);
    }
    const auto lista = [&](const char* nombre, const QRect& caja) {
        auto* vista = crear<ListaArrastre>(fra, nombre, -1, caja);
        vista->setRootIsDecorated(false);
        vista->setSelectionMode(QAbstractItemView::ExtendedSelection);
        vista->setFrameShape(QFrame::Box);
        vista->setColumnCount(1);
        vista->header()->setStretchLastSection(false);
        // The column is wider than either list (4080 against 2685 and 2730), so a long label can
        // be reached by scrolling.
        vista->header()->resizeSection(0, 4080 / forms::TwipsPerPixel);
        // Mouse events of an item view arrive at its viewport, so a filter on the view itself
        // would not see the clicks.
        vista->viewport()->installEventFilter(this);
        vista->alSoltar = [this, vista](const QString& texto, const QPoint& punto) { Soltar(vista, texto, punto); };
        return vista;
    };
    m_lvCampos = lista("lvCampos", {150, 615, 2685, 2880});
    m_lvOrden = lista("lvOrden", {3390, 615, 2730, 2880});
    const int arribaBotones[] = {1245, 1650, 2055, 2460};
    for (int i = 0; i < 4; ++i) {
        m_cmdOrden[i] = crear<QToolButton>(fra, "cmdOrden", i, {2910, arribaBotones[i], 405, 330});
        // Gives the buttons, from top to bottom: all to the right, selected to the right, selected
        // to the left, all to the left. cmdOrden_Click uses the same indexes.
        m_cmdOrden[i]->setIcon(boton(i < 2, i == 0 || i == 3));
        connect(m_cmdOrden[i], &QToolButton::clicked, this, [this, i] { cmdOrden_Click(i); });
    }
    for (int i = 0; i < 2; ++i) {
        m_cmdOrdenar[i] = crear<QPushButton>(this, "cmdOrdenar", i, {6360, i == 0 ? 120 : 555, 1155, 375});
        m_cmdOrdenar[i]->setAutoDefault(false);
        connect(m_cmdOrdenar[i], &QPushButton::clicked, this, [this, i] { cmdOrdenar_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(m_cmdOrdenar[1]);
    m_mnuOrden = new QMenu(this);
    m_mnuOrden->setObjectName(QStringLiteral("mnuOrden"));
    m_mnuAscDesc[0] = m_mnuOrden->addAction(QString());
    m_mnuAscDesc[1] = m_mnuOrden->addSeparator();
    m_mnuAscDesc[2] = m_mnuOrden->addAction(QString());
    // Index 1 is the separator, which has nothing to trigger. The other two record the image
    // number of the chosen direction, 1 or 2.
    for (int i : {0, 2}) {
        m_mnuAscDesc[i]->setObjectName(QStringLiteral("mnuAscDesc"));
        m_mnuAscDesc[i]->setProperty(forms::IndexProperty, i);
        connect(m_mnuAscDesc[i], &QAction::triggered, this, [this, i] { m_intIconoElegido = i == 0 ? 1 : 2; });
    }
    connect(m_lvOrden, &QTreeWidget::itemDoubleClicked, this, [this] { lvOrden_DblClick(); });
    m_lvCampos->header()->setSectionsClickable(true);
    connect(m_lvCampos->header(), &QHeaderView::sectionClicked, this, [this] { lvCampos_ColumnClick(); });
}

void frmListaOrdenar::showEvent(QShowEvent* event)
{
    // Loading a second time would add the fields to lists that already hold them.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void frmListaOrdenar::Form_Load()
{
    const QString titulo = QStringLiteral("Carga de Pantalla");
    const auto texto = [&](int numero) { return ctrlListaTextos::LoadResString(numero + intIdioma); };
    rt::trapStep(titulo, [&] { ListaDiseno::centrar(this); });
    rt::trapStep(titulo, [&] {
        setWindowTitle(texto(110));
        m_cmdOrdenar[0]->setText(texto(108));
        m_cmdOrdenar[1]->setText(texto(109));
        m_lblOrdenar[0]->setText(texto(111));
        m_lblOrdenar[1]->setText(texto(112));
        m_mnuAscDesc[0]->setText(texto(114));
        m_mnuAscDesc[2]->setText(texto(115));
    });
    rt::trapStep(titulo, [&] {
        m_lvCampos->setHeaderLabels({texto(113)});
        m_lvCampos->headerItem()->setIcon(0, ImgLst(4));
        m_lvOrden->setHeaderLabels({texto(113)});
    });
    // The sortable columns, each keyed by its label: a label that two columns share stands
    // for the first of them.
    if (colDefinicion) {
        for (const auto& item : *colDefinicion) {
            // A step for each column, so that an error in one does not stop the others. The return
            // for a column that is not sortable leaves only its own step.
            rt::trapStep(titulo, [&] {
                const auto columna = item.as<clsControlLista>();
                const QString etiqueta = columna->strEtiqueta();
                if (!booCampoOrdenable(etiqueta))
                    return;
                // Pairs the label that the user sees with the database field behind it. The lists
                // hold only labels, and cmdOrdenar_Click comes back here for the field.
                auto campo = rt::Collection::create();
                campo->add(etiqueta, QStringLiteral("DESCRIPCION"));
                campo->add(columna->strOrigenDato(), QStringLiteral("CAMPO_BD"));
                m_colCamposOrdenables->add(campo, etiqueta);
                // With an order already established the available fields wait until the sort list
                // is filled, since only then is it known which ones are left.
                if (!booOrdenEstablecido && !etiqueta.isEmpty())
                    Agregar(m_lvCampos, etiqueta);
            });
        }
    }
    if (!booOrdenEstablecido)
        return;
    rt::trapStep(titulo, [&] {
        if (!Orden)
            rt::raise(rt::err::ObjectNotSet);
        // Each saved entry is matched by its database field, and its first match gives the label.
        // With A, B and C sortable and a saved order of B "DESC", B goes to the sort list with
        // image 2, and the loop further down puts A and C in the available list. An entry without
        // a matching column gets no row.
        for (const auto& item : *Orden) {
            const auto entrada = item.as<rt::Collection>();
            const QString direccion = entrada->item(QStringLiteral("TIPO_ORDEN")).toString();
            for (const auto& campo : *m_colCamposOrdenables) {
                const auto c = campo.as<rt::Collection>();
                if (c->item(QStringLiteral("CAMPO_BD")).toString() != entrada->item(QStringLiteral("CAMPO")).toString())
                    continue;
                const QString etiqueta = c->item(QStringLiteral("DESCRIPCION")).toString();
                // A field saved twice is shown once, so that a label stands in one list only.
                if (!etiqueta.isEmpty() && m_lvOrden->findItems(etiqueta, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
                    Agregar(m_lvOrden, etiqueta,
                            direccion == QLatin1String("ASC") ? 1 : (direccion == QLatin1String("DESC") ? 2 : 0));
                break;
            }
        }
        // A label is found by its whole text, so that one that begins another stays apart.
        for (const auto& campo : *m_colCamposOrdenables) {
            const QString etiqueta = campo.as<rt::Collection>()->item(QStringLiteral("DESCRIPCION")).toString();
            if (!etiqueta.isEmpty() && m_lvOrden->findItems(etiqueta, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
                Agregar(m_lvCampos, etiqueta);
        }
    });
}

QTreeWidgetItem* frmListaOrdenar::Agregar(QTreeWidget* p_Lista, const QString& p_strTexto, int p_intImagen)
{
    // The list takes ownership of the item when it is added, and deleting the item later takes it
    // out of the list.
    auto* elemento = new ElementoCampo(p_strTexto);
    PonerImagen(elemento, p_intImagen);
    p_Lista->addTopLevelItem(elemento);
    // Only the available fields are kept sorted. In the sort list a new row stays at the end,
    // because its place is its priority.
    if (p_Lista == m_lvCampos)
        OrdenarCampos();
    return elemento;
}

int frmListaOrdenar::intImagen(const QTreeWidgetItem* p_Elemento) { return p_Elemento->data(0, RolImagen).toInt(); }

void frmListaOrdenar::PonerImagen(QTreeWidgetItem* p_Elemento, int p_intImagen)
{
    // Number and icon are changed together: the user sees the icon, but the saved direction comes
    // from the number.
    p_Elemento->setData(0, RolImagen, p_intImagen);
    p_Elemento->setIcon(0, ImgLst(p_intImagen));
}

void frmListaOrdenar::OrdenarCampos()
{
    m_lvCampos->sortItems(0, m_booCamposDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool frmListaOrdenar::booCampoOrdenable(const QString& p_strEtiqueta)
{
    return rt::trap(QStringLiteral("Campo Ordenable"), false, [&] {
        if (!CamposOrdenables)
            rt::raise(rt::err::ObjectNotSet);
        // The comparison is exact, so a label that differs in case or in a space does not count as
        // sortable.
        for (const auto& etiqueta : *CamposOrdenables)
            if (etiqueta.toString() == p_strEtiqueta)
                return true;
        return false;
    });
}

bool frmListaOrdenar::booHaySeleccion(QTreeWidget* p_Lista)
{
    return rt::trap(QStringLiteral("Hay Seleccion"), false, [&] { return !p_Lista->selectedItems().isEmpty(); });
}

void frmListaOrdenar::EliminarSeleccion(QTreeWidget* p_Lista)
{
    rt::trapStep(QStringLiteral("Eliminar Seleccion"), [&] { p_Lista->clearSelection(); });
}

bool frmListaOrdenar::booElegirDireccion()
{
    // exec returns once the menu has closed, and the handler of the chosen entry has by then
    // stored its number.
    m_mnuOrden->exec(QCursor::pos());
    return m_intIconoElegido != 0;
}

void frmListaOrdenar::cmdOrden_Click(int Index)
{
    try {
        // The items of a list from top to bottom, all or the selected ones.
        const auto elementos = [](QTreeWidget* lista, bool soloSeleccionados) {
            // The pointers are collected before anything moves, because deleting rows while
            // counting through the list would shift the indexes and skip some.
            std::vector<QTreeWidgetItem*> encontrados;
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                if (!soloSeleccionados || lista->topLevelItem(i)->isSelected())
                    encontrados.push_back(lista->topLevelItem(i));
            return encontrados;
        };
        const auto pasar = [&](QTreeWidget* desde, QTreeWidget* hacia, bool soloSeleccionados, int imagen) {
            for (QTreeWidgetItem* elemento : elementos(desde, soloSeleccionados)) {
                // The row is made anew in the other list and the old one is then deleted, so the
                // text is read before its item is gone. Moving to the left passes image 0, which
                // drops the direction.
                Agregar(hacia, elemento->text(0), imagen);
                delete elemento;
            }
        };
        switch (Index) {
        case 0:
            // The list is checked first, so the menu does not open when there is nothing to move.
            // The direction chosen is given to all the rows moved: A and C sent with descending
            // are added below the existing rows, both with image 2.
            if (m_lvCampos->topLevelItemCount() > 0 && booElegirDireccion())
                pasar(m_lvCampos, m_lvOrden, false, m_intIconoElegido);
            break;
        case 1:
            if (booHaySeleccion(m_lvCampos) && booElegirDireccion())
                pasar(m_lvCampos, m_lvOrden, true, m_intIconoElegido);
            break;
        case 2:
            if (booHaySeleccion(m_lvOrden))
                pasar(m_lvOrden, m_lvCampos, true, 0);
            break;
        case 3:
            if (m_lvOrden->topLevelItemCount() > 0)
                pasar(m_lvOrden, m_lvCampos, false, 0);
            break;
        default:
            break;
        }
    } catch (const rt::Error&) {
    }
    // Reached after each outcome, also when nothing was moved or an rt::Error was caught, so
    // neither list keeps a selection.
    EliminarSeleccion(m_lvCampos);
    EliminarSeleccion(m_lvOrden);
}

void frmListaOrdenar::lvOrden_MouseDown(Qt::MouseButton p_Boton)
{
    if (p_Boton != Qt::RightButton || !booHaySeleccion(m_lvOrden))
        return;
    if (!booElegirDireccion())
        return;
    // Only the image changes here. The rows keep their places, and so their priority in the sort.
    for (QTreeWidgetItem* elemento : m_lvOrden->selectedItems())
        PonerImagen(elemento, m_intIconoElegido);
}

void frmListaOrdenar::lvOrden_DblClick()
{
    for (QTreeWidgetItem* elemento : m_lvOrden->selectedItems()) {
        const int imagen = intImagen(elemento);
        // 3 less the number swaps the direction: 1 becomes 2 and 2 becomes 1. A row without an
        // arrow stays as it is.
        if (imagen == 1 || imagen == 2)
            PonerImagen(elemento, 3 - imagen);
    }
}

void frmListaOrdenar::lvCampos_ColumnClick()
{
    // The flag changes first, because both the header icon and OrdenarCampos read it. Later
    // additions through Agregar follow it too.
    m_booCamposDescendente = !m_booCamposDescendente;
    m_lvCampos->headerItem()->setIcon(0, ImgLst(m_booCamposDescendente ? 3 : 4));
    OrdenarCampos();
}

// The drop brings only a label, so the source is found by looking for it in the lists. In the
// available list it takes the field out of the sort, or does nothing if the field was not in it.
// In the sort list it either moves a row that is already there or brings in an available field.
void frmListaOrdenar::Soltar(QTreeWidget* p_Destino, const QString& p_strTexto, const QPoint& p_Punto)
{
    try {
        const auto buscar = [&](QTreeWidget* lista) -> QTreeWidgetItem* {
            const auto encontrados = lista->findItems(p_strTexto, Qt::MatchExactly | Qt::MatchCaseSensitive);
            return encontrados.isEmpty() ? nullptr : encontrados.first();
        };
        QTreeWidgetItem* enOrden = buscar(m_lvOrden);
        if (p_Destino == m_lvCampos) {
            if (!enOrden)
                return;
            Agregar(m_lvCampos, p_strTexto);
            delete enOrden;
            return;
        }
        if (enOrden) {
            // The dragged row takes the place of the row under the pointer; a drop on the empty
            // area changes nothing. ReordenarLista rebuilds the list, so enOrden and debajo must
            // not be used after it.
            if (QTreeWidgetItem* debajo = m_lvOrden->itemAt(p_Punto))
                ReordenarLista(m_lvOrden->indexOfTopLevelItem(enOrden), m_lvOrden->indexOfTopLevelItem(debajo), m_lvOrden);
            return;
        }
        if (QTreeWidgetItem* enCampos = buscar(m_lvCampos)) {
            // A field dropped in comes last, wherever it was dropped, and ascending, without the
            // menu that the buttons open.
            Agregar(m_lvOrden, p_strTexto, 1);
            delete enCampos;
        }
    } catch (const rt::Error&) {
    }
}

void frmListaOrdenar::ReordenarLista(int p_intDesde, int p_intHasta, QTreeWidget* p_Lista)
{
    rt::trapStep(QStringLiteral("Reordenar Lista"), [&] {
        // The rows are copied as text and image number, since clear destroys the items. The
        // rebuilt rows keep their directions but not their selection.
        std::vector<std::pair<QString, int>> elementos;
        for (int i = 0; i < p_Lista->topLevelItemCount(); ++i)
            elementos.emplace_back(p_Lista->topLevelItem(i)->text(0), intImagen(p_Lista->topLevelItem(i)));
        // Checked before clear, so that a bad index leaves the list as it was. indexOfTopLevelItem
        // gives -1 for an item it does not find.
        if (p_intDesde < 0 || p_intHasta < 0 || p_intDesde >= int(elementos.size()) || p_intHasta >= int(elementos.size()))
            rt::raise(rt::err::SubscriptOutOfRange);
        const auto movido = elementos[std::size_t(p_intDesde)];
        elementos.erase(elementos.begin() + p_intDesde);
        // After the erase the target index still gives the row its final place in both directions.
        // With A, B, C, D, moving 0 to 2 gives B, C, A, D, and moving 3 to 1 gives A, D, B, C. The
        // last index equals the size of the shortened vector, which is a valid place to insert.
        elementos.insert(elementos.begin() + p_intHasta, movido);
        p_Lista->clear();
        for (const auto& [texto, imagen] : elementos)
            Agregar(p_Lista, texto, imagen);
    });
}

void frmListaOrdenar::cmdOrdenar_Click(int Index)
{
    // Cancelling leaves before Orden is touched, so the order handed in stays as it was.
    if (Index != 0) {
        reject();
        return;
    }
    QCoreApplication::processEvents();
    booAceptar = false;
    bool error = false;
    rt::trap(QStringLiteral("Acción"), false, [&] {
        // The order handed in is emptied and filled in place: the list holds that same one.
        if (!Orden)
            rt::raise(rt::err::ObjectNotSet);
        // The collection counts from 1, so removing item 1 until none is left empties it.
        while (Orden->count() > 0)
            Orden->remove(1);
        for (int i = 0; i < m_lvOrden->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* elemento = m_lvOrden->topLevelItem(i);
            rt::CollectionPtr campo;
            // Leads from the label on screen back to its pair in m_colCamposOrdenables, which
            // holds the database field to save.
            for (const auto& c : *m_colCamposOrdenables)
                if (c.as<rt::Collection>()->item(QStringLiteral("DESCRIPCION")).toString() == elemento->text(0))
                    campo = c.as<rt::Collection>();
            if (!campo)
                rt::raise(rt::err::InvalidCall);
            // A field without an arrow came in with another direction: it is taken as ascending.
            const QString direccion = intImagen(elemento) == 2 ? QStringLiteral("DESC") : QStringLiteral("ASC");
            // Called from top to bottom, so the first row is handed over first. A false result
            // does not stop the loop, but it does keep the window from closing.
            if (!clsControlLista().booEstablecerOrden(campo->item(QStringLiteral("CAMPO_BD")).toString(), *Orden, direccion))
                error = true;
        }
        return true;
    }, rt::vbInformation, &error);
    // After a failure the window stays open with booAceptar false. Pressing the button again
    // empties Orden before filling it, so entries left by the failed try are not doubled.
    if (error)
        return;
    booAceptar = true;
    accept();
}

bool frmListaOrdenar::eventFilter(QObject* watched, QEvent* event)
{
    const bool enOrden = watched == m_lvOrden->viewport();
    const bool enCampos = watched == m_lvCampos->viewport();
    if ((enOrden || enCampos) && event->type() == QEvent::MouseButtonPress) {
        const auto* raton = static_cast<QMouseEvent*>(event);
        if (enOrden && raton->button() == Qt::RightButton) {
            // The menu sets the direction of the selected fields, which the press keeps.
            try {
                lvOrden_MouseDown(Qt::RightButton);
            } catch (const rt::Error&) {
            }
            // Consuming the press keeps the view from making its own selection from it.
            return true;
        }
    }
    if ((enOrden || enCampos) && event->type() == QEvent::MouseButtonRelease) {
        // A selection lives in one list at a time.
        QTreeWidget* otra = enOrden ? m_lvCampos : m_lvOrden;
        // Done on release, when the press has already made its selection in the clicked list. The
        // event is passed on, so the view still finishes its own handling of the click.
        if (booHaySeleccion(otra))
            EliminarSeleccion(otra);
    }
    return QDialog::eventFilter(watched, event);
}
