/*
 * Stores and looks up one group's texts in a keyed collection. Adding and reading build their keys
 * through the same function, so a language typed loosely still reaches the entry stored under it.
 */
#include "clsTablaMensajes.h"

#include "rtConvert.h"
#include "rtFormat.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

void clsTablaMensajes::Inicializar()
{
    m_colMensajes->clear();
    strNombre.clear();
}

bool clsTablaMensajes::booAgregarMensaje(std::int32_t p_lngIndice, const QString& p_strMensaje_CAS,
                                         const QString& p_strMensaje_EUS)
{
    const auto agregar = [&](const QString& p_strTexto, const QString& p_strIdioma) {
        return rt::trapStep(QStringLiteral("Agregar Mensaje"),
                            [&] { m_colMensajes->add(p_strTexto, strClave(p_lngIndice, p_strIdioma)); });
    };
    // Both additions run before the results are joined; calling them inside the && would skip the
    // Basque text whenever the Spanish one is refused.
    const bool booCastellano = agregar(p_strMensaje_CAS, QStringLiteral("C"));
    const bool booEuskera = agregar(p_strMensaje_EUS, QStringLiteral("E"));
    return booCastellano && booEuskera;
}

QString clsTablaMensajes::strMensaje(std::int32_t p_lngIndice, const QString& p_strIdioma) const
{
    const QString strClaveMensaje = strClave(p_lngIndice, p_strIdioma);
    if (m_colMensajes->contains(strClaveMensaje))
        return rt::CStr(m_colMensajes->item(strClaveMensaje));
    // The box shows the language as it was passed in, blanks included, although the lookup used
    // its normalised form.
    rt::MsgBox(QStringLiteral("No se encuentra el mensaje número '") + QString::number(p_lngIndice) +
                   QStringLiteral("':'") + p_strIdioma + QStringLiteral("' en la tabla '") + strNombre +
                   QStringLiteral("'"),
               rt::vbExclamation, QStringLiteral("Mensaje"));
    return {};
}

QString clsTablaMensajes::strClave(std::int32_t p_lngIndice, const QString& p_strIdioma)
{
    const QString strIdioma =
        rt::UCase(rt::Trim(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
    // Six digits are a minimum width: 12 with " e " gives K_000012_E, while 1234567 keeps its
    // seven digits.
    return QStringLiteral("K_") + rt::Format(p_lngIndice, QStringLiteral("000000")) + u'_' + strIdioma;
}
