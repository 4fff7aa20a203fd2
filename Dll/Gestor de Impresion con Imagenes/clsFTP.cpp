/*
 * Queues the files of a job and has an F_FTP window fetch them. NuevaTransferencia empties the
 * queue, AgregarArchivo fills it, and booRecuperarArchivos hands it over together with the server
 * data held in the object. When the transfer fails and a compressed library was queued,
 * booLocalizarLibreriaEnProgramaAyuda tries to copy that library from another installed program.
 * Problems go into the report collection that the caller passes in, and the bool result says
 * whether the job can go on.
 */
#include "clsFTP.h"

#include "B_FUN_IMAGEN_Informe.h"
#include "F_FTP.h"
#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "ZRG_FIC_Impresion.h"
#include "ZRG_FINI.h"
#include "rtCodePage.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFile>

namespace {

QString strTexto(const rt::CollectionPtr& p_col, const char* p_strClave)
{
    return rt::CStr(p_col->item(p_strClave));
}

}  // namespace

void clsFTP::NuevaTransferencia()
{
    m_colArchivos.reset();
    m_colComprimido.reset();
    m_colErrores.reset();
}

void clsFTP::AgregarArchivo(const QString& p_strNombreArchivo, const QString& p_strSubCarpetaFTP,
                            const QString& p_strCarpetaDestino, bool p_booFicheroComprimido)
{
    rt::trapStep(QStringLiteral("AgregarArchivo"), [&] {
        auto archivo = rt::Collection::create();
        archivo->add(p_strNombreArchivo, QStringLiteral("ARCHIVO"));
        archivo->add(p_strSubCarpetaFTP, QStringLiteral("SC_FTP"));
        archivo->add(p_strCarpetaDestino, QStringLiteral("CARPETA_DESTINO"));
        // The compressed file has a slot of its own, so a second one replaces the first. It is not
        // part of what lngNumArchivos counts.
        if (p_booFicheroComprimido) {
            m_colComprimido = archivo;
            return;
        }
        if (!m_colArchivos)
            m_colArchivos = rt::Collection::create();
        m_colArchivos->add(archivo);
    });
}

// With no plain file queued this returns true at once and leaves p_booFTP_Realizado false, even if
// a compressed file is waiting. p_colErrores receives entries when the transfer fails.
bool clsFTP::booRecuperarArchivos(bool, bool& p_booFTP_Realizado, const QString& p_strCodigoProgramaLocal,
                                  rt::CollectionPtr& p_colErrores)
{
    p_booFTP_Realizado = false;
    if (!m_colArchivos || m_colArchivos->count() == 0)
        return true;
    F_FTP ventana;
    const bool booCorrecto = rt::trap(QStringLiteral("booRecuperarArchivos"), false, [&] {
        ventana.strURL = m_strURL;
        ventana.strUsuario = m_strUsuario;
        ventana.strPassword = m_strPassword;
        ventana.lngSegundosEspera = m_lngSegundosEspera;
        ventana.Mostrar();
        for (const auto& varArchivo : *m_colArchivos) {
            const auto archivo = varArchivo.as<rt::Collection>();
            ventana.AgregarArchivo(strTexto(archivo, "ARCHIVO"), strTexto(archivo, "SC_FTP"),
                                   strTexto(archivo, "CARPETA_DESTINO"), false);
        }
        if (m_colComprimido)
            ventana.AgregarArchivo(strTexto(m_colComprimido, "ARCHIVO"), strTexto(m_colComprimido, "SC_FTP"),
                                   strTexto(m_colComprimido, "CARPETA_DESTINO"), true);
        if (ventana.booTransferirArchivos(false, p_booFTP_Realizado))
            return true;
        // Only a failed transfer gets here. Its errors stay in the report even if the library is
        // then found locally, and a true result from this branch says only that the library was
        // found.
        B_FUN_IMAGEN::AgregarColeccionErroresInforme(QStringLiteral("FTP"), ventana.colErrores(), p_colErrores);
        const QString strCodigo = rt::UCase(rt::Trim(p_strCodigoProgramaLocal));
        return m_colComprimido && !strCodigo.isEmpty() &&
               booLocalizarLibreriaEnProgramaAyuda(
                   strCodigo,
                   ZRG_FIC::strComponerRuta(strTexto(m_colComprimido, "CARPETA_DESTINO"),
                                            strTexto(m_colComprimido, "ARCHIVO")),
                   p_colErrores);
    });
    // The block above has several ways out, so the window is unloaded here, after all of them.
    ventana.Descargar();
    return booCorrecto;
}

std::int32_t clsFTP::lngNumArchivos() const { return m_colArchivos ? m_colArchivos->count() : 0; }

// An empty name stands for FTP_ERR.TXT in the report folder. The file is opened before the list is
// looked at, so without errors an existing file is left empty.
void clsFTP::GuardarInformeErrores(const QString& p_strFichero)
{
    const QString strFichero = p_strFichero.isEmpty()
                                   ? ZRG_FIC::strComponerRuta(B_FUN_IMAGEN::strCarpetaInformes(), QStringLiteral("FTP_ERR.TXT"))
                                   : p_strFichero;
    QFile fichero(win::resolvePath(strFichero));
    if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    if (!m_colErrores)
        return;
    for (const auto& linea : *m_colErrores)
        if (fichero.write(rt::toCp1252(rt::CStr(linea) + rt::vbCrLf)) < 0)
            return;
}

// Candidate folders are tried in order: the one of the print module registered for this code, the
// one above it, then the one of the help program. The first whose ZRL subfolder holds a file with
// the library's name is copied to p_strLibreria. An entry absent from ZRA.INI just adds no
// candidate.
bool clsFTP::booLocalizarLibreriaEnProgramaAyuda(const QString& p_strCodigo, const QString& p_strLibreria,
                                                 rt::CollectionPtr& p_colErrores)
{
    try {
        const QString strCodigo = rt::UCase(rt::Trim(p_strCodigo));
        const QString strDestino = rt::Trim(p_strLibreria);
        if (strDestino.isEmpty())
            return false;
        const QString strNombre = ZRG_FIC::strExtraerNombre(strDestino);
        const QString strIni = ZRG_FIC::strComponerRuta(ZRG_FIC::strDirectorioWindows(), QStringLiteral("ZRA.INI"));
        QStringList candidatas;
        const QString strModulo = ZRG_FINI::strLeerIni(strIni, QStringLiteral("Módulos de impresión"), strCodigo, {});
        if (!strModulo.isEmpty()) {
            const QString strCarpeta = ZRG_FIC::strExtraerRuta(strModulo, true);
            candidatas << strCarpeta << ZRG_FIC::strExtraerRuta(strCarpeta, true);
        }
        const QString strPrograma = ZRG_FINI::strLeerIni(strIni, QStringLiteral("Programas de Ayuda"), strCodigo, {});
        if (!strPrograma.isEmpty())
            candidatas << ZRG_FIC::strExtraerRuta(strPrograma, true);
        for (const QString& strCandidata : candidatas) {
            if (strCandidata.isEmpty())
                continue;
            const QString strZRL = ZRG_FIC::strComponerRuta(strCandidata, QStringLiteral("ZRL"));
            const QString strOrigen = ZRG_FIC::strComponerRuta(strZRL, strNombre);
            if (!ZRG_FIC::booExisteDirectorio(strZRL) || !ZRG_FIC::booExisteFichero(strOrigen))
                continue;
            ZRG_FIC::booCopiarFichero(strOrigen, strDestino);
            // The result of the copy call is not used: the search ends when the target exists, and
            // otherwise goes on with the next folder.
            if (ZRG_FIC::booExisteFichero(strDestino))
                return true;
        }
    } catch (const rt::Error& e) {
        B_FUN_IMAGEN::AgregarErrorInforme(e.description(), QStringLiteral("booLocalizarLibreriaEnProgramaAyuda"),
                                          p_colErrores, true);
    }
    return false;
}
