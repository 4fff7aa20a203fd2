#pragma once
#include "clsDefinicionObjeto.h"
#include "rtCollection.h"
#include "rtVariant.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace dao {
class Database;
}

// The object manager: loads the object definitions of a definition table (OBJETOS,
// QT_OBJETOS) and creates, reads, writes, copies and renders the object records whose
// shape they define. A record is a keyed collection of property values keyed by property
// name; a job data is a keyed collection of records keyed by object name.
// No operation raises: each shows its box and returns False or its empty value.
class clsgestorObjetos : public rt::Object {
public:
    // The loaded definitions (clsDefinicionObjeto), keyed by object name as stored;
    // callers may read and replace it.
    rt::CollectionPtr Objetos = rt::Collection::create();

    rt::Variant ListaValores(const QString& p_strObjeto, const rt::CollectionPtr& p_Valores,
                             const rt::CollectionPtr& p_Lista, const QString& p_strIdioma) const;
    bool RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, rt::Variant& p_valor,
                        const rt::CollectionPtr& p_Objeto) const;
    bool AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const rt::Variant& p_valor,
                      const rt::CollectionPtr& p_Objeto) const;
    bool booCrearObjeto(const QString& p_strObjeto, const rt::CollectionPtr& p_Objeto) const;
    bool booVacio(const QString& p_strObjeto, const QString& p_strPropiedad, const rt::CollectionPtr& p_Objeto) const;
    bool booContador(const QString& p_strObjeto, const QString& p_strPropiedad, const rt::CollectionPtr& p_Objeto,
                     QString& p_strKey) const;
    rt::Variant varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    bool booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                 const rt::CollectionPtr& p_Objeto) const;
    bool booAdmiteNegativo(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngContadorAlternativo(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoExterno(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strModalidad(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTag(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    bool booSubPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngContador(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t intDecimales(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoDato(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngNumero(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngLongitudExterna(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    std::int32_t lngLongitudSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strIdioma) const;
    std::int16_t VersionMajor() const;
    std::int16_t VersionMinor() const;
    std::int16_t VersionRevision() const;
    QString VersionPath() const;
    bool booCargarGestorObjetos(const std::shared_ptr<dao::Database>& p_Dtb, const QString& p_strTabla);
    void ObtenerListaPropiedades(const QString& p_strObjeto, const rt::CollectionPtr& p_Lista) const;
    void MostrarValoresObjeto(const QString& p_strRuta, const rt::CollectionPtr& p_Valores,
                              const QString& p_strObjeto) const;
    bool booObtenerObjetoyPropiedadPorPartida(std::int32_t p_lngPartida, QString& p_strObjeto,
                                              QString& p_strPropiedad) const;
    bool booExisteNumeroPartida(std::int32_t p_lngPartida) const;
    bool booObtenerMAC_IMP(const rt::CollectionPtr& p_ValoresObjeto, const QString& p_strNombreObjeto,
                           const rt::CollectionPtr& p_MAC_IMP, bool p_booUtilizarContadorAlternativo = false,
                           const QString& p_strIdioma = QStringLiteral("C")) const;
    bool booObtenerMAC_FIC(const rt::CollectionPtr& p_ValoresObjeto, const QString& p_strNombreObjeto,
                           const rt::CollectionPtr& p_MAC_FIC,
                           const rt::Variant& p_booUtilizarContadorAlternativo = rt::Variant(false)) const;
    bool booObtenerTablaPartidas(const rt::CollectionPtr& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                 const rt::CollectionPtr& p_TablaPartidas, bool p_booTexto = false) const;
    bool booCopiarObjeto(const QString& p_strObjeto, const rt::CollectionPtr& p_ObjOrigen,
                         const rt::CollectionPtr& p_objDestino) const;
    bool booAgregarObjeto_Col(const QString& p_strObjeto, const rt::CollectionPtr& p_colObjetosOrigen,
                              const rt::CollectionPtr& p_colObjetosDestino) const;
    bool booAgregarObjetos(const rt::CollectionPtr& p_colDestino) const;
    std::int32_t lngNumObjetos() const;
    QString strNombreObjeto(std::int32_t p_lngNum) const;
    rt::CollectionPtr colObtenerCamposVariableXML(const QString& p_strObjeto) const;
    bool booAsignarVariablesXML(const QString& p_strObjeto, std::int32_t p_lngDeclaracion,
                                const rt::CollectionPtr& p_colObjeto) const;

private:
    using Definicion = std::shared_ptr<clsDefinicionObjeto>;
    // The rows of one SQL text as the print library's query helper gives them, or nothing.
    using Consulta = std::function<rt::CollectionPtr(const QString& p_strSQL)>;

    bool booCargar(const Consulta& p_consulta, const QString& p_strTabla);
    bool booCrearDefinicionObjeto(const QString& p_strObjeto, const rt::CollectionPtr& p_Propiedades);
    bool booAgregarIndice(std::int32_t p_lngPartida, const QString& p_strObjeto, const QString& p_strPropiedad);

    // The definition of an object; throws rt::Error when it is not loaded.
    Definicion BuscarDefinicion(const QString& p_strObjeto) const;
    // The definition, or nothing after a box titled `p_strTitulo`.
    Definicion DefinicionO(const QString& p_strObjeto, const QString& p_strTitulo) const;

    rt::CollectionPtr m_IndicePartidas = rt::Collection::create();
};
