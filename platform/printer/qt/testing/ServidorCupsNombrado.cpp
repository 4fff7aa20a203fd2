/*
 * Overrides CUPS_SERVER and libcups' own setting together; the destructor restores the variable
 * first, because libcups reads it again after the reset.
 */
#include "ServidorCupsNombrado.h"

#include <QFile>
#include <cups/cups.h>

ServidorCupsNombrado::ServidorCupsNombrado(const QString& servidor)
{
    // Stays empty for an unset variable, which differs from one set to nothing.
    if (qEnvironmentVariableIsSet("CUPS_SERVER"))
        m_anterior = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(servidor));
    cupsSetServer(QFile::encodeName(servidor).constData());
}

ServidorCupsNombrado::~ServidorCupsNombrado()
{
    if (m_anterior)
        qputenv("CUPS_SERVER", *m_anterior);
    else
        qunsetenv("CUPS_SERVER");
    // libcups takes the server from CUPS_SERVER again.
    cupsSetServer(nullptr);
}
