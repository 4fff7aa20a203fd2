/*
 * Builds the lines by joining strings, with values passing through one of the two escape functions
 * on the way. Element and attribute names go in as given, so callers must pass valid XML names.
 * Nothing is kept between calls.
 */
#include "LineaXML.h"

#include "rtStrings.h"

namespace LineaXML {

namespace {

QString flag(bool valor)
{
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

QString strEscaparContenido(const QString& p_strTexto)
{
    QString texto;
    texto.reserve(p_strTexto.size());
    // One pass over the source text, so the "&" of an entity just added is not escaped again:
    // "a<b&c" becomes "a&lt;b&amp;c".
    for (const QChar c : p_strTexto) {
        if (c == u'&')
            texto += QStringLiteral("&amp;");
        else if (c == u'<')
            texto += QStringLiteral("&lt;");
        else if (c == u'>')
            texto += QStringLiteral("&gt;");
        else
            texto += c;
    }
    return texto;
}

QString strEscaparAtributo(const QString& p_strTexto)
{
    // Apostrophes are replaced last; done first, the "&" of "&apos;" would itself be escaped.
    return strEscaparContenido(p_strTexto).replace(u'\'', QStringLiteral("&apos;"));
}

QString varFormarLineaXML(const QString& p_strNombre, const QString& p_strValor)
{
    // Trimming only decides whether there is a value. Otherwise the text is written with its
    // blanks, so " 5 " keeps both.
    if (rt::Trim(p_strValor).isEmpty())
        return u'<' + p_strNombre + QStringLiteral(" />");
    return u'<' + p_strNombre + u'>' + strEscaparContenido(p_strValor) + QStringLiteral("</") + p_strNombre + u'>';
}

QString varFormarLineaXML(const QString& p_strNombre, const QString& p_strValor, bool p_booImprimible,
                          bool p_booTratable)
{
    // The tag stays unfinished here because its ending depends on the value. The name is an
    // attribute value in this form, so it is escaped.
    const QString strEtiqueta = QStringLiteral("<CMP ID='") + strEscaparAtributo(p_strNombre) +
                                QStringLiteral("' IMP='") + flag(p_booImprimible) + QStringLiteral("' PRC='") +
                                flag(p_booTratable) + u'\'';
    if (rt::Trim(p_strValor).isEmpty())
        return strEtiqueta + QStringLiteral(" />");
    return strEtiqueta + u'>' + strEscaparContenido(p_strValor) + QStringLiteral("</CMP>");
}

QString strAbrirConAtributo(const QString& p_strEtiqueta, const QString& p_strAtributo,
                            const QString& p_strValorAtributo)
{
    // Leaves the element open; the caller has to write the closing tag.
    return u'<' + p_strEtiqueta + u' ' + p_strAtributo + QStringLiteral("='") + strEscaparAtributo(p_strValorAtributo) +
           QStringLiteral("'>");
}

QString strElementoConAtributo(const QString& p_strEtiqueta, const QString& p_strAtributo,
                               const QString& p_strValorAtributo, const QString& p_strTexto)
{
    // There is no test for blanks here: an empty text gives an opening and a closing tag, not the
    // short form.
    return strAbrirConAtributo(p_strEtiqueta, p_strAtributo, p_strValorAtributo) + strEscaparContenido(p_strTexto) +
           QStringLiteral("</") + p_strEtiqueta + u'>';
}

}  // namespace LineaXML
