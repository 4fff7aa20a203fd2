/*
 * Checks how ClsGestorErrores turns error records into fixed-width lines of a text file. Each test
 * builds records with booActualizarColeccionErrores, writes them one by one or as a list, then
 * reads the file back through clsProcesadorFicheros with the same layout table, so writer and
 * reader have to agree on every column. booInicializar must run before anything is written,
 * because it supplies the layout and with it the width of the description. Message boxes are
 * recorded, which lets a test claim both that a failure was reported and that a success was
 * silent.
 */
#include "ClsGestorErrores.h"
#include "FicheroIni.h"
#include "clsProcesadorFicheros.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Layout "ERROR" with a description field of 10 characters, and one without the field.
const char* const Formatos = R"(
CREATE TABLE FORMATO (TIPO_REG TEXT COLLATE NOCASE, ORDEN INTEGER, NOMBRE TEXT COLLATE NOCASE,
  TIPO_DATO TEXT COLLATE NOCASE, LONGITUD INTEGER, VAL_DEF TEXT COLLATE NOCASE, DESCRIPCION TEXT COLLATE NOCASE,
  OBJETO TEXT COLLATE NOCASE, PROPIEDAD TEXT COLLATE NOCASE, TIPO_VISOR TEXT COLLATE NOCASE,
  CONTADOR TEXT COLLATE NOCASE, DEFINE_REG TEXT COLLATE NOCASE, OBLIGATORIO TEXT COLLATE NOCASE);
INSERT INTO FORMATO VALUES ('ERROR', 1, 'CORRELATIVO', 'NUM', 5, '', '', '', '', '', '0', '', '');
INSERT INTO FORMATO VALUES ('ERROR', 2, 'SEPARADOR1', 'TXT', 1, '', '', '', '', '', '0', '', '');
INSERT INTO FORMATO VALUES ('ERROR', 3, 'REFERENCIA', 'TXT', 12, '', '', '', '', '', '0', '', '');
INSERT INTO FORMATO VALUES ('ERROR', 4, 'SEPARADOR2', 'TXT', 1, '', '', '', '', '', '0', '', '');
INSERT INTO FORMATO VALUES ('ERROR', 5, 'CODIGO', 'TXT', 3, '', '', '', '', '', '0', '', '');
INSERT INTO FORMATO VALUES ('ERROR', 6, 'SEPARADOR3', 'TXT', 1, '', '', '', '', '', '0', '', '');
INSERT INTO FORMATO VALUES ('ERROR', 7, 'TIPO_ERROR', 'TXT', 5, '', '', '', '', '', '0', '', '');
INSERT INTO FORMATO VALUES ('ERROR', 8, 'SEPARADOR4', 'TXT', 1, '', '', '', '', '', '0', '', '');
INSERT INTO FORMATO VALUES ('ERROR', 9, 'DESCRIPCION_ERROR', 'TXT', 10, '', '', '', '', '', '0', '', '');
CREATE TABLE ESTRECHO AS SELECT * FROM FORMATO;
UPDATE ESTRECHO SET LONGITUD = 4 WHERE ORDEN = 9;
CREATE TABLE SIN_DESCRIPCION AS SELECT * FROM FORMATO;
UPDATE SIN_DESCRIPCION SET NOMBRE = 'TEXTO' WHERE ORDEN = 9;
)";

// One line of the error file with the padding already trimmed off. The defaulted comparison goes
// member by member, so whole vectors of lines can be compared in one expectation.
struct Linea {
    QString correlativo, referencia, codigo, tipo, descripcion;
    bool operator==(const Linea&) const = default;
};

// GoogleTest finds this operator through the namespace of Linea and prints the fields with it when
// a comparison fails; without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Linea& l)
{
    return os << '[' << l.correlativo.toStdString() << '|' << l.referencia.toStdString() << '|'
              << l.codigo.toStdString() << '|' << l.tipo.toStdString() << '|' << l.descripcion.toStdString() << ']';
}

// GoogleTest builds a new fixture for each test, so files, boxes and the writer's state do not
// carry over. Members are destroyed in reverse order of declaration: gestor and base go before
// dir, which removes the folder holding the database.
class GestorErrores : public ::testing::Test {
protected:
    void SetUp() override
    {
        dao::Engine::instance().createDatabase(dir.filePath("RALVOR07.MDB"), Formatos);
        base = dao::Engine::instance().openDatabase(dir.filePath("RALVOR07.MDB"));
        gestor.strFicheroErrores = dir.filePath("errores.txt");
    }
    // The file's lines read back field by field through the record layout engine.
    std::vector<Linea> Leer(const QString& tabla = "FORMATO") const
    {
        // A reader of its own, loaded from the table under test, keeps the check independent of
        // the writer's state. The table must be the one the writer was initialised with, or the
        // columns would be cut at other positions.
        clsProcesadorFicheros lector;
        EXPECT_TRUE(lector.booFormatos_Cargar(base, tabla));
        std::vector<Linea> lineas;
        const QString texto = LeerFichero(gestor.strFicheroErrores);
        // Each record has to end in CR LF, the last one included. A file that is missing reads as
        // empty text and so gives no lines, which is accepted here and left to the caller's
        // comparison.
        EXPECT_TRUE(texto.isEmpty() || texto.endsWith("\r\n"));
        for (const QString& registro : texto.split("\r\n", Qt::SkipEmptyParts)) {
            // Fields are padded to their width in the file, so "Corto" in a field of 10 comes back
            // with blanks; trimming makes it comparable with the plain text.
            const auto campo = [&](const char* nombre) {
                return lector.strFTO_ExtraerCampo(registro, nombre, "", 0, "ERROR").trimmed();
            };
            lineas.push_back({campo("CORRELATIVO"), campo("REFERENCIA"), campo("CODIGO"), campo("TIPO_ERROR"),
                              tabla == "SIN_DESCRIPCION" ? campo("TEXTO") : campo("DESCRIPCION_ERROR")});
        }
        return lineas;
    }
    // Builds a single record by way of a throwaway list, since records are made only by appending
    // to one. Collections count from 1, hence item(1). The helper returns a value, so it must use
    // EXPECT: the ASSERT macros contain a bare return and compile only in void functions.
    rt::CollectionPtr Registro(std::int16_t numero, const QString& codigo, const QString& tipo,
                               const QString& descripcion, const QString& referencia)
    {
        const auto lista = rt::Collection::create();
        EXPECT_TRUE(gestor.booActualizarColeccionErrores(numero, codigo, tipo, descripcion, referencia, lista));
        return lista->item(1).as<rt::Collection>();
    }

    QTemporaryDir dir;
    dao::DatabasePtr base;
    ClsGestorErrores gestor;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(GestorErrores, AnErrorRecordHoldsItsFiveValuesInOrder)
{
    const auto lista = rt::Collection::create();
    // The first record gets number 3 and a reference, the second number 0 and an empty one; both
    // are accepted, so an empty reference is no error.
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(3, "010", "GRV", "NIF", "REF0000003", lista));
    ASSERT_TRUE(gestor.booActualizarColeccionErrores(0, "209", "MEN", "Fin", "", lista));
    ASSERT_EQ(lista->count(), 2);
    const auto error = lista->item(1).as<rt::Collection>();
    ASSERT_EQ(error->count(), 5);
    EXPECT_EQ(error->keyAt(1), "CORRELATIVO");
    EXPECT_EQ(error->item(1).integerValue(), 3);
    EXPECT_EQ(error->keyAt(5), "REFERENCIA");
    EXPECT_EQ(error->item("TIPO").toString(), "GRV");
    // Without a list to append to, the call returns false and raises one box; the box list also
    // proves that the two calls above raised none.
    EXPECT_FALSE(gestor.booActualizarColeccionErrores(1, "", "", "", "", nullptr));
    EXPECT_EQ(cajas->titles(), QStringList{"Actualizar Coleccion de Errores"});
}

TEST_F(GestorErrores, LongDescriptionsGoOnInContinuationLines)
{
    // Each case gives a layout, a description and the pieces expected. With width W the writer
    // looks at the first W + 1 characters: "ab cd ef" at width 4 looks at "ab cd", cuts at the
    // blank and leaves "cd ef". A text of exactly W characters, such as "abcd", stays whole, and
    // one without a blank to cut at is split every W characters.
    const struct {
        const char* tabla;
        const char* descripcion;
        std::vector<const char*> trozos;
    } casos[] = {
        {"ESTRECHO", "ab cd ef", {"ab", "cd", "ef"}},
        {"ESTRECHO", "abcdefghij", {"abcd", "efgh", "ij"}},
        {"ESTRECHO", "abcd", {"abcd"}},
        {"FORMATO", "Corto", {"Corto"}},
        {"FORMATO", "Diez letra", {"Diez letra"}},
        {"FORMATO", "Palabra uno dos", {"Palabra", "uno dos"}},  // cut before the last blank of the first 11
        {"FORMATO", "abcdefghij klm", {"abcdefghij", "klm"}},  // the blank right after W characters
        {"FORMATO", "abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},  // hard cut, nothing lost
        {"FORMATO", "uno  abcdefghijkl", {"uno", "abcdefghij", "kl"}},  // a piece that starts with its only blank
        {"FORMATO", "Línea\r\ncon salto", {"Líneacon", "salto"}},  // line breaks never break the file
    };
    for (const auto& caso : casos) {
        // A writer of its own for each description width.
        ClsGestorErrores escritor;
        // Writes to the path of the fixture's gestor because Leer reads the file named there.
        escritor.strFicheroErrores = gestor.strFicheroErrores;
        ASSERT_TRUE(escritor.booInicializar(base, caso.tabla));
        // Writing appends, so the lines of the previous case have to go first.
        QFile::remove(gestor.strFicheroErrores);
        ASSERT_TRUE(escritor.booGrabarError(Registro(7, "153", "GRV", QString::fromUtf8(caso.descripcion), "REF7")));
        std::vector<Linea> esperadas;
        // Only the first line carries the code and type. Continuation lines repeat the number and
        // the reference but hold "000" and "-----" instead, so a reader can tell them from a new
        // error of the same record.
        for (size_t i = 0; i < caso.trozos.size(); ++i)
            esperadas.push_back({"00007", "REF7", i ? "000" : "153", i ? "-----" : "GRV",
                                 QString::fromUtf8(caso.trozos[i])});
        EXPECT_EQ(Leer(caso.tabla), esperadas) << caso.descripcion;
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(GestorErrores, RecordsAreAppendedAndAnEmptyDescriptionWritesNoLine)
{
    ASSERT_TRUE(gestor.booInicializar(base, "FORMATO"));
    // The helper turns the line feed into CR LF, so the old content is a complete line and the
    // first record starts on a line of its own.
    EscribirFichero(gestor.strFicheroErrores, "anterior\n");
    ASSERT_TRUE(gestor.booGrabarError(Registro(0, "094", "MEN", "Inicio", "----------")));
    // Success with nothing written: code "026" is absent from the expected lines below, and a
    // caller cannot learn from the result whether a line was added.
    ASSERT_TRUE(gestor.booGrabarError(Registro(1, "026", "AVI", "", "REF1")));
    const auto lista = rt::Collection::create();
    gestor.booActualizarColeccionErrores(1, "010", "GRV", "NIF malo", "REF1", lista);
    gestor.booActualizarColeccionErrores(0, "210", "MEN", "Fin", "", lista);
    ASSERT_TRUE(gestor.booGrabarListaErrores(lista));
    // booGrabarErrorEjGrave takes only text and reference. The code comes from this field, so it
    // must be set before the call; the number 0 and type "GRV" are filled in by the method, as the
    // last expected line shows.
    gestor.strCodigoErroresEjecucion = "107";
    ASSERT_TRUE(gestor.booGrabarErrorEjGrave("Sin datos", "----------"));
    EXPECT_TRUE(LeerFichero(gestor.strFicheroErrores).startsWith("anterior\r\n"));
    auto lineas = Leer();
    // The line "anterior" is no record, yet Leer cuts it into fields like the others, so it is
    // dropped before comparing.
    lineas.erase(lineas.begin());
    const std::vector<Linea> esperadas = {
        {"00000", "----------", "094", "MEN", "Inicio"},
        {"00001", "REF1", "010", "GRV", "NIF malo"},
        {"00000", "", "210", "MEN", "Fin"},
        {"00000", "----------", "107", "GRV", "Sin datos"},  // the type the main program reads
    };
    EXPECT_EQ(lineas, esperadas);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(GestorErrores, AnExistingFileIsFoundWhateverTheCaseOfItsName)
{
    ASSERT_TRUE(gestor.booInicializar(base, "FORMATO"));
    const QString existente = dir.filePath("Errores.TXT");
    EscribirFichero(existente, "anterior\n");
    // Asked for in another letter case and with Windows separators, as a parameter file names it.
    gestor.strFicheroErrores = QString(dir.path() + "/ERRORES.txt").replace('/', '\\');
    ASSERT_TRUE(gestor.booGrabarError(Registro(0, "094", "MEN", "Inicio", "----------")));
    // Name filters of QDir ignore case by default, so a second file created as "ERRORES.txt" would
    // be listed here too. A single entry under the old spelling proves that the record went into
    // the existing file.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.txt"}, QDir::Files), QStringList{"Errores.TXT"});
    // LeerFichero opens exactly the path it is given, so Leer needs the real spelling and
    // separators again.
    gestor.strFicheroErrores = existente;
    const auto lineas = Leer();
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[1], (Linea{"00000", "----------", "094", "MEN", "Inicio"}));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(GestorErrores, FailuresAreReportedAndNeverLoop)
{
    // A record without one of its values stops the list there.
    ASSERT_TRUE(gestor.booInicializar(base, "FORMATO"));
    const auto lista = rt::Collection::create();
    gestor.booActualizarColeccionErrores(1, "010", "GRV", "uno", "R", lista);
    // Has a number but none of the other four values. It sits between two good records, so the
    // test can tell stopping at the bad one from skipping it.
    auto incompleto = rt::Collection::create();
    incompleto->add(std::int16_t(2), "CORRELATIVO");
    lista->add(incompleto);
    gestor.booActualizarColeccionErrores(3, "010", "GRV", "tres", "R", lista);
    EXPECT_FALSE(gestor.booGrabarListaErrores(lista));
    EXPECT_EQ(cajas->titles(), QStringList{"Escribir Fichero Errores"});
    // Only "uno" was written: the line before the failure stays in the file and "tres" is not
    // reached.
    EXPECT_EQ(Leer().size(), 1u);
    cajas->clear();

    // A file that cannot be opened.
    gestor.strFicheroErrores = dir.filePath("no/existe/errores.txt");
    // The folder of this path does not exist, so opening fails even for appending; the call
    // answers false with its own box.
    EXPECT_FALSE(gestor.booGrabarError(Registro(1, "010", "GRV", "x", "R")));
    EXPECT_EQ(cajas->titles(), QStringList{"Grabar Error"});
    cajas->clear();

    // Without the description field every piece holds one character.
    gestor.strFicheroErrores = dir.filePath("sin.txt");
    ClsGestorErrores sinCampo;
    sinCampo.strFicheroErrores = gestor.strFicheroErrores;
    ASSERT_TRUE(sinCampo.booInicializar(base, "SIN_DESCRIPCION"));
    // The table calls its ninth field TEXTO, so no width is found for DESCRIPCION_ERROR. Writing
    // still ends: "abc" goes out as three lines, and the one box recorded since the last clear
    // covers initialising and all three pieces.
    ASSERT_TRUE(sinCampo.booGrabarError(Registro(1, "010", "GRV", "abc", "R")));
    EXPECT_EQ(cajas->titles(), QStringList{"Longitud Campo"});
    std::vector<QString> trozos;
    for (const Linea& l : Leer("SIN_DESCRIPCION"))
        trozos.push_back(l.descripcion);
    EXPECT_EQ(trozos, (std::vector<QString>{"a", "b", "c"}));
}

// The same round trip with the layout table of the program's own database, so a change of that
// table that moves or resizes the error columns shows up here.
TEST(GestorErroresPrograma, ALongDescriptionReadsBackRecordForRecord)
{
    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir dir;
    const auto programa = dao::Engine::instance().openDatabase(QStringLiteral(PROGRAM_DB), false, true);
    ClsGestorErrores gestor;
    gestor.strFicheroErrores = dir.filePath("ZRAERR.TXT");
    ASSERT_TRUE(gestor.booInicializar(programa, "QT_FORMATO_LOG"));
    QStringList palabras;
    for (int i = 1; i <= 40; ++i)
        palabras << QStringLiteral("palabra%1").arg(i);
    // Forty words of at most 9 characters make 390 characters with the blanks, far beyond one
    // line. No word is longer than a line, so cuts fall on blanks only, which the final join
    // depends on.
    const QString larga = palabras.join(u' ');
    const auto lista = rt::Collection::create();
    gestor.booActualizarColeccionErrores(0, "094", "MEN", "Inicio del proceso: 26/12/2026 10:00:00 /d/ZRA1.TMP",
                                         "----------", lista);
    gestor.booActualizarColeccionErrores(12, "125", "GRV", larga, "REF0000012", lista);
    gestor.booActualizarColeccionErrores(0, "210", "MEN", "El proceso ha finalizado con errores.", "", lista);
    for (const rt::Variant& error : *lista)
        ASSERT_TRUE(gestor.booGrabarError(error.as<rt::Collection>()));

    clsProcesadorFicheros lector;
    ASSERT_TRUE(lector.booFormatos_Cargar(programa, "QT_FORMATO_LOG"));
    const QStringList registros = LeerFichero(gestor.strFicheroErrores).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GE(registros.size(), 4);
    QStringList trozos;
    for (int i = 0; i < registros.size(); ++i) {
        const QString& r = registros[i];
        EXPECT_EQ(r.size(), 129);
        // The main program reads the type with no layout name.
        const QString tipo = lector.strFTO_ExtraerCampo(r, "TIPO_ERROR", "", 0).trimmed();
        const QString correlativo = lector.strFTO_ExtraerCampo(r, "CORRELATIVO", "", 0);
        const QString descripcion = lector.strFTO_ExtraerCampo(r, "DESCRIPCION_ERROR", "", 0).trimmed();
        if (i == 0) {
            EXPECT_EQ(tipo, "MEN");
        } else if (i == registros.size() - 1) {
            EXPECT_EQ(lector.strFTO_ExtraerCampo(r, "CODIGO", "", 0), "210");
        } else {
            EXPECT_EQ(correlativo, "00012");
            EXPECT_EQ(lector.strFTO_ExtraerCampo(r, "REFERENCIA", "", 0).trimmed(), "REF0000012");
            // Only the first line of the long error, at index 1, has its own type and code; the
            // following ones carry the continuation marks.
            EXPECT_EQ(tipo, i == 1 ? "GRV" : "-----");
            EXPECT_EQ(lector.strFTO_ExtraerCampo(r, "CODIGO", "", 0), i == 1 ? "125" : "000");
            EXPECT_LE(descripcion.size(), 100);
            trozos << descripcion;
        }
    }
    // Each cut swallows exactly one blank, so joining the pieces with one blank must restore the
    // text; a lost, doubled or split word would break the equality.
    EXPECT_EQ(trozos.join(u' '), larga);
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
