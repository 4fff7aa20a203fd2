/*
 * Turns a collection of items into one brace-list text and back; the reader is a three-state scan
 * that goes character by character.
 */
#include "B_FICHEROS_ESPECIALES.h"

#include "ModFunction.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace B_FICHEROS_ESPECIALES {

QString strComponerRegistro(const rt::CollectionPtr& p_colItems)
{
    return rt::trap(QStringLiteral("Componer Registro"), QString(), [&] {
        QString strRegistro;
        for (const auto& item : *ModFunction::colRequerida(p_colItems)) {
            // Detects the first item: even an empty item adds "{}", so the text is empty just
            // before the first one.
            if (!strRegistro.isEmpty())
                strRegistro += QLatin1Char(',');
            strRegistro += QLatin1Char('{') + rt::Trim(rt::CStr(item)) + QLatin1Char('}');
        }
        return strRegistro;
    });
}

bool booDescomponerRegistro(const QString& p_strRegistro, const rt::CollectionPtr& p_colItems)
{
    return rt::trapStep(QStringLiteral("Descomponer Registro"), [&] {
        const auto& colItems = ModFunction::colRequerida(p_colItems);
        colItems->clear();
        enum class Estado { AntesItem, EnItem, TrasItem } estado = Estado::AntesItem;
        QString strItem;
        // For "{a,b} x,{c" the scan adds "a,b", skips " x" up to the comma, and drops "c" because
        // an item is added when its "}" is read. A "{" inside an item is kept as text.
        for (const QChar c : p_strRegistro) {
            switch (estado) {
            case Estado::AntesItem:
                if (c == u'{')
                    estado = Estado::EnItem;
                break;
            case Estado::EnItem:
                if (c == u'}') {
                    colItems->add(rt::Trim(strItem));
                    strItem.clear();
                    estado = Estado::TrasItem;
                } else {
                    strItem += c;
                }
                break;
            case Estado::TrasItem:
                if (c == u',')
                    estado = Estado::AntesItem;
                break;
            }
        }
    });
}

}  // namespace B_FICHEROS_ESPECIALES
