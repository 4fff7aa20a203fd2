/*
 * Keeps three collections side by side: the items, their keys and their recorded positions. Add
 * writes to all three, the lookups each read one of them, and Clear releases them together. They
 * are created on demand through crear, so the const members must cope with a pointer that is still
 * unset. Errors of the collections are caught in the member that meets them and become an empty
 * answer or no change.
 */
#include "clsColeccion.h"

#include "FuncionesBasicas.h"
#include "rtConvert.h"
#include "rtError.h"

namespace {

// The variant's type decides the meaning: a string is a key, even "2", while anything else is
// converted to a position. Errors are left to the caller's try block.
void quitar(rt::Collection& p_col, const rt::Variant& p_varClave)
{
    if (p_varClave.type() == rt::VarType::String)
        p_col.remove(p_varClave.stringValue());
    else
        p_col.remove(rt::CLng(p_varClave));
}

}  // namespace

clsColeccion::~clsColeccion() { Clear(); }

rt::Collection& clsColeccion::crear(rt::CollectionPtr& p_col)
{
    if (!p_col)
        p_col = rt::Collection::create();
    return *p_col;
}

void clsColeccion::Add(const rt::Variant& p_varItem, const QString& p_strClave)
{
    try {
        if (FuncionesBasicas::booCadenaVacia(p_strClave)) {
            crear(m_colElementos).add(p_varItem);
            crear(m_colClaves).add(QString());
            crear(m_colIndices).add(std::int32_t{0});
        } else {
            // The item goes in first because a duplicate key raises at this add, before the keys
            // and positions have been touched.
            rt::Collection& elementos = crear(m_colElementos);
            elementos.add(p_varItem, p_strClave);
            crear(m_colClaves).add(p_strClave);
            // The count is read after the add, so it is the new item's own position: the third
            // item records 3.
            crear(m_colIndices).add(std::int32_t{elementos.count()}, p_strClave);
        }
    } catch (const rt::Error&) {
    }
}

const rt::Collection& clsColeccion::elementos() const
{
    // One shared empty collection lets begin and end refer to the same object when nothing has
    // been added, so a loop runs zero times.
    static const rt::Collection vacia;
    return m_colElementos ? *m_colElementos : vacia;
}

rt::Collection::const_iterator clsColeccion::begin() const { return elementos().begin(); }

rt::Collection::const_iterator clsColeccion::end() const { return elementos().end(); }

void clsColeccion::Remove(const rt::Variant& p_varClave)
{
    try {
        rt::Collection& indices = crear(m_colIndices);
        crear(m_colClaves).remove(rt::CLng(indices.item(p_varClave)));
        quitar(indices, p_varClave);
        quitar(crear(m_colElementos), p_varClave);
    } catch (const rt::Error&) {
    }
}

rt::Variant clsColeccion::Item(const rt::Variant& p_varClave) const
{
    try {
        return m_colElementos ? m_colElementos->item(p_varClave) : rt::Variant();
    } catch (const rt::Error&) {
        return {};
    }
}

QString clsColeccion::strClave(std::int32_t p_lngIndice) const
{
    try {
        return m_colClaves ? m_colClaves->item(p_lngIndice).toString() : QString();
    } catch (const rt::Error&) {
        return {};
    }
}

std::int32_t clsColeccion::lngIndice(const QString& p_strClave) const
{
    try {
        return m_colIndices ? m_colIndices->item(p_strClave).toLong() : 0;
    } catch (const rt::Error&) {
        return 0;
    }
}

std::int32_t clsColeccion::lngCount() const { return m_colElementos ? m_colElementos->count() : 0; }

void clsColeccion::Clear()
{
    FuncionesBasicas::lngDestruirColeccion(m_colElementos);
    FuncionesBasicas::lngDestruirColeccion(m_colClaves);
    FuncionesBasicas::lngDestruirColeccion(m_colIndices);
}
