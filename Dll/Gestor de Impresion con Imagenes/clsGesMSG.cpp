#include "clsGesMSG.h"

#include "Control.h"
#include "FormControls.h"
#include "ZRG_BAS.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

using rt::Collection;
using rt::CollectionPtr;

namespace {
const QString PrefijoMensaje = QStringLiteral("MSG:");
const QString PrefijoAyuda = QStringLiteral("TTT:");

const CollectionPtr& existente(const CollectionPtr& p_col)
{
    if (!p_col)
        rt::raise(rt::err::ObjectNotSet);
    return p_col;
}
}  // namespace

bool clsGesMSG::booCargar(const dao::DatabasePtr& p_Dtb)
{
    return rt::trap(QString(), false, [&] {
        existente(colMensajes)->clear();
        auto colFilas = Collection::create();
        const QString strSQL = QStringLiteral("SELECT ") + strCampoCas + u',' + strCampoEus + u',' + strCampoCodigo +
                               QStringLiteral(" FROM ") + strTabla;
        if (!ZRG_BAS::booConsultaBaseDatos(p_Dtb, colFilas, strSQL))
            return false;
        while (colFilas->count() > 0) {
            const CollectionPtr fila = colFilas->item(1).as<Collection>();
            auto mensaje = Collection::create();
            mensaje->add(fila->item(strCampoCas), QStringLiteral("C"));
            mensaje->add(fila->item(strCampoEus), QStringLiteral("E"));
            colMensajes->add(mensaje, fila->item(strCampoCodigo).toString());
            colFilas->remove(1);
        }
        return true;
    });
}

QString clsGesMSG::strMensaje(const QString& p_strCodigo)
{
    try {
        const CollectionPtr mensaje = existente(colMensajes)->item(p_strCodigo).as<Collection>();
        return existente(mensaje)->item(strIdioma).toString();
    } catch (const rt::Error&) {
        rt::MsgBox(QStringLiteral("No se pudo encontrar el mensaje '%1' en el idioma '%2'.").arg(p_strCodigo, strIdioma),
                   rt::vbInformation);
        return {};
    }
}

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
