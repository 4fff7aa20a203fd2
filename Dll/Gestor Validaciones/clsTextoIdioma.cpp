/*
 * Checks contains before each add and read, so a repeated or unknown language never reaches the
 * collection's add or item.
 */
#include "clsTextoIdioma.h"

#include "rtStrings.h"

void clsTextoIdioma::Add(const QString& p_strIdioma, const QString& p_strTexto)
{
    if (!m_colTextos.contains(p_strIdioma))
        m_colTextos.add(rt::Trim(p_strTexto), p_strIdioma);
}

QString clsTextoIdioma::strTexto(const QString& p_strIdioma) const
{
    return m_colTextos.contains(p_strIdioma) ? m_colTextos.item(p_strIdioma).stringValue() : QString();
}
