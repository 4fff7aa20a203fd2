/*
 * Appends the installed printers to a combo box and selects the current one, comparing names in
 * the form the caller chose.
 */
#include "ListaImpresoras.h"

#include "InstalledPrinters.h"
#include "rtError.h"
#include "rtStrings.h"

#include <QComboBox>

namespace ListaImpresoras {

void Llenar(QComboBox* p_cboImpresoras, Comparacion p_Comparacion)
{
    const auto forma = [p_Comparacion](const QString& p_strNombre) {
        return p_Comparacion == Comparacion::Exacta ? p_strNombre : rt::UCase(rt::Trim(p_strNombre));
    };
    QString strActual;
    try {
        strActual = forma(printer::currentPrinter().deviceName());
    } catch (const rt::Error&) {
        // No printer installed: none is current.
    }
    int intElegida = -1;
    for (const QString& strNombre : printer::installedPrinters()) {
        p_cboImpresoras->addItem(strNombre);
        if (forma(strNombre) == strActual)
            intElegida = p_cboImpresoras->count() - 1;
    }
    // Needed even for -1, because Qt selects the first item added to an empty combo box; of
    // several matching names the last wins.
    p_cboImpresoras->setCurrentIndex(intElegida);
}

}  // namespace ListaImpresoras
