#pragma once
#include "rtCollection.h"
#include "rtVariant.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The definition of one named object: its name and one definition row per property, as
// read from the object-definition table. A row is a keyed collection of the table's
// column values as texts, keyed by upper-case column name; the rows are keyed by CAMPO.
// Every member traps its own errors: a box with the error's description under the
// member's title, and the member's empty value.
class clsDefinicionObjeto : public rt::Object {
public:
    QString strNombre;
    rt::CollectionPtr Propiedades = rt::Collection::create();

    bool booCrearObjeto(const rt::CollectionPtr& p_Objeto) const;
    bool booCargarPropiedad(const rt::CollectionPtr& p_Propiedad);
    std::int32_t lngNumero(const QString& p_strPropiedad) const;
    std::int32_t lngLongitudExterna(const QString& p_strPropiedad) const;
    std::int32_t lngLongitudSalida(const QString& p_strPropiedad) const;
    std::int32_t lngContador(const QString& p_strPropiedad) const;
    std::int32_t lngContadorAlternativo(const QString& p_strPropiedad) const;
    QString strTipoMemoria(const QString& p_strPropiedad) const;
    QString strTipoDato(const QString& p_strPropiedad) const;
    QString strTipoExterno(const QString& p_strPropiedad) const;
    QString strTipoSalida(const QString& p_strPropiedad) const;
    QString strModalidad(const QString& p_strPropiedad) const;
    QString strTag(const QString& p_strPropiedad) const;
    QString strPropiedad(std::int16_t p_intNdx) const;
    bool booObligatorio(const QString& p_strPropiedad) const;
    bool booAdmiteNegativo(const QString& p_strPropiedad) const;
    QString strDescripcion(const QString& p_strPropiedad, const QString& p_strIdioma) const;
    rt::Variant varValorDefecto(const QString& p_strPropiedad) const;
    void ObtenerListaPropiedades(const rt::CollectionPtr& p_Lista) const;
    std::int32_t lngPartida(const QString& p_strPropiedad) const;
    bool booSubPartida(const QString& p_strPropiedad) const;

    // Text forms of one value and the maps of a whole record.
    QString strValorPAN(const QString& p_strPropiedad, const rt::CollectionPtr& p_Objeto,
                        const QString& p_strIdioma) const;
    bool booObtenerMAC_IMP(const rt::CollectionPtr& p_Objeto, const rt::CollectionPtr& p_MAC,
                           bool p_booUtilizarContadorAlternativo, const QString& p_strIdioma) const;
    QString strValorFIC(const QString& p_strPropiedad, const rt::CollectionPtr& p_Objeto) const;
    QString strValorTablaPartidas(const QString& p_strPropiedad, const rt::CollectionPtr& p_Objeto,
                                  bool p_booValorRenta) const;
    bool booObtenerMAC_FIC(const rt::CollectionPtr& p_Objeto, const rt::CollectionPtr& p_MAC,
                           bool p_booUtilizarContadorAlternativo) const;
    bool booObtenerTablaPartidas(const rt::CollectionPtr& p_Objeto, const rt::CollectionPtr& p_TablaPartidas,
                                 bool p_booTexto) const;

    std::int16_t intDecimales(const QString& p_strPropiedad) const;

private:
    // Steps that throw rt::Error; the members above trap them. A column is named by a
    // literal (the text of each is made once, by its address).
    rt::CollectionPtr Fila(const QString& p_strPropiedad) const;
    QString Columna(const QString& p_strPropiedad, const char* p_strColumna) const;
    QString ColumnaMayusculas(const QString& p_strPropiedad, const char* p_strColumna) const;
    std::int32_t ColumnaEntera(const QString& p_strPropiedad, const char* p_strColumna) const;
    std::int32_t Partida(const QString& p_strPropiedad) const;
    std::int16_t Decimales(const QString& p_strPropiedad) const;
    bool ColumnaIgual(const QString& p_strPropiedad, const char* p_strColumna, const char* p_strLetra) const;
    rt::Variant ValorDefecto(const QString& p_strPropiedad) const;
    QString NombrePropiedad(int p_intNdx) const;
    QString TipoMemoria(const QString& p_strPropiedad) const;

    // What the maps read of one property's row, as its members read it: the name trimmed
    // and upper-cased, and the columns of the row found under that name.
    struct Mapa {
        QString nombre;
        QString claveContador, claveAlternativo;  // "K_" and the counter; "" for counter 0
        std::int32_t partida = 0;
        QString textoPartida, clavePartida;
        QString tipo, tipoDato;
        std::int16_t decimales = 0;
        std::int32_t numero = 0;
    };
    // What a new record takes of one property's row: its name as stored, its memory type,
    // and its default when that reads without a box.
    struct Campo {
        QString nombre;
        QString tipo;
        std::optional<rt::Variant> defecto;
    };
    // The rows' derived forms, made once for the rows they were derived from; a part is
    // used only when every row derived cleanly, otherwise the members read the rows again
    // and show their boxes. The rows count as unchanged while Propiedades is the same
    // collection, unchanged, holding the same row collections, each unchanged.
    struct Derivadas {
        rt::CollectionPtr propiedades;
        std::uint64_t revisionPropiedades = 0;
        std::vector<rt::CollectionPtr> filas;
        std::vector<std::uint64_t> revisiones;
        std::optional<std::vector<Mapa>> mapas;
        std::optional<std::vector<Campo>> campos;
        // The memory type of each row that has one, by row, with the row's revision.
        QHash<const rt::Object*, std::pair<QString, std::uint64_t>> tipos;
    };
    mutable std::shared_ptr<const Derivadas> m_derivadas;
    std::shared_ptr<const Derivadas> derivadas() const;
    bool booDerivadasVigentes() const;
    std::optional<std::vector<Mapa>> DerivarMapas() const;
    std::optional<std::vector<Campo>> DerivarCampos() const;

    enum class Forma { PAN, FIC, Partidas };
    // The text of a property's value in one form; its box is titled after `p_forma`'s
    // member and a failure marks `p_booFallo`. With `p_mapa` the row's columns are taken
    // from it instead of being read.
    QString TextoValor(Forma p_forma, const QString& p_strPropiedad, const rt::CollectionPtr& p_Objeto,
                       const QString& p_strIdioma, bool p_booValorRenta, bool* p_booFallo,
                       const Mapa* p_mapa = nullptr) const;
    QString Texto(Forma p_forma, const QString& p_strTipoDato, const QString& p_strPropiedad,
                  const rt::Variant& p_valor, const QString& p_strIdioma, bool p_booValorRenta,
                  const Mapa* p_mapa) const;
    using Renderizador =
        std::function<QString(const QString& p_strPropiedad, const Mapa* p_mapa, bool* p_booFallo)>;
    bool booObtenerMAC(const rt::CollectionPtr& p_MAC, bool p_booUtilizarContadorAlternativo,
                       const QString& p_strTitulo, const Renderizador& p_texto) const;
};
