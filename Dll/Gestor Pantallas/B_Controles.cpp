#include "B_Controles.h"

#include "FormControls.h"
#include "IctlTextBox.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace B_Controles {

namespace {
constexpr int PropiedadNoAdmitida = 438;

template <class I>
I* Interfaz(forms::Control p_Control)
{
    auto* interfaz = dynamic_cast<I*>(p_Control.object());
    if (!interfaz)
        rt::raise(PropiedadNoAdmitida);
    return interfaz;
}

IctlTextBox* CajaTipada(forms::Control p_Control) { return Interfaz<IctlTextBox>(p_Control); }

bool EsTipo(const QString& p_strTipo, std::initializer_list<const char*> p_tipos)
{
    for (const char* tipo : p_tipos)
        if (p_strTipo == QLatin1String(tipo))
            return true;
    return false;
}

void TipoNoTratable(const QString& p_strTipo, const QString& p_strTitulo)
{
    rt::MsgBox(QStringLiteral("Tipo de control no tratable: '") + p_strTipo + QStringLiteral("'"), rt::vbInformation,
               p_strTitulo);
}
}  // namespace

QString TextoControl(forms::Control p_Control)
{
    if (auto* texto = dynamic_cast<IControlTexto*>(p_Control.object()))
        return texto->Text();
    return p_Control.text();
}

void AsignarTextoControl(forms::Control p_Control, const QString& p_strTexto)
{
    if (auto* texto = dynamic_cast<IControlTexto*>(p_Control.object()))
        texto->Text(p_strTexto);
    else
        p_Control.setText(p_strTexto);
}

bool booAsignarControl(QWidget* p_Form, const QString& p_strNombre, std::int32_t p_lngIndice,
                       const QString& p_strTipo, forms::Control& p_Control)
{
    return rt::trap(QStringLiteral("Asignar control"), false, [&] {
        if (p_strTipo == QLatin1String("FORM")) {
            if (!p_Form)
                rt::raise(rt::err::ObjectNotSet);
            p_Control = forms::Control(p_Form);
        } else {
            p_Control = forms::findControl(p_Form, p_strNombre, p_lngIndice < 0 ? -1 : p_lngIndice);
        }
        return true;
    });
}

void AsignarDescripcionControl(forms::Control p_Control, const QString& p_strTipo, const QString& p_strTexto)
{
    rt::trapStep(QStringLiteral("Control: Asignar Descripción"), [&] {
        const QString tipo = rt::UCase(rt::Trim(p_strTipo));
        if (EsTipo(tipo, {"TEXTBOX", "CUSTOM_TEXTBOX", "CUSTOM_SINO", "COMBO"}))
            return;
        if (EsTipo(tipo, {"LABEL", "CHECK", "OPTION", "FORM", "BOTON", "FRAME", "MENU"})) {
            p_Control.setCaption(p_strTexto);
            return;
        }
        rt::MsgBox(QStringLiteral("No se encuentra el tipo de control '") + p_strTipo +
                       QStringLiteral("' del control '") + p_Control.name() + QStringLiteral("'"),
                   rt::vbInformation, QStringLiteral("Asignar Descripcion"));
    });
}

void RecuperarValorControl(forms::Control p_Control, const QString& p_strTipo, QString& p_strValor)
{
    p_strValor.clear();
    rt::trapStep(QStringLiteral("Control: Recuperar valor"), [&] {
        const QString tipo = rt::UCase(rt::Trim(p_strTipo));
        if (tipo == QLatin1String("COMBO")) {
            const int seleccion = p_Control.listIndex();
            if (seleccion > -1)
                p_strValor = QString::number(p_Control.itemData(seleccion));
        } else if (EsTipo(tipo, {"TEXTBOX", "CUSTOM_TEXTBOX", "CUSTOM_SINO"})) {
            p_strValor = rt::Trim(TextoControl(p_Control));
        } else if (tipo == QLatin1String("CHECK")) {
            p_strValor = p_Control.value() == QLatin1String("1") ? QStringLiteral("S") : QStringLiteral("N");
        } else if (tipo == QLatin1String("OPTION")) {
            p_strValor = rt::CBool(p_Control.value()) ? QStringLiteral("S") : QStringLiteral("N");
        } else if (tipo == QLatin1String("LABEL")) {
            p_strValor = rt::Trim(p_Control.caption());
        } else {
            TipoNoTratable(p_strTipo, QStringLiteral("Recuperar Valor"));
        }
    });
}

void AsignarValorControl(forms::Control p_Control, const QString& p_strTipo, const QString& p_strValor)
{
    rt::trapStep(QStringLiteral("Control: Asignar Valor"), [&] {
        const QString tipo = rt::UCase(rt::Trim(p_strTipo));
        if (tipo == QLatin1String("COMBO")) {
            if (rt::Trim(p_strValor).isEmpty() || !rt::IsNumeric(p_strValor))
                return;
            const std::int32_t dato = rt::CLng(p_strValor);
            for (int i = 0; i < p_Control.listCount(); ++i) {
                if (p_Control.itemData(i) == dato) {
                    p_Control.setListIndex(i);
                    return;
                }
            }
        } else if (EsTipo(tipo, {"TEXTBOX", "CUSTOM_TEXTBOX", "CUSTOM_SINO"})) {
            AsignarTextoControl(p_Control, p_strValor);
        } else if (tipo == QLatin1String("CHECK")) {
            p_Control.setValue(rt::UCase(rt::Trim(p_strValor)) == QLatin1String("S") ? QStringLiteral("1")
                                                                                     : QStringLiteral("0"));
        } else if (tipo == QLatin1String("OPTION")) {
            p_Control.setValue(rt::CStr(rt::UCase(rt::Trim(p_strValor)) != QLatin1String("N")));
        } else if (tipo == QLatin1String("LABEL")) {
            p_Control.setCaption(p_strValor);
        } else {
            TipoNoTratable(p_strTipo, QStringLiteral("Asignar Valor"));
        }
    });
}

void InicializarControl(forms::Control p_Control, const QString& p_strTipo, const QString& p_strAlineacion,
                        const QString& p_strFormato, bool p_booSigno, bool p_booMayusculas, std::int32_t p_lngLongitud,
                        const QString& p_strToolTip, std::int32_t p_lngDecimales, std::int32_t p_lngMaximoDigitos,
                        bool p_booCualquierCaracter, bool p_booAlfabeticos, bool p_booDigitos, bool p_booEspacios,
                        const QString& p_strOtrosCaracteres, const QString& p_strProhibidos)
{
    // Every member is set on its own: one the control lacks is reported and the next
    // one is still set.
    auto paso = [](auto&& asignar) { rt::trapStep(QStringLiteral("Inicializar Control"), asignar); };
    const bool tipada = p_strTipo == QLatin1String("CUSTOM_TEXTBOX");
    const bool texto = p_strTipo == QLatin1String("TEXTBOX");

    if (texto)
        paso([&] { p_Control.setMaxLength(p_lngLongitud); });
    else if (tipada)
        paso([&] { CajaTipada(p_Control)->lngMaxLength(p_lngLongitud); });

    const QString alineacion = rt::UCase(rt::Trim(p_strAlineacion));
    const std::int16_t codigo = alineacion == QLatin1String("DER") ? 1 : alineacion == QLatin1String("CEN") ? 2 : 0;

    if (tipada) {
        paso([&] { CajaTipada(p_Control)->strFormato(p_strFormato); });
        paso([&] { CajaTipada(p_Control)->booSigno(p_booSigno); });
        paso([&] { CajaTipada(p_Control)->booMayusculas(p_booMayusculas); });
        paso([&] { CajaTipada(p_Control)->lngDecimales(p_lngDecimales); });
        paso([&] { CajaTipada(p_Control)->lngNumeroMaximoDigitos(p_lngMaximoDigitos); });
    }
    if (tipada || p_strTipo == QLatin1String("CUSTOM_SINO"))
        paso([&] { Interfaz<IControlTexto>(p_Control)->strToolTipText(p_strToolTip); });
    else
        paso([&] { p_Control.setToolTip(p_strToolTip); });

    if (tipada)
        paso([&] { CajaTipada(p_Control)->intAlineacion(codigo); });
    else if (texto)
        paso([&] { p_Control.setAlignment(codigo); });

    if (tipada) {
        paso([&] { CajaTipada(p_Control)->booCualquierCaracter(p_booCualquierCaracter); });
        paso([&] { CajaTipada(p_Control)->booAlfabeticos(p_booAlfabeticos); });
        paso([&] { CajaTipada(p_Control)->booDigitos(p_booDigitos); });
        paso([&] { CajaTipada(p_Control)->booEspacios(p_booEspacios); });
        paso([&] { CajaTipada(p_Control)->strOtrosCaracteres(p_strOtrosCaracteres); });
        paso([&] { CajaTipada(p_Control)->strProhibidos(p_strProhibidos); });
    }
}

}  // namespace B_Controles
