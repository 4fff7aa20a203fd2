#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// One text per language code (a caption in Spanish and Basque, for example). Language
// codes compare without regard to case; a language keeps its first text.
class clsTextoIdioma {
public:
    // Adds the trimmed text under the language; a language already held is left alone.
    void Add(const QString& p_strIdioma, const QString& p_strTexto);
    std::int16_t intCount() const { return static_cast<std::int16_t>(m_colTextos.count()); }
    // The text of the language; "" when it is not held.
    QString strTexto(const QString& p_strIdioma) const;

private:
    rt::Collection m_colTextos;
};
