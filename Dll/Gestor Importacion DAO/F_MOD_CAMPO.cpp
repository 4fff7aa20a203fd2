/*
 * Builds a fixed-size dialog that shows data of a record's field and lets two numbers be edited,
 * its start position and its length. The constructor lays out the controls in twips and leaves
 * message codes on them as tags; their texts are loaded at the first show through the message
 * manager of objGestorImportacion, which must therefore be set before the dialog is shown. An
 * event filter on both boxes selects the content on entry and turns it into a plain number on
 * exit. Closing the dialog releases the manager.
 */
#include "F_MOD_CAMPO.h"

#include "Control.h"
#include "DisenoTwips.h"
#include "clsGesImportacion.h"
#include "clsGesMSG.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtTrap.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using DisenoTwips::crear;

namespace {

QFont Fuente(bool p_booNegrita = false, bool p_booSubrayada = false)
{
    QFont fuente(QStringLiteral("MS Sans Serif"), 8);
    fuente.setBold(p_booNegrita);
    fuente.setUnderline(p_booSubrayada);
    return fuente;
}

QLabel* etiqueta(QWidget* p_Padre, const QString& p_strNombre, int p_intIndice, const QRect& p_rect,
                 const QString& p_strCodigo, const QFont& p_Fuente, Qt::Alignment p_Alineacion = Qt::AlignLeft)
{
    auto* lbl = crear<QLabel>(p_Padre, p_strNombre, p_intIndice, p_rect);
    lbl->setFont(p_Fuente);
    lbl->setAlignment(p_Alineacion | Qt::AlignTop);
    // Labels 225 high hold one line and do not wrap; the 405-high notice about the position does.
    lbl->setWordWrap(p_rect.height() > 300);
    // The code is stored as a tag for the message loading in Form_Load. Labels that show data pass
    // no code and get no tag.
    if (!p_strCodigo.isEmpty())
        lbl->setProperty(forms::TagProperty, p_strCodigo);
    return lbl;
}

// Takes the right edge instead of a width: from 210 to 6990 the line is 6780 wide.
QFrame* linea(QWidget* p_Padre, int p_intIndice, int p_intIzquierda, int p_intArriba, int p_intDerecha)
{
    auto* l = crear<QFrame>(p_Padre, QStringLiteral("Line1"), p_intIndice,
                            {p_intIzquierda, p_intArriba, p_intDerecha - p_intIzquierda, 30});
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

}  // namespace

F_MOD_CAMPO::F_MOD_CAMPO()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("F_MOD_CAMPO"));
    setFont(Fuente());
    DisenoTwips::colocar(this, {0, 0, 7440, 3075});
    auto* fra = crear<QFrame>(this, QStringLiteral("Fra"), -1, {60, 30, 7305, 2505});
    fra->setFrameShape(QFrame::Box);
    linea(fra, 1, 210, 270, 6990);
    etiqueta(fra, QStringLiteral("lbl"), 0, {900, 360, 1155, 225}, QStringLiteral("M_REGISTRO"), Fuente());
    etiqueta(fra, QStringLiteral("lblDato"), 0, {2100, 360, 4905, 225}, {}, Fuente(true));
    etiqueta(fra, QStringLiteral("lbl"), 1, {900, 600, 1155, 225}, QStringLiteral("M_CAMPO"), Fuente());
    etiqueta(fra, QStringLiteral("lblDato"), 1, {2100, 600, 4905, 225}, {}, Fuente(true));
    linea(fra, 0, 180, 870, 6990);
    etiqueta(fra, QStringLiteral("lblDato"), 2, {330, 1110, 3975, 225}, {}, Fuente(true, true));
    etiqueta(fra, QStringLiteral("lbl"), 2, {330, 1590, 1305, 225}, QStringLiteral("M_POSICION_INICIAL"), Fuente());
    etiqueta(fra, QStringLiteral("lbl"), 4, {3210, 1500, 3885, 405}, QStringLiteral("M_AVISO_POSICION"), Fuente());
    etiqueta(fra, QStringLiteral("lbl"), 3, {330, 2070, 1305, 225}, QStringLiteral("M_LONGITUD"), Fuente());
    etiqueta(fra, QStringLiteral("lbl"), 5, {3210, 2070, 1365, 225}, QStringLiteral("M_LONGITUD_MAXIMA"), Fuente());
    etiqueta(fra, QStringLiteral("lblDato"), 3, {4620, 2070, 945, 225}, {}, Fuente(true, true), Qt::AlignHCenter);
    etiqueta(fra, QStringLiteral("lbl"), 6, {3210, 2250, 3675, 225}, QStringLiteral("M_AVISO_LONGITUD"),
             Fuente(false, true));
    for (int i = 0; i < 2; ++i) {
        m_txt[i] = crear<QLineEdit>(fra, QStringLiteral("txt"), i, {1650, i == 0 ? 1560 : 2040, 1455, 285});
        m_txt[i]->setAlignment(Qt::AlignHCenter);
        // QLineEdit has no signal for gaining focus, so the focus events are caught in
        // eventFilter.
        m_txt[i]->installEventFilter(this);
    }
    const QString codigos[2] = {QStringLiteral("M_ACEPTAR"), QStringLiteral("M_CANCELAR")};
    for (int i = 0; i < 2; ++i) {
        auto* boton = crear<QPushButton>(this, QStringLiteral("cmd"), i, {i == 0 ? 4500 : 5970, 2610, 1425, 435});
        boton->setProperty(forms::TagProperty, codigos[i]);
        // Push buttons in a QDialog are auto-default, and Enter in one of the boxes would
        // otherwise press one of them.
        boton->setAutoDefault(false);
    }
}

void F_MOD_CAMPO::showEvent(QShowEvent* p_Evento)
{
    // A dialog gets this event each time it is shown; the flag limits the loading to the first. It
    // is set before the call, so a failed load is not repeated.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(p_Evento);
}

void F_MOD_CAMPO::Form_Load()
{
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        // Raises a reportable error inside the trapped step instead of dereferencing a null
        // manager.
        if (!objGestorImportacion || !objGestorImportacion->objGestorMensajes)
            rt::raise(rt::err::ObjectNotSet);
        objGestorImportacion->objGestorMensajes->CargarMensajes(this, QString());
    });
}

void F_MOD_CAMPO::txt_GotFocus(int p_intIndice)
{
    try {
        m_txt[p_intIndice]->setSelection(0, int(m_txt[p_intIndice]->text().size()));
    } catch (...) {
    }
}

// Keeps the leading number and drops the rest: "12abc" becomes "12", "007" becomes "7", and an
// empty or non-numeric text becomes "0".
void F_MOD_CAMPO::txt_LostFocus(int p_intIndice)
{
    try {
        m_txt[p_intIndice]->setText(rt::CStr(rt::Variant(rt::Val(m_txt[p_intIndice]->text()))));
    } catch (...) {
    }
}

// Releases the manager at closing, so a dialog object that outlives its window does not keep it
// alive.
void F_MOD_CAMPO::closeEvent(QCloseEvent* p_Evento)
{
    objGestorImportacion.reset();
    QDialog::closeEvent(p_Evento);
}

bool F_MOD_CAMPO::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    for (int i = 0; i < 2; ++i) {
        if (p_Objeto != m_txt[i])
            continue;
        // The selection is queued until the current event is finished; made at once, it would be
        // lost to the mouse press that gave the box its focus. Losing focus is handled
        // immediately, so the number is already normalised when the next control reacts.
        if (p_Evento->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this, i] { txt_GotFocus(i); });
        else if (p_Evento->type() == QEvent::FocusOut)
            txt_LostFocus(i);
    }
    // The event is passed on after being noticed, so the box still does its own focus handling.
    return QDialog::eventFilter(p_Objeto, p_Evento);
}
