#pragma once
#include <QString>

// The element lines of the filing file. Values are escaped so that any text of a
// declaration reads back as itself: "&", "<" and ">" in element content, and also
// "'" in attribute values, which are enclosed in apostrophes.
namespace LineaXML {

QString strEscaparContenido(const QString& p_strTexto);
QString strEscaparAtributo(const QString& p_strTexto);

// "<NAME>value</NAME>", or "<NAME />" for a value that is empty or only blanks.
QString varFormarLineaXML(const QString& p_strNombre, const QString& p_strValor);
// "<CMP ID='NAME' IMP='S|N' PRC='S|N'>value</CMP>", or the same tag closed with " />".
QString varFormarLineaXML(const QString& p_strNombre, const QString& p_strValor, bool p_booImprimible,
                          bool p_booTratable);
// "<TAG ATTR='value'>text</TAG>": the SUBREG and REG lines of the data and page-image sections.
QString strElementoConAtributo(const QString& p_strEtiqueta, const QString& p_strAtributo,
                               const QString& p_strValorAtributo, const QString& p_strTexto);
QString strAbrirConAtributo(const QString& p_strEtiqueta, const QString& p_strAtributo,
                            const QString& p_strValorAtributo);

}  // namespace LineaXML
