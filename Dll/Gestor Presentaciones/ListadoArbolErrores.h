#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The printed listing of the error tree: one line for each node, indented by its depth
// and wrapped at 110 characters, in pages of 78 lines under an eight-line header, all
// printed on the current printer in a fixed-pitch font.
namespace ListadoArbolErrores {

inline constexpr int AnchoLinea = 110;
inline constexpr int LineasPorPagina = 78;
inline constexpr int MaximoNodos = 5000;
// The widest continuation indent: every continuation piece keeps at least ten characters.
inline constexpr int MaximaSangria = 100;

inline const QString LineaTruncado =
    QStringLiteral("---------- Listado truncado por excesivo número de líneas -------------");

// One node of the tree, in the order the nodes were added.
struct Nodo {
    QString strTexto;
    int intNivel = 0;  // the number of its ancestors
};

// The position (from 1) of the last blank within the first p_lngAncho characters; the
// width itself when they hold none.
std::int32_t lngCalcularPosicionCorte(const QString& p_strTexto, std::int32_t p_lngAncho);
// Cuts the text at its last blank within each width and appends the pieces.
void SepararEnTrozos(QString p_strTexto, std::int32_t p_lngAncho, QStringList& p_colTrozos);
// The listing lines of the nodes: at most MaximoNodos nodes, then the truncation line.
QStringList ComponerListado(const std::vector<Nodo>& p_colNodos);
// Prints the eight header lines of a page; p_strIdioma "C" (trimmed, any case) gives
// the Spanish labels, anything else the Basque ones.
void ImprimirCabeceras(const QString& p_strFecha, const QString& p_strHora, const QString& p_strTitulo,
                       std::int32_t p_lngPagina, std::int32_t p_lngPaginas, const QString& p_strModelo,
                       const QString& p_strIdioma, std::int32_t p_lngTamaLetra);
// Makes current every installed printer whose name, trimmed, equals the name trimmed,
// without regard to case, so that the last of them wins; an empty name keeps the current one.
void SeleccionarImpresora(const QString& p_strNombre);
// Prints the listing on the current printer, each page under its header, with the date
// and time of now on every page, and ends the document; no lines print nothing.
void ImprimirListado(const QStringList& p_colLineas, const QString& p_strTitulo, const QString& p_strModelo,
                     const QString& p_strIdioma, std::int32_t p_lngTamaLetra);

}  // namespace ListadoArbolErrores
