#pragma once
#include "rtCollection.h"
#include "rtObject.h"
#include "rtVariant.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsGesMSG;

// The error tree of a print or filing job: groups of errors (clsGrupoErrores) kept in
// one flat collection by key, the hierarchy held by their parent keys, at most
// lngNumeroMaximoErrores errors in all; groups left empty are removed before it is shown.
class clsArbolErrores : public rt::Object {
public:
    clsArbolErrores();

    std::int32_t lngNumErrores = 0;             // errors accepted since Inicializar
    std::int32_t lngNumeroMaximoErrores = 500;  // kept across Inicializar
    rt::CollectionPtr colErrores;               // every group, by key, parents first
    bool booDemasiadosErrores = false;          // an error was dropped: the tree was full

    void strModelo(const QString& p_strModelo);
    void Inicializar();
    void AgregarGrupo(const QString& p_strTexto, const QString& p_strClave, const QString& p_strClavePadre,
                      bool p_booDesplegado, const QString& p_strTipoGrupo);
    // Adds the items (collections of up to three texts: message, field, value) to the
    // group; each item is completed with empty texts up to three.
    void AgregarColeccionErrores(const QString& p_strClaveGrupo, const rt::CollectionPtr& p_colErrores);
    // False only when the group does not exist; an error beyond the limit is dropped.
    bool booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion, const QString& p_strCampo,
                         const QString& p_strValor);
    // Shows the tree modally in its window, after removing the empty groups when asked;
    // an empty tree shows nothing. The tree is not emptied.
    void MostrarVentana(const std::shared_ptr<clsGesMSG>& p_objGesMensajes, bool p_booEliminarNodosVacios);
    // Removes, pass by pass under a progress window, every group left with no child and
    // no error.
    rt::Variant EliminarNodosVacios(const std::shared_ptr<clsGesMSG>& p_objGesMensajes);

private:
    QString m_strModelo;
};
