#pragma once
#include "rtCollection.h"

#include <QString>

namespace KQM07_PrintParams {

// The rows of the print program's message table held in memory, each a collection of
// its column texts, keyed "K_" + type + "_" + code.
class clsTablaMensajes {
public:
    // The columns of the Spanish and the Basque text.
    QString strCampoCas = QStringLiteral("DES_CAS");
    QString strCampoEus = QStringLiteral("DES_EUS");

    // Replaces the messages by an empty collection.
    void Clear();
    // Removes every message.
    void Inicializar();
    // Adds the row under the key of its type and code; False after a box for a second
    // row of the same type and code (the first stays).
    bool booAgregarMensaje(const QString& p_strTipoMensaje, const QString& p_strCodigoMensaje,
                           const rt::CollectionPtr& p_Mensaje);
    // The text in language "C" or "E" ("" for another); "" after a warning box when the
    // table holds no such message.
    QString strMensaje(const QString& p_strTipo, const QString& p_strCodigo, const QString& p_strIdioma) const;

private:
    static QString strClave(const QString& p_strTipo, const QString& p_strCodigo);

    rt::CollectionPtr m_colMensajes = rt::Collection::create();
};

}  // namespace KQM07_PrintParams
