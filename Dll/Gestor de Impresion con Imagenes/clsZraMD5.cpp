/*
 * Marks a file with a keyed digest and later verifies that mark. Coding digests the unmarked file
 * first, then copies it if a temporary is wanted, and appends the mark last; decoding repeats the
 * digest without the mark's bytes and compares. The inner steps raise rt::Error, which
 * booCodificarFichero turns into m_intError and a false result. The same key must be set for both
 * directions.
 */
#include "clsZraMD5.h"

#include "AjustesCodificacion.h"
#include "FilePaths.h"
#include "clsFicTemporal.h"
#include "rtCodePage.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A short write counts as a failure too, as does the -1 that QFile returns on error.
void escribir(QFile& fichero, const QByteArray& bytes)
{
    if (fichero.write(bytes) != bytes.size())
        rt::raise(rt::err::DeviceIO);
}

}  // namespace

clsZraMD5::clsZraMD5()
    : m_strClave(AjustesCodificacion::strClaveMarca().leftJustified(LongitudClave, u' '))
{
}

void clsZraMD5::setStrClave(const QString& p_strClave)
{
    // A key that is too long leaves the previous one in force; exactly 64 characters are accepted.
    if (p_strClave.size() > LongitudClave) {
        rt::MsgBox(QStringLiteral("La longitud de la clave no puede ser superior a ") + QString::number(LongitudClave) +
                       QStringLiteral(" caracteres."),
                   rt::vbInformation, QStringLiteral("ZRA"));
        return;
    }
    // Shorter keys are filled with spaces, so "ABC" gets 61 of them. Empty stays empty, which
    // clave() turns into no key at all.
    m_strClave = p_strClave.isEmpty() ? QString() : p_strClave.leftJustified(LongitudClave, u' ');
}

QString clsZraMD5::strError() const
{
    if (m_intError == ClaveIncorrecta)
        return QStringLiteral("La clave del fichero no coincide con su contenido.");
    // Positive numbers are runtime errors with a text of their own; zero gives an empty text.
    return m_intError > 0 ? rt::Error(m_intError).description() : QString();
}

void clsZraMD5::MsgBoxError() const
{
    if (m_intError != 0)
        rt::MsgBox(strError(), rt::vbInformation, QStringLiteral("MD5"));
}

bool clsZraMD5::booCodificarFichero(const QString& p_strFichero)
{
    m_intError = 0;
    m_strFicheroCodificado.clear();
    m_strTemporal.clear();
    if (!booFicheroLegible(p_strFichero))
        return false;
    // Must come before the mark is appended, because the digest covers the file as it was; the 0
    // here is the counterpart of LongitudMarca when decoding.
    m_strMD5 = m_md5.DigestFileToHexStr(p_strFichero, 0, clave());
    if (!m_md5.booProcesoOK()) {
        m_intError = m_md5.intError();
        return false;
    }
    QString destino = p_strFichero;
    try {
        if (m_booUtilizarTemporal) {
            destino = clsFicTemporal().strCrear();
            if (destino.isEmpty())
                rt::raise(rt::err::PathFileAccess);
            // Noted before copying, so that the catch block can remove a half-written copy. When
            // marking in place it stays empty and the caller's file is not deleted.
            m_strTemporal = destino;
            copiar(p_strFichero, destino);
        }
        agregarMarca(destino);
    } catch (const rt::Error& e) {
        // A copy that did not receive the whole mark is of no use to anyone.
        if (!m_strTemporal.isEmpty())
            QFile::remove(m_strTemporal);
        m_strTemporal.clear();
        m_intError = static_cast<int16_t>(e.number());
        return false;
    }
    // Set on success only, unlike m_strMD5, which already holds the digest if the copy or the mark
    // fails.
    m_strFicheroCodificado = destino;
    return true;
}

bool clsZraMD5::booDecodificarFichero(const QString& p_strFichero)
{
    // The paths from the last coding are kept, so a copy can be coded, checked and then destroyed
    // with one instance.
    m_intError = 0;
    if (!booFicheroLegible(p_strFichero))
        return false;
    m_strMD5 = m_md5.DigestFileToHexStr(p_strFichero, LongitudMarca, clave());
    if (!m_md5.booProcesoOK()) {
        m_intError = m_md5.intError();
        return false;
    }
    // Has to follow the digest call, which is given the mark's length and reads the file.
    m_strMarcaFichero = m_md5.strMarcaFichero();
    if (m_strMarcaFichero != m_strMD5) {
        m_intError = ClaveIncorrecta;
        return false;
    }
    return true;
}

// Only a temporary copy that this instance made is deleted, never a file marked in place.
void clsZraMD5::DestruirFicheroTemporal()
{
    // Looks at the present setting, so it must still be on as it was when the copy was made.
    if (!m_booUtilizarTemporal)
        return;
    int error = 0;
    if (m_strTemporal.isEmpty())
        error = rt::err::BadFileName;
    else if (!QFileInfo(m_strTemporal).isFile())
        error = rt::err::FileNotFound;
    else if (!QFile::remove(m_strTemporal))
        error = rt::err::PathFileAccess;
    // The outcome is shown in a box and does not touch m_intError. The path is kept after
    // deletion, so a second call reports a file not found.
    if (error != 0)
        rt::MsgBox(rt::Error(error).description(), rt::vbInformation);
}

// Opens the file for reading and closes it at once.
bool clsZraMD5::booFicheroLegible(const QString& fichero)
{
    QFile f(win::resolvePath(fichero));
    if (f.open(QIODevice::ReadOnly))
        return true;
    m_intError = static_cast<int16_t>(rt::openErrorNumber(f.fileName(), rt::OpenFor::Reading));
    return false;
}

std::optional<QString> clsZraMD5::clave() const
{
    return m_strClave.isEmpty() ? std::nullopt : std::optional<QString>(m_strClave);
}

void clsZraMD5::copiar(const QString& origen, const QString& destino) const
{
    QFile entrada(win::resolvePath(origen));
    if (!entrada.open(QIODevice::ReadOnly))
        rt::raiseOpenError(entrada.fileName(), rt::OpenFor::Reading);
    QFile salida(destino);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        rt::raiseOpenError(destino, rt::OpenFor::Writing);
    while (!entrada.atEnd()) {
        const QByteArray bloque = entrada.read(64 * 1024);
        // Nothing read before the end means a read error; without this check the loop would not
        // finish.
        if (bloque.isEmpty())
            rt::raise(rt::err::DeviceIO);
        escribir(salida, bloque);
    }
    if (!salida.flush())
        rt::raise(rt::err::DeviceIO);
}

void clsZraMD5::agregarMarca(const QString& destino) const
{
    QFile fichero(win::resolvePath(destino));
    if (!fichero.open(QIODevice::Append))
        rt::raiseOpenError(fichero.fileName(), rt::OpenFor::Writing);
    // One "Z", 32 digits and CR LF make the 35 bytes of LongitudMarca; the two must change
    // together.
    escribir(fichero, rt::toCp1252(QStringLiteral("Z") + m_strMD5 + QStringLiteral("\r\n")));
    if (!fichero.flush())
        rt::raise(rt::err::DeviceIO);
}
