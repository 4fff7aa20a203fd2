/*
 * Keeps texts under names in one collection; both methods normalise the name alike, so a value
 * stored under " nif " is found again under "NIF".
 */
#include "clsIdentificacion.h"

#include "ZRG_COL.h"
#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

bool clsIdentificacion::booAgregarClave(QString& p_strCampo, QString& p_strValorCampo)
{
    p_strCampo = rt::UCase(rt::Trim(p_strCampo));
    p_strValorCampo = rt::UCase(rt::Trim(p_strValorCampo));
    // The check comes before the add, so the first value stays and a repeated key changes nothing
    // in the list, although the caller's two strings are already normalised.
    if (ZRG_COL::booExisteClave(p_strCampo, m_colClaves)) {
        rt::MsgBox(QStringLiteral("La clave ") + p_strCampo + QStringLiteral(" ya existe en la lista de claves"),
                   rt::vbInformation, QStringLiteral("Agregar Clave"));
        return false;
    }
    m_colClaves->add(p_strValorCampo, p_strCampo);
    return true;
}

QString clsIdentificacion::strValorClave(QString& p_strCampo) const
{
    p_strCampo = rt::UCase(rt::Trim(p_strCampo));
    if (!ZRG_COL::booExisteClave(p_strCampo, m_colClaves)) {
        rt::MsgBox(QStringLiteral("La clave ") + p_strCampo + QStringLiteral(" no existe en la lista de claves"),
                   rt::vbInformation, QStringLiteral("Valor Clave"));
        return {};
    }
    return rt::CStr(m_colClaves->item(p_strCampo));
}
