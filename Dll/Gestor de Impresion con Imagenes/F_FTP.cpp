/*
 * Queues the files of a job, works out which of them must be fetched and drives the FTP client
 * through connect, CD, GET and CLOSE. AgregarArchivo fills the queue, booTransferirArchivos picks
 * the pending entries, and booTransferirArchivo handles one entry at a time. Commands reach the
 * client through booEjecutar, which blocks by polling and turns failures into lines of the shared
 * error collection. The strip is optional: Mostrar goes before the transfer if progress is to be
 * seen, and Descargar ends it. The address, user, password and time limit must be set before the
 * transfer starts.
 */
#include "F_FTP.h"

#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "rtClock.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QVector>

namespace {

// The maker sits in a function-local static, so it is constructed at first use, whether setFabrica
// or objCrear comes first.
F_FTP_Tira::Fabrica& fabrica()
{
    static F_FTP_Tira::Fabrica f;
    return f;
}

// Pending events are handled after the sleep, so windows keep painting during a blocking transfer.
// User input is handled too, so other code of the program can run in the middle of a download.
void Esperar(unsigned long p_lngMilisegundos)
{
    QThread::msleep(p_lngMilisegundos);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

QString strTexto(const rt::CollectionPtr& p_col, const char* p_strClave)
{
    return rt::CStr(p_col->item(p_strClave));
}

QString strRutaLocal(const rt::CollectionPtr& p_colArchivo)
{
    return ZRG_FIC::strComponerRuta(strTexto(p_colArchivo, "RUTA_DESTINO"), strTexto(p_colArchivo, "ARCHIVO"));
}

// The server folder: "\" when empty, always beginning with "\".
QString strRutaServidor(const rt::CollectionPtr& p_colArchivo)
{
    QString strRuta = rt::Trim(strTexto(p_colArchivo, "SR_FTP"));
    if (!strRuta.startsWith(u'\\'))
        strRuta.prepend(u'\\');
    return strRuta;
}

// A name that the command text and the local folder take as one plain file name.
bool booNombreValido(const QString& p_strNombre)
{
    // In the GET text a space parts the name from the local path, and a slash or colon could point
    // to another folder or drive. So "a.tif" passes, while "a b.tif" and "..\a.tif" do not.
    static const QString prohibidos = QStringLiteral("\\/: \r\n\t");
    if (p_strNombre.isEmpty() || p_strNombre == u"." || p_strNombre == u"..")
        return false;
    for (const QChar c : p_strNombre)
        if (prohibidos.contains(c) || c.unicode() < 32)
            return false;
    return true;
}

}  // namespace

void F_FTP_Tira::setFabrica(Fabrica p_Fabrica) { fabrica() = std::move(p_Fabrica); }

std::unique_ptr<IF_TIRA_FTP> F_FTP_Tira::objCrear() { return fabrica() ? fabrica()() : nullptr; }

void F_FTP::Mostrar()
{
    if (!m_objTira)
        m_objTira = F_FTP_Tira::objCrear();
    if (m_objTira)
        m_objTira->Mostrar();
    // Set even when there is no strip, so MostrarMensaje still makes its pauses and handles
    // events.
    m_booMostrado = true;
    Esperar(100);
}

void F_FTP::Descargar()
{
    if (m_objTira)
        m_objTira->Descargar();
    m_objTira.reset();
    m_booMostrado = false;
}

void F_FTP::AgregarArchivo(const QString& p_strArchivo, const QString& p_strSubRutaFTP, const QString& p_strRutaDestino,
                           bool p_booComprimido)
{
    rt::trapStep(QStringLiteral("AgregarArchivo"), [&] {
        auto archivo = rt::Collection::create();
        archivo->add(p_strArchivo, QStringLiteral("ARCHIVO"));
        archivo->add(p_strSubRutaFTP, QStringLiteral("SR_FTP"));
        archivo->add(p_strRutaDestino, QStringLiteral("RUTA_DESTINO"));
        if (p_booComprimido) {
            // A later compressed entry replaces the earlier one. It stays out of m_colArchivos, so
            // it is fetched only when at least one plain file is pending.
            m_colComprimido = archivo;
            return;
        }
        if (!m_colArchivos)
            m_colArchivos = rt::Collection::create();
        m_colArchivos->add(archivo);
    });
}

// Returns true with p_booFTP_Realizado false when there is nothing to fetch. The flag turns true
// before connecting, so it tells that a transfer was attempted, not that it succeeded.
bool F_FTP::booTransferirArchivos(bool p_booForzarTransferencia, bool& p_booFTP_Realizado)
{
    p_booFTP_Realizado = false;
    try {
        if (!m_colArchivos)
            return true;
        QVector<rt::CollectionPtr> pendientes;
        for (const auto& varArchivo : *m_colArchivos) {
            const auto archivo = varArchivo.as<rt::Collection>();
            if (!p_booForzarTransferencia)
                MostrarMensaje(QStringLiteral("Comprobando ") + strTexto(archivo, "ARCHIVO"));
            // Forcing skips the local check: with two files of which one exists locally, one is
            // pending normally and both are when forced.
            if (p_booForzarTransferencia || !ZRG_FIC::booExisteFichero(strRutaLocal(archivo)))
                pendientes << archivo;
        }
        if (pendientes.isEmpty())
            return true;
        p_booFTP_Realizado = true;
        if (m_objTira)
            m_objTira->MostrarProceso();
        Esperar(100);
        MostrarMensaje(QStringLiteral("Conectando ..."));
        bool booCorrecto = booEjecutar(1);
        // The plain files come inside the library and are not fetched one by one.
        if (m_colComprimido)
            pendientes = {m_colComprimido};
        for (const auto& archivo : pendientes) {
            MostrarMensaje(QStringLiteral("Recuperando ") + strRutaServidor(archivo) + QStringLiteral(" ..."));
            // After a failed connection the first pass ends the loop without sending CD or GET. A
            // failed file likewise stops those after it.
            if (!booCorrecto || !booTransferirArchivo(archivo)) {
                booCorrecto = false;
                break;
            }
        }
        // CLOSE is sent after failures too. Its result does not change the returned value, but a
        // failure here still adds an error line.
        booEjecutar(2, QStringLiteral("CLOSE"));
        return booCorrecto;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("booTransferirArchivos"));
    }
    return false;
}

// One file: the server folder, the local folder, the download. The local copy is
// replaced only once the whole file has arrived, so a failed download keeps it.
bool F_FTP::booTransferirArchivo(const rt::CollectionPtr& p_colArchivo)
{
    const QString strArchivo = strTexto(p_colArchivo, "ARCHIVO");
    const QString strLocal = strRutaLocal(p_colArchivo);
    if (!booNombreValido(strArchivo)) {
        AgregarError(QStringLiteral("Nombre de archivo no válido: '") + strArchivo + QStringLiteral("'."));
        return false;
    }
    // GET names the file without a folder, so the server folder has to be entered first.
    if (!booEjecutar(2, QStringLiteral("CD ") + strRutaServidor(p_colArchivo)))
        return false;
    const QString strCarpeta = ZRG_FIC::strExtraerRuta(strLocal, true);
    if (!ZRG_FIC::booExisteDirectorio(strCarpeta) && !ZRG_FIC::booCrearRuta(strCarpeta)) {
        AgregarError(QStringLiteral("No se pudo crear la carpeta '") + strCarpeta + QStringLiteral("'."));
        return false;
    }
    // The result of GET is kept beside the existence check, because an older local copy would
    // satisfy that check even after a failed download.
    bool booCorrecto = booEjecutar(2, QStringLiteral("GET ") + strArchivo + u' ' + win::resolvePath(strLocal));
    if (!ZRG_FIC::booExisteFichero(strLocal)) {
        AgregarError(QStringLiteral("No se transfirió el archivo '") + strLocal + QStringLiteral("'."));
        booCorrecto = false;
    }
    return booCorrecto;
}

rt::CollectionPtr F_FTP::colErrores()
{
    // Created on first use, so callers get a collection even before any error. Nothing here
    // empties it: a second transfer on the same object adds to the earlier lines.
    if (!m_colErrores)
        m_colErrores = rt::Collection::create();
    return m_colErrores;
}

bool F_FTP::booProcesoCorrecto() { return colErrores()->count() == 0; }

// Type 1 hands over the address and credentials, any other type runs p_strTexto as a command. Both
// then wait here until the client is idle or the time runs out.
bool F_FTP::booEjecutar(int p_intTipo, const QString& p_strTexto)
{
    bool booCorrecto = true;
    try {
        QElapsedTimer reloj;
        reloj.start();
        if (p_intTipo == 1) {
            m_ctlFTP.setUrl(QStringLiteral("ftp://") + strURL);
            m_ctlFTP.setUserName(strUsuario);
            m_ctlFTP.setPassword(strPassword);
        } else {
            m_ctlFTP.execute(p_strTexto);
        }
        bool booAgotado = false;
        while (m_ctlFTP.stillExecuting()) {
            Esperar(100);
            // The division drops the fraction, so with a limit of 30 the wait ends once 31000 ms
            // have passed: 30999 ms still counts as 30.
            if (reloj.elapsed() / 1000 > lngSegundosEspera) {
                AgregarError(QStringLiteral("Tiempo de espera agotado."));
                // The operation is abandoned, so that nothing arrives after the failure.
                m_ctlFTP.cancel();
                booAgotado = true;
                booCorrecto = false;
                break;
            }
        }
        // After a timeout the client's response is not read, so the abandoned operation adds just
        // the timeout line.
        if (!booAgotado && m_ctlFTP.responseCode() != 0) {
            AgregarError(m_ctlFTP.responseInfo());
            booCorrecto = false;
        }
    } catch (const rt::Error& e) {
        AgregarError(e.description());
        booCorrecto = false;
    }
    return booCorrecto;
}

void F_FTP::MostrarMensaje(const QString& p_strTexto)
{
    if (!m_booMostrado)
        return;
    if (m_objTira)
        m_objTira->MostrarMensaje(p_strTexto);
    Esperar(100);
}

void F_FTP::AgregarError(const QString& p_strTexto)
{
    const QDateTime ahora = rt::currentDateTime();
    colErrores()->add(ahora.toString(QStringLiteral("yyyy-MM-dd,HH:mm:ss")) + QStringLiteral(" => ") + p_strTexto);
}
