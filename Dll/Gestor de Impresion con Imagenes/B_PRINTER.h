#pragma once
#include "Picture.h"
#include "Printer.h"

#include <QString>
#include <cstdint>

class ClsProcesadorImpresion;

// The print engine's printer back end: stateless operations on the current printer,
// which keeps what they set (device, scale, orientation, font, colour) between calls.
// Positions are whole twips from the top-left corner of the printable page.
namespace B_PRINTER {

// Makes the installed printer of that device name (trimmed, without regard to case)
// current; an empty name, the current one or an unknown one keeps the current printer.
// False when no printer is installed.
bool booSeleccionarImpresora(const QString& p_strImpresora);
// Selects the printer, sets it up and turns it to the orientation (1 portrait, 2 landscape).
bool booInicializarImpresora(const QString& p_strImpresora, std::int32_t p_lngOrientacion);
void EstablecerOrientacion(std::int32_t p_lngOrientacion);
// The page background at (0, 0) at its own size.
void Impresora_ImprimirPreimpreso(const QString& p_strFichero);
// A picture file with its top-left corner at (x, y).
void Impresora_ImprimirImagen(const QString& p_strFichero, std::int32_t p_lngX, std::int32_t p_lngY);
// A picture ANDed with the page: its white parts leave the page as it was.
void Impresora_ImprimirPictureConTransparencia(const printer::Picture& p_Picture, std::int32_t p_lngX,
                                               std::int32_t p_lngY);
// The top of a value's line of text on that surface in its present font: the line's bottom
// falls at PY + 171 twips whatever the font's height. The printer and the on-screen
// preview both place their values by it, so that the screen shows them where paper has them.
double dblArribaValor(printer::Printer& p_Superficie, std::int32_t p_lngPy);
// One value in the engine's font, its line placed by dblArribaValor: "BMP" a picture
// file, "MBO" a grey mark, any other type text with "#" printed as "'".
void Impresora_ImprimirValor(const ClsProcesadorImpresion& p_objPi, std::int32_t p_lngPx, std::int32_t p_lngPy,
                             const QString& p_strTipo, const QString& p_strValor);
void Impresora_NuevaPagina();
// Ends the document; a refusal of the print server is told in the language of the
// processor's texts (message DOCUMENTO_RECHAZADO: %1 the printer, %2 the server's words).
void Impresora_FinDocumento(const ClsProcesadorImpresion& p_objPi);

}  // namespace B_PRINTER
