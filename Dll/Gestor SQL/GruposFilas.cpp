/*
 * Splits sorted rows into groups by their first value, consuming the list it is given; callers
 * loop until that list is empty.
 */
#include "GruposFilas.h"

#include "ErroresConexion.h"
#include "rtConvert.h"
#include "rtStrings.h"

namespace GruposFilas {

namespace {

QString PrimerValor(const rt::Variant& p_fila)
{
    return rt::UCase(rt::Trim(rt::CStr(ErroresConexion::Coleccion(p_fila)->item(1))));
}

}  // namespace

rt::CollectionPtr SacarGrupo(const rt::CollectionPtr& p_Filas, QString& p_strNombre)
{
    const rt::CollectionPtr& filas = ErroresConexion::Exigir(p_Filas);
    auto grupo = rt::Collection::create();
    p_strNombre = PrimerValor(filas->item(1));
    while (filas->count() > 0 && PrimerValor(filas->item(1)) == p_strNombre) {
        const rt::CollectionPtr fila = ErroresConexion::Coleccion(filas->item(1));
        filas->remove(1);
        // Dropping the shared value puts the next level's key at position 1, where the following
        // SacarGrupo looks for it.
        fila->remove(1);
        grupo->add(fila);
    }
    return grupo;
}

}  // namespace GruposFilas
