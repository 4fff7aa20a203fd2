/*
 * Centres a window on its screen and writes the captions of one screen onto its controls. Each
 * caption row runs under its own trap and all of them share one failure flag, so a row that fails
 * is remembered while the remaining rows are still applied.
 */
#include "clsDefinicionPantalla.h"

#include "B_Controles.h"
#include "rtConvert.h"
#include "rtTrap.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
const QString Titulo = QStringLiteral("Inicializar Pantalla");

// One-based positions that must match the column order of Definiciones_Campos in
// clsGestorPantallas.
enum Columna { CONTROL = 2, INDICE = 3, DES_CAS = 4, DES_EUS = 5, TIPOCONTROL = 6 };

void Centrar(QWidget* p_Form)
{
    if (!p_Form)
        rt::raise(rt::err::ObjectNotSet);
    forms::Control ventana(p_Form);
    const QRect pantalla = (p_Form->screen() ? p_Form->screen() : QGuiApplication::primaryScreen())->geometry();
    // Both sizes are in twips: a screen of 30000 and a window of 12000 give a left of 9000.
    ventana.setLeft((pantalla.width() * forms::TwipsPerPixel - ventana.width()) / 2);
    ventana.setTop((pantalla.height() * forms::TwipsPerPixel - ventana.height()) / 2);
}
}  // namespace

bool clsDefinicionPantalla::booInicializarPantalla(QWidget* p_Form, const QString& p_strIdioma, bool p_booCentrar)
{
    bool fallo = false;
    if (p_booCentrar)
        rt::trap(Titulo, false, [&] {
            Centrar(p_Form);
            return true;
        }, rt::vbInformation, &fallo);
    for (const rt::Variant& elemento : *Controles) {
        rt::trap(Titulo, false, [&] {
            const auto& fila = *elemento.as<rt::Collection>();
            const QString tipo = rt::CStr(fila.item(TIPOCONTROL));
            const QString texto = rt::CStr(fila.item(p_strIdioma == QLatin1String("E") ? DES_EUS : DES_CAS));
            const auto indice = rt::CLng(rt::Val(rt::CStr(fila.item(INDICE))));
            forms::Control control;
            if (!B_Controles::booAsignarControl(p_Form, rt::CStr(fila.item(CONTROL)), indice, tipo, control)) {
                // A control that is not found raises no error, so the flag has to be set by hand
                // here.
                fallo = true;
                return false;
            }
            B_Controles::AsignarDescripcionControl(control, tipo, texto);
            return true;
        }, rt::vbInformation, &fallo);
    }
    return !fallo;
}
