/*
 * Shows what a backup contains, lets the user sort it and asks whether to go on. Form_Load, run by
 * the first show, takes the column definitions from the program database and then the rows from
 * the backup's own database, because the columns in colCampos decide how rows are formatted.
 * colDatos holds the rows as read in their present order, colTextos their display texts looked up
 * by row; a heading click reorders colDatos and LLenarLista refills the list from both. Closing
 * runs Form_Unload, which emits Descargado, with the answer left in booAceptar.
 */
#include "F_INFORME_CS.h"

#include "ButtonKeys.h"
#include "Control.h"
#include "FilePaths.h"
#include "ModRecursos.h"
#include "ZRG_BAS.h"
#include "clsCampoConsulta.h"
#include "daoConstants.h"
#include "daoEngine.h"
#include "daoErrors.h"
#include "rtDate.h"
#include "rtError.h"
#include "rtFormat.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFileInfo>
#include <algorithm>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeWidget>

namespace {

const QString TituloLibreria = QStringLiteral("KQ07_Backup");

QRect twips(int x, int y, int w, int h)
{
    return QRect(x / 15, y / 15, w / 15, h / 15);
}

// A procedure of the window whose error is shown with the window's and the procedure's
// names; the procedure then ends.
template <class F>
void Procedimiento(const char* strNombre, F&& paso)
{
    // Only rt::Error is caught here; other exceptions pass through. The caller carries on after
    // the message, so a function such as FormatearImportes still returns what it had built.
    try {
        paso();
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description() + rt::vbCrLf + QStringLiteral("en F_INFORME_CS.") + QLatin1String(strNombre) + u'.' +
                       rt::vbCrLf,
                   rt::vbInformation, QStringLiteral("Error"));
    }
}

// A table or query name goes into a statement only when it is a plain name.
QString strTabla(const QString& strNombre)
{
    // A table name cannot be passed as a query parameter, so it is joined into the SQL text after
    // this check. RESUMEN_1 passes, while 1_RESUMEN, A B and an empty name raise NoSuchTable.
    static const QRegularExpression nombre(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString strTexto = rt::Trim(strNombre);
    if (!nombre.match(strTexto).hasMatch())
        dao::raiseError(dao::err::NoSuchTable, strTexto);
    return strTexto;
}

QLabel* etiqueta(QWidget* padre, const char* nombre, int indice, int x, int y)
{
    // Just the position is set; the label's size follows from its text, by adjustSize() in
    // Inicializar.
    auto* lbl = new QLabel(padre);
    lbl->setObjectName(QLatin1String(nombre));
    lbl->setProperty(forms::IndexProperty, indice);
    lbl->move(x / 15, y / 15);
    return lbl;
}

// A data box: a label in the window's background and text colours.
QLabel* dato(QWidget* padre, int indice, const QRect& rect)
{
    auto* lbl = new QLabel(padre);
    lbl->setObjectName(QStringLiteral("LblDato"));
    lbl->setProperty(forms::IndexProperty, indice);
    lbl->setGeometry(rect);
    lbl->setAutoFillBackground(true);
    lbl->setBackgroundRole(QPalette::Base);
    lbl->setForegroundRole(QPalette::Text);
    return lbl;
}

}  // namespace

F_INFORME_CS::F_INFORME_CS(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      colCampos(rt::Collection::create())
{
    setObjectName(QStringLiteral("F_INFORME_CS"));
    setModal(false);
    setFixedSize(7365 / 15, 6135 / 15);
    objListView.strNombre = QStringLiteral("LtCS");
    // Label indices do not follow the layout: 0 and 1 stand beside the path and the file's date, 3
    // beside the presenter line, 2 above the list and 4, with the row count, below it. In
    // m_lblDato 0 is the path, 1 the date and 2 the presenter.
    m_lbl[0] = etiqueta(this, "Lbl", 0, 210, 225);
    m_lblDato[0] = dato(this, 0, twips(2520, 225, 4650, 210));
    m_lbl[1] = etiqueta(this, "Lbl", 1, 195, 525);
    m_lblDato[1] = dato(this, 1, twips(2520, 525, 4650, 210));
    m_fra = new QGroupBox(this);
    m_fra->setObjectName(QStringLiteral("Fra"));
    m_fra->setProperty(forms::IndexProperty, 0);
    m_fra->setGeometry(twips(30, 930, 7275, 4635));
    m_lbl[3] = etiqueta(m_fra, "Lbl", 3, 165, 375);
    m_lblDato[2] = dato(m_fra, 2, twips(2505, 360, 4620, 210));
    m_lbl[2] = etiqueta(m_fra, "Lbl", 2, 165, 705);
    m_ltCS = new QTreeWidget(m_fra);
    m_ltCS->setObjectName(QStringLiteral("LtCS"));
    m_ltCS->setGeometry(twips(165, 990, 7020, 3225));
    m_lbl[4] = etiqueta(m_fra, "Lbl", 4, 165, 4290);
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName(QStringLiteral("Cmd"));
        m_cmd[i]->setProperty(forms::IndexProperty, i);
        m_cmd[i]->setGeometry(twips(i == 0 ? 4725 : 6015, 5685, 1260, 405));
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(m_cmd[1]);
    // Qt counts header sections from 0, colCampos and LtCS_ColumnClick from 1.
    connect(m_ltCS->header(), &QHeaderView::sectionClicked, this, [this](int i) { LtCS_ColumnClick(i + 1); });
    // However the window goes (its buttons, the close box, Escape), it unloads once.
    connect(this, &QDialog::finished, this, [this] { Form_Unload(); });
}

void F_INFORME_CS::setStrIdioma(const QString& p_strIdioma)
{
    // CargarCampos and strTexto use the language while loading, so it must be set before the first
    // show.
    m_strIdioma = p_strIdioma;
    m_intBase = p_strIdioma == QLatin1String("E") ? ModRecursos::BaseEuskera : ModRecursos::BaseCastellano;
}

void F_INFORME_CS::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void F_INFORME_CS::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Resizes before the first show are skipped, as the controls are handed to objManejador in
    // Form_Load.
    if (m_booCargado)
        objManejador.Resize(this);
}

void F_INFORME_CS::Form_Load()
{
    if (const QScreen* pantalla = screen())
        move(pantalla->availableGeometry().center() - rect().center());
    BooActivo = true;
    // Measured while the designed layout stands, 66 - 47 = 19 pixels; OcultarPresentador moves
    // both controls and needs this gap.
    lngDistancia = m_ltCS->y() - m_lbl[2]->y();
    Inicializar();
    rt::trapStep(QStringLiteral("Load"), [&] {
        // The database comes from an archive: it is read without trusting its schema.
        auto dtb = dao::Engine::instance().openIsolated(win::resolvePath(strBDE), true);
        CargarPresentador(dtb);
        CargarDeclaraciones(dtb);
        dtb->close();
    });
    rt::trapStep(QStringLiteral("Load"), [&] {
        objManejador.InicializarFormularioNormal(this);
        objManejador.AsignarControlAdaptable(m_fra, true, true, false, false, 1, 1);
        objManejador.AsignarControlAdaptable(m_ltCS, true, true, false, false, 1, 1);
        for (QPushButton* cmd : m_cmd)
            objManejador.AsignarControlAdaptable(cmd, false, false, true, true, 1, 1);
        objManejador.AsignarControlAdaptable(m_lbl[4], false, false, false, true, 1, 1);
    });
}

// Captions, column definitions and the list's columns from the program database.
bool F_INFORME_CS::Inicializar()
{
    return rt::trap(QStringLiteral("Inicializar"), false, [&] {
        auto dtb = dao::Engine::instance().openDatabase(win::resolvePath(strBDL), false, true);
        CargarMensajes();
        // Titles given by the caller replace the standard ones, so they must come after
        // CargarMensajes and before adjustSize(), which fits the labels to their final texts.
        if (!rt::Trim(strTituloListaElementos).isEmpty())
            m_lbl[2]->setText(strTituloListaElementos);
        if (!rt::Trim(strTituloNumElementos).isEmpty())
            m_lbl[4]->setText(strTituloNumElementos);
        for (QLabel* lbl : m_lbl)
            lbl->adjustSize();
        bool booCorrecto = CargarCampos(dtb);
        objListView.strFicheroConfiguracion = strConfiguracion;
        objListView.Conectar(m_ltCS, true, false);
        for (const rt::Variant& elemento : *colCampos) {
            const auto campo = elemento.as<clsCampoConsulta>();
            // The call stands left of && so that it runs even when an earlier column failed;
            // swapped, the first failure would skip the remaining columns.
            booCorrecto = objListView.booAgregarColumna(campo->strTitulo, campo->lngLongitud, campo->lngColAlignment(),
                                                        true, 0) &&
                          booCorrecto;
        }
        dtb->close();
        QString strFichero;
        objListView.CargarConfiguracion(strFichero);
        return booCorrecto;
    });
}

void F_INFORME_CS::CargarMensajes()
{
    Procedimiento("CargarMensajes", [&] {
        m_cmd[0]->setText(strTexto(1));
        m_cmd[1]->setText(strTexto(2));
        setWindowTitle(strTexto(3));
        m_lbl[0]->setText(strTexto(4));
        m_fra->setTitle(strTexto(5));
        m_lbl[3]->setText(strTexto(6));
        m_lbl[1]->setText(strTexto(7));
        m_lbl[4]->setText(strTexto(8));
        m_lbl[2]->setText(strTexto(9));
    });
}

bool F_INFORME_CS::CargarCampos(const dao::DatabasePtr& p_Dtb)
{
    return rt::trap(QStringLiteral("Cargar Campos"), false, [&] {
        auto colFilas = rt::Collection::create();
        // ORDEN fixes the column order, and the values of a data row are matched to colCampos by
        // position alone, so the backup's query must return its fields in this same order.
        if (!ZRG_BAS::booConsultaBaseDatos(p_Dtb, colFilas,
                                           QStringLiteral("SELECT * FROM ") + strTabla(strNombre) +
                                               QStringLiteral(" ORDER BY ORDEN")))
            return false;
        // A field that fails to load or to be added makes the result false, but the loop goes on
        // with the next one.
        bool booCorrecto = true;
        for (const rt::Variant& fila : *colFilas) {
            auto campo = std::make_shared<clsCampoConsulta>(clsCampoConsulta::Variante::CopiaSeguridad);
            campo->strIdioma = m_strIdioma;
            if (!campo->booCargar(fila.as<rt::Collection>())) {
                booCorrecto = false;
                continue;
            }
            booCorrecto = rt::trapStep(QStringLiteral("Cargar Campos"), [&] { colCampos->add(campo, campo->strNombre); }) &&
                          booCorrecto;
        }
        return booCorrecto;
    });
}

void F_INFORME_CS::CargarPresentador(const dao::DatabasePtr& p_Dtb)
{
    rt::trapStep(QStringLiteral("Cargar Presentador"), [&] {
        const QString strNombreConsulta = strConsulta(QStringLiteral("RESUMEN_PRESENTADOR"));
        auto colFilas = rt::Collection::create();
        // The empty-name test comes first, because strTabla would raise an error on it. A missing
        // query and a failed read both lead to the layout without a presenter.
        if (rt::Trim(strNombreConsulta).isEmpty() ||
            !ZRG_BAS::booConsultaBaseDatos(p_Dtb, colFilas, QStringLiteral("SELECT * FROM ") + strTabla(strNombreConsulta))) {
            OcultarPresentador();
            return;
        }
        for (const rt::Variant& elemento : *colFilas) {
            const auto fila = elemento.as<rt::Collection>();
            m_lblDato[2]->setText(fila->item(1).toString() + QStringLiteral("  ") + fila->item(2).toString());
        }
    });
}

// A path longer than its box loses its middle, so that its drive and its file's name both
// show; the whole path is the box's tool tip.
void F_INFORME_CS::MostrarRuta()
{
    QLabel* lbl = m_lblDato[0];
    lbl->setText(lbl->fontMetrics().elidedText(strRutaCs, Qt::ElideMiddle, lbl->contentsRect().width()));
    lbl->setToolTip(strRutaCs);
}

// Without a presenter line the list label and the list move up into its place.
void F_INFORME_CS::OcultarPresentador()
{
    m_lblDato[2]->setVisible(false);
    m_lbl[3]->setVisible(false);
    // In pixels, the label goes from 47 to 25 and the list's top from 66 to 25 + 19 = 44, while
    // the list's height grows from 215 to 234.
    const int intArriba = m_lbl[3]->y();
    m_lbl[2]->move(m_lbl[2]->x(), intArriba);
    m_ltCS->setGeometry(m_ltCS->x(), intArriba + lngDistancia, m_ltCS->width(), m_ltCS->height() + lngDistancia);
}

bool F_INFORME_CS::CargarDeclaraciones(const dao::DatabasePtr& p_Dtb)
{
    return rt::trap(QStringLiteral("Cargar Declaraciones"), false, [&] {
        const QString strNombreConsulta = strConsulta(QStringLiteral("RESUMEN_DECLARANTES"));
        if (rt::Trim(strNombreConsulta).isEmpty()) {
            rt::MsgBox(QStringLiteral("Falta la Consulta RESUMEN_DECLARANTES en la base de Datos"), rt::vbOKOnly,
                       TituloLibreria);
            return false;
        }
        auto colFilas = rt::Collection::create();
        if (!ZRG_BAS::booConsultaBaseDatos(p_Dtb, colFilas, QStringLiteral("SELECT * FROM ") + strTabla(strNombreConsulta)))
            return false;
        MostrarRuta();
        const QDateTime fecha = QFileInfo(win::resolvePath(strRutaCs)).lastModified();
        m_lblDato[1]->setText(rt::Format(rt::Variant(rt::Date::fromQDateTime(fecha)), QStringLiteral("General Date")));
        // The count is appended to the caption already there, so a second call would add a second
        // number; Form_Load runs this once.
        m_lbl[4]->setText(m_lbl[4]->text() + u' ' + QString::number(colFilas->count()));
        m_lbl[4]->adjustSize();
        colDatos.clear();
        colTextos.clear();
        colTextos.reserve(colFilas->count());
        ColumnasImporte.clear();
        // One flag for each column, kept at index i - 1, so that the type is not looked up again
        // for every row.
        for (int i = 1; i <= colCampos->count(); ++i)
            ColumnasImporte.push_back(booEsImporte(i));
        const bool booImportes = std::find(ColumnasImporte.begin(), ColumnasImporte.end(), true) != ColumnasImporte.end();
        for (const rt::Variant& elemento : *colFilas) {
            clsOrdenacion::Fila fila;
            for (const rt::Variant& valor : *elemento.as<rt::Collection>())
                fila << valor.toString();
            // Only the amount columns show decimals: a count or a numeric code shows as read.
            // A row's texts are made once, whatever order the headings give the rows later.
            if (!colTextos.contains(fila)) {
                rt::Collection colFila;
                if (booImportes) {
                    colFila = FormatearImportes(fila);
                } else {
                    for (const QString& valor : fila)
                        colFila.add(valor);
                }
                colTextos.insert(fila, std::move(colFila));
            }
            // The move comes last, because the lookup and the insert above still need the row.
            // Equal rows each get a place in colDatos but share one entry in colTextos.
            colDatos.push_back(std::move(fila));
        }
        LLenarLista();
        return true;
    });
}

// The rows in their present order, put in the list in one go.
void F_INFORME_CS::LLenarLista()
{
    Procedimiento("LLenarLista", [&] {
        objListView.Clear();
        std::vector<rt::Collection> colFilas;
        colFilas.reserve(colDatos.size());
        // Sorting changes just colDatos; a row finds its texts again by its own content, so
        // nothing is formatted anew.
        for (const clsOrdenacion::Fila& fila : colDatos)
            colFilas.push_back(colTextos.value(fila));
        objListView.booAgregarFilas(colFilas);
    });
}

// The row for display: the amount columns' values with two decimals, under the
// columns' names.
rt::Collection F_INFORME_CS::FormatearImportes(const clsOrdenacion::Fila& p_Fila) const
{
    rt::Collection colFila;
    Procedimiento("FormatearImportes", [&] {
        for (int i = 1; i <= colCampos->count(); ++i) {
            // A row shorter than the column list raises an error that Procedimiento shows; the
            // columns added up to then are returned.
            if (i > p_Fila.size())
                rt::raise(rt::err::SubscriptOutOfRange);
            const QString& strValor = p_Fila[i - 1];
            // An amount of 1234.5 shows as 1,234.50 where the point is the decimal sign.
            colFila.add(ColumnasImporte[std::size_t(i - 1)] ? rt::Format(rt::Variant(strValor), QStringLiteral("##,##0.00"))
                                                            : strValor,
                        colCampos->item(i).as<clsCampoConsulta>()->strNombre);
        }
    });
    return colFila;
}

void F_INFORME_CS::LtCS_ColumnClick(int p_intColumna)
{
    Procedimiento("LtCS_ColumnClick", [&] {
        // A first click on column 3 sorts ascending and stores 3; the next finds 3, sorts
        // descending and stores -1, so a third sorts ascending again.
        const bool booDescendente = p_intColumna == lngColumnaOrden;
        lngColumnaOrden = booDescendente ? -1 : p_intColumna;
        // A column beyond colCampos is sorted with an empty type rather than asking for an item
        // that is not there.
        const QString strTipo =
            p_intColumna <= colCampos->count() ? colCampos->item(p_intColumna).as<clsCampoConsulta>()->strTipo : QString();
        clsOrdenacion().Ordenar(colDatos, strTipo, std::int16_t(p_intColumna), booDescendente);
        LLenarLista();
    });
}

void F_INFORME_CS::Cmd_Click(int Index)
{
    // The window closes after either answer; booAceptar tells yes from no. close() leads to the
    // finished signal and so to Form_Unload.
    if (Index == 0)
        booAceptar = rt::MsgBox(strTexto(10), rt::vbYesNo | rt::vbInformation, windowTitle()) == rt::vbYes;
    close();
}

void F_INFORME_CS::Form_Unload()
{
    // The flag keeps Descargado to one emission. It goes out last, when the configuration has been
    // handled and BooActivo is already false, so a receiver finds the window done.
    if (m_booDescargado)
        return;
    m_booDescargado = true;
    QString strFichero;
    objListView.GuardarConfiguracion(strFichero);
    BooActivo = false;
    emit Descargado();
}

QString F_INFORME_CS::strTexto(int intDesplazamiento) const
{
    // Texts are numbered alike in both languages: number 3, the window title, is BaseEuskera + 3
    // or BaseCastellano + 3.
    return ModRecursos::LoadResString(m_intBase + intDesplazamiento);
}

// The query registered under the name; "" when none is.
QString F_INFORME_CS::strConsulta(const QString& strClave) const
{
    return colConsultas && colConsultas->contains(strClave) ? colConsultas->item(strClave).toString() : QString();
}

bool F_INFORME_CS::booEsImporte(int intColumna) const
{
    // Columns count from 1, and the range test comes first so that item() is not asked beyond the
    // end. A type IMP counts as an amount, FE does not.
    return intColumna <= colCampos->count() &&
           rt::Left(colCampos->item(intColumna).as<clsCampoConsulta>()->strTipo, 2) == QLatin1String("IM");
}
