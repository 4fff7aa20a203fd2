/*
 * Builds a small database file for a test: Esquema creates the tables, Filas fills them, and the
 * constructor of Programa runs both, followed by the test's own SQL. The rows make ordering
 * visible: by ORDEN the codes run 1, 2, 501, 500, 7, and DECLARANTE comes before DEC110 although
 * its row is inserted later. DEC110 and OTROS share order 2, which gives a tie between objects,
 * and OTROS has no fields. A test takes the path from the Programa object and must keep that
 * object alive while the file is in use.
 */
#pragma once
// A program database with the error definitions, the object master and the object
// table in the shape the program database holds them, built in a temporary folder
// whose name has lower-case letters.
#include "daoEngine.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ProgramaErrores {

// NOCASE makes SQLite compare ASCII letters without regard to case, so 'nif' and 'NIF' would clash
// as fields of one object. The key of OBJETOS is the pair of object and field, so two objects may
// each have a field of the same name. ORDEN is not unique in any table, which is why equal orders
// can be inserted, and no foreign key ties OBJETOS to MAESTRO_OBJETOS, so a test can add fields
// for an object that the master lacks.
inline const char* const Esquema = R"(
CREATE TABLE LISTA_ERRORES (
  CODIGO INTEGER PRIMARY KEY,
  TXT_CAS TEXT COLLATE NOCASE,
  TXT_EUS TEXT COLLATE NOCASE,
  TIPO TEXT COLLATE NOCASE,
  ORDEN INTEGER
);
CREATE TABLE MAESTRO_OBJETOS (
  OBJETO TEXT COLLATE NOCASE PRIMARY KEY,
  DES_CAS TEXT COLLATE NOCASE,
  DES_EUS TEXT COLLATE NOCASE,
  ORDEN INTEGER
);
CREATE TABLE OBJETOS (
  OBJETO TEXT COLLATE NOCASE NOT NULL, ORDEN INTEGER, CAMPO TEXT COLLATE NOCASE NOT NULL,
  TIPO TEXT COLLATE NOCASE, TIPO_DATO TEXT COLLATE NOCASE, NUM INTEGER, LON_EXT INTEGER, LON_SAL INTEGER,
  CONTADOR INTEGER, CONTADOR_ALTERNATIVO INTEGER, PARTIDA INTEGER, SUBPARTIDA TEXT COLLATE NOCASE,
  DECIMALES INTEGER, TIPO_EXT TEXT COLLATE NOCASE, TIPO_SAL TEXT COLLATE NOCASE, MODALIDAD TEXT COLLATE NOCASE,
  TAG TEXT COLLATE NOCASE, OBLIGATORIO TEXT COLLATE NOCASE, ADMITE_NEG TEXT COLLATE NOCASE,
  DES_CAS TEXT COLLATE NOCASE, DES_EUS TEXT COLLATE NOCASE, VAL_DEF TEXT COLLATE NOCASE, VAR_XML TEXT COLLATE NOCASE,
  PRIMARY KEY (OBJETO, CAMPO)
);
)";

// Codes 500 to 502 are of this fixture only: a warning, a warning written in lower case
// with blanks, and a plain message.
inline const char* const Filas = R"(
INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES (1, 'Falta un dato obligatorio', 'Nahitaezko datu bat falta da', 'GRAVE', 1);
INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES (2, 'Domicilio incompleto', 'Helbidea osatu gabe dago', 'GRAVE', 2);
INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES (7, 'NIF incorrecto', 'IFZ okerra', 'GRAVE', 7);
INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES (13, 'La provincia no existe', 'Probintzia ez dago', 'GRAVE', 13);
INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES (15, 'Tipo de vía incorrecto', 'Bide mota okerra', 'GRAVE', 15);
INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES (18, 'El importe supera el número de cifras permitido', 'Zenbatekoak baimendutako zifra kopurua gainditzen du', 'GRAVE', 18);
INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES (106, 'El resultado de la declaración no puede ser negativo', 'Aitorpenaren emaitza ezin da negatiboa izan', 'GRAVE', 106);
INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES (500, 'Compruebe el dato', 'Egiaztatu datua', 'AVISO', 5);
INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES (501, 'Dato poco habitual', 'Ohiz kanpoko datua', ' aviso ', 3);
INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) VALUES (502, 'Información', 'Informazioa', 'MENSAJE', 502);
INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) VALUES ('DEC110', 'Declaración (modelos 110/111)', 'Aitorpena (110/111 ereduak)', 2);
INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) VALUES ('DECLARANTE', 'Declarante', 'Aitortzailea', 1);
INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) VALUES ('OTROS', 'Otros datos', 'Beste datu batzuk', 2);
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, LON_EXT, LON_SAL, CONTADOR, CONTADOR_ALTERNATIVO, PARTIDA, SUBPARTIDA, DECIMALES, TIPO_EXT, TIPO_SAL, MODALIDAD, TAG, OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, VAR_XML) VALUES ('DEC110', 12, 'PARTIDA01', 'LNG', 'ENTERO', 8, 0, 0, 101, 0, 1, '', 0, '', '', '', '', '', '', 'Rendimientos del trabajo: número de perceptores', 'Lan etekinak: hartzaile kopurua', '', '');
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, LON_EXT, LON_SAL, CONTADOR, CONTADOR_ALTERNATIVO, PARTIDA, SUBPARTIDA, DECIMALES, TIPO_EXT, TIPO_SAL, MODALIDAD, TAG, OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, VAR_XML) VALUES ('DEC110', 49, 'PARTIDA38', 'CUR', 'IMPORTE', 13, 0, 0, 138, 0, 38, '', 2, '', '', '', '', '', 'S', 'Resultado de declaraciones anteriores', 'Aurreko aitorpenen emaitza', '', '');
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, LON_EXT, LON_SAL, CONTADOR, CONTADOR_ALTERNATIVO, PARTIDA, SUBPARTIDA, DECIMALES, TIPO_EXT, TIPO_SAL, MODALIDAD, TAG, OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, VAR_XML) VALUES ('DECLARANTE', 1, 'NIF', 'STR', 'TEXTO', 9, 0, 0, 1, 0, 0, '', 0, '', '', '', '', 'S', '', 'NIF del declarante', 'Aitortzailearen IFZ', '', '');
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, LON_EXT, LON_SAL, CONTADOR, CONTADOR_ALTERNATIVO, PARTIDA, SUBPARTIDA, DECIMALES, TIPO_EXT, TIPO_SAL, MODALIDAD, TAG, OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, VAR_XML) VALUES ('DECLARANTE', 2, 'NOMBRE', 'STR', 'TEXTO', 60, 0, 0, 2, 0, 0, '', 0, '', '', '', '', 'S', '', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', '', '');
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, LON_EXT, LON_SAL, CONTADOR, CONTADOR_ALTERNATIVO, PARTIDA, SUBPARTIDA, DECIMALES, TIPO_EXT, TIPO_SAL, MODALIDAD, TAG, OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, VAR_XML) VALUES ('DECLARANTE', 3, 'SIGLAS', 'STR', 'TEXTO', 2, 0, 0, 3, 0, 0, '', 0, '', '', '', '', '', '', 'Tipo de vía', 'Bide mota', '', '');
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, LON_EXT, LON_SAL, CONTADOR, CONTADOR_ALTERNATIVO, PARTIDA, SUBPARTIDA, DECIMALES, TIPO_EXT, TIPO_SAL, MODALIDAD, TAG, OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, VAR_XML) VALUES ('DECLARANTE', 4, 'CALLE', 'STR', 'TEXTO', 40, 0, 0, 4, 0, 0, '', 0, '', '', '', '', '', '', 'Nombre de la vía pública', 'Bide publikoaren izena', '', '');
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, LON_EXT, LON_SAL, CONTADOR, CONTADOR_ALTERNATIVO, PARTIDA, SUBPARTIDA, DECIMALES, TIPO_EXT, TIPO_SAL, MODALIDAD, TAG, OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, VAR_XML) VALUES ('DECLARANTE', 12, 'PROVINCIA', 'STR', 'TEXTO', 25, 0, 0, 12, 0, 0, '', 0, '', '', '', '', '', '', 'Provincia', 'Probintzia', '', '');
)";

// Builds the database from the schema, the rows and the extra SQL of a test.
class Programa {
public:
    // Without an argument the database holds just the fixed rows. The extra SQL runs last, so it
    // can change or delete them as well as add to them, for example giving OTROS a field or
    // changing an ORDEN; a new error needs a code not used above, because CODIGO is the primary
    // key.
    explicit Programa(const QString& p_strExtra = {})
    {
        // QTemporaryDir makes only the outer folder, so the subfolder must exist before the file
        // is created in it. The ASSERT macros of gtest cannot be used in a constructor; with
        // EXPECT a failure is reported and the code below still runs.
        EXPECT_TRUE(QDir(m_dir.path()).mkpath("Programa"));
        // filePath only joins the names and creates nothing. The path mixes upper and lower case,
        // so on a case-sensitive file system code that changes its case will not find the file.
        m_strRuta = m_dir.filePath("Programa/RALVOR07.MDB");
        // The rows contain accented letters, as in "Tipo de vía", so the literals are decoded as
        // UTF-8 and this source must be saved in that encoding. The schema has to come first,
        // since the inserts need its tables.
        dao::Engine::instance().createDatabase(m_strRuta, QString::fromUtf8(Esquema) + QString::fromUtf8(Filas) +
                                                             p_strExtra);
    }
    // The reference is valid only as long as this object; copy the string to keep it longer.
    const QString& ruta() const { return m_strRuta; }
    // The outer folder, not the one holding the database, which lies below it in "Programa".
    QString carpeta() const { return m_dir.path(); }

private:
    // Its destructor deletes the folder with the database inside. It also makes Programa
    // impossible to copy, so two objects cannot own the same folder.
    QTemporaryDir m_dir;
    QString m_strRuta;
};

}  // namespace ProgramaErrores
