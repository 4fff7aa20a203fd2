/*
 * Answers service calls in memory of what was asked and, for three operations, does real work on
 * disk so that a compressed file can be expanded again. A call is logged first, then reported, and
 * only then carried out, so a refused call still leaves its trace. The static functions are used
 * by the operations and let a test prepare or inspect an archive by itself.
 */
#pragma once
// The host's compression service for the document package's tests. Its archive is a
// plain list of members (a name line, a length line, the bytes); it keeps the calls it
// was asked for and answers with the result it is given.
#include "IF_INTERFAZ_ZRA.h"
#include "clsB64.h"
#include "rtConvert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

class HostZraPrueba : public IF_INTERFAZ_ZRA {
public:
    // "OPERACION FIC_ZIP=... FICHERO=..." per call, parameters in the order received.
    QStringList llamadas;
    // True and Null let the operation go ahead and are returned at its end. Any other value, False
    // included, is returned before a file is touched.
    rt::Variant resultado = true;

    rt::Variant booEjecutarServicio(const QString& p_strServicio, const QString& p_strOperacion,
                                    rt::CollectionPtr& p_colParametros, rt::CollectionPtr& p_colInforme) override
    {
        // The logged text starts with the service name, then the operation, then the parameters by
        // position from 1.
        QString llamada = p_strServicio + u' ' + p_strOperacion;
        for (int i = 1; i <= p_colParametros->count(); ++i)
            llamada += u' ' + p_colParametros->keyAt(i) + u'=' + rt::CStr(p_colParametros->item(i));
        llamadas << llamada;
        // The report is passed by reference, so a caller that comes with none receives the one
        // created here.
        if (!p_colInforme)
            p_colInforme = rt::Collection::create();
        p_colInforme->add(QStringLiteral("host: ") + p_strOperacion);
        if (!(resultado.isNull() || (resultado.type() == rt::VarType::Boolean && resultado.booleanValue())))
            return resultado;
        const auto p = [&](const char* clave) { return rt::CStr(p_colParametros->item(clave)); };
        if (p_strOperacion == u"COMPRIMIR") {
            QFile f(p("FICHERO"));
            if (!f.open(QIODevice::ReadOnly))
                return false;
            // The member is stored under the bare file name; the folder it came from is lost.
            escribirArchivo(p("FIC_ZIP"), {{QFileInfo(p("FICHERO")).fileName(), f.readAll()}});
        } else if (p_strOperacion == u"DESCOMPRIMIR") {
            // A missing archive and one without members both read as an empty map and give False.
            // Otherwise the first member in name order is written to FICHERO, whatever it was
            // called in the archive.
            const auto miembros = leerArchivo(p("FIC_ZIP"));
            if (miembros.isEmpty())
                return false;
            QFile f(p("FICHERO"));
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(miembros.first());
        } else if (p_strOperacion == u"DESCOMPRIMIR_CARPETA") {
            const auto miembros = leerArchivo(p("FIC_ZIP"));
            if (miembros.isEmpty())
                return false;
            for (auto it = miembros.begin(); it != miembros.end(); ++it) {
                // Folders in a member's name are dropped, so each file lands directly in CARPETA,
                // which must already exist because opening a file does not create it.
                QFile f(QDir(p("CARPETA")).filePath(QFileInfo(it.key()).fileName()));
                f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                f.write(it.value());
            }
        }
        return resultado;
    }

    static void escribirArchivo(const QString& p_strRuta, const QMap<QString, QByteArray>& p_Miembros)
    {
        QDir().mkpath(QFileInfo(p_strRuta).path());
        QFile f(p_strRuta);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // A member "a.txt" holding "hola" becomes "a.txt\n4\nhola". The next name follows directly
        // after the last byte, and the length lets the contents include line breaks.
        for (auto it = p_Miembros.begin(); it != p_Miembros.end(); ++it)
            f.write(it.key().toUtf8() + '\n' + QByteArray::number(it.value().size()) + '\n' + it.value());
    }
    static QMap<QString, QByteArray> leerArchivo(const QString& p_strRuta)
    {
        QMap<QString, QByteArray> miembros;
        QFile f(p_strRuta);
        if (!f.open(QIODevice::ReadOnly))
            return miembros;
        while (!f.atEnd()) {
            const QString nombre = QString::fromUtf8(f.readLine()).trimmed();
            const qint64 n = f.readLine().trimmed().toLongLong();
            // Exactly n bytes are taken, which leaves the reader at the next name line. A repeated
            // name keeps the last contents.
            miembros[nombre] = f.read(n);
        }
        return miembros;
    }
    // The text Base64-encoded in the library's own alphabet, with line breaks.
    static QByteArray b64(const QByteArray& p_Datos)
    {
        QTemporaryDir dir;
        QFile claro(dir.filePath("claro"));
        claro.open(QIODevice::WriteOnly);
        claro.write(p_Datos);
        // Closing flushes the text to disk before the codec opens the file by its path.
        claro.close();
        clsB64 codec;
        codec.booInicializarModoNorvel();
        codec.booCodificarFichero(dir.filePath("claro"), dir.filePath("b64"), true);
        QFile cod(dir.filePath("b64"));
        cod.open(QIODevice::ReadOnly);
        return cod.readAll();
    }
};
