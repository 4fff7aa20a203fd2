#pragma once
#include "clsCampoRegError.h"
#include "clsGestorErrores.h"
#include "clsRegError.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The errors that one validation finds. Each error is checked against the definitions
// of the list's manager before it is accepted; the list then tells which error comes
// first: that of lowest error order among the errors of its first field (lowest field
// order) of its first object (lowest object order), earlier records winning ties.
// No operation raises: each shows its box and returns False or nothing.
class clsListaErrores : public rt::Object {
public:
    // The records (clsRegError) in the order they were added, without keys.
    rt::CollectionPtr colErrores = rt::Collection::create();
    rt::CollectionPtr colIdentificadores = rt::Collection::create();
    // The manager whose definitions the list uses; a list created directly has an
    // empty one of its own.
    std::shared_ptr<clsGestorErrores> objGestorErrores = std::make_shared<clsGestorErrores>();

    // Adds one error after checking its code, object, main field (unless "$GENERAL" or
    // "$AVISO") and additional field (when given); names, values and the complementary
    // text are stored trimmed and upper-cased. True when the error was added.
    bool booAgregarError(std::int32_t p_lngCodigo, const QString& p_strObjeto, std::int32_t p_lngObjetoNdx,
                         const QString& p_strCampo, const QString& p_strCampoAdicional = {},
                         std::int32_t p_lngNdxCampo = 0, std::int32_t p_lngNdxCampoAdicional = 0,
                         const QString& p_strValorCampo = {}, const QString& p_strValorCampoAdicional = {},
                         const QString& p_strTextoComplementario = {});
    // The first error, provided its group (object and field) holds a GRAVE error;
    // otherwise nothing after a box.
    std::shared_ptr<clsRegError> objPrimerError() const;
    // The first error, provided its group holds an AVISO; otherwise nothing, silently.
    std::shared_ptr<clsRegError> objPrimerAviso() const;

private:
    bool booExisteError(std::int32_t p_lngCodigo) const;
    bool booExisteObjeto(const QString& p_strObjeto) const;
    bool booExisteCampo(const QString& p_strObjeto, const QString& p_strCampo) const;
    static std::shared_ptr<clsCampoRegError> objCrearCampoRegError(const QString& p_strCampo, std::int32_t p_lngNdx,
                                                                   const QString& p_strValor);
    QString strPrimerObjetoErroneo() const;
    QString strPrimerCampoErroneo(const QString& p_strObjeto) const;
    std::shared_ptr<clsRegError> objPrimeroDelGrupo(const QString& p_strTipo, bool p_booAvisar) const;

    const clsGestorErrores& gestor() const;           // error 91 without a manager
    std::vector<std::shared_ptr<clsRegError>> registros() const;  // error 13 for an item of another kind
};
