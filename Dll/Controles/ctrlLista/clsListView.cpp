/*
 * Runs a QTreeWidget as a flat list with columns and rows numbered from 1: it fills, sorts,
 * selects, keeps column widths in an INI file and prints as fixed-width text. Conectar comes
 * first, then the columns, then the rows, because m_colColumnas decides which values of a row are
 * shown and the header gives their alignment. m_booOrdenar, m_lngColumnaOrden and m_orden form the
 * sort state that ordenarFilas applies. m_revision chooses between two behaviours. Errors either
 * pass through rt::trap under a title or are dropped by sinCaja.
 */
#include "clsListView.h"

#include "Printer.h"
#include "SpecialFolders.h"
#include "ZRG_FINI.h"
#include "ZRG_STR.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtDate.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtFormat.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QApplication>
#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <limits>

namespace {

// Callers and the INI file give widths in twips and the header takes pixels: 1500 twips are 100
// pixels.
constexpr int TwipsPorPixel = 15;
// A row's key and tag are kept as data of its column 0, whatever columns are shown.
constexpr int RolClave = Qt::UserRole;
// In the header this role is set for each column, and Imprimir reads it as the printed width in
// characters.
constexpr int RolTag = Qt::UserRole + 1;
constexpr int ClaveRepetida = 35602;

// The list view sorts texts as the user reads them: without regard to case, "ñ" after "n".
class ElementoLista : public QTreeWidgetItem {
public:
    bool operator<(const QTreeWidgetItem& otro) const override
    {
        // Built once and shared, since sorting calls this operator many times.
        static const QCollator cotejo = [] {
            QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        // An item not yet in a list is compared by its first column. Numbers are compared as texts
        // too, so "10" sorts before "9".
        const int columna = treeWidget() ? treeWidget()->sortColumn() : 0;
        return cotejo.compare(text(columna), otro.text(columna)) < 0;
    }
};

Qt::Alignment alineacionQt(int p_lngAlineacion)
{
    switch (p_lngAlineacion) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QColor colorQt(int p_lngColor)
{
    // Red is in the lowest byte, as in a Windows colour value: 255 is pure red and 0xFF0000 pure
    // blue.
    return QColor(p_lngColor & 0xFF, p_lngColor >> 8 & 0xFF, p_lngColor >> 16 & 0xFF);
}

// The justifier's code for a column's alignment.
int codigoJustificar(Qt::Alignment alineacion)
{
    if (alineacion & Qt::AlignRight)
        return ZRG_STR::ALINEAR_DERECHA;
    if (alineacion & Qt::AlignHCenter)
        return ZRG_STR::ALINEAR_CENTRO;
    return ZRG_STR::ALINEAR_IZQUIERDA;
}

// A whole number of the INI, when it fits a column number or width; Overflow otherwise,
// as for a damaged or hand-edited file.
int enteroIni(double p_dblValor)
{
    // Written as a negated range so that NaN, which fails both comparisons, raises as well. The
    // largest int is left out, so CargarConfiguracion can add 1 to the result without overflow.
    if (!(p_dblValor >= std::numeric_limits<int>::min() && p_dblValor < std::numeric_limits<int>::max()))
        rt::raise(rt::err::Overflow);
    return int(p_dblValor);
}

// Runs a step and drops an rt::Error from it; other exceptions pass through. Steps wrapped one by
// one fail one by one, without stopping those that follow.
template <class F> void sinCaja(F&& paso)
{
    try {
        paso();
    } catch (const rt::Error&) {
    }
}

}  // namespace

clsListView::clsListView(Revision revision) : m_revision(revision), m_colColumnas(rt::Collection::create()) {}

void clsListView::Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar,
                           bool p_booMultiSelect)
{
    rt::trapStep(QStringLiteral("Conectar"), [&] {
        m_lista = p_Control;
        if (!m_lista)
            rt::raise(rt::err::ObjectNotSet);
        if (p_booInicializar) {
            // The Anterior revision allows several selected rows whatever p_booMultiSelect says.
            const bool multiple = m_revision == Revision::Anterior || p_booMultiSelect;
            m_lista->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
            m_lista->setSelectionBehavior(QAbstractItemView::SelectRows);
            m_lista->setAllColumnsShowFocus(true);
            m_lista->setRootIsDecorated(false);
            m_lista->setColumnCount(0);
            // Without this the header would widen narrow columns to its own minimum.
            m_lista->header()->setMinimumSectionSize(0);
            m_lista->header()->setStretchLastSection(false);
            m_lista->header()->setSortIndicatorShown(false);
            // Qt's own sorting stays off, since it would move rows as they are filled;
            // ordenarFilas sorts when a step is complete.
            m_lista->setSortingEnabled(false);
            m_booOrdenar = p_booPermitirOrdenar;
            m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
        }
        // A file name set before the connection is kept; otherwise it comes from the widget's
        // object name, which must therefore be set by now.
        if (strFicheroConfiguracion.isEmpty())
            strFicheroConfiguracion = win::programDir() + QLatin1Char('/') + m_lista->objectName() + QStringLiteral(".INI");
    });
}

void clsListView::setBooPermitirOrdenar(bool p_booPermitir)
{
    m_booOrdenar = p_booPermitir;
    // Allowing it sorts at once; forbidding it leaves the rows in the order they have.
    ordenarFilas();
}

bool clsListView::booAgregarColumna(const QString& p_strTitulo, int p_lngAncho, int p_lngAlineacion, bool p_booVisible,
                                    int p_lngIcono, const QString& p_strTag)
{
    return rt::trap(QStringLiteral("Agregar Columna"), false, [&] {
        // The counter moves on for hidden columns too, so the keys in m_colColumnas do not repeat.
        const QString clave = QStringLiteral("K_%1").arg(m_lngContadorClaves++);
        // A hidden column takes no place in the widget but is still recorded below, and rows must
        // still bring a value for it.
        if (p_booVisible) {
            if (!m_lista)
                rt::raise(rt::err::ObjectNotSet);
            const int i = m_lista->columnCount();
            m_lista->setColumnCount(i + 1);
            QTreeWidgetItem* cabecera = m_lista->headerItem();
            cabecera->setText(i, p_strTitulo);
            if (m_revision == Revision::Actual)
                cabecera->setData(i, RolTag, p_strTag);
            // -1 leaves Qt's default alignment. The first column is kept to the left whatever is
            // asked, as in the Windows list view.
            if (p_lngAlineacion != -1)
                cabecera->setTextAlignment(i, alineacionQt(i == 0 ? 0 : p_lngAlineacion));
            if (p_lngAncho != -1)
                m_lista->header()->resizeSection(i, p_lngAncho / TwipsPorPixel);
            // The number is passed on as text, which imagen reads as a position from 1; 0 means no
            // icon.
            if (p_lngIcono != 0)
                cabecera->setIcon(i, imagen(QString::number(p_lngIcono)));
        }
        auto entrada = rt::Collection::create();
        entrada->add(p_strTitulo, QStringLiteral("TITULO"));
        entrada->add(p_booVisible, QStringLiteral("VISIBLE"));
        entrada->add(clave, QStringLiteral("KEY"));
        m_colColumnas->add(entrada, clave);
        return true;
    });
}

void clsListView::setAlineacionColumna(int p_lngColumna, int p_lngAlineacion)
{
    rt::trapStep(QStringLiteral("Alineacion Columna"), [&] {
        // The number counts only the columns shown, as hidden ones are not in the widget.
        if (!m_lista || p_lngColumna < 1 || p_lngColumna > m_lista->columnCount())
            rt::raise(rt::err::SubscriptOutOfRange);
        const int i = p_lngColumna - 1;
        const Qt::Alignment alineacion = alineacionQt(i == 0 ? 0 : p_lngAlineacion);
        m_lista->headerItem()->setTextAlignment(i, alineacion);
        // Rows copy the header's alignment when they are made, so those already in the list have
        // to be changed one by one.
        for (int r = 0; r < m_lista->topLevelItemCount(); ++r)
            m_lista->topLevelItem(r)->setTextAlignment(i, alineacion);
    });
}

void clsListView::setAnchoColumna(int p_lngColumna, int p_lngAncho)
{
    rt::trapStep(QStringLiteral("Ancho Columna"), [&] {
        if (!m_lista || p_lngColumna < 1 || p_lngColumna > m_lista->columnCount())
            rt::raise(rt::err::SubscriptOutOfRange);
        m_lista->header()->resizeSection(p_lngColumna - 1, p_lngAncho / TwipsPorPixel);
    });
}

bool clsListView::booAgregarFila(const rt::Collection& p_colFila, const QString& p_strkey, const QString& p_strIcono,
                                 bool p_booBold, const QString& p_strTag, bool p_booDetectarFtoNumerico,
                                 int p_lngForeColor)
{
    bool correcto = rt::trap(QStringLiteral("Agregar Fila"), false, [&] {
        if (!m_lista)
            rt::raise(rt::err::ObjectNotSet);
        RellenarElemento(p_colFila, columnasVisibles(), p_strkey, p_strIcono, p_booBold, p_strTag,
                         p_booDetectarFtoNumerico, p_lngForeColor,
                         [&](QTreeWidgetItem* p_Elemento) { m_lista->addTopLevelItem(p_Elemento); });
        return true;
    });
    // Outside the trap, because a row with too many values is placed before its error is raised
    // and has to be sorted too.
    ordenarFilas();
    return correcto;
}

bool clsListView::booAgregarFilas(const std::vector<rt::Collection>& p_colFilas)
{
    QList<QTreeWidgetItem*> elementos;
    std::vector<bool> visibles;
    if (!rt::trap(QStringLiteral("Agregar Fila"), false, [&] {
            // Worked out once for the whole batch instead of once for each row.
            visibles = columnasVisibles();
            return true;
        }))
        return false;
    bool correcto = true;
    // The trap stands to the left of &&, so a row is tried even after an earlier one failed; the
    // result is false if one of them did.
    for (const rt::Collection& fila : p_colFilas)
        correcto = rt::trap(QStringLiteral("Agregar Fila"), false, [&] {
                       if (!m_lista)
                           rt::raise(rt::err::ObjectNotSet);
                       RellenarElemento(fila, visibles, QString(), QString(), false, QString(), false, -1,
                                        [&](QTreeWidgetItem* p_Elemento) { elementos << p_Elemento; });
                       return true;
                   }) &&
                   correcto;
    // Added in one call, so the widget handles a single insertion instead of one for each row.
    if (m_lista)
        m_lista->addTopLevelItems(elementos);
    ordenarFilas();
    return correcto;
}

// Whether each column, in its order, is shown.
std::vector<bool> clsListView::columnasVisibles() const
{
    std::vector<bool> visibles;
    for (int n = 1; n <= m_colColumnas->count(); ++n)
        visibles.push_back(m_colColumnas->item(n).as<rt::Collection>()->item("VISIBLE").toBool());
    return visibles;
}

// The row's item made from its values; `p_Colocar` puts it in the list once its columns are
// set (the list then hears of it once), also when a value past the last column stops it.
void clsListView::RellenarElemento(const rt::Collection& p_colFila, const std::vector<bool>& p_visibles,
                                   const QString& p_strkey, const QString& p_strIcono,
                                   bool p_booBold, const QString& p_strTag, bool p_booDetectarFtoNumerico,
                                   int p_lngForeColor, const std::function<void(QTreeWidgetItem*)>& p_Colocar)
{
    QTreeWidgetItem* elemento = nullptr;
    const auto colocar = [&] {
        if (!elemento)
            return;
        p_Colocar(elemento);
        // Done after placing, since the selection belongs to the list and an item outside it has
        // none.
        elemento->setSelected(false);
    };
    int columna = 0;
    for (int n = 1; n <= p_colFila.count(); ++n) {
        QString texto = p_colFila.item(n).isNull() ? QString() : p_colFila.item(n).toString();
        // An empty or Null value is stored as one blank, so strKeyFila and the tags may be empty
        // but the cell's text is not.
        if (texto.isEmpty())
            texto = QStringLiteral(" ");
        // Checked before p_visibles is indexed. With three columns and four values, the row is
        // placed with its three and then the error is raised.
        if (n > static_cast<int>(p_visibles.size())) {
            colocar();
            rt::raise(rt::err::SubscriptOutOfRange);
        }
        // Skipped without advancing columna, which counts the widget's columns: with the second of
        // three columns hidden, the third value goes to widget column 1.
        if (!p_visibles[std::size_t(n - 1)])
            continue;
        // A text whose Val is 0 stays as it came, so "0" is not turned into a zero with decimals.
        if (p_booDetectarFtoNumerico && rt::IsNumeric(texto) && rt::Val(texto) != 0)
            texto = rt::Format(rt::CDbl(texto), QStringLiteral("##,##0.00"));
        // The item is made at the first value shown; a row whose values are all hidden creates
        // none and colocar does nothing.
        if (!elemento) {
            if (!p_strkey.isEmpty()) {
                // Keys are compared with those of the rows in the list, ignoring case, and the
                // error comes before the item exists, so nothing is added. An empty key is not
                // checked and may repeat. The cost grows with the rows already there.
                for (int r = 1; r <= lngElementos(); ++r) {
                    if (strKeyFila(r).compare(p_strkey, Qt::CaseInsensitive) == 0)
                        rt::raise(ClaveRepetida, QStringLiteral("La clave no es única en la colección"));
                }
            }
            elemento = new ElementoLista;
            elemento->setText(0, texto);
            elemento->setData(0, RolClave, p_strkey);
            // In the Anterior revision a negative icon number means no icon.
            if (!p_strIcono.isEmpty() && !(m_revision == Revision::Anterior && rt::Val(p_strIcono) < 0))
                elemento->setIcon(0, imagen(p_strIcono));
            elemento->setData(0, RolTag, p_strTag);
        } else {
            elemento->setText(columna, texto);
        }
        elemento->setTextAlignment(columna, Qt::Alignment(m_lista->headerItem()->textAlignment(columna)));
        const bool esElemento = columna == 0;
        // Anterior sets bold on the first column alone, Actual on each column shown.
        if (m_revision == Revision::Actual || esElemento) {
            QFont fuente = elemento->font(columna);
            fuente.setBold(p_booBold);
            elemento->setFont(columna, fuente);
        }
        if (m_revision == Revision::Actual && p_lngForeColor != -1)
            elemento->setForeground(columna, colorQt(p_lngForeColor));
        // Anterior also marks a bold row by a dark blue first column, and ignores p_lngForeColor.
        if (m_revision == Revision::Anterior && esElemento && p_booBold)
            elemento->setForeground(0, QColor(0, 0, 128));
        ++columna;
    }
    colocar();
}

void clsListView::Clear()
{
    sinCaja([&] {
        if (m_lista)
            m_lista->clear();
    });
}

void clsListView::ColumnClick(int p_lngPosicion) { OrdenarPorColumna(p_lngPosicion, true); }

void clsListView::OrdenarPorColumna(int p_lngColumna, bool p_booInvertirOrden)
{
    sinCaja([&] {
        // A different column keeps the present direction; only the same column again reverses it,
        // and only when asked. With column 1 sorted ascending, a click on 1 gives descending and a
        // click on 3 then sorts 3 descending. This state changes even while sorting is not
        // allowed.
        if (m_lngColumnaOrden != p_lngColumna - 1)
            m_lngColumnaOrden = p_lngColumna - 1;
        else if (p_booInvertirOrden)
            m_orden = m_orden == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        if (!m_booOrdenar || !m_lista)
            return;
        const QString marca = m_orden == Qt::DescendingOrder ? QStringLiteral("-") : QStringLiteral("+");
        int indice = 0;
        // Titles are rebuilt from the stored "TITULO", which clears the mark from the column
        // sorted before. indice counts the shown columns only, to match p_lngColumna.
        for (const auto& entrada : *m_colColumnas) {
            const auto columna = entrada.as<rt::Collection>();
            if (!columna->item("VISIBLE").toBool())
                continue;
            ++indice;
            QString titulo = columna->item("TITULO").toString();
            if (indice == p_lngColumna)
                titulo += QLatin1Char(' ') + marca;
            m_lista->headerItem()->setText(indice - 1, titulo);
        }
        ordenarFilas();
    });
}

bool clsListView::booElementosSeleccionados(rt::Collection& p_colElementos) const
{
    return rt::trap(QStringLiteral("Elementos seleccionados"), false, [&] {
        // Row numbers from 1 are added to what the caller's collection already holds; it is not
        // emptied first.
        for (int r = 1; r <= lngElementos(); ++r) {
            if (fila(r)->isSelected())
                p_colElementos.add(std::int32_t(r));
        }
        return true;
    });
}

bool clsListView::booElementosCheckeados(rt::Collection& p_colElementos) const
{
    return rt::trap(QStringLiteral("Elementos booElementosCheckeados"), false, [&] {
        for (int r = 1; r <= lngElementos(); ++r) {
            // The check box is the one of the first column.
            if (fila(r)->checkState(0) == Qt::Checked)
                p_colElementos.add(std::int32_t(r));
        }
        return true;
    });
}

void clsListView::SeleccionarTodos()
{
    rt::trapStep(QStringLiteral("Seleccionar Todos"), [&] {
        for (int r = 1; r <= lngElementos(); ++r)
            fila(r)->setSelected(true);
    });
}

void clsListView::SeleccionarFila(int p_lngFila)
{
    sinCaja([&] {
        // fila raises for a number out of range or without a list, before the selection is
        // touched, and sinCaja turns that into doing nothing.
        QTreeWidgetItem* elemento = fila(p_lngFila);
        // The Select flag used below only adds to the selection, so a single-selection list has to
        // be cleared first. In a multiple one the rows selected before stay selected.
        if (m_lista->selectionMode() == QAbstractItemView::SingleSelection)
            m_lista->clearSelection();
        m_lista->scrollToItem(elemento);
        // Last: the list's own handlers of the change may fill the list again.
        m_lista->setCurrentItem(elemento, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    });
}

void clsListView::SeleccionarFilaPorKey(const QString& p_strkey, bool p_booSeleccionarSiempreAlgo)
{
    sinCaja([&] {
        const QString clave = rt::UCase(rt::Trim(p_strkey));
        bool seleccionada = false;
        // A blank key matches no row. The loop tests seleccionada before asking for more rows,
        // since selecting one may have refilled the list.
        for (int r = 1; !clave.isEmpty() && !seleccionada && r <= lngElementos(); ++r) {
            if (strKeyFila(r).compare(clave, Qt::CaseInsensitive) == 0) {
                SeleccionarFila(r);
                seleccionada = true;
            }
        }
        // With no match the first row is taken when the caller wants something selected; otherwise
        // the selection stays as it was.
        if (!seleccionada && p_booSeleccionarSiempreAlgo && lngElementos() > 0)
            SeleccionarFila(1);
    });
}

QString clsListView::strKeyElementoSeleccionado() const
{
    const int posicion = lngElementoSeleccionado();
    return posicion > 0 ? strKeyFila(posicion) : QString();
}

int clsListView::lngElementoSeleccionado() const
{
    // With several rows selected this answers the topmost; 0 means none.
    for (int r = 1; r <= lngElementos(); ++r) {
        if (fila(r)->isSelected())
            return r;
    }
    return 0;
}

int clsListView::lngElementos() const { return m_lista ? m_lista->topLevelItemCount() : 0; }

int clsListView::lngSigSel_AlBorrar() const
{
    const int filas = lngElementos();
    const int seleccionada = lngElementoSeleccionado();
    if (filas < 2 || seleccionada == 0)
        return 0;
    // Of five rows, 2 gives 3 and the last, 5, gives 4. The number is the place before the
    // deletion, so it must be asked for while the row is still there.
    return seleccionada < filas ? seleccionada + 1 : seleccionada - 1;
}

QString clsListView::strSigKey_AlBorrar() const
{
    // A key still finds its row with SeleccionarFilaPorKey after the deletion has shifted the row
    // numbers.
    const int siguiente = lngSigSel_AlBorrar();
    return siguiente >= 1 && siguiente <= lngElementos() ? strKeyFila(siguiente) : QString();
}

void clsListView::GuardarConfiguracion(QString& p_strFichero)
{
    if (!m_lista)
        return;
    // An empty p_strFichero is also filled in for the caller, who gets back the name used.
    const QString fichero = ficheroConfiguracion(p_strFichero);
    const QString configuracion = seccion(QStringLiteral("Configuracion"));
    if (m_revision == Revision::Actual) {
        sinCaja([&] {
            ZRG_FINI::EscribirIni(fichero, configuracion, QStringLiteral("Sorted"),
                                  m_booOrdenar ? QStringLiteral("S") : QStringLiteral("N"));
        });
        // While sorting is off, the column and direction are not written, so older entries for
        // them stay in the file.
        if (m_booOrdenar) {
            sinCaja([&] {
                // Written counting from 0; CargarConfiguracion adds 1 for OrdenarPorColumna.
                ZRG_FINI::EscribirIni(fichero, configuracion, QStringLiteral("SortKey"), QString::number(m_lngColumnaOrden));
            });
            sinCaja([&] {
                ZRG_FINI::EscribirIni(fichero, configuracion, QStringLiteral("SortOrder"),
                                      m_orden == Qt::DescendingOrder ? QStringLiteral("1") : QStringLiteral("0"));
            });
        }
    }
    sinCaja([&] {
        ZRG_FINI::EscribirIni(fichero, configuracion, QStringLiteral("Columnas"), QString::number(m_lista->columnCount()));
    });
    for (int i = 1; i <= m_lista->columnCount(); ++i) {
        sinCaja([&] {
            // Turned back to twips: a section of 100 pixels is saved as 1500.
            ZRG_FINI::EscribirIni(fichero, seccion(QStringLiteral("Columna%1").arg(i)), QStringLiteral("Ancho"),
                                  QString::number(m_lista->header()->sectionSize(i - 1) * TwipsPorPixel));
        });
    }
}

void clsListView::CargarConfiguracion(QString& p_strFichero)
{
    if (!m_lista)
        return;
    const QString fichero = ficheroConfiguracion(p_strFichero);
    const QFileInfo info(fichero);
    if (info.exists() && info.size() > 0) {
        // Goes by the columns the list has now; the saved "Columnas" is not consulted.
        for (int i = 1; i <= m_lista->columnCount(); ++i) {
            sinCaja([&] {
                const double ancho = rt::Val(ZRG_FINI::strLeerIni(
                    fichero, seccion(QStringLiteral("Columna%1").arg(i)), QStringLiteral("Ancho"), QStringLiteral("0")));
                // A missing or zero width leaves the column as it is, and a number too large
                // raises in enteroIni, which skips this column only.
                if (ancho > 0)
                    m_lista->header()->resizeSection(i - 1, enteroIni(ancho) / TwipsPorPixel);
            });
        }
    }
    if (m_revision == Revision::Anterior)
        return;
    sinCaja([&] {
        const QString configuracion = seccion(QStringLiteral("Configuracion"));
        // Anything but "S" ends the loading here and leaves the present sort state alone; it does
        // not switch sorting off.
        if (rt::UCase(rt::Trim(ZRG_FINI::strLeerIni(fichero, configuracion, QStringLiteral("Sorted"),
                                                    QStringLiteral("N")))) != QLatin1String("S"))
            return;
        m_booOrdenar = true;
        sinCaja([&] {
            const int orden = rt::CLng(ZRG_FINI::strLeerIni(fichero, configuracion, QStringLiteral("SortOrder"), {}));
            m_orden = orden == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
        });
        // A key that cannot be a column leaves the sort column as it was.
        int columna = m_lngColumnaOrden + 1;
        sinCaja([&] {
            columna = enteroIni(rt::Val(ZRG_FINI::strLeerIni(fichero, configuracion, QStringLiteral("SortKey"), {}))) + 1;
        });
        // Passing false keeps the direction just read, which would otherwise be reversed when the
        // column is already the sort column. A saved 2 arrives here as column 3.
        OrdenarPorColumna(columna, false);
    });
}

void clsListView::Imprimir(const QString& p_strTitulo, const rt::CollectionPtr& p_colAnchos, int p_lngOrientacion,
                           const QString& p_strFont, int p_lngTama, const rt::CollectionPtr& p_colTitulos,
                           const QString& p_strFichero)
{
    const QString titulo = QStringLiteral("Imprimir");
    const bool anterior = m_revision == Revision::Anterior;
    // The Anterior revision goes to the printer even when a file is named.
    const bool impresora = anterior || p_strFichero.isEmpty();
    if (!m_lista)
        return;
    if (!anterior)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    // The override cursor is a stack in Qt, so each way out after this point has to call this
    // once.
    const auto restaurar = [&] {
        if (!anterior)
            QApplication::restoreOverrideCursor();
    };

    rt::CollectionPtr anchos = p_colAnchos;
    QFile fichero(p_strFichero);
    QByteArray salida;
    bool preparado = rt::trapStep(titulo, [&] {
        if (!anchos && anterior)
            rt::raise(rt::err::ObjectNotSet);
        // Without widths given, they come from the column tags. A column whose tag has no number
        // gets 0 and is left out of the listing.
        if (!anchos) {
            anchos = rt::Collection::create();
            for (int i = 0; i < m_lista->columnCount(); ++i)
                anchos->add(std::int32_t(rt::Val(m_lista->headerItem()->data(i, RolTag).toString())));
        }
        if (!impresora && !fichero.open(QIODevice::WriteOnly | QIODevice::Truncate))
            rt::raiseOpenError(p_strFichero, rt::OpenFor::Writing);
    });
    // Anterior goes on after a failed preparation; without widths ancho then gives 0 for each
    // column and only the heading is printed.
    if (!preparado && !anterior) {
        restaurar();
        return;
    }
    // For a file the lines are gathered in memory and written in one go at the end.
    QByteArray* destino = impresora ? nullptr : &salida;
    const auto linea = [&](const QString& texto) {
        // Trapped line by line, so one that fails does not stop the rest of the listing.
        rt::trapStep(titulo, [&] { ImprimirLinea(impresora, destino, texto); });
    };
    const auto negrita = [&](bool activa) {
        if (impresora)
            rt::trapStep(titulo, [&] { printer::currentPrinter().setFontBold(activa); });
    };
    const auto ancho = [&](int columna) { return anchos ? int(anchos->item(columna).toLong()) : 0; };

    if (impresora) {
        rt::trapStep(titulo, [&] { printer::currentPrinter().setOrientation(p_lngOrientacion); });
        rt::trapStep(titulo, [&] { printer::currentPrinter().setFontName(p_strFont); });
        rt::trapStep(titulo, [&] { printer::currentPrinter().setFontSize(p_lngTama); });
    }
    QString cabecera = rt::Space(5);
    for (int i = 1; i <= m_lista->columnCount(); ++i) {
        rt::trapStep(titulo, [&] {
            if (ancho(i) > 0)
                cabecera += ZRG_STR::strJustificar(m_lista->headerItem()->text(i - 1), ZRG_STR::TIPO_TEXTO,
                                                   ZRG_STR::ALINEAR_IZQUIERDA, ancho(i)) + QLatin1Char(' ');
        });
    }
    cabecera += rt::Space(5);
    // Widths 10 and 20 make a heading of 5 + 11 + 21 + 5 = 42 characters, and the rule is 5 blanks
    // and 42 dashes.
    const QString guiones = rt::Space(5) + rt::String(cabecera.size(), QLatin1Char('-'));

    linea(guiones);
    linea(QString());
    negrita(true);
    if (!anterior && p_colTitulos) {
        for (const auto& texto : *p_colTitulos)
            linea(rt::Space(10) + texto.toString());
    }
    // Taken once, so the date and the time printed belong to the same moment even around midnight.
    const rt::Date ahora = rt::Date::now();
    linea(rt::Space(5) + (anterior ? QStringLiteral("     Listado: ") : QStringLiteral("     Listado     : ")) + p_strTitulo);
    linea(rt::Space(5) + (anterior ? QStringLiteral("     Fecha  : ") : QStringLiteral("     Fecha       : "))
          + rt::Format(ahora, QStringLiteral("dd/mm/yyyy")));
    linea(rt::Space(5) + (anterior ? QStringLiteral("     Hora   : ") : QStringLiteral("     Hora        : "))
          + rt::Format(ahora, QStringLiteral("hh:mm:ss")));
    negrita(false);
    linea(QString());
    linea(guiones);
    // These 5 blanks and the 5 that cabecera begins with put the titles above the rows, which
    // start after 10.
    linea(rt::Space(5) + cabecera);
    linea(guiones);
    linea(QString());
    for (int r = 1; r <= lngElementos(); ++r) {
        QString texto = rt::Space(10);
        // Values follow their column's alignment, while titles are always set to the left. If a
        // value fails, the part of the row built so far is still printed.
        rt::trapStep(titulo, [&] {
            const QTreeWidgetItem* elemento = fila(r);
            for (int c = 1; c <= m_lista->columnCount(); ++c) {
                if (ancho(c) > 0)
                    texto += ZRG_STR::strJustificar(elemento->text(c - 1), ZRG_STR::TIPO_TEXTO,
                                                    codigoJustificar(Qt::Alignment(
                                                        m_lista->headerItem()->textAlignment(c - 1))),
                                                    ancho(c)) + QLatin1Char(' ');
            }
        });
        linea(texto);
    }
    linea(QString());
    linea(guiones);
    if (impresora) {
        rt::trapStep(titulo, [] { printer::currentPrinter().endDoc(); });
    } else {
        rt::trapStep(titulo, [&] {
            // A short write counts as a device error, so a listing cut off is not taken for a
            // complete one.
            if (fichero.write(salida) != salida.size())
                rt::raise(rt::err::DeviceIO);
        });
        fichero.close();
    }
    restaurar();
}

void clsListView::PrepararImpresora()
{
    sinCaja([] {
        printer::Printer& impresora = printer::currentPrinter();
        impresora.setScaleMode(printer::ScaleTwips);
        impresora.setFontTransparent(true);
        impresora.setFontBold(false);
    });
}

// Raises for a row out of range, as fila does, so callers check the number first.
QString clsListView::strKeyFila(int p_lngFila) const { return fila(p_lngFila)->data(0, RolClave).toString(); }

QString clsListView::strTagFila(int p_lngFila) const { return fila(p_lngFila)->data(0, RolTag).toString(); }

QString clsListView::seccion(const QString& nombre) const
{
    // With the list's name in front, several lists can share one INI file: "X - Columna1" and "Y -
    // Columna1" are separate sections.
    return (strNombre.isEmpty() ? QString() : strNombre + QStringLiteral(" - ")) + nombre;
}

QString clsListView::ficheroConfiguracion(QString& p_strFichero) const
{
    if (p_strFichero.isEmpty())
        p_strFichero = strFicheroConfiguracion;
    return p_strFichero;
}

QTreeWidgetItem* clsListView::fila(int p_lngFila) const
{
    // The common check for access by row number, which turns the number from 1 into Qt's index
    // from 0.
    if (!m_lista || p_lngFila < 1 || p_lngFila > m_lista->topLevelItemCount())
        rt::raise(rt::err::SubscriptOutOfRange);
    return m_lista->topLevelItem(p_lngFila - 1);
}

QIcon clsListView::imagen(const QString& p_strIcono) const
{
    // A numeric text is a position from 1, so an image whose key is itself a number can be reached
    // only by its place. An unknown key or position gives an empty icon.
    if (rt::IsNumeric(p_strIcono)) {
        const int indice = int(rt::Val(p_strIcono));
        return indice >= 1 && indice <= int(m_imagenes.size()) ? m_imagenes[indice - 1].second : QIcon();
    }
    for (const auto& [clave, icono] : m_imagenes) {
        if (clave.compare(p_strIcono, Qt::CaseInsensitive) == 0)
            return icono;
    }
    return QIcon();
}

void clsListView::ordenarFilas()
{
    // m_lngColumnaOrden counts from 0. One outside the present columns, as when a saved key no
    // longer fits, leaves the rows unsorted.
    if (m_booOrdenar && m_lista && m_lngColumnaOrden >= 0 && m_lngColumnaOrden < m_lista->columnCount())
        m_lista->sortItems(m_lngColumnaOrden, m_orden);
}

void clsListView::ImprimirLinea(bool p_booImpresora, QByteArray* fichero, const QString& p_strTexto)
{
    if (p_booImpresora)
        printer::currentPrinter().printLine(p_strTexto);
    else
        *fichero += rt::toCp1252(p_strTexto + rt::vbCrLf);
}
