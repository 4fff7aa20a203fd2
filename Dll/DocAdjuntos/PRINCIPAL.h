#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class clsInterfazAlmacDAO36;
class clsGestorMensajes;
class clsGestorPantallas;
class clsgestorObjetos;
class clsGestorConexSQL;
class ClsProcesadorImpresion;
class IDocumentoAux;
class IVentanaDocumento;
class IListaDocumentos;
class IOpcionesImpresion;
class clsPaginaImpresion;

// The auxiliary documents' environment: their own database "_DA/DA07.MDB" beside the
// library with the six managers every document, window and dialog works through, opened
// for one document and released when its window has closed; and the small services the
// documents, their windows and dialogs share.
namespace PRINCIPAL {

// The document environment; empty while closed.
extern std::shared_ptr<clsInterfazAlmacDAO36> goAlmacen;
extern std::shared_ptr<clsGestorMensajes> goMensajes;
extern std::shared_ptr<clsGestorPantallas> goPantallas;
extern std::shared_ptr<clsgestorObjetos> goObjetos;
extern std::shared_ptr<clsGestorConexSQL> goConexiones;
extern std::shared_ptr<ClsProcesadorImpresion> goImpresion;

// The folder of the library: the program folder, since the library is linked into it.
QString strCarpetaLibreria();
// The documents' database and their page pictures, under "_DA" of the library's folder.
QString strBaseDatos();
QString strCarpetaImagenes();

// Opens the environment for one document ("REQ", "REC", "REP") in the language; with
// the test flag every printed page carries the development stamp.
bool booInicializarSesion(bool booPruebas, const QString& strDocumento, const QString& strIdioma);
// Releases whatever the environment holds; never fails.
void TerminarSesion();
// Reads the first stored row of the connection, keyed by the values already in the
// records of `colDatos`, into those records.
bool booRecuperarDatosConexion(const QString& strConexion, const rt::CollectionPtr& colDatos);

// The rows of a statement of the documents' database whose values are bound by name
// (":name"): each row the trimmed texts of its fields in the order of the select list;
// nothing when the statement fails (after the storage's box).
rt::CollectionPtr colFilas(const QString& strSQL, const dao::Parameters& parametros = {});

// Shows the first validation error record of `colErrores`: its message, and the
// description of its first property when it names one; a Yes/No question when asked
// (`booSi` True for Yes). `strCampo` receives the property named.
void MostrarError(const rt::CollectionPtr& colErrores, const QString& strObjeto, const QString& strIdioma,
                  const QString& strTitulo, QString& strCampo, bool booPregunta, bool& booSi);
// True when the stored persons hold the NIF.
bool booExistePersona(const QString& strNIF);
// Adds every person key the collection lacks, with an empty text.
void CompletarPersona(const rt::CollectionPtr& colPersona);
// The digits of a model text ("110/111" gives "110111"); the argument is trimmed in place.
QString strObtenerModelo(QString& strModelo);
// The text of the period stored under that order number, in the language.
QString strDescripcionPeriodo(const QString& strOrden, const QString& strIdioma);
// Loads one long text of the document as stored; a stored document ends the new-document mark.
void RecuperarTexto(QString& strTexto, const QString& strObjeto, const QString& strPropiedad,
                    IDocumentoAux& objDocumento, bool& booAlta);
// Stores one long text of the document through the connection.
void GuardarTexto(const QString& strTexto, const QString& strConexion, const QString& strObjeto,
                  const QString& strPropiedad, IDocumentoAux& objDocumento, const QString& strIdioma, bool& booAlta);
// Opens the list of stored documents of the window's kind and makes the chosen one current.
void RecuperarDatos(const rt::CollectionPtr& colPersona, IVentanaDocumento& frmDocumento, IDocumentoAux& objDocumento,
                    bool& booAlta, const QString& strIdioma);

// Makes the list window of stored documents; set by the library's windows (and by tests).
extern std::function<std::unique_ptr<IListaDocumentos>()> gCrearListaDocumentos;

// Printing a document. Its long texts print word-wrapped in the lists of its pages; the
// lines a list cannot hold continue on the list's annex page, whose sheets a total field
// of the list counts.

// Asks the print options of the document (no administration copies): place, date,
// printer and copies; False when the dialog was not accepted.
bool booRecuperarDatosImpresion(const QString& strIdioma, QString& strLocalidad, QString& strFecha,
                                QString& strImpresora, std::int16_t& intCopias);
// Prints a normal page with its wrapped texts; the lines that run over are kept in
// `colAnexos` under the code of their annex page, then of their list.
void ImprimirPaginaNormal(ClsProcesadorImpresion& objProcesador, const std::shared_ptr<clsPaginaImpresion>& objPagina,
                          const rt::CollectionPtr& colMAC, const QString& strTitulo, const rt::CollectionPtr& colAnexos);
// Prints an annex page with the rows that continue on it, on as many sheets as they need.
void ImprimirPaginaAnexo(ClsProcesadorImpresion& objProcesador, const std::shared_ptr<clsPaginaImpresion>& objPagina,
                         const rt::CollectionPtr& colMAC, const rt::CollectionPtr& colFilas);
// Appends the lines of the text wrapped to the width, in host characters.
void TextoAColeccion(const rt::CollectionPtr& colLineas, const QString& strTexto, std::int32_t lngAncho);
// The sheets that the lines fill at that many lines a sheet.
void CalcularNumHojas(std::int16_t intLineas, std::int16_t intLineasPorHoja, std::int16_t& intHojas);
// The pages of the processor's document: every normal page, then every annex page that
// received lines.
void ImprimirPaginas(ClsProcesadorImpresion& objProcesador, const rt::CollectionPtr& colMAC, const QString& strTitulo);

// Makes the print options dialog; set by the library's windows (and by tests).
extern std::function<std::unique_ptr<IOpcionesImpresion>()> gCrearOpcionesImpresion;

}  // namespace PRINCIPAL
