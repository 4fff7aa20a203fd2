/*
 * Checks errors against the manager's definitions before storing them, and picks the one to show
 * first. Adding goes from normalised names through the existence checks to a new record at the end
 * of colErrores. Picking narrows in three passes over that collection: the object of lowest order,
 * then its field of lowest order, then the error of lowest order on that field. The orders are
 * read from the manager at each pick, so it must still hold the definitions at that moment.
 */
#include "clsListaErrores.h"

#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace {

QString normalizar(const QString& p_strTexto) { return rt::UCase(rt::Trim(p_strTexto)); }

// The definition, or error 91 after the manager's not-found box.
template <class T>
std::shared_ptr<T> requerido(std::shared_ptr<T> p_Def)
{
    // A record without a definition has no order to compare, so it ends the pass instead of being
    // skipped.
    if (!p_Def)
        rt::raise(rt::err::ObjectNotSet);
    return p_Def;
}

// Order of a record's main field when the first field is chosen.
constexpr std::int32_t OrdenPseudoCampo = 9999;

}  // namespace

bool clsListaErrores::booAgregarError(std::int32_t p_lngCodigo, const QString& p_strObjeto,
                                      std::int32_t p_lngObjetoNdx, const QString& p_strCampo,
                                      const QString& p_strCampoAdicional, std::int32_t p_lngNdxCampo,
                                      std::int32_t p_lngNdxCampoAdicional, const QString& p_strValorCampo,
                                      const QString& p_strValorCampoAdicional,
                                      const QString& p_strTextoComplementario)
{
    return rt::trap(QStringLiteral("Agregar Error"), false, [&] {
        const QString strObjeto = normalizar(p_strObjeto);
        const QString strCampo = normalizar(p_strCampo);
        const QString strCampoAdicional = normalizar(p_strCampoAdicional);
        // The || stops at the first failure, so an unknown code is reported without looking up the
        // object, and nothing has been stored yet.
        if (!booExisteError(p_lngCodigo) || !booExisteObjeto(strObjeto))
            return false;
        // "$GENERAL" passes without a look-up, but an empty main field is no pseudo field and does
        // go to the manager.
        if (!RegError::booPseudoCampo(strCampo) && !booExisteCampo(strObjeto, strCampo))
            return false;
        // Here empty means "not given". A pseudo name gets no exemption: as an additional field it
        // is looked up like a real one.
        if (!strCampoAdicional.isEmpty() && !booExisteCampo(strObjeto, strCampoAdicional))
            return false;
        if (!colErrores)
            rt::raise(rt::err::ObjectNotSet);
        auto registro = std::make_shared<clsRegError>();
        registro->lngCodigo = p_lngCodigo;
        registro->strObjeto = strObjeto;
        registro->lngObjetoNdx = p_lngObjetoNdx;
        registro->strTextoComplementario = normalizar(p_strTextoComplementario);
        registro->objCampo = objCrearCampoRegError(strCampo, p_lngNdxCampo, p_strValorCampo);
        // Otherwise the record keeps the blank field object it was made with, so objCampoAdicional
        // is not null.
        if (!strCampoAdicional.isEmpty())
            registro->objCampoAdicional =
                objCrearCampoRegError(strCampoAdicional, p_lngNdxCampoAdicional, p_strValorCampoAdicional);
        // There is no test for duplicates: the same error added twice gives two records.
        colErrores->add(registro);
        return true;
    });
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimerError() const
{
    return objPrimeroDelGrupo(QStringLiteral("GRAVE"), true);
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimerAviso() const
{
    return objPrimeroDelGrupo(QStringLiteral("AVISO"), false);
}

bool clsListaErrores::booExisteError(std::int32_t p_lngCodigo) const
{
    return gestor().objDefError(p_lngCodigo) != nullptr;
}

bool clsListaErrores::booExisteObjeto(const QString& p_strObjeto) const
{
    return gestor().objDefObjeto(p_strObjeto) != nullptr;
}

bool clsListaErrores::booExisteCampo(const QString& p_strObjeto, const QString& p_strCampo) const
{
    return gestor().objDefCampo(p_strObjeto, p_strCampo) != nullptr;
}

std::shared_ptr<clsCampoRegError> clsListaErrores::objCrearCampoRegError(const QString& p_strCampo,
                                                                         std::int32_t p_lngNdx,
                                                                         const QString& p_strValor)
{
    auto campo = std::make_shared<clsCampoRegError>();
    campo->strNombre = normalizar(p_strCampo);
    campo->lngNdx = p_lngNdx;
    campo->strValor = normalizar(p_strValor);
    return campo;
}

// The strict "<" keeps the earlier record on a tie: if DEC110 and OTROS both have order 2, the one
// added first wins. The flag lets the first record set the minimum whatever its order, and an
// empty list gives "".
QString clsListaErrores::strPrimerObjetoErroneo() const
{
    return rt::trap(QStringLiteral("Primer Objeto Erróneo"), QString(), [&] {
        QString strObjeto;
        std::int32_t lngMinimo = 0;
        bool booPrimero = true;
        for (const auto& registro : registros()) {
            const std::int32_t lngOrden = requerido(gestor().objDefObjeto(registro->strObjeto))->lngOrden;
            if (booPrimero || lngOrden < lngMinimo) {
                strObjeto = registro->strObjeto;
                lngMinimo = lngOrden;
                booPrimero = false;
            }
        }
        return strObjeto;
    });
}

QString clsListaErrores::strPrimerCampoErroneo(const QString& p_strObjeto) const
{
    return rt::trap(QStringLiteral("Primer Objeto Erróneo"), QString(), [&] {
        QString strCampo;
        std::int32_t lngMinimo = 0;
        bool booPrimero = true;
        for (const auto& registro : registros()) {
            // An exact comparison is enough because booAgregarError stores names normalised and
            // the argument comes from another record of this list.
            if (registro->strObjeto != p_strObjeto)
                continue;
            const QString& strNombre = registro->objCampo->strNombre;
            // A pseudo field has no definition to take an order from. With 9999 it loses to a
            // field of order 1 and is chosen when it stands alone on the object.
            const std::int32_t lngOrden =
                RegError::booPseudoCampo(strNombre)
                    ? OrdenPseudoCampo
                    : requerido(gestor().objDefCampo(registro->strObjeto, strNombre))->lngOrden;
            if (booPrimero || lngOrden < lngMinimo) {
                strCampo = strNombre;
                lngMinimo = lngOrden;
                booPrimero = false;
            }
        }
        return strCampo;
    });
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimeroDelGrupo(const QString& p_strTipo, bool p_booAvisar) const
{
    return rt::trap(QStringLiteral("Primer Error"), std::shared_ptr<clsRegError>(), [&] {
        const QString strObjeto = strPrimerObjetoErroneo();
        const QString strCampo = strPrimerCampoErroneo(strObjeto);
        std::shared_ptr<clsRegError> candidato;
        std::int32_t lngMinimo = 0;
        bool booHayTipo = false;
        for (const auto& registro : registros()) {
            if (registro->strObjeto != strObjeto || registro->objCampo->strNombre != strCampo)
                continue;
            const auto error = requerido(gestor().objDefError(registro->lngCodigo));
            if (!candidato || error->lngOrden < lngMinimo) {
                candidato = registro;
                lngMinimo = error->lngOrden;
            }
            // The type is tested on each record of the group, not just on the candidate. With a
            // GRAVE of order 1 and an AVISO of order 5 on the same field, asking for "AVISO"
            // returns the GRAVE.
            booHayTipo = booHayTipo || error->strTipo == p_strTipo;
        }
        // An empty list ends with no candidate and the flag false, so objPrimerError shows the box
        // and objPrimerAviso returns nothing quietly.
        if (booHayTipo)
            return candidato;
        if (p_booAvisar)
            rt::MsgBox(QStringLiteral("No existe ningún error Grave en la lista de errores"), rt::vbOKOnly);
        return std::shared_ptr<clsRegError>();
    });
}

// Raises rather than returning null, so callers can use the result directly; they must run inside
// a trap.
const clsGestorErrores& clsListaErrores::gestor() const
{
    if (!objGestorErrores)
        rt::raise(rt::err::ObjectNotSet);
    return *objGestorErrores;
}

// Gives the loops typed records whose objCampo is known to be set. colErrores is public and can be
// filled without booAgregarError, so each item is checked, and a single bad one fails the whole
// call.
std::vector<std::shared_ptr<clsRegError>> clsListaErrores::registros() const
{
    if (!colErrores)
        rt::raise(rt::err::ObjectNotSet);
    std::vector<std::shared_ptr<clsRegError>> lista;
    for (const rt::Variant& item : *colErrores) {
        auto registro = item.as<clsRegError>();
        if (!registro || !registro->objCampo)
            rt::raise(rt::err::TypeMismatch);
        lista.push_back(registro);
    }
    return lista;
}
