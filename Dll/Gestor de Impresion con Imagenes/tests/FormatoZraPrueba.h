/*
 * Creates and opens a database with a single table that describes records field by field: the
 * record, the field's place in it, its name, type, length and default. The schema and the rows are
 * separate SQL texts, joined when the database is created.
 */
#pragma once
// The header-record rows of the package container, as a test database holds them.
#include "daoEngine.h"

#include <QString>

// Record names ignore case and form the key with ORDEN, so an added row ('caw', 1) would clash
// with ('CAW', 1).
inline const char* const ESQUEMA_FORMATO_ZRA = R"(
    CREATE TABLE FORMATO_ZRA (REGISTRO TEXT COLLATE NOCASE, ORDEN INTEGER, CAMPO TEXT COLLATE NOCASE,
        TIPO TEXT COLLATE NOCASE, LONGITUD TEXT, VAL_DEFECTO TEXT, DEFINE_REG TEXT,
        PRIMARY KEY (REGISTRO, ORDEN));
)";

// In each record the first field is REG, with the record's own name as default and the only 'S' in
// DEFINE_REG. Lengths are texts; those of CAW add up to 3 + 40 + 10 = 53.
inline const char* const FILAS_FORMATO_ZRA = R"(
    INSERT INTO FORMATO_ZRA VALUES ('CAW', 1, 'REG', 'TXT', '3', 'CAW', 'S');
    INSERT INTO FORMATO_ZRA VALUES ('CAW', 2, 'COD_WMF', 'TXT', '40', '', 'N');
    INSERT INTO FORMATO_ZRA VALUES ('CAW', 3, 'LON_WMF', 'NUM', '10', '', 'N');
    INSERT INTO FORMATO_ZRA VALUES ('CF1', 1, 'REG', 'TXT', '3', 'CF1', 'S');
    INSERT INTO FORMATO_ZRA VALUES ('CF1', 2, 'NUM_WMF', 'NUM', '5', '', 'N');
    INSERT INTO FORMATO_ZRA VALUES ('CF1', 3, 'LONG_RIM', 'NUM', '10', '', 'N');
    INSERT INTO FORMATO_ZRA VALUES ('CF1', 4, 'NUM_RIM', 'NUM', '9', '', 'N');
    INSERT INTO FORMATO_ZRA VALUES ('CF1', 5, 'NUM_VARS', 'NUM', '5', '', 'N');
    INSERT INTO FORMATO_ZRA VALUES ('CF2', 1, 'REG', 'TXT', '3', 'CF2', 'S');
    INSERT INTO FORMATO_ZRA VALUES ('CF2', 2, 'LON_XML', 'NUM', '10', '', 'N');
    INSERT INTO FORMATO_ZRA VALUES ('CF2', 3, 'NUM_VARS', 'NUM', '5', '', 'N');
    INSERT INTO FORMATO_ZRA VALUES ('DEF', 1, 'REG', 'TXT', '3', 'DEF', 'S');
    INSERT INTO FORMATO_ZRA VALUES ('DEF', 2, 'TIPO', 'TXT', '3', '', 'N');
    INSERT INTO FORMATO_ZRA VALUES ('DEF', 3, 'SUBTIPO', 'TXT', '10', '', 'N');
    INSERT INTO FORMATO_ZRA VALUES ('VR:', 1, 'REG', 'TXT', '3', 'VR:', 'S');
    INSERT INTO FORMATO_ZRA VALUES ('VR:', 2, 'VARIABLE', 'TXT', '0', '', 'N');
)";

// A database holding FORMATO_ZRA with the rows above followed by `p_strFilasExtra`.
inline dao::DatabasePtr dtbFormatoZra(const QString& p_strFichero, const QString& p_strFilas = QString::fromUtf8(FILAS_FORMATO_ZRA))
{
    // A given p_strFilas takes the place of the default rows. To have both, pass FILAS_FORMATO_ZRA
    // followed by the extra INSERT statements.
    dao::Engine::instance().createDatabase(p_strFichero, QString::fromUtf8(ESQUEMA_FORMATO_ZRA) + p_strFilas);
    return dao::Engine::instance().openDatabase(p_strFichero, false, true);
}
