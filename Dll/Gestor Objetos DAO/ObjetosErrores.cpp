/*
 * Shows a description under the given title, with the information icon fixed here.
 */
#include "ObjetosErrores.h"

#include "rtMsgBox.h"

namespace ObjetosErrores {

void MostrarError(const QString& p_strDescripcion, const QString& p_strTitulo)
{
    rt::MsgBox(p_strDescripcion, rt::vbInformation, p_strTitulo);
}

}  // namespace ObjetosErrores
