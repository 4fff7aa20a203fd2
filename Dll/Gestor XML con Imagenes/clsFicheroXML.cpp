/*
 * Runs each file operation as a trapped step, so a failure raised inside does not reach the caller
 * but sets m_booError. The flag is never reset, not even by opening another file.
 */
#include "clsFicheroXML.h"

#include "FilePaths.h"
#include "rtCodePage.h"
#include "rtError.h"
#include "rtFileErrors.h"
#include "rtTrap.h"

clsFicheroXML::~clsFicheroXML()
{
    m_fichero.close();
}

void clsFicheroXML::AbrirFichero(const QString& p_strRuta)
{
    m_booError |= !rt::trapStep(QStringLiteral("Abrir fichero"), [&] {
        // Lets the same object move on to another file.
        m_fichero.close();
        m_fichero.setFileName(win::resolvePath(p_strRuta));
        if (!m_fichero.open(QIODevice::WriteOnly | QIODevice::Append))
            rt::raiseOpenError(m_fichero.fileName(), rt::OpenFor::Writing);
    });
}

void clsFicheroXML::EscribirLinea(const QString& p_strTexto, bool p_booSaltoLinea)
{
    m_booError |= !rt::trapStep(QStringLiteral("Escribir linea"), [&] {
        if (!m_fichero.isOpen())
            rt::raise(rt::err::BadFileName);
        const QByteArray bytes = rt::toCp1252(p_booSaltoLinea ? p_strTexto + QStringLiteral("\r\n") : p_strTexto);
        // Compares bytes after conversion, so a partial write counts as a failure.
        if (m_fichero.write(bytes) != bytes.size())
            rt::raise(rt::err::DeviceIO);
    });
}

void clsFicheroXML::CerrarFichero()
{
    m_booError |= !rt::trapStep(QStringLiteral("Cerrar fichero"), [&] {
        // Closing a file that is not open is no error, unlike writing to one.
        if (!m_fichero.isOpen())
            return;
        // QFile::close returns nothing, so flushing first reveals a failed write; the file is
        // closed before the error is raised.
        const bool booEscrito = m_fichero.flush();
        m_fichero.close();
        if (!booEscrito)
            rt::raise(rt::err::DeviceIO);
    });
}
