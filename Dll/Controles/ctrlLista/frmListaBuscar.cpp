/*
 * Builds the search window, fills it on its first show from the public fields, and copies the
 * user's choices back into them when a search button is pressed. The owner therefore sets
 * language, text, column and match mode before showing it. The buttons do not hide the window;
 * they only leave a value in Estado.
 */
#include "frmListaBuscar.h"

#include "ButtonKeys.h"
#include "ListaDiseno.h"
#include "clsControlLista.h"
#include "ctrlListaTextos.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ListaDiseno::crear;

// Captions are not written here, because intIdioma is only set by the owner after construction;
// Form_Load writes them.
frmListaBuscar::frmListaBuscar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmListaBuscar"));
    setModal(false);
    setFont(ListaDiseno::fuente());
    setFixedSize(ListaDiseno::pixeles({0, 0, 6420, 1425}).size());
    const QRect etiquetas[] = {{45, 225, 960, 225}, {45, 630, 960, 225}, {45, 1050, 960, 225}};
    const QRect botones[] = {{4755, 165, 1530, 315}, {4755, 585, 1530, 315}, {4755, 1005, 1530, 315}};
    for (int i = 0; i < 3; ++i)
        m_lblBuscar[i] = crear<QLabel>(this, "lblBuscar", i, etiquetas[i]);
    m_txtBuscar = crear<QLineEdit>(this, "txtBuscar", -1, {1095, 180, 3585, 285});
    m_cboBuscar[0] = crear<QComboBox>(this, "cboBuscar", 0, {1095, 585, 2685, 315});
    m_cboBuscar[1] = crear<QComboBox>(this, "cboBuscar", 1, {1095, 1005, 2685, 315});
    for (int i = 0; i < 3; ++i) {
        m_cmdBuscar[i] = crear<QPushButton>(this, "cmdBuscar", i, botones[i]);
        m_cmdBuscar[i]->setAutoDefault(false);
        connect(m_cmdBuscar[i], &QPushButton::clicked, this, [this, i] { cmdBuscar_Click(i); });
    }
    forms::ButtonKeys::setDefaultButton(m_cmdBuscar[0]);
    connect(m_txtBuscar, &QLineEdit::textChanged, this, [this] { txtBuscar_Change(); });
    m_txtBuscar->installEventFilter(this);
}

// Runs one step and reports its rt::Error in a box that names the routine, then returns normally.
// As Form_Load is cut into several calls, a failure in the captions does not keep the combo boxes
// from being filled. Other exception types pass through.
template <class F> void frmListaBuscar::paso(const char* p_strRutina, F&& p_Paso)
{
    try {
        p_Paso();
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description() + rt::vbCrLf + QStringLiteral("en frmListaBuscar.") + QString::fromLatin1(p_strRutina) +
                       QLatin1Char('.') + rt::vbCrLf,
                   rt::vbInformation, QStringLiteral("Error"));
    }
}

void frmListaBuscar::showEvent(QShowEvent* event)
{
    // Loading again on a later show would add the combo box entries twice.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void frmListaBuscar::Form_Load()
{
    const char* rutina = "Form_Load";
    paso(rutina, [&] { Estado = Cargando; });
    paso(rutina, [&] { ListaDiseno::centrar(this); });
    const auto texto = [&](int numero) { return ctrlListaTextos::LoadResString(numero + intIdioma); };
    paso(rutina, [&] {
        setWindowTitle(texto(105));
        for (int i = 0; i < 3; ++i) {
            m_cmdBuscar[i]->setText(texto(102 + i));
            m_lblBuscar[i]->setText(texto(105 + i));
        }
    });
    paso(rutina, [&] {
        // Setting a text fires textChanged, and txtBuscar_Change enables the buttons. A blank text
        // is not put in the box, so no signal comes and the two search buttons are disabled by
        // hand.
        if (!rt::Trim(strTextoBusqueda).isEmpty()) {
            m_txtBuscar->setText(strTextoBusqueda);
            m_txtBuscar->setCursorPosition(0);
        } else {
            m_cmdBuscar[0]->setEnabled(false);
            m_cmdBuscar[1]->setEnabled(false);
        }
    });
    // The offered columns: those with a label and a width above 0.
    int entrada = -1;
    paso(rutina, [&] {
        if (!colCampos)
            rt::raise(rt::err::ObjectNotSet);
        int posicion = 0;
        for (const auto& item : *colCampos) {
            const auto columna = item.as<clsControlLista>();
            if (!rt::Trim(columna->strEtiqueta()).isEmpty() && columna->lngAncho() > 0) {
                // posicion counts all columns, the combo box only the offered ones. With A, B
                // (width 0) and C and intIndexCampo 2, C is entry 1, so entrada becomes 1. It
                // stays -1 when the wanted column is not offered, and the first entry is then
                // chosen.
                if (posicion == intIndexCampo)
                    entrada = m_cboBuscar[0]->count();
                m_cboBuscar[0]->addItem(columna->strEtiqueta());
            }
            ++posicion;
        }
    });
    paso(rutina, [&] {
        // The order of the entries must match intIndexCoincidir: 118 is entry 0, 116 entry 1 and
        // 117 entry 2.
        for (int numero : {118, 116, 117})
            m_cboBuscar[1]->addItem(texto(numero));
    });
    paso(rutina, [&] { forms::Control(m_cboBuscar[0]).setListIndex(entrada < 0 ? 0 : entrada); });
    paso(rutina, [&] { forms::Control(m_cboBuscar[1]).setListIndex(intIndexCoincidir); });
    paso(rutina, [&] { Estado = Esperando; });
}

void frmListaBuscar::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isVisible())
        return;
    if (isActiveWindow())
        Form_Activate();
    else
        Form_Deactivate();
}

void frmListaBuscar::Form_Activate()
{
    paso("Form_Activate", [&] { m_txtBuscar->setFocus(Qt::ActiveWindowFocusReason); });
}

// While open the window keeps the focus; a box that the program shows meanwhile has it first.
void frmListaBuscar::Form_Deactivate()
{
    if (Estado == Cerrar || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    activateWindow();
}

void frmListaBuscar::txtBuscar_Change()
{
    paso("txtBuscar_Change", [&] {
        const bool hayTexto = !rt::Trim(m_txtBuscar->text()).isEmpty();
        m_cmdBuscar[0]->setEnabled(hayTexto);
        m_cmdBuscar[1]->setEnabled(hayTexto);
    });
}

// From the caret to the end: the whole text when the caret is at its start.
void frmListaBuscar::txtBuscar_GotFocus()
{
    paso("txtBuscar_GotFocus", [&] {
        const int inicio = m_txtBuscar->cursorPosition();
        m_txtBuscar->setSelection(inicio, int(m_txtBuscar->text().size()) - inicio);
    });
}

bool frmListaBuscar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtBuscar && event->type() == QEvent::FocusIn) {
        // The box handles the focus first, so that the selection is made on top of its own
        // reaction. A direct call to event does not pass through the filters again, and returning
        // true stops Qt from delivering the same event a second time.
        m_txtBuscar->event(event);
        txtBuscar_GotFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmListaBuscar::cmdBuscar_Click(int Index)
{
    paso("cmdBuscar_Click", [&] {
        if (Index == 2) {
            Estado = Cerrar;
            return;
        }
        // The choices are stored before Estado changes, because a reader of Estado takes the new
        // value as the sign that they are ready. Closing leaves the earlier choices untouched.
        strTextoBusqueda = m_txtBuscar->text();
        intIndexCampo = intIndiceCampo(m_cboBuscar[0]->currentText());
        intIndexCoincidir = std::int16_t(m_cboBuscar[1]->currentIndex());
        if (Index == 0) {
            booBuscar = true;
            Estado = BuscarPrimero;
        } else {
            booBuscarSig = true;
            Estado = BuscarSiguiente;
        }
    });
}

std::int16_t frmListaBuscar::intIndiceCampo(const QString& strEtiqueta)
{
    std::int16_t indice = 0;
    paso("intIndiceCampo", [&] {
        if (!colCampos)
            rt::raise(rt::err::ObjectNotSet);
        std::int16_t posicion = 0;
        for (const auto& item : *colCampos) {
            // A combo box entry is not a position in colCampos, so the label leads back to it:
            // with A, hidden B and C, choosing C gives 2. The return leaves only the lambda;
            // indice carries the result out.
            if (item.as<clsControlLista>()->strEtiqueta() == strEtiqueta) {
                indice = posicion;
                return;
            }
            ++posicion;
        }
    });
    return indice;
}

// Closing the window by its frame or with Escape is the close button: the list, which
// waits on Estado, then unloads it.
void frmListaBuscar::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cmdBuscar_Click(2);
}

void frmListaBuscar::reject() { cmdBuscar_Click(2); }
