/*
 * Unpacks the zip into the given folder, collects what the tests need from its XML, and computes
 * the digest of the body again. The result tells how far it got: leido is set once the member has
 * been read, and hashCorrecto can be true only if the later steps work as well, so leido is the
 * one to check first.
 */
#pragma once
// Reads an Internet filing file back: the zip's one member, its XML, and whether the
// keyed digest in its control section matches the body.
#include "clsCompresorZip.h"
#include "clsZraMD5.h"
#include "rtCodePage.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

struct FicheroInternet {
    bool leido = false;
    QByteArray xml;
    QStringList nifs;  // the NIF elements, in order
    bool hashCorrecto = false;
};

inline FicheroInternet LeerFicheroInternet(const QString& p_strFichero, const QString& p_strCarpeta)
{
    FicheroInternet r;
    QDir().mkpath(p_strCarpeta);
    clsCompresorZip zip;
    if (!zip.booDescomprimir(p_strFichero, p_strCarpeta) || zip.colFiles()->count() != 1)
        return r;
    QFile miembro(zip.strArchivo(1));
    if (!miembro.open(QIODevice::ReadOnly))
        return r;
    r.xml = miembro.readAll();
    r.leido = true;
    QXmlStreamReader lector(rt::fromCp1252(r.xml));
    QString hash;
    while (!lector.atEnd()) {
        if (lector.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (lector.name() == u"HASH")
            hash = lector.readElementText();
        else if (lector.name() == u"NIF")
            r.nifs << lector.readElementText();
    }
    // The body starts after the 7 characters of the mark. When the mark is missing, indexOf gives
    // -1 and inicio becomes 6, which the test for less than 7 catches.
    const qsizetype inicio = r.xml.indexOf("</RC>\r\n") + 7;
    const QByteArray fin = "\r\n</ENVIO>\r\n";
    const QString cuerpo = p_strCarpeta + "/cuerpo.txt";
    QFile f(cuerpo);
    if (inicio < 7 || !r.xml.endsWith(fin) || !f.open(QIODevice::WriteOnly))
        return r;
    f.write(r.xml.mid(inicio, r.xml.size() - inicio - fin.size()));
    f.close();
    clsZraMD5 md5;
    r.hashCorrecto = md5.booCodificarFichero(cuerpo) && !hash.isEmpty() && md5.strMD5() == hash;
    md5.DestruirFicheroTemporal();
    return r;
}
