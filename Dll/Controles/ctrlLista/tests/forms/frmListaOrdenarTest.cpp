#include "ListaFixture.h"
#include "frmListaOrdenar.h"

#include "IniProfile.h"

#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace ListaFixture;

namespace {

// Items as "text" plus "+" for the up arrow, "-" for the down arrow.
QString elementos(const QTreeWidget* lista)
{
    QStringList textos;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* e = lista->topLevelItem(i);
        const QImage imagen = e->icon(0).pixmap(16).toImage();
        const QString flecha = e->icon(0).isNull() ? ""
                               : imagen == frmListaOrdenar::ImgLst(1).pixmap(16).toImage() ? "+"
                               : imagen == frmListaOrdenar::ImgLst(2).pixmap(16).toImage() ? "-"
                                                                                          : "?";
        textos << e->text(0) + flecha;
    }
    return textos.join(", ");
}

QString orden(const rt::CollectionPtr& col)
{
    if (!col)
        return "Nothing";
    QStringList texto;
    for (const auto& e : *col)
        texto << e.as<rt::Collection>()->item("CAMPO").toString() + " " + e.as<rt::Collection>()->item("TIPO_ORDEN").toString();
    return texto.join(",");
}

class Ordenar : public Lista {
protected:
    // Without the hidden column that shares its label with a shown one.
    QString definiciones() const override
    {
        QStringList filas = QString::fromUtf8(Programa).split('\n');
        filas.removeIf([](const QString& f) { return f.contains("C040_ZONA"); });
        return filas.join('\n');
    }
    static QTreeWidget* lv(QWidget* d, const char* nombre) { return d->findChild<QTreeWidget*>(nombre); }
    static QTreeWidgetItem* item(QTreeWidget* lista, const QString& texto)
    {
        const auto e = lista->findItems(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
        return e.isEmpty() ? nullptr : e.first();
    }
    static void seleccionar(QTreeWidget* lista, const QStringList& textos)
    {
        lista->clearSelection();
        for (const QString& t : textos)
            item(lista, t)->setSelected(true);
    }
    static void flecha(QWidget* d, int i) { qobject_cast<QToolButton*>(forms::findControl(d, "cmdOrden", i).widget())->click(); }
    static void boton(QWidget* d, int i) { qobject_cast<QPushButton*>(forms::findControl(d, "cmdOrdenar", i).widget())->click(); }
    // A drop of a dragged item's text on a list, at a point of its viewport (below the last
    // item when there is no target item).
    static void soltar(QTreeWidget* lista, const QString& texto, const QString& sobre = {})
    {
        QMimeData datos;
        datos.setText(texto);
        const QPoint punto = sobre.isEmpty() ? QPoint(10, lista->viewport()->height() - 2)
                                             : lista->visualItemRect(item(lista, sobre)).center();
        QDragEnterEvent entra(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(lista->viewport(), &entra);
        QDropEvent suelta(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(lista->viewport(), &suelta);
    }
    static QImage cabecera(QTreeWidget* lista) { return lista->headerItem()->icon(0).pixmap(16).toImage(); }
    rt::CollectionPtr etiquetas()
    {
        auto col = rt::Collection::create();
        lista->booObtenerCamposVisibles(*col);
        return col;
    }
    // The window shown as the sort button shows it, without waiting on it.
    std::unique_ptr<frmListaOrdenar> abrir(const rt::CollectionPtr& ordenDado = nullptr)
    {
        auto d = std::make_unique<frmListaOrdenar>();
        d->colDefinicion = lista->Definicion();
        d->CamposOrdenables = etiquetas();
        if (ordenDado) {
            d->Orden = ordenDado;
            d->booOrdenEstablecido = true;
        }
        d->show();
        return d;
    }
    std::unique_ptr<Usuario> usuario()
    {
        return std::make_unique<Usuario>([] {
            auto* d = qobject_cast<frmListaOrdenar*>(QApplication::activeModalWidget());
            return d && d->isVisible();
        });
    }
    static frmListaOrdenar* ventana() { return qobject_cast<frmListaOrdenar*>(QApplication::activeModalWidget()); }
    void pulsarOrdenar(Usuario& u)
    {
        lista->findChild<QToolButton*>("cmdOrden")->click();
        EXPECT_TRUE(u.terminado());
    }
    QString ini(const char* clave) const
    {
        QString valor;
        win::getPrivateProfileString("CONF_LST01_ITEM", clave, "(nada)", valor, 255, lista->FicheroINI());
        return valor;
    }
    Menus menus;
};

}  // namespace

TEST_F(Ordenar, FieldsMoveWithTheArrowsTheMenuAndDragAndDrop)
{
    auto d = abrir();
    QTreeWidget* campos = lv(d.get(), "lvCampos");
    QTreeWidget* ordenLv = lv(d.get(), "lvOrden");
    EXPECT_EQ(elementos(campos), "Importe, Municipio, NIF, Nombre, Nombre comercial");
    EXPECT_EQ(elementos(ordenLv), "");
    EXPECT_EQ(d->windowTitle(), "Ordenar por ...");
    EXPECT_EQ(campos->headerItem()->text(0), "Nombre");
    EXPECT_EQ(caja(d.get(), "lvOrden"), "3390,615 2730x2880");
    EXPECT_EQ(caja(d.get(), "cmdOrden", 3), "2910,2460 405x330");
    EXPECT_EQ(caja(d.get(), "cmdOrdenar", 1), "6360,555 1155x375");

    flecha(d.get(), 1);  // nothing selected: no menu, nothing moves
    EXPECT_EQ(menus.abiertos, 0);
    menus.respuestas = {0};
    flecha(d.get(), 0);  // the menu dismissed before any choice: nothing moves
    EXPECT_EQ(menus.abiertos, 1);
    EXPECT_EQ(elementos(ordenLv), "");

    seleccionar(campos, {"NIF", "Importe"});
    menus.respuestas = {2, 0};
    flecha(d.get(), 1);
    EXPECT_EQ(elementos(ordenLv), "Importe-, NIF-");
    seleccionar(campos, {"Nombre"});
    flecha(d.get(), 1);  // dismissed: the earlier choice holds
    EXPECT_EQ(elementos(ordenLv), "Importe-, NIF-, Nombre-");
    EXPECT_TRUE(campos->selectedItems().isEmpty() && ordenLv->selectedItems().isEmpty());

    soltar(ordenLv, "Municipio");  // from the available list: at the bottom, ascending
    EXPECT_EQ(elementos(ordenLv), "Importe-, NIF-, Nombre-, Municipio+");
    EXPECT_EQ(elementos(campos), "Nombre comercial");
    seleccionar(ordenLv, {"NIF"});
    emit ordenLv->itemDoubleClicked(item(ordenLv, "NIF"), 0);
    EXPECT_EQ(elementos(ordenLv), "Importe-, NIF+, Nombre-, Municipio+");
    emit ordenLv->itemDoubleClicked(item(ordenLv, "NIF"), 0);
    EXPECT_EQ(elementos(ordenLv), "Importe-, NIF-, Nombre-, Municipio+");

    soltar(ordenLv, "Nombre", "Importe");  // the third onto the first
    EXPECT_EQ(elementos(ordenLv), "Nombre-, Importe-, NIF-, Municipio+");
    soltar(ordenLv, "Nombre", "NIF");  // the first onto the third
    EXPECT_EQ(elementos(ordenLv), "Importe-, NIF-, Nombre-, Municipio+");
    soltar(ordenLv, "Importe");  // below the last item
    EXPECT_EQ(elementos(ordenLv), "Importe-, NIF-, Nombre-, Municipio+");

    seleccionar(ordenLv, {"Municipio"});
    menus.respuestas = {2};
    QTest::mousePress(ordenLv->viewport(), Qt::RightButton, {}, ordenLv->visualItemRect(item(ordenLv, "NIF")).center());
    EXPECT_EQ(elementos(ordenLv), "Importe-, NIF-, Nombre-, Municipio-");
    EXPECT_TRUE(item(ordenLv, "Municipio")->isSelected());

    seleccionar(ordenLv, {"Importe"});
    flecha(d.get(), 2);
    soltar(campos, "NIF");
    soltar(campos, "Nombre comercial");  // a drag within the available list does nothing
    EXPECT_EQ(elementos(campos), "Importe, NIF, Nombre comercial");
    EXPECT_EQ(elementos(ordenLv), "Nombre-, Municipio-");

    const QImage arriba = frmListaOrdenar::ImgLst(4).pixmap(16).toImage();
    EXPECT_EQ(cabecera(campos), arriba);
    campos->header()->sectionClicked(0);
    EXPECT_EQ(elementos(campos), "Nombre comercial, NIF, Importe");
    EXPECT_EQ(cabecera(campos), frmListaOrdenar::ImgLst(3).pixmap(16).toImage());
    campos->header()->sectionClicked(0);
    EXPECT_EQ(elementos(campos), "Importe, NIF, Nombre comercial");
    EXPECT_EQ(cabecera(campos), arriba);
    medirTextos(d.get());
    capturar(d.get(), "frmListaOrdenar");

    boton(d.get(), 0);
    EXPECT_TRUE(d->booAceptar);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(orden(d->Orden), "C020_NOMBRE DESC,C050_MUNICIPIO DESC");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(Ordenar, AnOrderHandedInIsShownAndRefilledInPlace)
{
    auto dado = rt::Collection::create();
    clsControlLista definidor;
    definidor.booEstablecerOrden("C025_COMERCIAL", *dado, "ASC");
    definidor.booEstablecerOrden("C010_NIF", *dado, "DESC");
    definidor.booEstablecerOrden("C070_NOTA", *dado, "ASC");     // a column not shown
    definidor.booEstablecerOrden("C030_IMPORTE", *dado, "asc");  // neither direction: no arrow
    auto d = abrir(dado);
    QTreeWidget* campos = lv(d.get(), "lvCampos");
    QTreeWidget* ordenLv = lv(d.get(), "lvOrden");
    EXPECT_EQ(elementos(ordenLv), "Nombre comercial+, NIF-, Importe");
    // A label that begins another still stands on its own, in the list and when dropped.
    EXPECT_EQ(elementos(campos), "Municipio, Nombre");
    soltar(ordenLv, "Nombre");
    EXPECT_EQ(elementos(ordenLv), "Nombre comercial+, NIF-, Importe, Nombre+");
    EXPECT_EQ(elementos(campos), "Municipio");
    boton(d.get(), 0);
    EXPECT_TRUE(d->booAceptar);
    EXPECT_EQ(d->Orden, dado);  // the same collection, emptied and filled again
    EXPECT_EQ(orden(dado), "C025_COMERCIAL ASC,C010_NIF DESC,C030_IMPORTE ASC,C020_NOMBRE ASC");

    // Cancelling leaves the order handed in as it was.
    auto otra = abrir(dado);
    flecha(otra.get(), 3);
    boton(otra.get(), 1);
    EXPECT_FALSE(otra->booAceptar);
    EXPECT_EQ(orden(dado), "C025_COMERCIAL ASC,C010_NIF DESC,C030_IMPORTE ASC,C020_NOMBRE ASC");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(Ordenar, TheSortButtonSavesTheAcceptedOrderAndKeepsTheCurrentRecord)
{
    EXPECT_TRUE(lista->booEstablecerOrden("C020_NOMBRE", nullptr, "ASC"));
    lista->CargarDatos(true, true);
    auto clave = rt::Collection::create();
    ctrlLista::ModificarCampoElementoSel(clave, "C010_NIF", "D020");
    lista->Posicionar(clave);
    const QString primera = lista->lsvLista()->topLevelItem(0)->text(0);
    lista->Redimensionar(7215, 4905);
    capturar(lista, "ctrlLista");

    // Cancelled after moving fields: nothing changes but the saving switch.
    auto u = usuario();
    u->luego([&] {
        EXPECT_EQ(elementos(lv(ventana(), "lvOrden")), "Nombre+");
        flecha(ventana(), 3);
        ventana()->close();
    });
    pulsarOrdenar(*u);
    EXPECT_FALSE(QFile::exists(lista->FicheroINI()));
    EXPECT_EQ(orden(lista->Orden()), "C020_NOMBRE ASC");
    EXPECT_EQ(lista->lsvLista()->topLevelItem(0)->text(0), primera);

    // Accepted: the order goes to the INI, the list is read in it and stays on D020.
    lista->setIdioma("E");
    auto v = usuario();
    v->luego([&] {
        medirTextos(ventana());
        capturar(ventana(), "frmListaOrdenar_E");
        flecha(ventana(), 3);
        seleccionar(lv(ventana(), "lvCampos"), {"NIF"});
        menus.respuestas = {2};
        flecha(ventana(), 1);
        boton(ventana(), 0);
    });
    pulsarOrdenar(*v);
    EXPECT_EQ(ini("NUMEROCAMPOS"), "1");
    EXPECT_EQ(ini("CAMPO_1"), "C010_NIF");
    EXPECT_EQ(ini("ORDEN_1"), "DESC");
    EXPECT_EQ(lista->lsvLista()->topLevelItem(0)->text(0), "D024");  // record 37, NIF descending
    EXPECT_EQ(lista->lngRegistroActual(), 41);
    EXPECT_EQ(lista->txtPag()->text(), "3 / 4");
    EXPECT_EQ(seleccionada(), "D020");
    EXPECT_EQ(nif(lista->colElementoSeleccionado()), "D020");

    // An empty order accepted: saved as none, and the rows keep the order they have.
    auto w = usuario();
    w->luego([&] {
        flecha(ventana(), 3);
        boton(ventana(), 0);
    });
    pulsarOrdenar(*w);
    EXPECT_EQ(ini("NUMEROCAMPOS"), "0");
    EXPECT_EQ(lista->lsvLista()->topLevelItem(0)->text(0), "D024");  // record 37, NIF descending
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(Ordenar, WithoutAnIniTheWindowStartsEmptyAndTheListLoadsUnordered)
{
    lista->setFicheroINI("");
    QString enOrden;
    auto u = usuario();
    u->luego([&] {
        enOrden = elementos(lv(ventana(), "lvOrden"));
        seleccionar(lv(ventana(), "lvCampos"), {"NIF"});
        menus.respuestas = {2};
        flecha(ventana(), 1);
        boton(ventana(), 0);
    });
    pulsarOrdenar(*u);
    EXPECT_EQ(enOrden, "");
    EXPECT_EQ(lista->lsvLista()->topLevelItem(0)->text(0), "D001");
    ASSERT_EQ(cajas->calls().size(), 3u);  // before the window, storing the order, reloading
    for (const auto& titulo : cajas->titles())
        EXPECT_EQ(titulo, "CtrlLista");
}

namespace {
class OrdenarEtiquetaRepetida : public Ordenar {
protected:
    QString definiciones() const override { return Lista::definiciones(); }
};
}  // namespace

// Two sortable columns of one label: the label stands for the first of them, hidden or not.
TEST_F(OrdenarEtiquetaRepetida, TheLabelStandsForTheFirstColumn)
{
    auto d = abrir();
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->titles()[0], "Carga de Pantalla");
    EXPECT_EQ(elementos(lv(d.get(), "lvCampos")), "Importe, Municipio, NIF, Nombre, Nombre comercial");
    soltar(lv(d.get(), "lvOrden"), "Municipio");
    boton(d.get(), 0);
    EXPECT_EQ(orden(d->Orden), "C040_ZONA ASC");
}

// A window handed no order object says so in its boxes and stays open instead of failing.
TEST_F(Ordenar, AWindowWithoutAnOrderObjectShowsItsBoxes)
{
    auto d = std::make_unique<frmListaOrdenar>();
    d->colDefinicion = lista->Definicion();
    d->CamposOrdenables = etiquetas();
    d->Orden = nullptr;
    d->booOrdenEstablecido = true;
    d->show();
    boton(d.get(), 0);
    EXPECT_FALSE(d->booAceptar);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(cajas->titles(), QStringList({"Carga de Pantalla", "Acción"}));
}

// A field that an order (hand-edited in the INI) holds twice is shown once, with its first
// direction; moved back, it leaves the sort list, and the accepted order holds it no more.
TEST_F(Ordenar, AFieldOrderedTwiceIsShownOnce)
{
    auto dado = rt::Collection::create();
    clsControlLista definidor;
    definidor.booEstablecerOrden("C010_NIF", *dado, "DESC");
    definidor.booEstablecerOrden("C025_COMERCIAL", *dado, "ASC");
    definidor.booEstablecerOrden("C010_NIF", *dado, "ASC");
    auto d = abrir(dado);
    QTreeWidget* campos = lv(d.get(), "lvCampos");
    QTreeWidget* ordenLv = lv(d.get(), "lvOrden");
    EXPECT_EQ(elementos(ordenLv), "NIF-, Nombre comercial+");
    seleccionar(ordenLv, {"NIF"});
    flecha(d.get(), 2);
    EXPECT_EQ(elementos(ordenLv), "Nombre comercial+");
    EXPECT_NE(item(campos, "NIF"), nullptr);
    boton(d.get(), 0);
    EXPECT_EQ(orden(dado), "C025_COMERCIAL ASC");
    EXPECT_TRUE(cajas->calls().empty());
}
