#pragma once
// Package containers written by hand for the reader's tests: header lines in the widths
// of FORMATO_ZRA's test rows, the parts that follow, and the file mark when asked.
#include "clsZraMD5.h"
#include "rtCodePage.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace ContenedorPrueba {

inline QString def(const QString& tipo, const QString& subtipo)
{
    return QStringLiteral("DEF") + tipo.leftJustified(3, u' ', true) + subtipo.leftJustified(10, u' ', true);
}
inline QString cf1(qint64 wmf, qint64 lonRim, qint64 numRim, qint64 vars)
{
    return QString::asprintf("CF1%05lld%010lld%09lld%05lld", wmf, lonRim, numRim, vars);
}
inline QString cf2(qint64 lonXml, qint64 vars) { return QString::asprintf("CF2%010lld%05lld", lonXml, vars); }
inline QString caw(const QString& codigo, qint64 longitud)
{
    return QStringLiteral("CAW") + codigo.leftJustified(40) + QString::asprintf("%010lld", longitud);
}
inline QString vr(const QString& texto) { return QStringLiteral("VR:") + texto; }

// Writes the header lines (CR LF each), then the body, then the mark when asked.
inline void escribir(const QString& ruta, const QStringList& cabecera, const QByteArray& cuerpo, bool marca = true)
{
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const QString& linea : cabecera)
        f.write(rt::toCp1252(linea + QStringLiteral("\r\n")));
    f.write(cuerpo);
    f.close();
    if (marca) {
        clsZraMD5 md5;
        md5.setBooUtilizarTemporal(false);
        md5.booCodificarFichero(ruta);
    }
}

}  // namespace ContenedorPrueba
