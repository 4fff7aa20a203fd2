/*
 * Builds one SQL script, as text, that creates the tables and views and then fills them. The
 * property tables are arrays of Propiedad, which filaObjeto turns into OBJETOS rows numbered in
 * array order, while errors and code lists are written by simpler templates. Nothing here touches
 * a database: programa joins the pieces with the schema first, and its caller runs the result.
 * Codes, field names and list names are shared with the tests and the fixture, so a change here
 * has to be matched there.
 */
#pragma once
// The definition rows the form rules read, as a small program database: the objects
// DECLARANTE and DEC110, their error definitions and the code lists of provinces,
// street types, activity sections and headings.
#include <QString>
#include <QStringList>

namespace DefinicionesFormulario {

// Quotes a text as an SQL literal, doubling the quotes inside it: D'Or becomes 'D''Or'. Without
// the doubling, such a text would end the literal early and break the whole script.
inline QString texto(const QString& p_str) { return u'\'' + QString(p_str).replace(u'\'', QStringLiteral("''")) + u'\''; }

// One property of an object, in the form filaObjeto expects. The pointers are not owned: they
// refer to string literals or, in declaracion, to byte arrays that must outlive the call that
// reads them.
struct Propiedad {
    const char* campo;
    const char* tipo;
    const char* tipoDato;
    int num;
    const char* obligatorio;
    const char* valorDefecto;
    const char* desCas;
    const char* desEus;
};

// Gives the INSERT statement for one property. The box number and the decimals stay 0 for
// properties that are not numbered boxes.
inline QString filaObjeto(const QString& p_strObjeto, int p_intOrden, const Propiedad& p, int p_intPartida = 0,
                          int p_intDecimales = 0)
{
    // The 23 values must follow the order of the 23 columns named here, since SQL pairs them by
    // position only. That order is not the one of Propiedad: VAL_DEF comes after both
    // descriptions. Numbers go in bare and texts through texto; columns with no use in these rows
    // get 0 or an empty text.
    return QStringLiteral("INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, LON_EXT, LON_SAL, "
                          "CONTADOR, CONTADOR_ALTERNATIVO, PARTIDA, SUBPARTIDA, DECIMALES, TIPO_EXT, TIPO_SAL, "
                          "MODALIDAD, TAG, OBLIGATORIO, ADMITE_NEG, DES_CAS, DES_EUS, VAL_DEF, VAR_XML) VALUES (") +
           QStringList{texto(p_strObjeto), QString::number(p_intOrden), texto(p.campo), texto(p.tipo),
                       texto(p.tipoDato), QString::number(p.num), "0", "0", "0", "0",
                       QString::number(p_intPartida), "''", QString::number(p_intDecimales), "''", "''", "''", "''",
                       texto(p.obligatorio), "''", texto(QString::fromUtf8(p.desCas)),
                       texto(QString::fromUtf8(p.desEus)), texto(p.valorDefecto), "''"}
               .join(", ") +
           QStringLiteral(");\n");
}

inline QString esquema()
{
    // NOCASE makes the database compare these texts without regard to ASCII case, also in the
    // primary keys, so two fields of one object may not differ by case alone. Provinces and street
    // types keep their texts in TXT_CAS and TXT_EUS, sections and headings in DES_CAS and DES_EUS;
    // whoever loads a list has to name the right pair. Each view narrows the headings to one
    // section, so it can be loaded like a table of its own. Section 0 has no view.
    return QStringLiteral(
        "CREATE TABLE OBJETOS (OBJETO TEXT COLLATE NOCASE, ORDEN INTEGER, CAMPO TEXT COLLATE NOCASE, "
        "TIPO TEXT COLLATE NOCASE, TIPO_DATO TEXT COLLATE NOCASE, NUM INTEGER, LON_EXT INTEGER, LON_SAL INTEGER, "
        "CONTADOR INTEGER, CONTADOR_ALTERNATIVO INTEGER, PARTIDA INTEGER, SUBPARTIDA TEXT COLLATE NOCASE, "
        "DECIMALES INTEGER, TIPO_EXT TEXT COLLATE NOCASE, TIPO_SAL TEXT COLLATE NOCASE, MODALIDAD TEXT COLLATE "
        "NOCASE, TAG TEXT COLLATE NOCASE, OBLIGATORIO TEXT COLLATE NOCASE, ADMITE_NEG TEXT COLLATE NOCASE, "
        "DES_CAS TEXT COLLATE NOCASE, DES_EUS TEXT COLLATE NOCASE, VAL_DEF TEXT COLLATE NOCASE, "
        "VAR_XML TEXT COLLATE NOCASE, PRIMARY KEY (OBJETO, CAMPO));\n"
        "CREATE TABLE MAESTRO_OBJETOS (OBJETO TEXT COLLATE NOCASE PRIMARY KEY, DES_CAS TEXT COLLATE NOCASE, "
        "DES_EUS TEXT COLLATE NOCASE, ORDEN INTEGER);\n"
        "CREATE TABLE LISTA_ERRORES (CODIGO INTEGER PRIMARY KEY, TXT_CAS TEXT COLLATE NOCASE, "
        "TXT_EUS TEXT COLLATE NOCASE, TIPO TEXT COLLATE NOCASE, ORDEN INTEGER);\n"
        "CREATE TABLE LISTA_PROVINCIAS (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, TXT_CAS TEXT COLLATE NOCASE, "
        "TXT_EUS TEXT COLLATE NOCASE);\n"
        "CREATE TABLE LISTA_SIGLAS (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, TXT_CAS TEXT COLLATE NOCASE, "
        "TXT_EUS TEXT COLLATE NOCASE);\n"
        "CREATE TABLE LISTA_SECCIONES (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, DES_CAS TEXT COLLATE NOCASE, "
        "DES_EUS TEXT COLLATE NOCASE);\n"
        "CREATE TABLE LISTA_EPIGRAFES (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, SECCION TEXT COLLATE NOCASE, "
        "DES_CAS TEXT COLLATE NOCASE, DES_EUS TEXT COLLATE NOCASE);\n"
        "CREATE VIEW CONSULTA_EPI_1 AS SELECT CODIGO, DES_CAS, DES_EUS FROM LISTA_EPIGRAFES WHERE SECCION = '1';\n"
        "CREATE VIEW CONSULTA_EPI_2 AS SELECT CODIGO, DES_CAS, DES_EUS FROM LISTA_EPIGRAFES WHERE SECCION = '2';\n"
        "CREATE VIEW CONSULTA_EPI_3 AS SELECT CODIGO, DES_CAS, DES_EUS FROM LISTA_EPIGRAFES WHERE SECCION = '3';\n");
}

inline QString declarante()
{
    // The array order becomes ORDEN, from 1 for NIF to 22 for CUENTA, and decides which empty
    // mandatory property is met first. "S" marks the mandatory ones: NIF, NOMBRE, ACT_CLA and
    // ACT_EPI. PRO_COD is the only number, so tests assign it an integer, while CP and the bank
    // fields are texts and keep their leading zeros.
    static const Propiedad propiedades[] = {
        {"NIF", "STR", "TEXTO", 9, "S", "", "NIF del declarante", "Aitortzailearen IFZ"},
        {"NOMBRE", "STR", "TEXTO", 60, "S", "", "Apellidos y nombre o razón social",
         "Abizenak eta izena edo sozietatearen izena"},
        {"SIGLAS", "STR", "TEXTO", 2, "", "", "Tipo de vía", "Bide mota"},
        {"CALLE", "STR", "TEXTO", 40, "", "", "Nombre de la vía pública", "Bide publikoaren izena"},
        {"PORTAL", "STR", "TEXTO", 5, "", "", "Número", "Atari-zenbakia"},
        {"LETRA", "STR", "TEXTO", 2, "", "", "Letra", "Letra"},
        {"ESCALERA", "STR", "TEXTO", 2, "", "", "Escalera", "Eskailera"},
        {"PISO", "STR", "TEXTO", 2, "", "", "Piso", "Solairua"},
        {"MANO", "STR", "TEXTO", 2, "", "", "Puerta", "Atea"},
        {"CP", "STR", "TEXTO", 5, "", "", "Código postal", "Posta-kodea"},
        {"MUNICIPIO", "STR", "TEXTO", 30, "", "", "Municipio", "Udalerria"},
        {"PROVINCIA", "STR", "TEXTO", 25, "", "", "Provincia", "Probintzia"},
        {"PRO_COD", "LNG", "CODIGO", 2, "", "", "Código de provincia", "Probintziaren kodea"},
        {"TELEFONO", "STR", "TEXTO", 9, "", "", "Teléfono", "Telefonoa"},
        {"ACT_CLA", "STR", "TEXTO", 1, "S", "", "Sección de la actividad principal", "Jarduera nagusiaren atala"},
        {"ACT_EPI", "STR", "TEXTO", 7, "S", "", "Epígrafe de la actividad principal",
         "Jarduera nagusiaren epigrafea"},
        {"ACT_PRAL", "STR", "TEXTO", 50, "", "", "Descripción de la actividad principal",
         "Jarduera nagusiaren deskribapena"},
        {"GRAN_EMPRESA", "STR", "TEXTO", 1, "", "N", "Gran empresa", "Enpresa handia"},
        {"ENTIDAD", "STR", "TEXTO", 4, "", "", "Código de la entidad bancaria", "Banku-erakundearen kodea"},
        {"SUCURSAL", "STR", "TEXTO", 4, "", "", "Código de la sucursal", "Sukurtsalaren kodea"},
        {"DC", "STR", "TEXTO", 2, "", "", "Dígitos de control", "Kontrol-digituak"},
        {"CUENTA", "STR", "TEXTO", 10, "", "", "Número de cuenta", "Kontu-zenbakia"},
    };
    QString sql;
    // Incremented before use, so the first row gets 1. Each object counts its own rows from there.
    int orden = 0;
    for (const Propiedad& p : propiedades)
        sql += filaObjeto(QStringLiteral("DECLARANTE"), ++orden, p);
    return sql;
}

// The concept of each row of boxes (count / paid / withheld).
inline QString concepto(int p_intCasilla)
{
    // The order is that of the rows on the form, and the array length, 11, is also the divisor
    // used below. A concept added here needs that divisor and the box ranges changed as well.
    static const char* const conceptos[] = {"Rendimientos del trabajo",
                                            "Retribuciones de consejeros",
                                            "Retribuciones de consejeros V.O.",
                                            "Trabajos de temporada",
                                            "Prestaciones por desempleo",
                                            "Pensiones y haberes pasivos",
                                            "Actividades profesionales y artísticas",
                                            "Actividades agrícolas, ganaderas y forestales",
                                            "Retribuciones en especie",
                                            "Premios",
                                            "Otros rendimientos"};
    // This test has to come before the one for 34, which boxes 50 and up would also meet and so be
    // named "Total".
    if (p_intCasilla >= 50)
        return QStringLiteral("Actividades económicas en estimación objetiva");
    if (p_intCasilla >= 34)
        return QStringLiteral("Total");
    // Boxes 1 to 33 are three blocks of 11 with the same concepts. Boxes 1, 12 and 23 give indexes
    // 0, 11 % 11 and 22 % 11, all 0, so they share the first concept; box 33 gives 32 % 11 = 10,
    // the last one. The number must be at least 1, because 0 would give index -1.
    return QString::fromUtf8(conceptos[(p_intCasilla - 1) % 11]);
}

inline QString declaracion()
{
    // These 11 rows take ORDEN 1 to 11, ahead of the numbered boxes. EJERCICIO, PERIODO and MODELO
    // are mandatory; the language defaults to "C" and the yes or no marks to "N".
    static const Propiedad cabecera[] = {
        {"EJERCICIO", "LNG", "ENTERO", 4, "S", "", "Ejercicio", "Ekitaldia"},
        {"PERIODO", "STR", "TEXTO", 3, "S", "", "Periodo", "Aldia"},
        {"CONTADOR", "LNG", "ENTERO", 9, "", "", "Código de la declaración", "Aitorpenaren kodea"},
        {"MODELO", "STR", "TEXTO", 3, "S", "", "Modelo", "Eredua"},
        {"IDIOMA", "STR", "TEXTO", 1, "", "C", "Idioma de la declaración", "Aitorpenaren hizkuntza"},
        {"DES_PERIODO", "STR", "TEXTO", 30, "", "", "Descripción del periodo", "Aldiaren deskribapena"},
        {"FEC_INI", "STR", "TEXTO", 10, "", "", "Fecha de inicio del periodo", "Aldiaren hasiera-data"},
        {"FEC_FIN", "STR", "TEXTO", 10, "", "", "Fecha de fin del periodo", "Aldiaren amaiera-data"},
        {"DEUDA", "STR", "TEXTO", 1, "", "N", "Reconocimiento de deuda", "Zorra aitortzea"},
        {"APLAZAMIENTO", "STR", "TEXTO", 1, "", "N", "Solicitud de aplazamiento", "Geroratze-eskaera"},
        {"COMPLEMENTARIA", "STR", "TEXTO", 1, "", "N", "Declaración complementaria", "Aitorpen osagarria"},
    };
    QString sql;
    int orden = 0;
    for (const Propiedad& p : cabecera)
        sql += filaObjeto(QStringLiteral("DEC110"), ++orden, p);
    // The box numbers have a gap: 1 to 39, then 50 to 52. ORDEN has none, so PARTIDA39 gets 50 and
    // PARTIDA50 gets 51.
    QList<int> casillas;
    for (int i = 1; i <= 39; ++i)
        casillas << i;
    casillas << 50 << 51 << 52;
    for (const int n : casillas) {
        // Boxes that hold a count are whole numbers; the others are amounts of money. Beside the
        // first block of 11, the totals have their count in 34 and the last group in 50.
        const bool cuenta = n <= 11 || n == 34 || n == 50;
        // Padded to two digits, so box 1 is PARTIDA01, the name by which the tests assign it. This
        // byte array and the next are named variables because Propiedad only keeps pointers into
        // them; temporaries would be gone before filaObjeto reads the row.
        const QByteArray campo = QStringLiteral("PARTIDA%1").arg(n, 2, 10, QChar(u'0')).toUtf8();
        const QByteArray des = concepto(n).toUtf8();
        // Box 12 becomes a CUR of type IMPORTE with 13 in NUM, box 1 a LNG with 8, and box 34 a
        // LNG with 10. The concept serves as the description in both languages.
        const Propiedad p{campo.constData(), cuenta ? "LNG" : "CUR", cuenta ? "ENTERO" : "IMPORTE",
                          cuenta ? (n == 34 ? 10 : 8) : 13, "", "", des.constData(), des.constData()};
        // The box number is also stored as a number in PARTIDA, with 2 decimals for amounts and 0
        // for counts.
        sql += filaObjeto(QStringLiteral("DEC110"), ++orden, p, n, cuenta ? 0 : 2);
    }
    return sql;
}

inline QString errores()
{
    // A code has to be listed here to be added to an error list; a rule that reports any other
    // code gets a message box about the missing error instead of an entry.
    static const int codigos[] = {1, 2, 3, 7, 9, 13, 14, 15, 16, 17, 18, 19, 100, 101, 102, 103, 104, 105, 106};
    QString sql = QStringLiteral(
        "INSERT INTO MAESTRO_OBJETOS VALUES ('DECLARANTE', 'Declarante', 'Aitortzailea', 1);\n"
        "INSERT INTO MAESTRO_OBJETOS VALUES ('DEC110', 'Declaración (modelos 110/111)', 'Aitorpena (110/111 "
        "ereduak)', 2);\n");
    // arg replaces every %1 at once, so code 13 gives 13, 'Error 13', 'Akatsa 13', 'GRAVE', 13.
    // The texts are just the code in words, enough to tell errors apart.
    for (const int codigo : codigos)
        sql += QStringLiteral("INSERT INTO LISTA_ERRORES VALUES (%1, 'Error %1', 'Akatsa %1', 'GRAVE', %1);\n").arg(codigo);
    return sql;
}

inline QString listas()
{
    // The position in this array is the province code, so a row inserted or moved would renumber
    // all those after it. ARABA is 1, MADRID 28 and MELILLA 52, the last. The first name is the
    // Spanish one and the second the Basque one; they are the same for many provinces, but MADRID
    // and MADRIL differ, which the language test relies on.
    static const char* const provincias[][2] = {
        {"ARABA", "ARABA"},
        {"ALBACETE", "ALBACETE"},
        {"ALICANTE", "ALACANT"},
        {"ALMERIA", "ALMERIA"},
        {"AVILA", "AVILA"},
        {"BADAJOZ", "BADAJOZ"},
        {"ILLES BALEARS", "BALEAR UHARTEAK"},
        {"BARCELONA", "BARTZELONA"},
        {"BURGOS", "BURGOS"},
        {"CACERES", "CACERES"},
        {"CADIZ", "CADIZ"},
        {"CASTELLON", "CASTELLO"},
        {"CIUDAD REAL", "CIUDAD REAL"},
        {"CORDOBA", "CORDOBA"},
        {"CORUÑA A", "A CORUÑA"},
        {"CUENCA", "CUENCA"},
        {"GIRONA", "GIRONA"},
        {"GRANADA", "GRANADA"},
        {"GUADALAJARA", "GUADALAJARA"},
        {"GIPUZKOA", "GIPUZKOA"},
        {"HUELVA", "HUELVA"},
        {"HUESCA", "HUESCA"},
        {"JAEN", "JAEN"},
        {"LEON", "LEON"},
        {"LLEIDA", "LLEIDA"},
        {"RIOJA LA", "ERRIOXA"},
        {"LUGO", "LUGO"},
        {"MADRID", "MADRIL"},
        {"MALAGA", "MALAGA"},
        {"MURCIA", "MURTZIA"},
        {"NAVARRA", "NAFARROA"},
        {"OURENSE", "OURENSE"},
        {"ASTURIAS", "ASTURIAS"},
        {"PALENCIA", "PALENTZIA"},
        {"PALMAS LAS", "LAS PALMAS"},
        {"PONTEVEDRA", "PONTEVEDRA"},
        {"SALAMANCA", "SALAMANCA"},
        {"SANTA CRUZ DE TENERIFE", "SANTA CRUZ TENERIFEKOA"},
        {"CANTABRIA", "KANTABRIA"},
        {"SEGOVIA", "SEGOVIA"},
        {"SEVILLA", "SEVILLA"},
        {"SORIA", "SORIA"},
        {"TARRAGONA", "TARRAGONA"},
        {"TERUEL", "TERUEL"},
        {"TOLEDO", "TOLEDO"},
        {"VALENCIA", "VALENTZIA"},
        {"VALLADOLID", "VALLADOLID"},
        {"BIZKAIA", "BIZKAIA"},
        {"ZAMORA", "ZAMORA"},
        {"ZARAGOZA", "ZARAGOZA"},
        {"CEUTA", "CEUTA"},
        {"MELILLA", "MELILLA"},
    };
    QString sql;
    int codigo = 0;
    // The code is raised before it is formatted and padded to two digits, so the first is '01'. A
    // postal code such as 01001 can then be matched by its first two characters.
    for (const auto& p : provincias)
        sql += QStringLiteral("INSERT INTO LISTA_PROVINCIAS VALUES ('%1', %2, %3);\n")
                   .arg(++codigo, 2, 10, QChar(u'0'))
                   .arg(texto(QString::fromUtf8(p[0])), texto(QString::fromUtf8(p[1])));
    static const char* const siglas[][3] = {{"CL", "Calle", "Kalea"},    {"AV", "Avenida", "Etorbidea"},
                                             {"PZ", "Plaza", "Plaza"},    {"PS", "Paseo", "Pasealekua"},
                                             {"BO", "Barrio", "Auzoa"},   {"CS", "Caserío", "Baserria"}};
    // The quotes around the code are part of the template, so the code does not pass through texto
    // and must not contain a quote itself.
    for (const auto& s : siglas)
        sql += QStringLiteral("INSERT INTO LISTA_SIGLAS VALUES ('%1', %2, %3);\n")
                   .arg(QString::fromUtf8(s[0]), texto(QString::fromUtf8(s[1])), texto(QString::fromUtf8(s[2])));
    // Codes are texts, so 013 and 00000 keep their zeros. The second value of a heading is its
    // section, which decides the view it appears in: 5011 is seen only through CONSULTA_EPI_1, and
    // 00000 through none of the views.
    sql += QStringLiteral(
        "INSERT INTO LISTA_SECCIONES VALUES ('0', 'Sin actividad económica', 'Jarduera ekonomikorik gabe');\n"
        "INSERT INTO LISTA_SECCIONES VALUES ('1', 'Actividades empresariales', 'Enpresa-jarduerak');\n"
        "INSERT INTO LISTA_SECCIONES VALUES ('2', 'Actividades profesionales', 'Lanbide-jarduerak');\n"
        "INSERT INTO LISTA_SECCIONES VALUES ('3', 'Actividades artísticas', 'Arte-jarduerak');\n"
        "INSERT INTO LISTA_EPIGRAFES VALUES ('00000', '0', 'Sin actividad', 'Jarduerarik gabe');\n"
        "INSERT INTO LISTA_EPIGRAFES VALUES ('5011', '1', 'Construcción completa', 'Eraikuntza osoa');\n"
        "INSERT INTO LISTA_EPIGRAFES VALUES ('6471', '1', 'Comercio de alimentos', 'Elikagaien merkataritza');\n"
        "INSERT INTO LISTA_EPIGRAFES VALUES ('731', '2', 'Abogados', 'Abokatuak');\n"
        "INSERT INTO LISTA_EPIGRAFES VALUES ('831', '2', 'Médicos de medicina general', 'Medikuntza orokorreko "
        "medikuak');\n"
        "INSERT INTO LISTA_EPIGRAFES VALUES ('013', '3', 'Actores', 'Aktoreak');\n");
    return sql;
}

// The schema has to come first, because the inserts need their tables. The other four parts fill
// different rows and do not depend on each other's order.
inline QString programa() { return esquema() + declarante() + declaracion() + errores() + listas(); }

}  // namespace DefinicionesFormulario
