/*
 * Lets the user pick one page, or tick several, from a list built out of colPaginas. The caller
 * fills the public fields and calls exec, which loads the window once; the first show event then
 * fills the rows. cmd_Click stores the choice and closes the dialog. The result is a position in
 * the list counted from 1, not a sheet number, and it counts only when booAceptar is true.
 */
#include "F_LISTA_PAGINAS.h"

#include "B_FUN_IMAGEN.h"
#include "ButtonKeys.h"
#include "VentanasImpresion.h"
#include "rtMousePointer.h"
#include "rtMsgBox.h"
#include "rtTrap.h"

#include <QPushButton>
#include <QTreeWidget>

using VentanasImpresion::crear;
using VentanasImpresion::rectTwips;

namespace {
constexpr int AnchoDiseno = 7650;
constexpr int AltoDiseno = 5745;
constexpr int AlineacionIzquierda = 0;
constexpr int AlineacionCentro = 2;
constexpr int AlineacionDefecto = -1;
}  // namespace

F_LISTA_PAGINAS::F_LISTA_PAGINAS(QWidget* p_Padre) : QDialog(p_Padre)
{
    setObjectName(QStringLiteral("F_LISTA_PAGINAS"));
    setWindowTitle(QStringLiteral("Lista de páginas _"));
    resize(rectTwips(0, 0, AnchoDiseno, AltoDiseno).size());
    setFont(VentanasImpresion::fuenteVentana());
    m_lvPaginas = crear<QTreeWidget>(this, "lvPaginas", -1, rectTwips(60, 30, 7545, 5145));
    m_lvPaginas->setUniformRowHeights(true);
    const char* tags[] = {"MSG:ACEPTAR_BOTON", "MSG:CANCELAR_BOTON"};
    const char* textos[] = {"&Aceptar _", "&Cancelar _"};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = crear<QPushButton>(this, "cmd", i, rectTwips(i == 0 ? 5130 : 6360, 5250, 1245, 465));
        m_cmd[i]->setText(QString::fromUtf8(textos[i]));
        // Keeps Qt from making either button the dialog's default by itself, so Enter in the list
        // does not press one.
        m_cmd[i]->setAutoDefault(false);
        VentanasImpresion::setTag(m_cmd[i], tags[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(m_cmd[1]);
}

F_LISTA_PAGINAS::~F_LISTA_PAGINAS() = default;

// Without a message source the text is empty, so column headings can be asked for before the
// source is checked.
QString F_LISTA_PAGINAS::strMensaje(const QString& p_strCodigo) const
{
    return objGesMensajes ? objGesMensajes->strMensaje(p_strCodigo) : QString();
}

// Loading has to come before the base exec, because showing the window triggers CargarPaginas,
// which needs the list wrapper made in Form_Load.
int F_LISTA_PAGINAS::exec()
{
    if (!m_booCargado)
        Form_Load();
    return QDialog::exec();
}

void F_LISTA_PAGINAS::Form_Load()
{
    // Set before the work that can fail, so a failed load is not repeated by a later exec.
    m_booCargado = true;
    rt::trapStep(QStringLiteral("Form_Load"), [&] {
        objManejadorControles = std::make_unique<clsManejadorControles>(clsManejadorControles::Variante::Impresion);
        objManejadorControles->InicializarFormularioNormal(this);
        objManejadorControles->AsignarControlAdaptable(m_lvPaginas, true, true, false, false, 1, 1);
        for (QPushButton* cmd : m_cmd)
            objManejadorControles->AsignarControlAdaptable(cmd, false, false, true, true, 1, 1);
        objListView = std::make_unique<clsListView>();
        objListView->Conectar(m_lvPaginas, true, false, true);
        // The wrapper takes widths in twips, while Qt gives pixels. The description column gets
        // the list width less 2000: 1600 for the two narrow columns and 400 to spare.
        const int lngAncho = m_lvPaginas->width() * forms::TwipsPerPixel;
        objListView->booAgregarColumna(strMensaje(QStringLiteral("POS")), 800, AlineacionIzquierda, true, 0);
        objListView->booAgregarColumna(strMensaje(QStringLiteral("PAG")), 800, AlineacionCentro, true, 0);
        objListView->booAgregarColumna(strMensaje(QStringLiteral("DESCRIPCION")), lngAncho - 2000, AlineacionDefecto,
                                       true, 0);
        if (!objGesMensajes)
            rt::raise(rt::err::ObjectNotSet);
        objGesMensajes->CargarMensajes(this, QStringLiteral("TITULO_LISTA_PAGINAS"), true);
        // Applied after the messages are loaded, so the caller's title is the one that stays.
        if (!strTituloAlternativo.isEmpty())
            setWindowTitle(strTituloAlternativo);
    });
    booPrimeraActivacion = true;
}

void F_LISTA_PAGINAS::showEvent(QShowEvent* p_Evento)
{
    QDialog::showEvent(p_Evento);
    Form_Activate();
}

// Fills the list at the first show after loading. Later shows keep the rows, the ticks and the
// selection, and do not pick up a changed colPaginas.
void F_LISTA_PAGINAS::Form_Activate()
{
    if (!booPrimeraActivacion)
        return;
    booPrimeraActivacion = false;
    CargarPaginas();
}

void F_LISTA_PAGINAS::CargarPaginas()
{
    rt::ScopedHourglass reloj;
    rt::trapStep(QStringLiteral("CargarPaginas"), [&] {
        if (!objListView)
            rt::raise(rt::err::ObjectNotSet);
        // Cleared before the test of colPaginas, so a missing collection leaves an empty list.
        objListView->Clear();
        if (!colPaginas)
            return;
        std::int32_t n = 0;
        for (const rt::Variant& item : *colPaginas) {
            const rt::CollectionPtr entrada = item.as<rt::Collection>();
            rt::Collection fila;
            // The position is counted here and is independent of NUM_HOJA: a third entry with
            // sheet number 7 shows 3 and 7.
            fila.add(++n);
            fila.add(B_FUN_IMAGEN::strPropiedadObjeto(entrada, QStringLiteral("NUM_HOJA")));
            fila.add(B_FUN_IMAGEN::strPropiedadObjeto(entrada, QStringLiteral("DESCRIPCION")));
            objListView->booAgregarFila(fila, QString(), QString(), false, QString(), false);
            // Setting a state is what gives the row its check box. The row just added is the last
            // one, hence the count less one.
            if (booModoSeleccion)
                m_lvPaginas->topLevelItem(m_lvPaginas->topLevelItemCount() - 1)->setCheckState(0, Qt::Unchecked);
        }
        if (booModoSeleccion)
            return;
        // Zero means no preference and becomes the first row. A position outside the list, such as
        // 9 with 5 pages, selects nothing.
        std::int32_t p = lngPaginaSeleccionada;
        if (p == 0 && objListView->lngElementos() > 0)
            p = 1;
        if (p >= 1 && p <= objListView->lngElementos()) {
            objListView->SeleccionarFila(p);
            // The wrapper counts rows from 1 and the Qt tree from 0.
            m_lvPaginas->scrollToItem(m_lvPaginas->topLevelItem(p - 1));
        }
    });
}

void F_LISTA_PAGINAS::cmd_Click(int p_intIndice)
{
    // Cleared on each click, so an earlier acceptance cannot outlast a later cancel. Cancelling
    // leaves the selection fields as they were, so callers must test booAceptar first.
    booAceptar = false;
    const bool booCerrar = rt::trap(QString(), false, [&] {
        if (p_intIndice == 1)
            return true;
        if (!objListView)
            rt::raise(rt::err::ObjectNotSet);
        if (booModoSeleccion) {
            // A new collection for each attempt, so ticks from a refused one do not pile up.
            colPaginasSeleccionadas = rt::Collection::create();
            rt::Collection marcadas;
            objListView->booElementosCheckeados(marcadas);
            for (const rt::Variant& posicion : marcadas)
                colPaginasSeleccionadas->add(static_cast<std::int16_t>(posicion.toLong()));
            if (colPaginasSeleccionadas->count() == 0) {
                rt::MsgBox(strMensaje(QStringLiteral("DEBE_SELECCIONAR_PAGINAS")), rt::vbInformation);
                // False leaves the window open so that the user can choose and try again.
                return false;
            }
        } else {
            lngPaginaSeleccionada = objListView->lngElementoSeleccionado();
            if (lngPaginaSeleccionada == 0) {
                rt::MsgBox(strMensaje(QStringLiteral("DEBE_SELECCIONAR_PAGINA")), rt::vbInformation);
                return false;
            }
        }
        booAceptar = true;
        return true;
    });
    if (!booCerrar)
        return;
    if (booAceptar)
        accept();
    else
        reject();
}

void F_LISTA_PAGINAS::resizeEvent(QResizeEvent* p_Evento)
{
    QDialog::resizeEvent(p_Evento);
    // Resize events can arrive before Form_Load has made the manager.
    if (objManejadorControles)
        objManejadorControles->Resize(this);
}
