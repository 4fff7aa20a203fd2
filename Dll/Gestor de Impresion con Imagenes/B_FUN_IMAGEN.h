#pragma once
#include "PictureBox.h"
#include "rtCollection.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// The page-image file: the record of a document printed in file mode, one text line a
// record (cp1252, CR LF): the DOC record, then per page its PAG record followed by one
// CAM record per value. A line is the record type, ":" and, per property, " NAME='value'".
// In memory a record is a property list (items {PROPIEDAD, DESCRIPCION_PROPIEDAD, VALOR}
// keyed by the upper-cased name, in writing order) and a page is {CAMPOS, PROPIEDADES}.
// This unit holds the record model, the writer and the readers, which the Internet filing
// file's builder shares.
namespace B_FUN_IMAGEN {

// An open page-image file.
using FicheroImagen = std::shared_ptr<QFile>;

// The print library's own version.
inline constexpr std::int32_t VERSION_MAJOR = 1;
inline constexpr std::int32_t VERSION_MINOR = 0;
inline constexpr std::int32_t VERSION_REVISION = 0;
// "major.minor.revision".
QString strVersionLibreria();

void AgregarPropiedad(rt::Collection& p_colLista, const QString& p_strNombre, const QString& p_strDescripcion,
                      const QString& p_strValor);
rt::CollectionPtr colPropiedadesDOC();
rt::CollectionPtr colPropiedadesPAG();
rt::CollectionPtr colPropiedadesCAM();
rt::CollectionPtr colNuevaPagina();

// The VALOR of a property found by its trimmed, upper-cased name; a missing one is shown.
QString strPropiedadObjeto(const rt::CollectionPtr& p_colLista, const QString& p_strNombre);
void setStrPropiedadObjeto(const rt::CollectionPtr& p_colLista, const QString& p_strNombre, const QString& p_strValor);
QString strPropiedadPagina(const rt::CollectionPtr& p_colPagina, const QString& p_strNombre);
void setStrPropiedadPagina(const rt::CollectionPtr& p_colPagina, const QString& p_strNombre, const QString& p_strValor);
void AgregarCampo(const rt::CollectionPtr& p_colPagina, std::int32_t p_lngX, std::int32_t p_lngY,
                  const QString& p_strValor, const QString& p_strTipo);

// Creates (or empties) the file and writes the DOC record; the handle stays open.
bool booIniciarFicheroDOC(FicheroImagen& p_Fichero, const QString& p_strRuta, const rt::CollectionPtr& p_colDOC);
bool booAgregarPagina(const FicheroImagen& p_Fichero, const rt::CollectionPtr& p_colPagina);
// One record line, written to the file or, when a list is given, appended to it.
bool booGenerarRegistro(const FicheroImagen& p_Fichero, const QString& p_strTipo, const rt::CollectionPtr& p_colLista,
                        QStringList* p_colSalida = nullptr);

// The type (trimmed, upper-cased) and the rest of a record line; False for a line that
// is no record (no ":" or one in the first place).
bool booDescomponerRegistroImpresion(const QString& p_strLinea, QString& p_strTipo, QString& p_strResto);
// The NAME='value' (or NAME="value") properties of a record's rest; a value ends only at
// the quote mark that opened it.
rt::CollectionPtr colObtenerValoresRegistro(const QString& p_strResto);

// The PAG property lists of the file's printable pages, each with "SEEK" (the byte
// position of its line, from 1), and the DOC list.
rt::CollectionPtr colCargarIndicePaginas(const QString& p_strFichero, rt::CollectionPtr& p_colDOC);
rt::CollectionPtr colCargarPagina_PorIndice(const QString& p_strFichero, const rt::CollectionPtr& p_colEntrada);
// The page that begins at the handle's position; leaves the handle at the next page.
rt::CollectionPtr colCargarPagina(const FicheroImagen& p_Fichero);

// The background's path under a picture folder: application code / version / file name.
QString strSubRutaFicheroImagen(const rt::CollectionPtr& p_colDOC, const rt::CollectionPtr& p_colPagina);
bool booObtenerPreimpreso(const rt::CollectionPtr& p_colDOC, const rt::CollectionPtr& p_colPagina,
                          const QString& p_strCarpetaImagenes, QString& p_strRuta, bool p_booIgnorarRutaGuardada);
// Appends the pages of one page-image file (not its DOC record) to another.
bool booAgregarFicImpresion(const QString& p_strOrigen, const QString& p_strDestino);

// Opens a page-image file for reading; the run time's error when it cannot.
FicheroImagen AbrirLectura(const QString& p_strRuta);
// One line without its line end; False at the end of the file.
bool booLeerLinea(QFile& p_Fichero, QString& p_strLinea);

// One value drawn on a picture box as the preview shows it: 40 twips above its place,
// "MBO" in grey Impact, any other type in Courier New one character every 96 twips.
void EscribirValorEnPicBox(printer::PictureBox& p_picBox, std::int32_t p_lngX, std::int32_t p_lngY,
                           const QString& p_strValor, const QString& p_strTipo);
// Loads a background into the box and draws the page's values over it.
bool booCargarImpresoEnPictureBox(printer::PictureBox& p_picBox, const rt::CollectionPtr& p_colDOC,
                                  const QString& p_strRutaImagen, const rt::CollectionPtr& p_colPagina,
                                  const QString& p_strCarpetaImagenes, bool p_booIgnorarRutaGuardada);
// The page's background for the screen; False after a box naming it when it is missing.
bool booEstablecerPreimpreso(const rt::CollectionPtr& p_colDOC, const rt::CollectionPtr& p_colPagina,
                             const QString& p_strCarpetaImagenes, QString& p_strRuta, bool p_booIgnorarRutaGuardada);
void CargarCamposPic(printer::PictureBox& p_picBox, const rt::CollectionPtr& p_colDOC,
                     const rt::CollectionPtr& p_colPagina);

// The marker of the print definitions for "no page": "NULL:" anywhere, in any case.
bool booEsNulo(const QString& p_strValor);

}  // namespace B_FUN_IMAGEN
