/*
 * Asks for a new NIF and, once it passes the checks, has it replaced in the database. The caller
 * fills the public fields before the first show, when Form_Load moves strNif into strNifAnterior
 * and empties it. An event filter on the text box puts typed letters in upper case and formats the
 * NIF when the focus leaves. Cmd_Click runs the checks and then booModificar; on success strNif
 * holds the new NIF and booModificado is true, otherwise they stay empty and false.
 */
#include "F_NIF.h"

#include "B_Utilidades_Comun_Ventanas.h"
#include "ButtonKeys.h"
#include "CabeceraInstalacion.h"
#include "KeyPreview.h"
#include "RALVO_MAIN.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsModNifPrivada.h"
#include "clsModNifPublica.h"
#include "clsValNIF.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;

F_NIF::F_NIF(QWidget* p_Padre)
    : QDialog(p_Padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      objModNifPublica(std::make_unique<clsModNifPublica>())
{
    // strNombre is also the key under which Form_Load looks up the screen definition; the object
    // name is taken from its value at this moment.
    Nombrar(this, strNombre);
    setWindowTitle(QStringLiteral("Modificar Nif_"));
    setModal(true);
    auto* Frame1 = new QGroupBox(this);
    Nombrar(Frame1, QStringLiteral("Frame1"));
    Frame1->setGeometry(rectTwips(120, 60, 4335, 1395));
    Lbl[1] = new QLabel(QStringLiteral("Introduzca el nuevo Nif_"), Frame1);
    Nombrar(Lbl[1], QStringLiteral("Lbl"), 1);
    Lbl[1]->setGeometry(rectTwips(180, 240, 3975, 285));
    Lbl[0] = new QLabel(QStringLiteral("Nif _"), Frame1);
    Nombrar(Lbl[0], QStringLiteral("Lbl"), 0);
    Lbl[0]->setGeometry(rectTwips(780, 780, 735, 285));
    txt = new QLineEdit(Frame1);
    Nombrar(txt, QStringLiteral("txt"), 0);
    txt->setGeometry(rectTwips(1560, 750, 1695, 315));
    txt->setFrame(false);
    txt->setAlignment(Qt::AlignCenter);
    txt->setMaxLength(9);
    txt->installEventFilter(this);
    const QString botones[2] = {QStringLiteral("&Aceptar_"), QStringLiteral("&Cancelar_")};
    for (int i = 0; i < 2; ++i) {
        auto* Cmd = new QPushButton(botones[i], this);
        Nombrar(Cmd, QStringLiteral("Cmd"), i);
        Cmd->setGeometry(rectTwips(1800 + i * 1380, 1575, 1275, 375));
        // Without auto-default, Enter presses neither button and is left to the key preview below.
        Cmd->setAutoDefault(false);
        connect(Cmd, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
        if (i == 1)
            forms::ButtonKeys::setCancelButton(Cmd);
    }
    // Key 13 is Enter, which is passed on to EnviarTecla_Tab; other keys are left as they are.
    forms::KeyPreview::install(this, [](std::int16_t& KeyAscii) {
        if (KeyAscii == 13)
            B_Utilidades_Comun::EnviarTecla_Tab(KeyAscii);
    });
    FormasInstalacion::FijarTamanoCentrado(this, 4575, 2115);
}

F_NIF::~F_NIF() = default;

bool F_NIF::booAgregarNif(const QString& p_strCampoNif, const QString& p_strMensajeProhibido)
{
    return rt::trap(QStringLiteral("Agregar Nif"), false, [&] {
        colNifProhibido->add(p_strCampoNif);
        if (!rt::Trim(p_strMensajeProhibido).isEmpty())
            colMensajeProhibido->add(p_strMensajeProhibido);
        return true;
    });
}

void F_NIF::showEvent(QShowEvent* p_Evento)
{
    // Loads on the first show only. A show event can come again, for example when a minimized
    // window is restored, and a second load would put the emptied strNif into strNifAnterior and
    // lose the NIF to be changed.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(p_Evento);
}

// The user types the new NIF from scratch; the one handed in is kept to compare.
void F_NIF::Form_Load()
{
    rt::trapStep(QStringLiteral("Form load"), [&] {
        booModificado = false;
        strNifAnterior = strNif;
        strNif.clear();
        // With no screen manager the captions stay as the constructor set them.
        if (RALVO_MAIN::gobjGestorPantallas) {
            if (const auto definicion =
                    RALVO_MAIN::gobjGestorPantallas->Definiciones->object<clsDefinicionPantalla>(strNombre))
                definicion->booInicializarPantalla(this, strIdioma, false);
        }
        txt->clear();
        txt->setFocus();
    });
}

// Returning true means the event has been dealt with here and the text box does not get it again;
// the other events go on to the box as usual.
bool F_NIF::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    if (p_Objeto != txt)
        return QDialog::eventFilter(p_Objeto, p_Evento);
    if (p_Evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(p_Evento);
        const QString texto = tecla->text();
        if (texto.size() == 1 && texto.at(0).isPrint() && rt::UCase(texto) != texto) {
            // A printable character that upper case would change is inserted in its place, so "a"
            // arrives as "A". insert replaces the selection and respects the limit of 9
            // characters, just as typing does.
            txt->insert(rt::UCase(texto));
            return true;
        }
    } else if (p_Evento->type() == QEvent::FocusIn) {
        // The box handles the event first, so that its own treatment of the focus is over before
        // the whole text is selected.
        static_cast<QObject*>(txt)->event(p_Evento);
        txt->selectAll();
        return true;
    } else if (p_Evento->type() == QEvent::FocusOut) {
        const auto razon = static_cast<QFocusEvent*>(p_Evento)->reason();
        static_cast<QObject*>(txt)->event(p_Evento);
        // Switching to another window or opening a popup such as the context menu is not leaving
        // the field, so the text is not reformatted then.
        if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            txt_LostFocus();
        return true;
    }
    return false;
}

// Puts the text into the form clsValNIF gives it. An error while formatting is dropped on purpose
// and the box keeps what was typed: whether the NIF is acceptable is decided in Cmd_Click. With
// booFormatearNifIncorrecto false the box is not touched.
void F_NIF::txt_LostFocus()
{
    try {
        clsValNIF objNif;
        objNif.setBooAutoFormato(true);
        objNif.setStrValor(txt->text());
        if (booFormatearNifIncorrecto)
            txt->setText(objNif.strValor());
    } catch (const rt::Error&) {
    }
}

// The trapped block yields true when the dialog has ended and false on a refusal or an error;
// after false, the message, if there is one, is shown and the focus returns to the text box. A
// refusal without a message only moves the focus.
void F_NIF::Cmd_Click(int p_intIndice)
{
    QString strMensaje;
    const bool booCorrecto = rt::trap(QStringLiteral("Cmd Click"), false, [&] {
        // Handles the events already queued, so that what they do to the text box is in place
        // before its text is read.
        QCoreApplication::processEvents();
        booModificado = false;
        strNif.clear();
        const QString strNifNuevo = txt->text();
        const bool booMensajes = objModNifPrivada && objModNifPrivada->booCargarMensajes();
        if (p_intIndice == 1) {
            // Calls done and not reject, because reject is overridden to call this method and
            // would recurse without end.
            done(QDialog::Rejected);
            return true;
        }
        if (!booMensajes)
            return false;
        // strNifAnterior does not change between attempts, so after a refusal the comparison is
        // still with the NIF first handed in.
        if (strNifNuevo == strNifAnterior) {
            strMensaje = strMSG_NoSeModificoNif;
            return false;
        }
        // The order matters: evaluation stops at the first refusal, so the database is changed
        // only after the forbidden list, the NIF check and the owner's check have passed. The step
        // that refuses leaves its text in strMensaje.
        if (!booComprobarNifNuevo(strNifNuevo, strMensaje) ||
            !objModNifPrivada->booValidarNif(strTabla, strNifNuevo, strMensaje) ||
            !booModificar(strNifNuevo, strMensaje))
            return false;
        strNif = strNifNuevo;
        booModificado = true;
        done(QDialog::Accepted);
        return true;
    });
    if (booCorrecto)
        return;
    if (!strMensaje.isEmpty())
        rt::MsgBox(strMensaje, rt::vbInformation, windowTitle());
    txt->setFocus();
}

// The forbidden values come first and are compared as exact text, so they are refused even when
// booAdmitirNifIncorrecto lets malformed NIFs through.
bool F_NIF::booComprobarNifNuevo(const QString& p_strNif, QString& p_strMensaje)
{
    return rt::trap(QStringLiteral("Validar Nif"), false, [&] {
        for (int i = 1; i <= colNifProhibido->count(); ++i) {
            if (rt::CStr(colNifProhibido->item(i)) != p_strNif)
                continue;
            p_strMensaje = colMensajeProhibido->count() > 0 ? rt::CStr(colMensajeProhibido->item(i))
                                                            : strMensajeProhibido;
            return false;
        }
        if (booAdmitirNifIncorrecto)
            return true;
        clsValNIF objNif;
        objNif.setStrValor(p_strNif);
        if (objNif.booVal_Correcto())
            return true;
        p_strMensaje = strMSG_NifIncorrecto;
        return false;
    });
}

// Has no trap of its own: an error in opening or changing the database reaches the one in
// Cmd_Click, which treats it as a refusal and keeps the dialog open.
bool F_NIF::booModificar(const QString& p_strNifNuevo, QString& p_strMensaje)
{
    const dao::DatabasePtr dtb = dao::Engine::instance().openDatabase(strBaseDatos, false, false);
    bool booExistente = false;
    const bool booHecho = objModNifPublica->booModificacionNif(
        strTabla, strCampo, strMensajeDup, strNifAnterior, p_strNifNuevo, dtb, p_strMensaje, strcampoOpcional,
        varValorOpcional, strCampoMarcaError, varValorErrorNif, booExistente);
    booNifNuevoExistente = booExistente;
    dtb->close();
    return booHecho;
}
