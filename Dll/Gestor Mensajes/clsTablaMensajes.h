#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// The messages of one group held in memory: each code's Spanish text under
// "K_" + code as "000000" + "_C" and its Basque text under the same key ending "_E".
class clsTablaMensajes : public rt::Object {
public:
    // The group held (trimmed, upper case); "" when empty.
    QString strNombre;

    // Empties the table and clears its name.
    void Inicializar();
    // Adds both texts of one message; a text whose key is already present is refused
    // after a box, and the other is still added. True when both were added.
    bool booAgregarMensaje(std::int32_t p_lngIndice, const QString& p_strMensaje_CAS,
                           const QString& p_strMensaje_EUS);
    // The stored text, untrimmed; "" after a box when the table holds none.
    QString strMensaje(std::int32_t p_lngIndice, const QString& p_strIdioma) const;

private:
    static QString strClave(std::int32_t p_lngIndice, const QString& p_strIdioma);

    rt::CollectionPtr m_colMensajes = rt::Collection::create();
};
