#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// A keyed collection that also records, for each item added, its key and the position
// it took. Keys compare without regard to case; positions count from 1. No operation
// shows a message: a failure ends it quietly.
class clsColeccion {
public:
    clsColeccion() = default;
    ~clsColeccion();
    clsColeccion(const clsColeccion&) = delete;
    clsColeccion& operator=(const clsColeccion&) = delete;

    // Adds the item under the key, or without a key when the key is blank. A key
    // already present (in any case) adds nothing anywhere.
    void Add(const rt::Variant& p_varItem, const QString& p_strClave = {});
    // A for-each loop visits the items in order.
    rt::Collection::const_iterator begin() const;
    rt::Collection::const_iterator end() const;
    // Removes the item by key or position; one that is not present changes nothing.
    void Remove(const rt::Variant& p_varClave);
    // The item by key or position; an empty variant when it is not present.
    rt::Variant Item(const rt::Variant& p_varClave) const;
    // The key recorded for the item added in that place; "" when there is none.
    QString strClave(std::int32_t p_lngIndice) const;
    // The position recorded for the key; 0 when there is none.
    std::int32_t lngIndice(const QString& p_strClave) const;
    std::int32_t lngCount() const;
    // Empties and releases the collections; the next use creates them anew.
    void Clear();

private:
    static rt::Collection& crear(rt::CollectionPtr& p_col);
    const rt::Collection& elementos() const;

    rt::CollectionPtr m_colElementos;
    rt::CollectionPtr m_colClaves;
    rt::CollectionPtr m_colIndices;
};
