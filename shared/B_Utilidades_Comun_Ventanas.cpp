#include "B_Utilidades_Comun_Ventanas.h"

#include "Control.h"
#include "KeyPreview.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QCoreApplication>
#include <QStringList>

namespace B_Utilidades_Comun {

void EnviarTecla_Tab(std::int16_t& KeyAscii)
{
    try {
        forms::sendTabKey();
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description() + rt::vbCrLf + QStringLiteral("en B_Utilidades_Comun.EnviarTecla_Tab.") + rt::vbCrLf,
                   rt::vbInformation, QStringLiteral("Error"));
    }
    KeyAscii = 0;
}

void PonerVersionEnTitulo(QWidget* p_Form)
{
    try {
        const QStringList numeros = QCoreApplication::applicationVersion().split(u'.');
        const auto numero = [&](int i) { return i < numeros.size() ? numeros[i].toInt() : 0; };
        const int intRevision = numero(2);
        const QString strVersion = intRevision == 0
                                       ? QStringLiteral(" (v%1.%2)").arg(numero(0)).arg(numero(1))
                                       : QStringLiteral(" (Test v%1.%2.%3)").arg(numero(0)).arg(numero(1)).arg(intRevision);
        forms::Control formulario(p_Form);
        formulario.setCaption(formulario.caption() + strVersion);
    } catch (const rt::Error&) {
    }
}

}  // namespace B_Utilidades_Comun
