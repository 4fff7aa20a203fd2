/*
 * Holds a small document delivery as text constants and writes it to a folder as five files. The
 * tables refer to one another by document, page and counter codes, and the field list gives values
 * by name, so a change in one constant may need another in the rest. Several rows are uneven on
 * purpose, to give the converter's tests their edge cases.
 */
#pragma once
// A document delivered as data plus definitions: the four definition tables and an XRP
// field list, written into a folder for the converter's tests.
#include "rtCodePage.h"

#include <QDir>
#include <QFile>
#include <QString>

// Replaces the file with the text in CP1252, one byte a character. The folder must exist already,
// since opening a file does not create it.
inline void EscribirFicheroPrueba(const QString& p_strRuta, const QString& p_strTexto)
{
    QFile f(p_strRuta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(rt::toCp1252(p_strTexto));
}

// Documents 110 and 112 share one code, written in small letters for 110 and in capitals for 112
// and in TABLA_FXML.
inline const char* const TABLA_DOCS = "ID_DOCUMENTO;RP_ASOCIADO\r\n110;rp110\r\n111;RP111\r\n112;RP110\r\n";
// P1 has a full path in its first file name, a blank line stands among the rows, P3 lacks its last
// column, and page SINCAMPOS has no rows in TABLA_CPOS.
inline const char* const TABLA_PAGS =
    "ID_DOCUMENTO;ID_PAGINA;FIC_CAS;FIC_EUS;DES_CAS;DES_EUS;NUM_HOJA;ORIENTACION\r\n"
    "110;P1;C:\\IMG\\H110C1.WMF;H110E1.WMF;Hoja 1;1. orria;1;V\r\n"
    "110;P2;H110C2.WMF;H110E2.WMF;Hoja 2;2. orria;2;H\r\n"
    "\r\n"
    "110;P3;H110C3.WMF;H110E3.WMF;Hoja 3;3. orria;3\r\n"
    "111;Q1;H111.WMF;H111.WMF;Hoja;Orria;1;V\r\n"
    "112;SINCAMPOS;H112.WMF;H112.WMF;Hoja;Orria;1;V\r\n";
// Counter 1 appears on P1 and P3. Counter 12 of Q1 is written 012 in TABLA_FXML, so the two match
// as numbers but not as text.
inline const char* const TABLA_CPOS =
    "ID_DOCUMENTO;ID_PAGINA;PX;PY;TIPO;CONTADORPARTIDA;NUM;ALINEACION\r\n"
    "110;P1;100;200;TXT;1;12;I\r\n"
    "110;P1;100;400;NUM;2;8;D\r\n"
    "110;P1;100;600;TXT;3;12;I\r\n"
    "110;P1;100;800;TXT;4;5;I\r\n"
    "110;P2;50;50;TXT;5;3;I\r\n"
    "110;P3;10;10;TXT;1;12;I\r\n"
    "111;Q1;10;10;TXT;12;5;I\r\n";
// NOMBRE is marked "s" and has two values in the field list, NOMBRE_C and NOMBRE_E. FALTA has none
// there, and BLANCO has only spaces.
inline const char* const TABLA_FXML =
    "TIPO_REG;CONTADOR;NOMBRE_ZERBINET;BILING\r\n"
    "RP110;1;NIF;N\r\nRP110;2;IMPORTE;\r\nRP110;3;NOMBRE;s\r\nRP110;4;FALTA;N\r\nRP110;5;BLANCO;N\r\n"
    "RP111;012;OTRO;N\r\n";
// The value of NOMBRE_C holds a bare & and <, which a strict XML parser rejects.
inline const char* const DATOS_XRP =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<XRP><FIELDS>\r\n"
    "<FIELD NAME=\"NIF\"><VALUE>12345678Z</VALUE></FIELD>\r\n"
    "<FIELD NAME=\"IMPORTE\"><VALUE>1234</VALUE></FIELD>\r\n"
    "<FIELD NAME=\"NOMBRE_C\"><VALUE>Pérez & <Cía></VALUE></FIELD>\r\n"
    "<FIELD NAME=\"NOMBRE_E\"><VALUE>Pérez eta</VALUE></FIELD>\r\n"
    "<FIELD NAME=\"BLANCO\"><VALUE>   </VALUE></FIELD>\r\n"
    "<FIELD NAME=\"OTRO\"><VALUE>x</VALUE></FIELD>\r\n"
    "</FIELDS></XRP>\r\n";

// Writes the four tables and the field list "DATOS.XRP" into the folder.
inline void EscribirDefinicionesXrp(const QString& p_strCarpeta)
{
    QDir().mkpath(p_strCarpeta);
    const QDir carpeta(p_strCarpeta);
    EscribirFicheroPrueba(carpeta.filePath("DOCS.TXT"), QString::fromLatin1(TABLA_DOCS));
    EscribirFicheroPrueba(carpeta.filePath("PAGS.TXT"), QString::fromLatin1(TABLA_PAGS));
    EscribirFicheroPrueba(carpeta.filePath("CPOS.TXT"), QString::fromLatin1(TABLA_CPOS));
    EscribirFicheroPrueba(carpeta.filePath("FXML.TXT"), QString::fromLatin1(TABLA_FXML));
    // Read as UTF-8 because this text has accented letters; the tables are plain ASCII.
    EscribirFicheroPrueba(carpeta.filePath("DATOS.XRP"), QString::fromUtf8(DATOS_XRP));
}
