/*
 * Shows a grid of stored documents, lets the user reorder or print it, and hands back the sequence
 * number of the chosen row. Inicializar must run before the dialog is shown, because the first
 * showEvent calls Form_Load, which picks the connection from the flags, sets up the grid
 * controller and loads the rows. After that the buttons, the double click and the close box all
 * meet in cmd_Click, which reloads, prints or ends the dialog. The caller reads the result through
 * lngSecuencia, which is 0 as long as nothing has been chosen.
 */
#include "F_LISTA_DA.h"

#include "ButtonKeys.h"
#include "FlexGrid.h"
#include "PRINCIPAL.h"
#include "ZRG_FOR.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorConexSQL.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QApplication>
#include <QPushButton>

using namespace PRINCIPAL;

namespace {

// Turns measures in twips into whole pixels; each of the four is divided on its own and loses its
// fraction.
QRect rectTwips(int p_lngLeft, int p_lngTop, int p_lngWidth, int p_lngHeight)
{
    const int t = forms::TwipsPerPixel;
    return {p_lngLeft / t, p_lngTop / t, p_lngWidth / t, p_lngHeight / t};
}

constexpr int Izquierda = 1;
constexpr int Derecha = 7;
constexpr int Columnas = 8;

// What the kind of document decides: its connection, list object and listing messages.
struct Clase {
    const char* strConexion;
    const char* strLista;
    // Message numbers within the "PAN" group: the heading of the printed listing and the text put
    // before its row count.
    int intTitulo;
    int intContador;
};
constexpr Clase Requerimiento{"LISTA_REQUERIMIENTO", "LST_REQ", 5, 6};
constexpr Clase Rectificacion{"LISTA_RECTIFICACION", "LST_RECT", 7, 8};
constexpr Clase Recurso{"LISTA_RECURSO", "LST_RECU", 9, 10};

}  // namespace

F_LISTA_DA::F_LISTA_DA(QWidget* p_Padre) : QDialog(p_Padre)
{
    setObjectName(m_strNombre);
    setWindowTitle(QStringLiteral("Form1"));
    // CustomizeWindowHint switches off the default title bar hints, so only the title and the
    // close button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // "Salir" is no cancel button: Esc does nothing; the close box gives no choice.
    forms::ButtonKeys::setWithoutCancel(this);
    // The original's dialog type, MS Sans Serif 8.25 points.
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSizeF(8.25);
    setFont(fuente);
    grdLista = new forms::FlexGrid(this);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    grdLista->setFixedCols(0);
    grdLista->setCols(Columnas);
    grdLista->setGeometry(rectTwips(120, 120, 8985, 4395));
    connect(grdLista, &forms::FlexGrid::dblClick, this, [this] { grdLista_DblClick(); });
    connect(grdLista, &forms::FlexGrid::selChange, this, [this] { grdLista_SelChange(); });
    const struct {
        const char* strCaption;
        QRect rect;
    } botones[4] = {{"&Imprimir listado_", rectTwips(240, 4620, 1560, 495)},
                    {"&Ordenar por NIF _", rectTwips(1820, 4620, 1560, 495)},
                    {"&Modificar_", rectTwips(6585, 4620, 1200, 495)},
                    {"&Salir_", rectTwips(7800, 4620, 1200, 495)}};
    for (int i = 0; i < 4; ++i) {
        cmd[i] = new QPushButton(QString::fromUtf8(botones[i].strCaption), this);
        cmd[i]->setObjectName(QStringLiteral("cmd"));
        // The four buttons share the object name "cmd" and differ by this index. Form_Load names
        // them to the grid controller by that pair, and cmd_Click switches on the same number, so
        // the order of the table above must not change alone.
        cmd[i]->setProperty(forms::IndexProperty, i);
        cmd[i]->setGeometry(botones[i].rect);
        // In a QDialog an auto-default button would be pressed by Enter.
        cmd[i]->setAutoDefault(false);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    setFixedSize(rectTwips(0, 0, 9135, 5190).size());
}

F_LISTA_DA::~F_LISTA_DA() = default;

void F_LISTA_DA::Inicializar(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso,
                             const QString& p_strNif, const QString& p_strTitulo, const QString& p_strIdioma)
{
    rt::trapStep(QStringLiteral("Inicializar"), [&] {
        m_booRectificacion = p_booRectificacion;
        m_booRequerimiento = p_booRequerimiento;
        m_booRecurso = p_booRecurso;
        m_strNif = p_strNif;
        m_strTitulo = p_strTitulo;
        m_strIdioma = p_strIdioma;
    });
}

// Loading waits for the first show because it needs the values given to Inicializar; showing the
// same dialog again does not reload it.
void F_LISTA_DA::showEvent(QShowEvent* p_Evento)
{
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(p_Evento);
}

void F_LISTA_DA::Form_Load()
{
    const QString strTitulo = QStringLiteral("Carga Formulario");
    rt::trapStep(strTitulo, [&] {
        goPantallas->Definiciones->item(m_strNombre).as<clsDefinicionPantalla>()->booInicializarPantalla(
            this, m_strIdioma, true);
    });
    // The requirement flag is looked at first; when neither it nor the rectification flag is set,
    // the appeals list is taken.
    const Clase& clase = m_booRequerimiento ? Requerimiento : m_booRectificacion ? Rectificacion : Recurso;
    rt::trapStep(strTitulo, [&] {
        const bool booCastellano = m_strIdioma == u"C";
        m_objGrid.AddCampoSeleccion(7);
        // Salir, index 3, is left out, in step with cmd_Click, which asks for a selected row for
        // buttons 0 to 2 only.
        for (int i : {2, 0, 1})
            m_objGrid.AddControlDependiente(QStringLiteral("cmd"), static_cast<std::int16_t>(i));
        // Columns 5 and 6 are alternatives: the fifth has a width in language "C", the sixth in
        // any other. The seventh has one only for requirements and the eighth stays at 0. The
        // widths add up to 8700 twips, which fit the grid's 8985, but to 10200 for requirements,
        // hence the widening further down.
        const std::int32_t anchos[Columnas] = {1000, 3000, 2000, 1000, booCastellano ? 1700 : 0,
                                               booCastellano ? 0 : 1700, m_booRequerimiento ? 1500 : 0, 0};
        const std::int32_t alineaciones[Columnas] = {Izquierda, Izquierda, Izquierda, Izquierda,
                                                     booCastellano ? Izquierda : Derecha,
                                                     booCastellano ? Derecha : Izquierda, Derecha, Derecha};
        for (int c = 0; c < Columnas; ++c)
            m_objGrid.AddColumna(c + 1, anchos[c], alineaciones[c]);
        m_objGrid.Inicializar(goPantallas, goConexiones, goAlmacen, goObjetos, this,
                              QString::fromLatin1(clase.strConexion), QString::fromLatin1(clase.strLista),
                              m_strIdioma, grdLista);
    });
    // Message 3 is the caption that goes with the order by name, the initial value of m_strOrden;
    // cmd_Click keeps the same pairing.
    rt::trapStep(strTitulo, [&] { cmd[1]->setText(goMensajes->strMensaje(QStringLiteral("PAN"), 3, m_strIdioma)); });
    rt::trapStep(strTitulo, [&] {
        if (!m_booRequerimiento)
            return;
        // Modificar and Salir move by as much as the grid grows and so keep their place under its
        // right edge, while the two buttons on the left stay put.
        Ensanchar(this, false);
        Ensanchar(grdLista, false);
        Ensanchar(cmd[3], true);
        Ensanchar(cmd[2], true);
    });
    rt::trapStep(strTitulo, [&] { CargarGridLista(0); });
}

// Moves the control to the right or widens it, by AnchoRequerimientos in pixels. The dialog itself
// has a fixed size, which a plain resize would not exceed, so its fixed width is changed instead.
void F_LISTA_DA::Ensanchar(QWidget* p_Control, bool p_booMover)
{
    const int lngPixeles = AnchoRequerimientos / forms::TwipsPerPixel;
    if (p_booMover)
        p_Control->move(p_Control->x() + lngPixeles, p_Control->y());
    else if (p_Control == this)
        setFixedWidth(width() + lngPixeles);
    else
        p_Control->resize(p_Control->width() + lngPixeles, p_Control->height());
}

// p_lngSecuencia is the SECUENCIA of the document to select again after loading, or 0 for none.
void F_LISTA_DA::CargarGridLista(std::int32_t p_lngSecuencia)
{
    rt::trapStep(QStringLiteral("Cargar Grid"), [&] {
        auto colOrden = rt::Collection::create();
        colOrden->add(m_strOrden);
        m_objGrid.ValoresSeleccion_RESET();
        m_objGrid.strIdioma = m_strIdioma;
        if (p_lngSecuencia > 0)
            m_objGrid.ValoresSeleccion_ADD(p_lngSecuencia);
        // The NIF reaches the query as the value of the list's property, which the
        // statement builder quotes.
        m_objGrid.RemoveCondicionConsulta(QStringLiteral("NIF"));
        // The earlier condition has just been removed, so reloading in another order does not pile
        // up conditions. A blank NIF leaves the list unfiltered.
        if (!rt::Trim(m_strNif).isEmpty())
            m_objGrid.AddCondicionConsulta(QStringLiteral("NIF"), QStringLiteral("="), m_strNif,
                                           QStringLiteral("NIF"));
        m_objGrid.CargarGrid(colOrden, false);
        if (p_lngSecuencia > 0 && m_objGrid.lngFilas() > 0) {
            const std::int32_t lngFila = grdLista->row();
            if (lngFila >= 1 && lngFila <= m_objGrid.lngFilas())
                grdLista->setTopRow(lngFila);
        }
        QApplication::processEvents();
    });
}

void F_LISTA_DA::cmd_Click(int p_intIndice)
{
    rt::trapStep(QStringLiteral("CMD_CLICK"), [&] {
        std::int32_t lngElegido = 0;
        // Printing, reordering and choosing all need a valid row, counted from 1; on an empty grid
        // or without a selection they return silently.
        if (p_intIndice >= 0 && p_intIndice <= 2) {
            const std::int32_t lngFila = m_objGrid.lngFilaSeleccionada();
            if (m_objGrid.lngFilas() == 0 || lngFila < 1 || lngFila > m_objGrid.lngFilas())
                return;
            const auto registro = m_objGrid.Datos->item(lngFila).as<rt::Collection>();
            lngElegido = static_cast<std::int32_t>(
                ZRG_FOR::lngPAN_VAL(rt::CStr(registro->item(QStringLiteral("SECUENCIA")))));
        }
        switch (p_intIndice) {
        case 0:
            ImprimirLista();
            break;
        case 1: {
            // Starting from "NOMBRE", the first click sets "NIF" and message 4, the next one
            // "NOMBRE" and message 3. The row selected before the click is passed on to be
            // selected again.
            const bool booPorNombre = m_strOrden == u"NOMBRE";
            m_strOrden = booPorNombre ? QStringLiteral("NIF") : QStringLiteral("NOMBRE");
            cmd[1]->setText(goMensajes->strMensaje(QStringLiteral("PAN"), booPorNombre ? 4 : 3, m_strIdioma));
            CargarGridLista(lngElegido);
            break;
        }
        case 2:
            m_lngSecuencia = lngElegido;
            done(QDialog::Accepted);
            break;
        case 3:
            // Must be done() and not reject(): reject() is overridden to call cmd_Click(3) and
            // would come back here without end.
            done(QDialog::Rejected);
            break;
        default:
            break;
        }
    });
}

// Takes the same path as Modificar, so the row check applies here too; an exception ends here and
// does not reach the signal's sender.
void F_LISTA_DA::grdLista_DblClick()
{
    try {
        cmd_Click(2);
    } catch (...) {
    }
}

void F_LISTA_DA::grdLista_SelChange()
{
    // Selecting the row changes the selection again: that second change is ours.
    if (m_booSeleccionando)
        return;
    m_booSeleccionando = true;
    try {
        // Turns the grid's row into a data row counted from 1: with one fixed row, grid row 3
        // gives 3 - 1 + 1 = 3. Exceptions are swallowed so that the flag is cleared in any case.
        m_objGrid.SeleccionarFilaGrid(*grdLista, grdLista->row() - grdLista->fixedRows() + 1);
    } catch (...) {
    }
    m_booSeleccionando = false;
}

void F_LISTA_DA::ImprimirLista()
{
    rt::trapStep(QStringLiteral("Imprimir Lista"), [&] {
        const Clase& clase = m_booRectificacion ? Rectificacion : m_booRequerimiento ? Requerimiento : Recurso;
        const QString strTitulo = goMensajes->strMensaje(QStringLiteral("PAN"), clase.intTitulo, m_strIdioma);
        const QString strContador = goMensajes->strMensaje(QStringLiteral("PAN"), clase.intContador, m_strIdioma);
        const int lngFilas = grdLista->rows() - grdLista->fixedRows();
        auto colFilas = rt::Collection::create();
        // Stops at the shorter of the grid and the data, so no item beyond the collection's end is
        // asked for.
        for (int i = 1; i <= lngFilas && i <= m_objGrid.Datos->count(); ++i)
            colFilas->add(m_objGrid.Datos->item(i));
        // The application title is replaced only around the print call, so the previous one is
        // kept here to be put back.
        const QString strAnterior = rt::applicationTitle();
        rt::setApplicationTitle((m_strIdioma == u"E" ? QStringLiteral("Zerrenda") : QStringLiteral("Listado")) +
                                u' ' + m_strTitulo);
        m_objGrid.ImprimirFlexGrid(strTitulo, strContador + u' ' + QString::number(lngFilas), *grdLista, colFilas,
                                   goObjetos, QString::fromLatin1(clase.strLista), m_strIdioma,
                                   rt::Collection::create(), true, 7);
        rt::setApplicationTitle(strAnterior);
    });
}
