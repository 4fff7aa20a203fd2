#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QSet>
#include <QString>
#include <cstdint>

// One group of the error tree: its key and its parent's key, the text and kind of its
// node, the keys of its child groups and its error items (three texts each: message,
// field, value).
class clsGrupoErrores : public rt::Object {
public:
    QString strClave;
    QString strClavePadre;  // empty for a top-level group
    QString strDescripcion;
    bool booDesplegado = false;
    QString strTipoGrupo;   // "ERROR", "GRUPO", "INFORMATIVO"
    // The child groups' keys, each stored under itself, in the order they were added.
    rt::CollectionPtr colHijos = rt::Collection::create();
    rt::CollectionPtr colErrores = rt::Collection::create();

    // The image of the kind: 1 error, 2 group, 3 information, 0 none.
    std::int16_t intImagen() const;
    // Appends an error item of the three texts, trimmed.
    void AgregarError(const QString& p_strMensaje, const QString& p_strCampo, const QString& p_strValor);
    // The errors of the group and of all its descendants, found by key in the tree's
    // groups; a group is counted once, even when the keys make a loop.
    std::int32_t lngNumeroErrores(const rt::CollectionPtr& p_colErrores) const;
    // Removes a child key (trimmed and upper-cased).
    void EliminarHijo(const QString& p_strClave);

private:
    std::int32_t lngContar(const rt::CollectionPtr& p_colErrores, QSet<QString>& p_Visitados) const;
};
