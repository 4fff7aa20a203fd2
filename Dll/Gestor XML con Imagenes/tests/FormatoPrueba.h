/*
 * Gives the builder's tests their input and reads back their output. BaseFormato turns a list of
 * Fila rows into SQL and opens the resulting database, while MAC and Lista make the value and
 * record collections that go in beside it. Bytes and Texto then fetch a written file, raw for byte
 * comparisons or decoded from code page 1252 for text.
 */
#pragma once
#include "daoEngine.h"
#include "rtCodePage.h"
#include "rtCollection.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

// A format table of a few rows in a database of its own, and small helpers to read what
// the builder wrote.
namespace prueba {

// Tests fill this by position, so the member order is part of their code; trailing columns left
// out stay 0 or empty.
struct Fila {
    int orden;
    QString tipoReg;
    QString nombre;
    int contador = 0;
    QString valor = {};
    QString imprimible = {};
    QString tratable = {};
    QString tabla = {};
    QString fto = {};
    QString generable = {};
};

// Doubles inner quotes so the text stays one SQL literal: O'X becomes 'O''X'.
inline QString sqlTexto(const QString& texto)
{
    return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
}

inline const char* EsquemaFormato = R"(CREATE TABLE FORMATO (ORDEN INTEGER, TIPO_REG TEXT COLLATE NOCASE,
 NOMBRE TEXT, CONTADOR INTEGER, VALOR TEXT, OBJETO TEXT, PROPIEDAD TEXT, IMPRIMIBLE TEXT, TRATABLE TEXT,
 TIPO_DATO TEXT, LONGITUD INTEGER, BILING TEXT, TABLA TEXT, FTO TEXT, GENERABLE TEXT);
)";

// A database holding the table FORMATO with these rows.
inline dao::DatabasePtr BaseFormato(const QTemporaryDir& carpeta, std::initializer_list<Fila> filas,
                                    const QString& esquema = QString::fromLatin1(EsquemaFormato))
{
    QString sql = esquema;
    // Each arg call fills the lowest-numbered markers still open, so the calls must follow the
    // column list: orden takes %1, the next two texts %2 and %3, contador %4 and the last six
    // texts %5 to %10.
    for (const Fila& f : filas)
        sql += QStringLiteral("INSERT INTO FORMATO (ORDEN, TIPO_REG, NOMBRE, CONTADOR, VALOR, OBJETO, PROPIEDAD, "
                              "IMPRIMIBLE, TRATABLE, TIPO_DATO, LONGITUD, BILING, TABLA, FTO, GENERABLE) VALUES (%1, "
                              "%2, %3, %4, %5, '', '', %6, %7, 'TXT', 0, '', %8, %9, %10);\n")
                   .arg(f.orden)
                   .arg(sqlTexto(f.tipoReg), sqlTexto(f.nombre))
                   .arg(f.contador)
                   .arg(sqlTexto(f.valor), sqlTexto(f.imprimible), sqlTexto(f.tratable), sqlTexto(f.tabla),
                        sqlTexto(f.fto), sqlTexto(f.generable));
    const QString ruta = carpeta.filePath(QStringLiteral("formato.db"));
    // The file name is fixed, so a second call with the same folder must drop the first table
    // before creating its own.
    QFile::remove(ruta);
    dao::Engine::instance().createDatabase(ruta, sql);
    return dao::Engine::instance().openDatabase(ruta, false, true);
}

// A value collection keyed "K_" + counter.
inline rt::CollectionPtr MAC(std::initializer_list<std::pair<int, QString>> valores)
{
    auto mac = rt::Collection::create();
    for (const auto& [contador, valor] : valores)
        mac->add(valor, QStringLiteral("K_") + QString::number(contador));
    return mac;
}

inline rt::CollectionPtr Lista(std::initializer_list<QString> textos)
{
    auto lista = rt::Collection::create();
    for (const QString& t : textos)
        lista->add(t);
    return lista;
}

// An unreadable file gives the same empty array as an empty one; tests of absence ask
// QFileInfo::exists instead.
inline QByteArray Bytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString Texto(const QString& ruta)
{
    return rt::fromCp1252(Bytes(ruta));
}

inline void Escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

}  // namespace prueba
