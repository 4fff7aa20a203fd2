// The check of a wizard step before the next one, the small handlers of its entries and
// the window's message boxes.
#include "F_IMPORTAR.h"

#include "ZRG_FIC.h"
#include "clsGesImportacion.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

// Tells whether the current step may be left. Steps other than 0 and 2 have nothing to check and
// pass; an rt::Error during the check is shown and counts as not passed.
bool F_IMPORTAR::booValidarPaso()
{
    try {
        const auto avisar = [&](const QString& p_strCodigo) {
            rt::MsgBox(strObtenerMensaje(p_strCodigo), rt::vbInformation, windowTitle());
        };
        switch (m_intPaso) {
        case 0:
            if (rt::Trim(txt0->text()).isEmpty()) {
                avisar(QStringLiteral("M_ERROR_FALTA_FICHERO"));
                txt0->setFocus();
                return false;
            }
            if (!ZRG_FIC::booExisteFichero(txt0->text())) {
                avisar(QStringLiteral("M_ERROR_FICHERO_NO_ENCONTRADO"));
                txt0->setFocus();
                return false;
            }
            // The file name is saved once the file is known to exist, and before the format is
            // checked, so it is kept even if the user still has to choose a format.
            objGesImportacion->setStrParametroIni(QStringLiteral("Fichero"), txt0->text());
            if (cboFormato->currentIndex() == -1) {
                avisar(QStringLiteral("M_SELECCIONAR_FORMATO"));
                cboFormato->setFocus();
                return false;
            }
            return true;
        case 2:
            // Passes at the first option that is checked, or that is disabled while no existing
            // records were found, as there is then nothing to decide. When existing records were
            // found, one option must be checked.
            for (QRadioButton* o : opt)
                if ((!o->isEnabled() && !m_booRegistrosExistentes) || o->isChecked())
                    return true;
            avisar(QStringLiteral("M_ERROR_SELECCION"));
            return false;
        default:
            return true;
        }
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Validar"));
        return false;
    }
}

// Clicking the texts with index 2 and 3 acts like choosing answers 0 and 1; other indexes do
// nothing.
void F_IMPORTAR::lblFrase_Click(int p_intIndice)
{
    if (p_intIndice == 2 || p_intIndice == 3)
        SeleccionarRespuesta(p_intIndice - 2, true);
}

// Selects the whole file name so that typing replaces it.
void F_IMPORTAR::txt_GotFocus(int p_intIndice)
{
    if (p_intIndice == 0 && txt0)
        txt0->setSelection(0, int(txt0->text().size()));
}

// Returns 0 if the box fails. No button of a VB message box has that value, so callers can tell it
// from an answer.
int F_IMPORTAR::lngMsgBox(const QString& p_strCaption, int p_lngParametros, const QString& p_strTitulo)
{
    try {
        return rt::MsgBox(p_strCaption, p_lngParametros, p_strTitulo);
    } catch (...) {
        return 0;
    }
}

// A failure gives 0, which equals neither the Yes nor the No answer.
int F_IMPORTAR::MensajeSiNo(const QString& p_strMensaje)
{
    try {
        return rt::MsgBox(p_strMensaje, rt::vbQuestion | rt::vbYesNo, windowTitle());
    } catch (...) {
        return 0;
    }
}
