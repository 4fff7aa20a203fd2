/*
 * Joins one model's definition rows with the values of an XRP field list and emits them as print
 * records. The public entry for XML first checks its input files, then runs the conversion into an
 * in-memory list and wraps that list in tags; the conversion can also write straight to a file.
 * Tables are loaded in dependency order: the document row yields the RP code that selects the XML
 * format, and the format maps each field's counter to the name under which its value is looked up.
 * Problems are gathered in a report collection passed by reference, while a separate flag tells
 * the caller that some value was not found. The one piece of object state is the switch that
 * silences the message box for such values.
 */
#include "clsConversorFormatos.h"

#include "B_FUN_IMAGEN.h"
#include "B_FUN_IMAGEN_Informe.h"
#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_FicheroGenerico.h"
#include "ZRG_FIC_Impresion.h"
#include "clsCampoImpresion.h"
#include "clsParserXML.h"
#include "rtClock.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtFileIo.h"
#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QFile>

namespace {

// Origin given to the report entries of the whole conversion, including those added inside its
// lambdas.
const QString LUGAR_CONVERSION = QStringLiteral("booXRP_to_RIM");

QString strColumna(const rt::CollectionPtr& p_colFila, const QString& p_strColumna)
{
    return rt::CStr(p_colFila->item(p_strColumna));
}

rt::CollectionPtr colFila(const rt::Variant& p_varFila)
{
    return p_varFila.as<rt::Collection>();
}

// The report list that the table loader writes into: it must exist.
rt::Collection& colInformeCreado(rt::CollectionPtr& p_colInforme)
{
    // The report may arrive as a null pointer; it is created through the caller's own reference,
    // so the caller sees whatever is added here.
    if (!p_colInforme)
        p_colInforme = rt::Collection::create();
    return *p_colInforme;
}

}  // namespace

// Checks all five input files before giving up, so one run reports each missing file and not just
// the first. The conversion is asked for all pages and given a list, so the path variable it
// receives stays unused and no page-image file is made. The result file is opened only after the
// conversion has succeeded; a failed one leaves an existing result untouched.
bool clsConversorFormatos::booGenerarXML_RIM(const QString& p_strFicXRP, const QString& p_strCarpetaFicherosDefinicion,
                                             const QString& p_strFicResultado, const QString& p_strCodigoAplicacion,
                                             const QString& p_strVersionAplicacion, const QString& p_strModelo,
                                             const QString& p_strIdioma, rt::CollectionPtr& p_colInforme,
                                             bool& p_booFaltaAlgunDato)
{
    p_booFaltaAlgunDato = false;
    // The positions matter: index 0 is the XRP file and 1 to 4 follow the order of the table names
    // below, which is the order of the conversion's parameters.
    QStringList ficheros{p_strFicXRP};
    for (const char* tabla : {"DOCS.TXT", "PAGS.TXT", "CPOS.TXT", "FXML.TXT"})
        ficheros << ZRG_FIC::strComponerRuta(p_strCarpetaFicherosDefinicion, QString::fromLatin1(tabla));
    bool booFalta = false;
    for (const QString& fichero : ficheros) {
        if (!ZRG_FIC::booExisteFichero(fichero)) {
            colInformeCreado(p_colInforme).add(QStringLiteral("No se encuentra: ") + fichero);
            booFalta = true;
        }
    }
    if (booFalta)
        return false;
    auto registros = rt::Collection::create();
    QString strFicRIM;
    if (!booXRP_to_RIM(ficheros[0], ficheros[1], ficheros[2], ficheros[3], ficheros[4], strFicRIM, p_strCodigoAplicacion,
                       p_strVersionAplicacion, p_strModelo, p_strIdioma, true, registros, p_colInforme,
                       p_booFaltaAlgunDato))
        return false;
    return booGenerarFicRIM_XML(p_strFicResultado, registros, p_colInforme);
}

// Returns false when a table, a page or a field fails, but a value that is merely not found sets
// p_booErrorFaltaAlgunDato and leaves the result true, so callers have to look at both. The output
// is not rolled back: after a failure the list or file may already hold the DOC record and earlier
// pages.
bool clsConversorFormatos::booXRP_to_RIM(const QString& p_strFicXRP, const QString& p_strFic_DOCS,
                                         const QString& p_strFic_PAGS, const QString& p_strFic_CPOS,
                                         const QString& p_strFic_FXML, QString& p_strFicRIM,
                                         const QString& p_strCodigoAplicacion, const QString& p_strVersionAplicacion,
                                         const QString& p_strModelo, const QString& p_strIdioma, bool p_booOnline,
                                         const rt::CollectionPtr& p_colRegsRIM, rt::CollectionPtr& p_colErrores,
                                         bool& p_booErrorFaltaAlgunDato)
{
    p_booErrorFaltaAlgunDato = false;
    // Chooses the language-dependent columns of the page table: language E reads FIC_EUS and
    // DES_EUS, while any other value, an empty one included, reads FIC_CAS and DES_CAS.
    const QString strSufijo = p_strIdioma == u"E" ? QStringLiteral("EUS") : QStringLiteral("CAS");
    // Declared outside the try so that the code after the catch can still close it. It stays null
    // when the records go into a list.
    B_FUN_IMAGEN::FicheroImagen fichero;
    try {
        const auto campos = clsParserXML().colObtenerDatosXRP(p_strFicXRP, p_colErrores);
        if (!campos)
            return false;
        // Loads one semicolon-separated table with a filter column and value, and reports a failed
        // load with its path. Because the loader needs an existing report, the report is non-null
        // after the first load even if nothing went wrong; a caller cannot take its presence as a
        // sign of failure.
        const auto cargar = [&](const QString& ruta, const QString& grupo, const QString& clave, const QString& filtro,
                                const QString& valorFiltro) {
            auto tabla = ZRG_FIC::colCargarFicheroGenerico(ruta, QStringLiteral(";"), grupo, true, clave, true, filtro,
                                                           valorFiltro, colInformeCreado(p_colErrores));
            if (!tabla)
                B_FUN_IMAGEN::AgregarErrorInforme(QStringLiteral("Error al cargar ") + ruta, LUGAR_CONVERSION, p_colErrores,
                                                  false);
            return tabla;
        };
        const auto documentos = cargar(p_strFic_DOCS, {}, {}, QStringLiteral("ID_DOCUMENTO"), p_strModelo);
        if (!documentos)
            return false;
        // The model has to select exactly one row. With zero or two rows there is no single
        // RP_ASOCIADO to go on with, so the count is reported and the conversion stops.
        if (documentos->count() != 1) {
            B_FUN_IMAGEN::AgregarErrorInforme(QStringLiteral("Error en la carga del fichero de documentos: Se cargaron ") +
                                                  QString::number(documentos->count()) + QStringLiteral(" documentos."),
                                              LUGAR_CONVERSION, p_colErrores, false);
            return false;
        }
        const QString strRP = rt::UCase(rt::Trim(strColumna(colFila(documentos->item(1)), QStringLiteral("RP_ASOCIADO"))));
        const auto paginas = cargar(p_strFic_PAGS, {}, {}, QStringLiteral("ID_DOCUMENTO"), p_strModelo);
        if (!paginas)
            return false;
        // Grouped by page, so the page loop can fetch all fields of a page with one key instead of
        // searching the table.
        const auto camposPagina =
            cargar(p_strFic_CPOS, QStringLiteral("ID_PAGINA"), {}, QStringLiteral("ID_DOCUMENTO"), p_strModelo);
        if (!camposPagina)
            return false;
        // Grouped by TIPO_REG and keyed by CONTADOR inside the group. As the filter is that same
        // TIPO_REG, one group is expected, and the count check below lets booObtenerValorXRP take
        // item 1 without searching.
        const auto formatos =
            cargar(p_strFic_FXML, QStringLiteral("TIPO_REG"), QStringLiteral("CONTADOR"), QStringLiteral("TIPO_REG"), strRP);
        if (!formatos)
            return false;
        if (formatos->count() != 1) {
            B_FUN_IMAGEN::AgregarErrorInforme(QStringLiteral("Error en la carga del fichero de formato XML: Se cargaron ") +
                                                  QString::number(formatos->count()) + QStringLiteral(" formatos XML."),
                                              LUGAR_CONVERSION, p_colErrores, false);
            return false;
        }

        // The output is opened only now, after the tables have been loaded and checked, so a bad
        // definition does not truncate an existing file.
        if (!p_colRegsRIM) {
            if (p_strFicRIM.isEmpty())
                p_strFicRIM = ZRG_FIC::strCrearFicheroTemporal(QStringLiteral("ZRA"));
            fichero = std::make_shared<QFile>(win::resolvePath(p_strFicRIM));
            rt::openFile(*fichero, QIODevice::WriteOnly | QIODevice::Truncate);
        }
        // Single way out for all records. With a list, the generated lines are collected and
        // appended to it; without one, the null pointer leaves the file as the destination. A
        // failed write is raised as an error, which leaves the page loop for the outer catch.
        const auto escribir = [&](const QString& tipo, const rt::CollectionPtr& registro) {
            QStringList lineas;
            if (!B_FUN_IMAGEN::booGenerarRegistro(fichero, tipo, registro, p_colRegsRIM ? &lineas : nullptr))
                rt::raise(rt::err::DeviceIO);
            for (const QString& linea : lineas)
                p_colRegsRIM->add(linea);
        };

        const auto doc = B_FUN_IMAGEN::colPropiedadesDOC();
        // The clock is read once so that FECHA and HORA describe the same instant, even around
        // midnight.
        const QDateTime ahora = rt::currentDateTime();
        B_FUN_IMAGEN::setStrPropiedadObjeto(doc, QStringLiteral("CODIGO_APLICACION"), p_strCodigoAplicacion);
        B_FUN_IMAGEN::setStrPropiedadObjeto(doc, QStringLiteral("VERSION_APLICACION"), p_strVersionAplicacion);
        B_FUN_IMAGEN::setStrPropiedadObjeto(doc, QStringLiteral("VERSION_LIBRERIA"), B_FUN_IMAGEN::strVersionLibreria());
        B_FUN_IMAGEN::setStrPropiedadObjeto(doc, QStringLiteral("FECHA"), ahora.toString(QStringLiteral("yyyy/MM/dd")));
        B_FUN_IMAGEN::setStrPropiedadObjeto(doc, QStringLiteral("HORA"), ahora.toString(QStringLiteral("HH:mm:ss")));
        escribir(QStringLiteral("DOC"), doc);

        // Not reset between pages: once one page has failed, no later page is written, yet the
        // later ones are still worked through so that their errors reach the report too.
        bool booError = false;
        int intPagina = 0;
        for (const auto& varPagina : *paginas) {
            ++intPagina;
            // Outside online mode just the first page is converted; the remaining rows are passed
            // over.
            if (!p_booOnline && intPagina > 1)
                continue;
            const auto pagina = colFila(varPagina);
            const QString strIdPagina = strColumna(pagina, QStringLiteral("ID_PAGINA"));
            // Group keys carry the K_ prefix and an upper-case, trimmed identifier: a page ' p01 '
            // is looked up as K_P01.
            const QString strClave = QStringLiteral("K_") + rt::UCase(rt::Trim(strIdPagina));
            if (!camposPagina->contains(strClave)) {
                B_FUN_IMAGEN::AgregarErrorInforme(rt::errorText(rt::err::InvalidCall), LUGAR_CONVERSION, p_colErrores, true);
                B_FUN_IMAGEN::AgregarErrorInforme(QStringLiteral("No se pudo recuperar los campos de la página '") +
                                                      strIdPagina + QStringLiteral("'."),
                                                  LUGAR_CONVERSION, p_colErrores, false);
                booError = true;
                continue;
            }
            // The fields are gathered before anything of the page is written, because the PAG
            // record comes first and has to state their number in NUM_CAMPOS.
            QList<rt::CollectionPtr> camsPagina;
            for (const auto& varCampo : *camposPagina->item(strClave).as<rt::Collection>()) {
                // Each field has its own handler, so an error in one is reported and the rest of
                // the page is still examined. The page itself is then not written.
                try {
                    const auto fila = colFila(varCampo);
                    // Going through a number drops padding: a CONTADORPARTIDA of 007 becomes 7,
                    // and the format is searched for K_7.
                    const QString strContador = QString::number(rt::CLng(fila->item("CONTADORPARTIDA")));
                    QString strValor;
                    if (!booObtenerValorXRP(strContador, formatos, campos, p_strIdioma, strValor, p_colErrores))
                        p_booErrorFaltaAlgunDato = true;
                    // Covers both a value that was not found and one that was found empty; neither
                    // produces a CAM record.
                    if (strValor.isEmpty())
                        continue;
                    clsCampoImpresion campo;
                    campo.booAsignarPropiedades(fila, true);
                    // The field object picks its value out of a keyed collection, so the single
                    // value is wrapped in one. The key here uses the column's trimmed text, not
                    // the normalised number: 007 gives K_007.
                    rt::Collection datos;
                    datos.add(strValor, QStringLiteral("K_") + rt::Trim(strColumna(fila, QStringLiteral("CONTADORPARTIDA"))));
                    const QString strImpreso = campo.strValor(datos);
                    // Formatting can leave nothing but blanks even from a non-empty value; such a
                    // field is dropped and is not counted in NUM_CAMPOS.
                    if (rt::Trim(strImpreso).isEmpty())
                        continue;
                    auto cam = B_FUN_IMAGEN::colPropiedadesCAM();
                    B_FUN_IMAGEN::setStrPropiedadObjeto(cam, QStringLiteral("PX"), strColumna(fila, QStringLiteral("PX")));
                    B_FUN_IMAGEN::setStrPropiedadObjeto(cam, QStringLiteral("PY"), strColumna(fila, QStringLiteral("PY")));
                    B_FUN_IMAGEN::setStrPropiedadObjeto(cam, QStringLiteral("VALOR"), strImpreso);
                    B_FUN_IMAGEN::setStrPropiedadObjeto(cam, QStringLiteral("TIPO"), strColumna(fila, QStringLiteral("TIPO")));
                    camsPagina << cam;
                } catch (const rt::Error& e) {
                    B_FUN_IMAGEN::AgregarErrorInforme(e.description(), LUGAR_CONVERSION, p_colErrores, true);
                    booError = true;
                }
            }
            if (booError)
                continue;
            const QString strFichero = strColumna(pagina, QStringLiteral("FIC_") + strSufijo);
            const auto pag = B_FUN_IMAGEN::colPropiedadesPAG();
            const auto asignar = [&](const char* nombre, const QString& valor) {
                B_FUN_IMAGEN::setStrPropiedadObjeto(pag, QString::fromLatin1(nombre), valor);
            };
            // Both names come from the same column: P01.wmf gives COD_PAGINA P01 and
            // PREIMPRESO_WMF P01.wmf.
            asignar("COD_PAGINA", ZRG_FIC::strExtraerNombreSinExtension(strFichero));
            asignar("PREIMPRESO_WMF", ZRG_FIC::strExtraerNombre(strFichero));
            asignar("NUM_CAMPOS", QString::number(camsPagina.size()));
            asignar("NUM_HOJA", strColumna(pagina, QStringLiteral("NUM_HOJA")));
            asignar("DESCRIPCION", strColumna(pagina, QStringLiteral("DES_") + strSufijo));
            asignar("ORIENTACION", strColumna(pagina, QStringLiteral("ORIENTACION")));
            escribir(QStringLiteral("PAG"), pag);
            for (const auto& cam : camsPagina)
                escribir(QStringLiteral("CAM"), cam);
        }
        if (fichero)
            fichero->close();
        return !booError;
    } catch (const rt::Error& e) {
        B_FUN_IMAGEN::AgregarErrorInforme(e.description(), LUGAR_CONVERSION, p_colErrores, true);
    }
    if (fichero)
        fichero->close();
    return false;
}

// Resolves a counter in two steps: the counter finds the format row, whose NOMBRE_ZERBINET names
// the XRP field holding the value. A failure in either step ends in the same report entry, which
// adds the XML name when the first step got that far. Expects p_colFormatos to have a first item,
// which booXRP_to_RIM has checked.
bool clsConversorFormatos::booObtenerValorXRP(const QString& p_strContador, const rt::CollectionPtr& p_colFormatos,
                                              const rt::CollectionPtr& p_colCampos, const QString& p_strIdioma,
                                              QString& p_strValor, rt::CollectionPtr& p_colInforme)
{
    p_strValor.clear();
    const auto grupo = p_colFormatos->item(1).as<rt::Collection>();
    const QString strClave = QStringLiteral("K_") + p_strContador;
    QString strNombre;
    if (grupo && grupo->contains(strClave)) {
        const auto fila = grupo->item(strClave).as<rt::Collection>();
        strNombre = strColumna(fila, QStringLiteral("NOMBRE_ZERBINET"));
        // Bilingual fields have one XRP entry per language: NOMBRE with language E becomes
        // NOMBRE_E, and with no language NOMBRE_C.
        if (!strNombre.isEmpty() && rt::UCase(rt::Trim(strColumna(fila, QStringLiteral("BILING")))) == u"S")
            strNombre += QStringLiteral("_") + (p_strIdioma.isEmpty() ? QStringLiteral("C") : p_strIdioma);
    }
    if (!strNombre.isEmpty() && p_colCampos->contains(strNombre)) {
        p_strValor = rt::CStr(p_colCampos->item(strNombre).as<rt::Collection>()->item("VALOR"));
        return true;
    }
    QString strTexto = QStringLiteral("Campo de impresión no encontrado. Código Númerico del campo: ") + p_strContador +
                       QStringLiteral(".");
    if (!strNombre.isEmpty())
        strTexto += QStringLiteral(" Código XML: '") + strNombre + QStringLiteral("'.");
    B_FUN_IMAGEN::AgregarErrorInforme(strTexto, QStringLiteral("booObtenerValorXRP"), p_colInforme, false);
    // The report entry is made in either case; the switch suppresses just the dialog, which would
    // otherwise appear once for each field not found.
    if (!m_booOmitirMsgCampoNoEncontrado)
        rt::MsgBox(strTexto, rt::vbInformation);
    return false;
}

// Writes one SUBREG per record, numbered from 1 in list order, so three records get ORDEN 1 to 3.
// An empty list still gives the enclosing tags. Opening truncates the file, so a write error can
// leave it incomplete; the error goes to the report and the result is false.
bool clsConversorFormatos::booGenerarFicRIM_XML(const QString& p_strFichero, const rt::CollectionPtr& p_colRegistros,
                                                rt::CollectionPtr& p_colInforme)
{
    try {
        QFile fichero(win::resolvePath(p_strFichero));
        rt::openFile(fichero, QIODevice::WriteOnly | QIODevice::Truncate);
        // Lines are converted to code page 1252 and end in CR LF, whatever the platform.
        const auto linea = [&](const QString& texto) { rt::writeBytes(fichero, rt::toCp1252(texto + rt::vbCrLf)); };
        linea(QStringLiteral("<IMPRESOS>"));
        linea(QStringLiteral("<REG NAME='1'>"));
        int n = 0;
        for (const auto& registro : *p_colRegistros)
            linea(QStringLiteral("<SUBREG ORDEN='") + QString::number(++n) + QStringLiteral("'>") + rt::CStr(registro) +
                  QStringLiteral("</SUBREG>"));
        linea(QStringLiteral("</REG>"));
        linea(QStringLiteral("</IMPRESOS>"));
        return true;
    } catch (const rt::Error& e) {
        colInformeCreado(p_colInforme)
            .add(QStringLiteral("Error de ejecución: ") + QStringLiteral("booGenerarFicRIM_XML") + QStringLiteral(": ") +
                 e.description());
    }
    return false;
}
