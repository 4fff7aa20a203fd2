#pragma once
#include "rtCollection.h"
#include "rtCurrency.h"

#include <QString>
#include <cstdint>
#include <optional>

// A small in-memory store of object definitions declared in code, and of the typed
// records built from them. Definitions and records are keyed collections (keys without
// regard to case, blanks significant); a record is owned by its caller.
//
// The form-printing library builds the store as `Variante::Impresion`: the delimiter
// placeholder "SIN_DEFINIR" and the yes/no defaults "S" / "X" in `booAgregarPropiedad`,
// and the members marked "print library" below, which it alone uses.
class clsMiniGesObj {
public:
    enum class Variante { General, Impresion };

    explicit clsMiniGesObj(Variante p_Variante = Variante::General);

    bool booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion, const QString& p_strTabla);
    // An empty `p_strCampoBD` comes back as the property name, an empty `p_strSeparadorBD`
    // (general build) as "'".
    bool booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                             const QString& p_strDescripcion, const QString& p_strTipo, bool p_booObligatorio,
                             const QString& p_strValorDefecto, QString& p_strCampoBD, QString& p_strSeparadorBD);

    QString strTipoString() const { return QStringLiteral("STR"); }
    QString strTipoCurrency() const { return QStringLiteral("CUR"); }
    QString strTipoLong() const { return QStringLiteral("LNG"); }
    QString strTipoBoolean() const { return QStringLiteral("BOO"); }

    bool booCrearObjeto(const QString& p_strObjeto, const rt::CollectionPtr& p_colValores);

    // Typed writes.
    void booValor(const rt::CollectionPtr& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  bool p_booValor);
    void strValor(const rt::CollectionPtr& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  const QString& p_strValor);
    void curValor(const rt::CollectionPtr& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  rt::Currency p_curValor);
    void lngValor(const rt::CollectionPtr& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  std::int32_t p_lngValor);

    // Typed reads.
    bool booValor(const rt::CollectionPtr& p_colValores, const QString& p_strObjeto,
                  const QString& p_strPropiedad);
    QString strValor(const rt::CollectionPtr& p_colValores, const QString& p_strObjeto,
                     const QString& p_strPropiedad);
    // Print library: the value's SQL form, without its delimiter.
    QString strValorSQL(const rt::CollectionPtr& p_colValores, const QString& p_strObjeto,
                        const QString& p_strPropiedad);
    rt::Currency curValor(const rt::CollectionPtr& p_colValores, const QString& p_strObjeto,
                          const QString& p_strPropiedad);
    std::int32_t lngValor(const rt::CollectionPtr& p_colValores, const QString& p_strObjeto,
                          const QString& p_strPropiedad);

    // Definition getters: names are used as given.
    QString strObjetoTabla(const QString& p_strObjeto);
    rt::CollectionPtr colPropiedades(const QString& p_strObjeto);
    QString strPropiedadDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad);
    // Print library.
    QString strPropiedadValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strPropiedadSeparadorBD(const QString& p_strObjeto, const QString& p_strPropiedad);
    bool booPropiedadObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad);

    // Print library: possible values, mandatory check and error lists.
    rt::CollectionPtr colValoresPosibles(const QString& p_strObjeto, const QString& p_strPropiedad);
    bool booAgregarValorPosible(const QString& p_strObjeto, const QString& p_strPropiedad,
                                const QString& p_strCodigo, const QString& p_strDescripcion);
    bool booValidarDatosObligatorios(const QString& p_strObjeto, const rt::CollectionPtr& p_colValores,
                                     const rt::CollectionPtr& p_colErrores);
    void AgregarError(const QString& p_strCampo, const QString& p_strDescripcionCampo, const QString& p_strError,
                      const rt::CollectionPtr& p_colErrores);
    void MostrarError(const QString& p_strTitulo, const rt::CollectionPtr& p_colError);

private:
    bool booTipoCorrecto(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strTipo);

    rt::Variant vdefConvertido(const QString& p_strTipo, const QString& p_strValorDefecto) const;
    rt::CollectionPtr definicion(const QString& p_strObjeto) const;
    rt::CollectionPtr definicionPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::optional<rt::Variant> campoPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                                              const char* p_campo, const QString& p_strTitulo);
    void escribir(const rt::CollectionPtr& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  const QString& p_strTipo, const rt::Variant& p_valor, const QString& p_strTitulo);
    std::optional<rt::Variant> leer(const rt::CollectionPtr& p_colValores, const QString& p_strObjeto,
                                    const QString& p_strPropiedad, const QString& p_strTipo,
                                    const QString& p_strTitulo);

    Variante m_variante;
    rt::CollectionPtr colObjetos;
};
