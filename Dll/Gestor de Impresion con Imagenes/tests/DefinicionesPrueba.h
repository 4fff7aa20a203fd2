/*
 * Gives each test a database of its own in a temporary folder, which goes away with the object.
 * The schema comes first and the rows of the test are added behind it as SQL text, so the row
 * helpers below only build INSERT statements for a caller to join. The opened database and the
 * picture folder are then passed to the processor, together with the table names used here. A last
 * helper builds a row in memory, for code that takes a definition without a database.
 */
#pragma once
// A small print-definitions database for the engine's tests: the four definition tables
// and the message table, with the rows a test passes, and a picture folder.
#include "daoEngine.h"
#include "rtCollection.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

class DefinicionesPrueba {
public:
    // NOCASE makes the database compare codes without regard to capitals, so a page stored under
    // 'd2' belongs to document 'D2', and both spellings clash as a primary key. The row helpers
    // insert by position, without column names: a column added, removed or moved here must change
    // their value lists too.
    static constexpr const char* Esquema = R"(
        CREATE TABLE DOCS (ID_DOCUMENTO TEXT COLLATE NOCASE PRIMARY KEY, DES_CAS TEXT COLLATE NOCASE,
                           DES_EUS TEXT COLLATE NOCASE, MARCAS TEXT COLLATE NOCASE);
        CREATE TABLE PAGS (ID_DOCUMENTO TEXT COLLATE NOCASE, ID_PAGINA TEXT COLLATE NOCASE, ORDEN INTEGER,
                           MARCAS TEXT COLLATE NOCASE, NUM_HOJA TEXT COLLATE NOCASE, DES_CAS TEXT COLLATE NOCASE,
                           DES_EUS TEXT COLLATE NOCASE, FIC_CAS TEXT COLLATE NOCASE, FIC_EUS TEXT COLLATE NOCASE,
                           ORIENTACION TEXT COLLATE NOCASE, ANEXO TEXT COLLATE NOCASE, ESPECIAL TEXT COLLATE NOCASE,
                           VITAL TEXT COLLATE NOCASE, TAG TEXT COLLATE NOCASE);
        CREATE TABLE CAMPOS (ID_DOCUMENTO TEXT COLLATE NOCASE, ID_PAGINA TEXT COLLATE NOCASE, PX INTEGER, PY INTEGER,
                             CONTADORPARTIDA INTEGER, NUM INTEGER, TIPO TEXT COLLATE NOCASE,
                             ALINEACION TEXT COLLATE NOCASE, VITAL TEXT COLLATE NOCASE, TABLA TEXT COLLATE NOCASE,
                             TAG TEXT COLLATE NOCASE, LST_ID TEXT COLLATE NOCASE, LST_VITAL TEXT COLLATE NOCASE,
                             LST_TIPO TEXT COLLATE NOCASE);
        CREATE TABLE LISTAS (ID_DOCUMENTO TEXT COLLATE NOCASE, ID_PAGINA TEXT COLLATE NOCASE,
                             ID_LISTA TEXT COLLATE NOCASE, CONTADOR INTEGER, NUM_LINEAS INTEGER, SALTO INTEGER,
                             ORIENTACION TEXT COLLATE NOCASE, ID_PAGINA_ADICIONAL TEXT COLLATE NOCASE,
                             ADI_PX INTEGER, ADI_PY INTEGER, ADI_NUM_LINEAS INTEGER, SUBL_NUMERO INTEGER,
                             SUBL_SALTO INTEGER, SUBL_TIPO TEXT COLLATE NOCASE, CAMPO_LIBRE TEXT COLLATE NOCASE);
        CREATE TABLE MENSAJES (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, DES_CAS TEXT, DES_EUS TEXT);
        INSERT INTO MENSAJES VALUES ('IMPRIMIR', '&Imprimir', '&Inprimatu');
    )";

    // Builds the database from the schema and the rows.
    explicit DefinicionesPrueba(const QString& filas)
    {
        // The order matters: the file is created with its tables and rows before it is opened, and
        // a wrong row in the text concerns the creation, not the opening.
        m_ruta = m_carpeta.filePath(QStringLiteral("DEFIMP.MDB"));
        dao::Engine::instance().createDatabase(m_ruta, QString::fromUtf8(Esquema) + filas);
        dtb = dao::Engine::instance().openDatabase(m_ruta, false, true);
        // The picture folder must exist, even with nothing in it, because the processor refuses to
        // start without it.
        QDir(m_carpeta.path()).mkpath(QStringLiteral("_WMF"));
    }

    QString carpetaWMF() const { return m_carpeta.filePath(QStringLiteral("_WMF")); }
    QString carpeta() const { return m_carpeta.path(); }
    const QString& ruta() const { return m_ruta; }

    // Open from the constructor on; tests pass it straight to the processor or the query code.
    dao::DatabasePtr dtb;

private:
    QTemporaryDir m_carpeta;
    QString m_ruta;
};

// A page row: document, page, order, marks, annex and special codes.
inline QString filaPagina(const char* doc, const char* pagina, int orden, const char* marcas = "",
                          const char* anexo = "", const char* orientacion = "V", const char* vital = "S")
{
    // The values follow the columns of PAGS, so orientation goes before annex here although the
    // parameters come the other way round. The page code also makes the descriptions and file
    // names: "P1" gives 'Hoja P1' and 'P1_C.PNG'. Sheet number is always '1'; ESPECIAL and TAG
    // stay empty. Texts go in as they are, so an apostrophe would end the SQL literal.
    return QStringLiteral("INSERT INTO PAGS VALUES ('%1', '%2', %3, '%4', '1', 'Hoja %2', 'Orria %2', '%2_C.PNG', "
                          "'%2_E.PNG', '%5', '%6', '', '%7', '');\n")
        .arg(QString::fromUtf8(doc), QString::fromUtf8(pagina))
        .arg(orden)
        .arg(QString::fromUtf8(marcas), QString::fromUtf8(orientacion), QString::fromUtf8(anexo),
             QString::fromUtf8(vital));
}

// A field row of a page: position, counter, width, type, alignment and list.
inline QString filaCampo(const char* doc, const char* pagina, int px, int py, int contador, int ancho,
                         const char* tipo = "TXT", const char* alineacion = "I", const char* lista = "",
                         const char* tipoLista = "", const char* tabla = "")
{
    // Each arg() call fills the lowest markers still left, so the calls must keep this order:
    // codes, the four numbers, then the texts. In the last call the table takes %9, before the
    // list in %10 and the list type in %11, unlike the parameter order. VITAL, TAG and LST_VITAL
    // stay empty.
    return QStringLiteral("INSERT INTO CAMPOS VALUES ('%1', '%2', %3, %4, %5, %6, '%7', '%8', '', '%9', '', '%10', "
                          "'', '%11');\n")
        .arg(QString::fromUtf8(doc), QString::fromUtf8(pagina))
        .arg(px)
        .arg(py)
        .arg(contador)
        .arg(ancho)
        .arg(QString::fromUtf8(tipo), QString::fromUtf8(alineacion), QString::fromUtf8(tabla),
             QString::fromUtf8(lista), QString::fromUtf8(tipoLista));
}

// A definition row as the query helper gives it: column texts keyed by column name.
inline rt::CollectionPtr filaDefinicion(std::initializer_list<std::pair<const char*, const char*>> columnas)
{
    auto f = rt::Collection::create();
    // The value goes first and the column name is its key: {"PX", "100"} stores "100" under "PX".
    for (const auto& [nombre, valor] : columnas)
        f->add(QString::fromUtf8(valor), QString::fromLatin1(nombre));
    return f;
}
