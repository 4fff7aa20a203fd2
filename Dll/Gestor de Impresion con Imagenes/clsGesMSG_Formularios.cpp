#include "clsGesMSG.h"

#include "Control.h"
#include "FormControls.h"
#include "rtError.h"
#include "rtStrings.h"

// The part of the message class that puts the texts on a form; it lives in the forms
// library so that the print engine's headless classes keep the messages without widgets.

namespace {
const QString PrefijoMensaje = QStringLiteral("MSG:");
const QString PrefijoAyuda = QStringLiteral("TTT:");
}  // namespace

template <class F>
void clsGesMSG::VestirFormulario(QWidget* p_Form, const QString& p_strCodigoCaption, F&& p_VestirControl)
{
    try {
        if (!p_strCodigoCaption.isEmpty())
            forms::Control(p_Form).setCaption(strMensaje(p_strCodigoCaption));
        for (forms::Control& control : forms::controls(p_Form)) {
            try {
                p_VestirControl(control);
            } catch (const rt::Error&) {
            }
        }
    } catch (const rt::Error&) {
    }
}

void clsGesMSG::CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption,
                               bool p_booCargarMensajesConPrefijoMSG)
{
    VestirFormulario(p_Form, p_strCodigoCaption, [&](forms::Control& control) {
        QString strCodigo = rt::UCase(rt::Trim(control.tag()));
        if (p_booCargarMensajesConPrefijoMSG)
            strCodigo = strCodigo.startsWith(PrefijoMensaje) ? rt::UCase(rt::Trim(strCodigo.mid(4))) : QString();
        if (!strCodigo.isEmpty()) {
            QString strTexto = strMensaje(strCodigo);
            if (strTexto.isEmpty())
                strTexto = strCodigo;
            if (control.hasCaption())
                control.setCaption(strTexto);
        }
        const QString strAyuda = rt::UCase(rt::Trim(control.toolTip()));
        if (strAyuda.startsWith(PrefijoAyuda)) {
            const QString strCodigoAyuda = rt::Trim(strAyuda.mid(4));
            const QString strTexto = strMensaje(strCodigoAyuda);
            control.setToolTip(strTexto.isEmpty() ? strCodigoAyuda : strTexto);
        }
    });
}

void clsGesMSG::CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption)
{
    VestirFormulario(p_Form, p_strCodigoCaption, [&](forms::Control& control) {
        const QString strCodigo = control.tag();
        if (strCodigo.isEmpty())
            return;
        const QString strTexto = strMensaje(strCodigo);
        if (control.hasCaption())
            control.setCaption(strTexto);
    });
}
