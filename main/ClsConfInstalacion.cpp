/*
 * Completes the installation on a workstation the first time: it asks whether the data is local or
 * on the network, copies the shared data files there, and records the choice in the INI file. The
 * caller registers those files with AgregarArchivosRed before calling booCompletarInstalacion,
 * since the folder check and the copying both run through that list. Afterwards strCarpetaTrabajo
 * works out the data folder from the recorded settings.
 */
#include "ClsConfInstalacion.h"

#include "F_RED.h"
#include "F_RUTA_BD.h"
#include "FilePaths.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "ZRG_FINI.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QApplication>
#include <QFile>

namespace {

const QString SECCION = QStringLiteral("Instalacion");

// The hourglass pointer for as long as the guard lives.
class CursorEspera {
public:
    // Qt keeps override pointers on a stack, so each one set must be restored exactly once; that
    // is why the guard cannot be copied.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

}  // namespace

ClsConfInstalacion::ClsConfInstalacion(QString strCarpetaPrograma) : m_strCarpetaPrograma(std::move(strCarpetaPrograma))
{
}

void ClsConfInstalacion::AgregarArchivosRed(const QString& strArchivo)
{
    rt::trapStep(QStringLiteral("Agregar Archivo Red"), [&] {
        if (!strArchivo.isEmpty())
            m_colArchivosRed.append(strArchivo);
    });
}

bool ClsConfInstalacion::booCompletarInstalacion()
{
    // Nothing is asked or written once the first-time mark is gone, and that counts as success.
    if (!booPrimeraVez())
        return true;
    const QString titulo = QStringLiteral("Completar Instalacion");
    bool booCorrecto = true;
    bool booRed = false;
    QString strCarpeta;
    // The operator &= evaluates its right side even when booCorrecto is already false, so the
    // settings are still written after an earlier step failed.
    booCorrecto &= rt::trapStep(titulo, [&] {
        // The loop ends once the files are in place. A failed copy or a cancelled folder choice
        // brings back the first question, so the user may change from network to local.
        for (;;) {
            F_RED red;
            red.exec();
            booRed = red.booRed;
            if (!booRed) {
                if (booInstalarArchivosRed(win::userDataDir(), false))
                    return;
                continue;
            }
            strCarpeta = strPedirCarpetaRed();
            if (!strCarpeta.isEmpty() && booInstalarArchivosRed(strCarpeta, true))
                return;
        }
    });
    booCorrecto &= rt::trapStep(titulo, [&] {
        ZRG_FINI::EscribirIniLanzandoError(StrFicheroINI, SECCION, QStringLiteral("TipoInstalacion"),
                                           booRed ? QStringLiteral("RED") : QStringLiteral("LOCAL"));
    });
    booCorrecto &= rt::trapStep(titulo, [&] {
        // A local installation stores an empty folder, which clears any network path left from
        // before.
        ZRG_FINI::EscribirIniLanzandoError(StrFicheroINI, SECCION, QStringLiteral("CarpetaRed"),
                                           booRed ? strCarpeta : QString(""));
    });
    return booCorrecto;
}

bool ClsConfInstalacion::booPrimeraVez() const
{
    // A missing key reads as "S", so a workstation without settings counts as new.
    return rt::UCase(rt::Trim(strLeer(QStringLiteral("PrimeraVez"), QStringLiteral("S")))) == QLatin1String("S");
}

QString ClsConfInstalacion::strTipoInstalacion() const
{
    return rt::UCase(rt::Trim(strLeer(QStringLiteral("TipoInstalacion"), QStringLiteral("LOCAL"))));
}

// The folder read back keeps its case: upper-casing it would name another folder.
QString ClsConfInstalacion::strCarpetaTrabajo() const
{
    // Any type other than LOCAL takes the network folder, or the program's folder when that key is
    // missing. An exception while reading gives an empty path, so callers must be ready for one.
    try {
        if (strTipoInstalacion() == QLatin1String("LOCAL"))
            return win::userDataDir();
        return rt::Trim(strLeer(QStringLiteral("CarpetaRed"), m_strCarpetaPrograma));
    } catch (const std::exception&) {
        return {};
    }
}

QString ClsConfInstalacion::strPedirCarpetaRed()
{
    for (;;) {
        F_RUTA_BD ruta;
        ruta.exec();
        // An empty result means that the user gave up; an unsuitable folder is reported and asked
        // for again.
        if (!ruta.booAceptado)
            return {};
        if (booCarpetaValida(ruta.strRuta))
            return ruta.strRuta;
        rt::MsgBox(QStringLiteral("La ruta indicada: ") + ruta.strRuta + QStringLiteral(" no es válida."),
                   rt::vbInformation, QStringLiteral("ZRA"));
    }
}

// An existing folder that holds all the shared data files (another workstation set it up)
// or none of them (a new one). A folder that does not exist is refused rather than made:
// a mistyped path would otherwise become the data folder of every workstation.
bool ClsConfInstalacion::booCarpetaValida(const QString& strCarpeta) const
{
    if (!ZRG_FIC::booExisteDirectorio(strCarpeta))
        return false;
    const int intPresentes = intArchivosPresentes(strCarpeta);
    // With three registered files, a folder holding none or all three is accepted, and one holding
    // one or two is refused.
    return intPresentes == 0 || intPresentes == m_colArchivosRed.size();
}

int ClsConfInstalacion::intArchivosPresentes(const QString& strCarpeta) const
{
    return int(std::count_if(m_colArchivosRed.begin(), m_colArchivosRed.end(), [&](const QString& strArchivo) {
        // Only the file's name is taken from the registered path, since the copies lie directly in
        // the folder.
        return ZRG_FIC::booExisteFichero(ZRG_FIC::strComponerRuta(strCarpeta, ZRG_FIC::strExtraerNombre(strArchivo)));
    }));
}

// Copies the shared data files that the folder lacks; an existing file is never
// replaced. In the network folder a file already there means that another workstation
// set the folder up first.
bool ClsConfInstalacion::booInstalarArchivosRed(const QString& strCarpeta, bool booCarpetaRed)
{
    CursorEspera espera;
    return rt::trap(QStringLiteral("Instalar Archivos de Red"), false, [&] {
        // The first failed copy ends the loop. Files copied before it stay, and a later attempt on
        // the same folder skips them as already present.
        for (const QString& strArchivo : m_colArchivosRed) {
            const QString strDestino = ZRG_FIC::strComponerRuta(strCarpeta, ZRG_FIC::strExtraerNombre(strArchivo));
            if (ZRG_FIC::booExisteFichero(strDestino)) {
                // A file already in the user's own data folder says nothing about other
                // workstations, so the mark changes for the network folder alone.
                if (booCarpetaRed)
                    m_booPrimerPuesto = false;
                continue;
            }
            if (!booCopiarArchivoRed(strArchivo, strDestino))
                return false;
        }
        return true;
    });
}

bool ClsConfInstalacion::booCopiarArchivoRed(const QString& strOrigen, const QString& strDestino)
{
    const QString strFuente = win::resolvePath(strOrigen);
    // QFile::copy refuses to overwrite, so a file that appeared since the caller's check is kept
    // and reported as a failure.
    if (QFile::copy(strFuente, win::resolvePath(strDestino)))
        return true;
    // The copy gives no error number, so one is chosen here: a missing source is "file not found",
    // and any other failure is reported as an access error.
    const int intError = QFile::exists(strFuente) ? rt::err::PathFileAccess : rt::err::FileNotFound;
    rt::MsgBox(rt::errorText(intError) + rt::vbCrLf + QStringLiteral("Origen: ") + strOrigen + rt::vbCrLf +
                   QStringLiteral("Destino: ") + strDestino,
               rt::vbInformation, QStringLiteral("Copiar Archivo de Red"));
    return false;
}

QString ClsConfInstalacion::strLeer(const QString& strClave, const QString& strDefecto) const
{
    // All settings go through this one section of the INI file, the same one that
    // booCompletarInstalacion writes.
    return ZRG_FINI::strLeerIni(StrFicheroINI, SECCION, strClave, strDefecto);
}
