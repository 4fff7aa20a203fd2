#pragma once
#include "PictureBox.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <optional>

class ClsProcesadorImpresion;

// The print engine's output helpers: fitting a value into a fixed number of characters
// of the fixed-pitch print font, new pages and the invalid-copy stamp by the engine's
// output mode, and the printing of pages stored in a page-image file.
namespace B_Impresion {

// Stamp targets.
inline constexpr std::int32_t DESTINO_IMPRESORA = 1;
inline constexpr std::int32_t DESTINO_PICTUREBOX = 2;
inline const QString TEXTO_EJEMPLAR_NO_VALIDO = QStringLiteral("Ejemplar no válido para su presentación.");

// A width as the alignment routines take it: a signed 16-bit number; a wider value is
// the run time's overflow error.
std::int16_t intAnchoImpresion(std::int32_t p_lngAncho);

// The text fitted into exactly `p_intAncho` characters: cut when longer (left and
// centred keep the first characters, right the last ones), padded with blanks when
// shorter. A negative width gives the text unchanged.
QString strCentrar(const QString& p_strTexto, std::int16_t p_intAncho);
QString strAlinearDerecha(const QString& p_strTexto, std::int16_t p_intAncho);
QString strAlinearIzquierda(const QString& p_strTexto, std::int16_t p_intAncho);
// By the code "D" right, "C" centred, "I" left (trimmed, any case); "" for any other
// code, and "" after the "Alinear" box for a width beyond 16 bits.
QString strAlinear(const QString& p_strCodigo, const QString& p_strTexto, std::int32_t p_lngAncho);

// Starts a new output page: the page-image writer's (file mode) or the printer's.
void NuevaPagina(ClsProcesadorImpresion& p_objPi);
// The stamp picture at (0, 0), (4000, 2000) and (4000, 7000), ANDed with what lies there,
// and the invalid-copy text at (0, 0): on the printer (target 1) or on the picture box
// (target 2), whose drawing becomes its persistent picture.
void ImprimirMarcarEjemplarNoValido(const ClsProcesadorImpresion& p_objPi, std::int32_t p_intDestino,
                                    printer::PictureBox* p_picBox, const std::optional<printer::Picture>& p_Picture);

// One stored page on the printer: its background, the stamp under the values, the values.
// With `p_booTrabajoPropio` the printer is selected first and the job ended after it.
void ImprimirPaginaMemorizada(const ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_colDOC,
                              const rt::CollectionPtr& p_colPagina, bool p_booTrabajoPropio,
                              bool p_booEjemplarNoValido, const QString& p_strImpresora,
                              const QString& p_strCarpetaImagenes);
void ImprimirPaginaIndependiente(const ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_colDOC,
                                 const rt::CollectionPtr& p_colPagina, const QString& p_strImpresora,
                                 bool p_booEjemplarNoValido, const QString& p_strCarpetaImagenes);
void ImprimirPaginaEnDocumento(const ClsProcesadorImpresion& p_objPi, const rt::CollectionPtr& p_colDOC,
                               const rt::CollectionPtr& p_colPagina);
// Every printable page of the file in one print job, each followed by a new page; the job
// is ended when `p_booEndDoc`. True when every step succeeded.
bool booImprimirDocumentoFichero(const ClsProcesadorImpresion& p_objPi, const QString& p_strFichero,
                                 const QString& p_strImpresora, bool p_booEndDoc);

}  // namespace B_Impresion
