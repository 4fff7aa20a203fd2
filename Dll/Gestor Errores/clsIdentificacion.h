#pragma once
#include "rtCollection.h"

#include <QString>

// A small keyed list of key values (texts), keyed by key name.
class clsIdentificacion : public rt::Object {
public:
    // Stores the value under the key, both trimmed and upper-cased in place; a key
    // already present is refused after a box.
    bool booAgregarClave(QString& p_strCampo, QString& p_strValorCampo);
    // The value stored under the key (trimmed and upper-cased in place); "" after a box
    // when there is none.
    QString strValorClave(QString& p_strCampo) const;

private:
    rt::CollectionPtr m_colClaves = rt::Collection::create();
};
