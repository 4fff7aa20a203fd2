/*
 * Looks up a field definition by name and shows a box when there is none.
 */
#include "clsDefObjeto.h"

#include "rtMsgBox.h"
#include "rtStrings.h"

std::shared_ptr<clsDefCampo> clsDefObjeto::objCampo(const QString& p_strNombreCampo) const
{
    const QString strCampo = rt::UCase(rt::Trim(p_strNombreCampo));
    // A null collection counts as a missing field.
    if (auto campo = colCampos ? colCampos->object<clsDefCampo>(strCampo) : nullptr)
        return campo;
    rt::MsgBox(QStringLiteral("No existe el campo ") + strCampo + QStringLiteral(" en el objeto ") +
                   rt::UCase(strNombre),
               rt::vbInformation, QStringLiteral("Propiedad Obtener Campo"));
    return nullptr;
}
