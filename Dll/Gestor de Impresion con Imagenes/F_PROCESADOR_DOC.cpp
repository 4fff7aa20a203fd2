/*
 * Writes a print job to a document file, page by page, instead of sending it to a printer.
 * booIniciarDOC must succeed first: it writes the header and opens the first page. Backgrounds and
 * values then gather in m_colPaginaActual, and m_booPaginaModificada tells whether that page still
 * has to be written, which happens at the next NuevaPagina or in FinDocumento. Cerrar deletes the
 * working folder with the document in it, so it comes after the last use of the file.
 */
#include "F_PROCESADOR_DOC.h"

#include "ClsProcesadorImpresion.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "rtClock.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtTrap.h"

#include <QDateTime>

using B_FUN_IMAGEN::setStrPropiedadObjeto;
using B_FUN_IMAGEN::setStrPropiedadPagina;

F_PROCESADOR_DOC::~F_PROCESADOR_DOC() = default;

bool F_PROCESADOR_DOC::booIniciarDOC(const QString& p_strCarpetaTMP, const QString& p_strTipoEjemplar,
                                     const QString& p_strReferenciaDocumento, std::int32_t,
                                     ClsProcesadorImpresion* p_objPi)
{
    return rt::trap(QStringLiteral("IniciarDOC"), false, [&] {
        // State is cleared before any check, so a failed start leaves the writer marked as not
        // started and Cerrar removes nothing.
        m_lngPaginasIniciadas = 0;
        m_colPaginaActual.reset();
        m_booPaginaModificada = false;
        m_booIniciado = false;
        if (!ZRG_FIC::booExisteDirectorio(p_strCarpetaTMP)) {
            rt::MsgBox(QStringLiteral("No se encuentra la carpeta '") + p_strCarpetaTMP + QStringLiteral("'."),
                       rt::vbOKOnly);
            return false;
        }
        if (!p_objPi)
            rt::raise(rt::err::ObjectNotSet);
        const QDateTime ahora = rt::currentDateTime();
        m_colDOC = B_FUN_IMAGEN::colPropiedadesDOC();
        setStrPropiedadObjeto(m_colDOC, QStringLiteral("VERSION_LIBRERIA"), B_FUN_IMAGEN::strVersionLibreria());
        setStrPropiedadObjeto(m_colDOC, QStringLiteral("FECHA"), ahora.toString(QStringLiteral("dd/MM/yyyy")));
        setStrPropiedadObjeto(m_colDOC, QStringLiteral("HORA"), ahora.toString(QStringLiteral("HH:mm:ss")));
        setStrPropiedadObjeto(m_colDOC, QStringLiteral("CODIGO_APLICACION"), p_objPi->strCodigoAplicacion());
        setStrPropiedadObjeto(m_colDOC, QStringLiteral("VERSION_APLICACION"), p_objPi->strVersionAplicacion());
        setStrPropiedadObjeto(m_colDOC, QStringLiteral("TIPO_EJEMPLAR"), p_strTipoEjemplar);
        setStrPropiedadObjeto(m_colDOC, QStringLiteral("REFERENCIA"), p_strReferenciaDocumento);
        // Folder and processor must be stored before the next call, because strFicheroDOC builds
        // the path from both.
        m_strCarpetaDOC = p_strCarpetaTMP;
        m_objPI = p_objPi;
        if (!B_FUN_IMAGEN::booIniciarFicheroDOC(m_Fichero, strFicheroDOC(), m_colDOC))
            return false;
        m_booIniciado = true;
        NuevaPagina();
        return true;
    });
}

// Writes the current page if it has content and opens an empty one. The first call finds a count
// of 0, writes nothing and creates page 1; a second call straight after it changes nothing and the
// count stays at 1.
void F_PROCESADOR_DOC::NuevaPagina()
{
    rt::trapStep(QStringLiteral("NuevaPagina"), [&] {
        // A page with nothing on it is not written and serves as the new page.
        if (m_booPaginaModificada || m_lngPaginasIniciadas == 0) {
            booGuardarPagina();
            ++m_lngPaginasIniciadas;
            m_colPaginaActual = B_FUN_IMAGEN::colNuevaPagina();
        }
    });
}

bool F_PROCESADOR_DOC::booCargarPreimpreso(const QString& p_strFileImagen, const QString& p_strNumHoja,
                                           const QString& p_strDescripcion, const QString& p_strOrientacion,
                                           const QString& p_strEspecial)
{
    return rt::trap(QStringLiteral("booCargarPreimpreso"), false, [&] {
        // A page with just a background counts as content and will be written, even if no value is
        // ever added.
        m_booPaginaModificada = true;
        if (!m_colPaginaActual) {
            rt::MsgBox(QStringLiteral("Error de Paginación"), rt::vbInformation, QStringLiteral("booCargarPreimpreso"));
            return false;
        }
        const auto poner = [&](const char* nombre, const QString& valor) {
            setStrPropiedadPagina(m_colPaginaActual, QString::fromLatin1(nombre), valor);
        };
        poner("COD_PAGINA", ZRG_FIC::strExtraerNombreSinExtension(p_strFileImagen).trimmed());
        poner("PREIMPRESO_WMF", p_strFileImagen);
        poner("DESCRIPCION", p_strDescripcion);
        poner("NUM_HOJA", p_strNumHoja);
        // Group and content identifier are read from the processor at this moment, so they must be
        // set there before the background is loaded.
        poner("GRUPO", m_objPI->strGrupo);
        poner("ID_CONTENIDO", m_objPI->strIDContenido);
        poner("ORIENTACION", p_strOrientacion);
        poner("ESPECIAL", p_strEspecial);
        return true;
    });
}

// Adds one field to the current page at the given position. For type "BMP", matched exactly, the
// value is an image path: the file is copied into the document folder and the field stores the
// copy's path. If the copy fails, no field is added and the result is false.
bool F_PROCESADOR_DOC::booImprimirValor(std::int32_t p_lngX, std::int32_t p_lngY, const QString& p_strValor,
                                        const QString& p_strTipo, bool)
{
    return rt::trap(QStringLiteral("booImprimirValor"), false, [&] {
        m_booPaginaModificada = true;
        if (!m_colPaginaActual) {
            rt::MsgBox(QStringLiteral("Error de paginación"), rt::vbInformation, QStringLiteral("booImprimirValor"));
            return false;
        }
        QString strValor = p_strValor;
        if (p_strTipo == u"BMP") {
            strValor = strCrearImagenTemporal(p_strValor);
            if (strValor.isEmpty())
                return false;
        }
        B_FUN_IMAGEN::AgregarCampo(m_colPaginaActual, p_lngX, p_lngY, strValor, p_strTipo);
        return true;
    });
}

QString F_PROCESADOR_DOC::strCrearImagenTemporal(const QString& p_strRuta)
{
    return rt::trap(QStringLiteral("strCrearImagenTemporal"), QString(), [&] {
        const QString strExtension = ZRG_FIC::strExtraerExtension(p_strRuta);
        // Counts attempts, not successes, so a failed copy leaves a gap in the numbers and no name
        // is used twice.
        ++m_lngImagenesTemporales;
        const QString strDestino = ZRG_FIC::strComponerRuta(
            m_strCarpetaDOC, QStringLiteral("T%1.").arg(m_lngImagenesTemporales, 7, 10, QChar(u'0')) + strExtension);
        return ZRG_FIC::booCopiarFichero(p_strRuta, strDestino) ? strDestino : QString();
    });
}

// Appends the current page to the file. Nothing pending counts as success, so callers may call it
// at any time.
bool F_PROCESADOR_DOC::booGuardarPagina()
{
    return rt::trap(QStringLiteral("booGuardarPagina"), false, [&] {
        if (!m_booPaginaModificada)
            return true;
        if (!m_colPaginaActual) {
            rt::MsgBox(QStringLiteral("Error de paginación"), rt::vbInformation, QStringLiteral("booGuardarPagina"));
            return false;
        }
        if (!B_FUN_IMAGEN::booAgregarPagina(m_Fichero, m_colPaginaActual))
            return false;
        // Cleared only after the append has worked; otherwise the page stays pending and a later
        // call tries again.
        m_booPaginaModificada = false;
        return true;
    });
}

// Writes the last page, which no NuevaPagina call follows, and closes the file. The folder and its
// image copies stay for whoever reads the document.
void F_PROCESADOR_DOC::FinDocumento()
{
    try {
        if (m_booIniciado)
            booGuardarPagina();
        if (m_Fichero)
            m_Fichero->close();
    } catch (const rt::Error&) {
    }
}

// The file is named after the application code: code APP gives APP.TXT in the document folder.
// Without a processor the path is empty.
QString F_PROCESADOR_DOC::strFicheroDOC() const
{
    try {
        if (!m_objPI)
            return {};
        return ZRG_FIC::strComponerRuta(m_strCarpetaDOC, m_objPI->strCodigoAplicacion() + QStringLiteral(".TXT"));
    } catch (const rt::Error&) {
        return {};
    }
}

void F_PROCESADOR_DOC::Cerrar()
{
    try {
        // Only the folder of a writer that was started: after a failed start the folder
        // is unknown and nothing is removed.
        if (!m_booIniciado || m_strCarpetaDOC.trimmed().isEmpty() || !ZRG_FIC::booExisteDirectorio(m_strCarpetaDOC))
            return;
        // The file is closed before the folder is emptied, since Windows normally refuses to
        // delete a file that is still open.
        if (m_Fichero)
            m_Fichero->close();
        ZRG_FIC::VaciarCarpeta(m_strCarpetaDOC);
        ZRG_FIC::BorrarDirectorio(m_strCarpetaDOC);
    } catch (const rt::Error&) {
    }
}
