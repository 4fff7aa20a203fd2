#pragma once
#include "KQM07_PrintParams/clsTablaMensajes.h"
#include "daoDatabase.h"

#include <QString>

namespace KQM07_PrintParams {

// The print program's message table: texts by three-digit code and message type ("MEN",
// "GRV", "AVI") in Spanish or Basque, loaded whole once. Not the main program's message
// manager of the same name, which keys its texts by group. No operation raises.
class clsGestorMensajes {
public:
    // Loads every row of the table, replacing what was held.
    bool booCargarMensajes(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla);
    // The text in the language ("E" Basque, anything else Spanish), trimmed; "" when the
    // message is missing.
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strIdioma);

private:
    clsTablaMensajes m_Tabla;
};

}  // namespace KQM07_PrintParams
