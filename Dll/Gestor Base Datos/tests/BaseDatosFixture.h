/*
 * Gives the storage tests a new pair of database files for each test. SetUp builds both from the
 * SQL scripts below inside a temporary directory, one with code lists and one with user rows, and
 * keeps the paths for derived fixtures to connect to. A message box recorder lives as long as the
 * fixture, so tests can queue answers and read back the boxes. The static helpers build and read
 * the nested collections that the interface exchanges.
 */
#pragma once
#include "clsInterfazAlmacDAO36.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program database with code lists and a user database, made from SQL text.
inline const char* const ProgramaSql = R"(
CREATE TABLE LISTA_PROVINCIAS (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, TXT_CAS TEXT COLLATE NOCASE, TXT_EUS TEXT COLLATE NOCASE);
INSERT INTO LISTA_PROVINCIAS VALUES ('01', 'Álava ', 'Araba');
INSERT INTO LISTA_PROVINCIAS VALUES ('20', 'Guipúzcoa', 'Gipuzkoa');
INSERT INTO LISTA_PROVINCIAS VALUES ('48', 'Vizcaya', NULL);
CREATE TABLE LISTA_SIGLAS (CODIGO TEXT COLLATE NOCASE, TXT_CAS TEXT COLLATE NOCASE, TXT_EUS TEXT COLLATE NOCASE);
INSERT INTO LISTA_SIGLAS VALUES ('cl  ', 'Calle', 'Kalea');
INSERT INTO LISTA_SIGLAS VALUES ('AV', 'Avenida', 'Etorbidea');
INSERT INTO LISTA_SIGLAS VALUES ('AV', 'Avenida', 'Etorbidea');
CREATE TABLE LISTA_PERIODOS (ORDEN INTEGER, CODIGO TEXT COLLATE NOCASE, TXTCAS TEXT COLLATE NOCASE,
                             TXTEUS TEXT COLLATE NOCASE, DIAS INTEGER, MESINI INTEGER, MESFIN INTEGER);
INSERT INTO LISTA_PERIODOS VALUES (2, '2M', 'Febrero', 'Otsaila', 29, 2, 2);
INSERT INTO LISTA_PERIODOS VALUES (1, '1M', 'Enero', 'Urtarrila', 31, 1, 1);
INSERT INTO LISTA_PERIODOS VALUES (13, '1T', 'Primer trimestre', '1. hiruhilekoa', 31, 1, 3);
CREATE TABLE LISTA_EPIGRAFES (CODIGO TEXT COLLATE NOCASE, DES_CAS TEXT COLLATE NOCASE, DES_EUS TEXT COLLATE NOCASE,
                              SECCION TEXT COLLATE NOCASE);
INSERT INTO LISTA_EPIGRAFES VALUES ('011', 'Explotación de ganado bovino', 'Behi-aziendaren ustiapena', '0');
INSERT INTO LISTA_EPIGRAFES VALUES ('861', 'Alquiler de viviendas', 'Etxebizitzen alokairua', '1');
CREATE VIEW CONSULTA_EPI_0 AS SELECT CODIGO, DES_CAS, DES_EUS FROM LISTA_EPIGRAFES WHERE SECCION = '0';
CREATE TABLE LISTA_VACIA (CODIGO TEXT COLLATE NOCASE, TXT_CAS TEXT, TXT_EUS TEXT);
CREATE TABLE LISTA_CEROS (CODIGO TEXT COLLATE NOCASE, TXT_CAS TEXT, TXT_EUS TEXT);
INSERT INTO LISTA_CEROS VALUES ('01', 'Uno', 'Bat');
INSERT INTO LISTA_CEROS VALUES ('1', 'Otro uno', 'Beste bat');
)";

// The rows cover the edges: A1 has spaces around its name, B2 has a Null name, and C'3 and O'BRIEN
// hold quotes that a built WHERE must escape. NIF is a NOCASE primary key, so inserting 'a1'
// collides with 'A1'. The stored query LST03 gives A1 and B2 for pEjercicio 2008.
inline const char* const UsuarioSql = R"(
CREATE TABLE DECLARANTES (NIF TEXT COLLATE NOCASE PRIMARY KEY, EJERCICIO INTEGER, NOMBRE TEXT COLLATE NOCASE);
INSERT INTO DECLARANTES VALUES ('A1', 2008, '  ANA  ');
INSERT INTO DECLARANTES VALUES ('B2', 2008, NULL);
INSERT INTO DECLARANTES VALUES ('C''3', 2007, 'O''BRIEN');
CREATE VIEW RESUMEN_DECLARANTES AS SELECT NIF, NOMBRE FROM DECLARANTES;
CREATE TABLE dao_stored_queries (NAME TEXT COLLATE NOCASE PRIMARY KEY, SQL TEXT NOT NULL);
INSERT INTO dao_stored_queries VALUES ('LST03', 'SELECT NIF, NOMBRE FROM DECLARANTES WHERE EJERCICIO = :pEjercicio ORDER BY NIF');
)";

class BaseDatosFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        programa = dir.filePath("RALVOR07.MDB");
        usuario = dir.filePath("RALVOW07.MDB");
        dao::Engine::instance().createDatabase(programa, ProgramaSql);
        dao::Engine::instance().createDatabase(usuario, UsuarioSql);
    }

    static rt::CollectionPtr lista(std::initializer_list<const char*> nombres)
    {
        auto col = rt::Collection::create();
        for (const char* nombre : nombres)
            col->add(QString::fromUtf8(nombre));
        return col;
    }
    static QString texto(const rt::Collection& col, const rt::Variant& indice) { return rt::CStr(col.item(indice)); }
    static rt::CollectionPtr fila(const rt::Collection& col, const rt::Variant& indice)
    {
        return col.item(indice).as<rt::Collection>();
    }
    // Returns the first field of the first row, so `sql` must yield one number, such as a SELECT
    // COUNT(*). It goes to the user file through a connection of its own and therefore still works
    // after a test has closed `bd`.
    int cuantasFilas(const QString& sql)
    {
        auto dtb = dao::Engine::instance().openDatabase(usuario, false, true);
        return dtb->openRecordset(sql)->field(0).value().toLong();
    }

    // Removes the directory and its files when destroyed. Members of derived fixtures are
    // destroyed before those of this base, so their connections go first.
    QTemporaryDir dir;
    QString programa;
    QString usuario;
    rt::ScopedMsgBoxRecorder cajas;
};
