/*
 * Checks the way a print parameter gets its value: a definition row names the section and key of
 * an INI file, the value found there is cleaned up, and the row's default stands in when it is
 * absent or empty. booCargarConfiguracion must come first because booCargar_FicParametros reads
 * only through the definitions; lookup, validation and replacement then work on the stored values.
 * When no file name is given, a dialog from the factory of IFrmCargarParametros supplies one, and
 * a fake dialog plays that part here. Message boxes are recorded to tell reported failures from
 * silent defaults.
 */
#include "FicheroIni.h"
#include "IFrmCargarParametros.h"
#include "RecordingPrinterDirectory.h"
#include "clsGestorParametros.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Definitions in the shape of the program database's table, with a few rows of each kind.
const char* const Definiciones = R"(
CREATE TABLE QT_PARAMETROS (SECUENCIA INTEGER PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, SECCION_INI TEXT COLLATE NOCASE,
  ENTRADA_INI TEXT COLLATE NOCASE, VALOR_DEFECTO TEXT COLLATE NOCASE, OBLIGATORIO TEXT COLLATE NOCASE,
  TIPO_DATO TEXT COLLATE NOCASE, TIPO_CONTROL_PANTALLA TEXT COLLATE NOCASE);
INSERT INTO QT_PARAMETROS VALUES (1, 'F_DATOS', 'Parametros', 'FICHERODATOS', '/tmp/datos.txt', 'S', 'TXT', 'SFC');
INSERT INTO QT_PARAMETROS VALUES (2, 'COP_INT', 'Parametros', 'COPIASINTERESADO', '1', '', 'NUM', 'TXT');
INSERT INTO QT_PARAMETROS VALUES (3, 'IMPRESORA', 'Parametros', 'IMPRESORA', ' $(printer) ', '', 'TXT', 'PRI');
INSERT INTO QT_PARAMETROS VALUES (4, 'IDIOMA', 'Parametros', 'IDIOMA', 'C', '', 'txt ', 'TXT');
INSERT INTO QT_PARAMETROS VALUES (10, 'OTRO', 'Otra Seccion', 'CLAVE', '', '', 'FECHA', 'TXT');

CREATE TABLE CON_ZRA (SECUENCIA INTEGER, NOMBRE TEXT, SECCION_INI TEXT, ENTRADA_INI TEXT, VALOR_DEFECTO TEXT,
  OBLIGATORIO TEXT, TIPO_DATO TEXT, TIPO_CONTROL_PANTALLA TEXT);
INSERT INTO CON_ZRA VALUES (1, 'IDIOMA', 'Parametros', 'IDIOMA', 'C', '', 'TXT', 'TXT');
INSERT INTO CON_ZRA VALUES (2, ' zra ', 'Parametros', 'ZRA', 'N', '', 'TXT', 'TXT');
INSERT INTO CON_ZRA VALUES (3, 'idioma', 'Parametros', 'LENGUA', 'E', '', 'TXT', 'TXT');
INSERT INTO CON_ZRA VALUES (4, 'COP_ADM', 'Parametros', 'COPIASADMINISTRACION', '2', '', 'NUM', 'TXT');
)";

// Each test gets its own folder, database and manager. The dialog factory is the exception, being
// shared by the whole process.
class GestorParametros : public ::testing::Test {
protected:
    void SetUp() override
    {
        dao::Engine::instance().createDatabase(dir.filePath("RALVOR07.MDB"), Definiciones);
        base = dao::Engine::instance().openDatabase(dir.filePath("RALVOR07.MDB"));
        fichero = dir.filePath("param.ini");
    }
    // Removes any dialog factory a test installed. It is static, and its lambdas refer to local
    // variables of that test, so one left behind would reach into variables that no longer exist.
    void TearDown() override { IFrmCargarParametros::establecerFabrica({}); }
    // Loads the fixture's definitions and the values of the parameter file.
    void Cargar(const QString& texto)
    {
        // The file is written first and the definitions are loaded anew on each call, so a test
        // may change the table or the text and call this again. The flag starts false to prove
        // that reading a named file sets it.
        EscribirFichero(fichero, texto);
        ASSERT_TRUE(gestor.booCargarConfiguracion(base, "QT_PARAMETROS"));
        bool aceptado = false;
        ASSERT_TRUE(gestor.booCargar_FicParametros(fichero, aceptado, false));
        EXPECT_TRUE(aceptado);
    }

    QTemporaryDir dir;
    dao::DatabasePtr base;
    QString fichero;
    clsGestorParametros gestor;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(GestorParametros, ValuesComeByInternalNameThroughTheirSectionAndKey)
{
    // Covers a plain value, an empty one, a key in another letter case and a value with blanks
    // around it: "  valor  " is stored as "valor".
    Cargar("[Parametros]\nFICHERODATOS=/datos/ZRADAT.TXT\nIDIOMA=E\nCOPIASINTERESADO=\n[Otra Seccion]\nclave=  valor  \n");
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "/datos/ZRADAT.TXT");
    EXPECT_EQ(gestor.strParametro("f_datos"), "/datos/ZRADAT.TXT");
    EXPECT_EQ(gestor.strParametro("IDIOMA"), "E");
    EXPECT_EQ(gestor.strParametro("COP_INT"), "1");  // present but empty: the default
    EXPECT_EQ(gestor.lngParametro("COP_INT"), 1);
    EXPECT_EQ(gestor.strParametro("OTRO"), "valor");
    // The number is the SECUENCIA of the definition, not its position: 4 finds IDIOMA, while 5
    // finds nothing although OTRO is the fifth row, because its SECUENCIA is 10. A number without
    // a row gives an empty text and no box.
    EXPECT_EQ(gestor.strParametroCont(4), "E");
    EXPECT_EQ(gestor.strParametroCont(5), "");
    EXPECT_EQ(gestor.strFicheroParametros(), fichero);
    EXPECT_TRUE(cajas->calls().empty());

    // A lookup by the INI key FICHERODATOS fails, with a box, although its name F_DATOS is
    // defined.
    EXPECT_EQ(gestor.strParametro("FICHERODATOS"), "");  // keys are no names
    EXPECT_EQ(cajas->titles(), QStringList{"strParametro"});
}

TEST_F(GestorParametros, AMissingFileGivesTheDefaultsAndLongValuesAreCut)
{
    ASSERT_TRUE(gestor.booCargarConfiguracion(base, "QT_PARAMETROS"));
    bool aceptado = false;
    // A file that does not exist is no failure: the call answers true and each parameter takes its
    // default.
    ASSERT_TRUE(gestor.booCargar_FicParametros(dir.filePath("falta.ini"), aceptado, false));
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "/tmp/datos.txt");
    EXPECT_EQ(gestor.strParametro("IDIOMA"), "C");

    // Values end at 254 characters without a message, so 300 come back as 254. A longer path would
    // be shortened the same way.
    Cargar("[Parametros]\nFICHERODATOS=" + QString(300, u'x') + "\n");
    EXPECT_EQ(gestor.strParametro("F_DATOS"), QString(254, u'x'));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(GestorParametros, ThePrinterDefaultIsTheSystemsDefaultPrinter)
{
    {
        // The first name in the list acts as the default printer. The inner block ends this set of
        // printers before the empty one below takes over.
        printer::ScopedRecordingPrinters impresoras({"Laser", "PDF"});
        Cargar("[Parametros]\n");
        EXPECT_EQ(gestor.strParametro("IMPRESORA"), "Laser");
        // A printer named in the file wins over the default, although "Laser" is still the
        // system's choice.
        Cargar("[Parametros]\nIMPRESORA=PDF\n");
        EXPECT_EQ(gestor.strParametro("IMPRESORA"), "PDF");
    }
    // With no printer installed the placeholder becomes an empty text and does not appear
    // literally.
    printer::ScopedRecordingPrinters ninguna({});
    Cargar("[Parametros]\n");
    EXPECT_EQ(gestor.strParametro("IMPRESORA"), "");
}

TEST_F(GestorParametros, ZraIsReservedAndAnswersTheFilesFlag)
{
    // Before a file is read the flag has no value, so the question answers false and raises a box;
    // a caller must load first.
    EXPECT_FALSE(gestor.BooZra());
    EXPECT_EQ(cajas->prompts(), QStringList{"No se puede recupera Zra antes de cargar el fichero de parámetros"});
    cajas->clear();

    // The value is trimmed and put in upper case, so " s " is kept as "S" and counts as set. No
    // definition row is needed for it.
    Cargar("[Parametros]\nZRA= s \n");
    EXPECT_TRUE(gestor.BooZra());
    EXPECT_EQ(gestor.strParametro(" zra "), "S");
    // A file without the key resets the flag to "N"; the "S" of the previous file does not linger.
    Cargar("[Parametros]\nIDIOMA=C\n");
    EXPECT_EQ(gestor.strParametro("ZRA"), "N");
    EXPECT_TRUE(cajas->calls().empty());

    // A definition named ZRA and a second row of one name are refused; the others load.
    EXPECT_FALSE(gestor.booCargarConfiguracion(base, "CON_ZRA"));
    // One box for ' zra ', recognised in spite of blanks and case, and one for 'idioma', which
    // repeats the name of row 1.
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[0].prompt, "No se puede utilizar ZRA como parametro");
    EXPECT_EQ(cajas->calls()[1].title, "Cargar Configuración");
    bool aceptado = false;
    // The load above answered false, yet the accepted rows are in place and can be used.
    EXPECT_TRUE(gestor.booCargar_FicParametros(dir.filePath("falta.ini"), aceptado, false));
    // The default "C" belongs to the first row; the refused duplicate would have given "E".
    EXPECT_EQ(gestor.strParametro("IDIOMA"), "C");
    // COP_ADM keeps its SECUENCIA of 4 although two rows before it were refused.
    EXPECT_EQ(gestor.strParametroCont(4), "2");
}

TEST_F(GestorParametros, AnUnreadableDefinitionTableGivesItsBoxAndFalse)
{
    EXPECT_FALSE(gestor.booCargarConfiguracion(base, "NO_EXISTE"));
    ASSERT_FALSE(cajas->calls().empty());
    // Only the last box is checked, since the failing query may raise one of its own before it.
    EXPECT_EQ(cajas->prompts().last(), "Error al cargar la lista de parámetros.");
    QString error;
    EXPECT_TRUE(gestor.booValidarParametros(error));  // no definitions: nothing to fail
}

TEST_F(GestorParametros, ValidationReportsTheFirstFailureInSequenceOrder)
{
    // Rewrites the table with the row under test and a second, mandatory one that gets no value,
    // so validation fails in every case and its message tells which row failed first.
    const auto crear = [&](const QString& obligatorio, const QString& tipo) {
        base->execute("DELETE FROM QT_PARAMETROS");
        base->execute("INSERT INTO QT_PARAMETROS VALUES (1, 'P', 'Parametros', 'VALOR', '', '" + obligatorio + "', '" +
                      tipo + "', 'TXT')");
        base->execute("INSERT INTO QT_PARAMETROS VALUES (2, 'Q', 'Parametros', 'OTRO', '', 'S', 'TXT', 'TXT')");
    };
    const QString noNumerico =
        "Error en Fichero de Parámetros. No hay un dato numérico en la entrada 'VALOR' de la sección 'Parametros'";
    const QString mayorQueCero = "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en la "
                                 "entrada 'VALOR' de la sección 'Parametros'";
    const QString falta = "Error en Fichero de Parámetros. Se espera un valor en la entrada 'VALOR' de la sección "
                          "'Parametros'";
    const QString faltaOtro = "Error en Fichero de Parámetros. Se espera un valor en la entrada 'OTRO' de la sección "
                              "'Parametros'";
    // An empty error means that the first row passes. A mandatory number must exceed 0, and an
    // empty one counts as 0, hence the same message; text that is no number fails even when
    // optional. A mandatory text only needs to be filled, and a type other than NUM and TXT is not
    // checked. Blanks and case of the type are ignored.
    const struct {
        const char* obligatorio;
        const char* tipo;
        const char* valor;
        QString error;
    } casos[] = {
        {"S", "NUM", "2", ""},
        {"S", "NUM", "0", mayorQueCero},
        {"S", "NUM", "-3", mayorQueCero},
        {"S", "NUM", "", mayorQueCero},
        {"S", "NUM", "abc", noNumerico},
        {"", "NUM", "", ""},
        {"", "NUM", "abc", noNumerico},
        {"", "NUM", "0", ""},
        {"s", "NUM", "0", ""},  // only "S" is mandatory
        {"S", " num ", "0", mayorQueCero},
        {"S", "TXT", "x", ""},
        {"S", "TXT", "", falta},
        {"", "TXT", "", ""},
        {"S", "FECHA", "", ""},
    };
    for (const auto& caso : casos) {
        crear(caso.obligatorio, caso.tipo);
        Cargar(QStringLiteral("[Parametros]\nVALOR=%1\n").arg(caso.valor));
        // A text left over from before shows whether validation overwrites its output argument.
        QString error = "previo";
        // The second row (mandatory, empty) fails when the first passes.
        EXPECT_FALSE(gestor.booValidarParametros(error));
        // Where the first row passes, the error has to come from the second one, OTRO. This proves
        // that checking goes on after a good row and stops at the first bad one.
        EXPECT_EQ(error, caso.error.isEmpty() ? faltaOtro : caso.error) << caso.obligatorio << caso.tipo << caso.valor;
    }
    // The last case left the first row as FECHA, which passes without a value, so filling OTRO
    // makes the whole set valid. The error must then be emptied, not left at "previo".
    Cargar("[Parametros]\nOTRO=x\n");
    QString error = "previo";
    EXPECT_TRUE(gestor.booValidarParametros(error));
    EXPECT_EQ(error, "");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(GestorParametros, SettingAndReplacingValuesAndDefaults)
{
    Cargar("[Parametros]\n");
    // Replaces the value found under the name in any letter case; no second entry appears under
    // "idioma".
    gestor.setStrParametro("idioma", "E");
    EXPECT_EQ(gestor.strParametro("IDIOMA"), "E");
    EXPECT_TRUE(cajas->calls().empty());
    gestor.setStrParametro("NUEVO", "1");  // reported, and added all the same
    EXPECT_EQ(cajas->titles(), QStringList{"Establecer valor Parámetro"});
    EXPECT_EQ(gestor.strParametro("NUEVO"), "1");
    cajas->clear();

    // Both methods change the default of whatever definition they are given by name, here even a
    // copy count. The new default shows only after the next load, when a file without the key
    // falls back on it.
    gestor.FicheroDatosDefecto("/otro/datos.txt", "F_DATOS");
    gestor.FicheroLOGDefecto("3", "cop_int");
    bool aceptado = false;
    ASSERT_TRUE(gestor.booCargar_FicParametros(dir.filePath("falta.ini"), aceptado, false));
    EXPECT_EQ(gestor.strParametro("F_DATOS"), "/otro/datos.txt");
    EXPECT_EQ(gestor.strParametroCont(2), "3");  // the row kept its place
    EXPECT_TRUE(cajas->calls().empty());
    // An unknown name is reported here as well.
    gestor.FicheroDatosDefecto("x", "NO_HAY");
    EXPECT_EQ(cajas->titles(), QStringList{"Establecer valor Parámetro"});

    cajas->clear();
    // Any text can be stored; the check comes on reading it as a number, where "dos" gives 0 and a
    // box.
    gestor.setStrParametro("COP_INT", "dos");
    EXPECT_EQ(gestor.lngParametro("COP_INT"), 0);
    EXPECT_EQ(cajas->titles(), QStringList{"lngParametro"});
}

// A load dialog that answers as its user would have: it writes its settings file.
class DialogoFalso : public IFrmCargarParametros {
public:
    // p_filas is not owned: filas points to a counter of the test, which must outlive the dialog
    // and lets the test see the row count after the manager has destroyed it.
    DialogoFalso(QString fichero, bool aceptar, bool construir, int* filas)
        : m_fichero(std::move(fichero)), m_aceptar(aceptar), m_construir(construir), m_filas(filas)
    {
    }
    void setColPlantillaForm(const rt::CollectionPtr& p) override { m_plantilla = p; }
    void setBooValdef(bool) override {}
    // Counts the rows of the template, so setColPlantillaForm has to be called first; on an unset
    // template this would dereference null.
    bool booCrearControles() override
    {
        *m_filas = m_plantilla->count();
        // A false answer plays a dialog that could not build its controls.
        return m_construir;
    }
    void MostrarModal() override {}
    bool booAceptar() const override { return m_aceptar; }
    QString strFicheroINI() const override { return m_fichero; }
    // Returns no values, so whatever the manager ends up with must come from the file named by
    // strFicheroINI.
    rt::CollectionPtr colValores() const override { return rt::Collection::create(); }

private:
    QString m_fichero;
    bool m_aceptar;
    bool m_construir;
    int* m_filas;
    rt::CollectionPtr m_plantilla;
};

TEST_F(GestorParametros, WithoutAFileTheDialogAsksAndItsFileIsReadEvenWhenCancelled)
{
    ASSERT_TRUE(gestor.booCargarConfiguracion(base, "QT_PARAMETROS"));
    bool aceptado = true;
    // No factory is installed yet, so there is nothing to ask with: the call answers false and
    // raises a box.
    EXPECT_FALSE(gestor.booCargar_FicParametros("", aceptado, false));  // no dialog in a headless run
    EXPECT_EQ(cajas->titles(), QStringList{"Cargar Parámetros"});

    const QString ficPar = dir.filePath("~FicPar.ini");
    EscribirFichero(ficPar, "[Parametros]\nIDIOMA=E\n");
    int filas = 0;
    for (bool aceptar : {true, false}) {
        // aceptar is captured by value, the rest by reference; the factory runs inside the call
        // below, while those variables are alive.
        IFrmCargarParametros::establecerFabrica(
            [&, aceptar] { return std::make_unique<DialogoFalso>(ficPar, aceptar, true, &filas); });
        // The result says that a file was read, while the user's choice comes back only in
        // aceptado. A caller has to look at both, since cancelling also gives true and loads the
        // values.
        EXPECT_TRUE(gestor.booCargar_FicParametros("", aceptado, false));
        EXPECT_EQ(aceptado, aceptar);
        // All five definitions reach the dialog as its template.
        EXPECT_EQ(filas, 5);
        EXPECT_EQ(gestor.strFicheroParametros(), ficPar);
        EXPECT_EQ(gestor.strParametro("IDIOMA"), "E");
    }
    // Here the user accepts but the controls fail to build, and that alone makes the load answer
    // false.
    IFrmCargarParametros::establecerFabrica([&] { return std::make_unique<DialogoFalso>(ficPar, true, false, &filas); });
    EXPECT_FALSE(gestor.booCargar_FicParametros("", aceptado, false));
}

// Runs the program's own definition table against parameter files shaped like those of real jobs,
// so a renamed key, a changed default or a new mandatory row is caught.
TEST(GestorParametrosPrograma, TheProgramsTableReadsAPrintJobsParameterFile)
{
    rt::ScopedMsgBoxRecorder cajas;
    printer::ScopedRecordingPrinters impresoras({"Laser", "PDF"});
    QTemporaryDir dir;
    const QString fichero = dir.filePath("ZRAPAR.TXT");
    // As the main program writes it for a print job: no FICHEROINTERNET.
    EscribirFichero(fichero, "[Parametros]\nFICHERODATOS=/trabajo/ZRA1.TMP\nFICHEROERRORES=/trabajo/ZRA2.TMP\n"
                             "COPIASINTERESADO=2\nCOPIASADMINISTRACION=1\nIMPRESORA=PDF\nZRA=S\nIDIOMA=E\n"
                             "PREVISUALIZAR= \nTIPO_ORIGEN=I\n[ZRA]\nFicheroMarcasImportacion=/trabajo/ZRA4.TMP\n");
    const auto programa = dao::Engine::instance().openDatabase(QStringLiteral(PROGRAM_DB), false, true);
    clsGestorParametros gestor;
    ASSERT_TRUE(gestor.booCargarConfiguracion(programa, "QT_PARAMETROS"));
    bool aceptado = false;
    ASSERT_TRUE(gestor.booCargar_FicParametros(fichero, aceptado, false));
    QString error;
    EXPECT_TRUE(gestor.booValidarParametros(error)) << error.toStdString();
    // F_INTERNET is empty because the file has no such key. SOLO_UN_DOC and TIPO_CARACTERES are
    // not in the file either, so "X" and "ANSI" are the defaults of the table. ZRA is read from
    // its key in [Parametros], undisturbed by the section of the same name.
    const struct {
        const char* nombre;
        const char* valor;
    } esperados[] = {
        {"F_DATOS", "/trabajo/ZRA1.TMP"}, {"F_ERRORES", "/trabajo/ZRA2.TMP"}, {"F_INTERNET", ""},
        {"COP_INT", "2"}, {"COP_ADM", "1"}, {"IMPRESORA", "PDF"}, {"PREVISUALIZAR", ""}, {"IDIOMA", "E"},
        {"TIPO_ORIGEN", "I"}, {"SOLO_UN_DOC", "X"}, {"TIPO_CARACTERES", "ANSI"}, {"ZRA", "S"},
    };
    for (const auto& e : esperados)
        EXPECT_EQ(gestor.strParametro(e.nombre), e.valor) << e.nombre;
    EXPECT_EQ(gestor.lngParametro("COP_INT"), 2);
    EXPECT_TRUE(cajas->calls().empty());

    // An Internet job writes "0" copies and the filing file's name.
    EscribirFichero(fichero, "[Parametros]\nFICHERODATOS=/d\nFICHEROERRORES=/e\nFICHEROINTERNET=/z/2008T0301i1.110\n"
                             "COPIASINTERESADO=0\nCOPIASADMINISTRACION=0\n");
    // Reads a second file with the definitions already loaded. Its values replace the earlier ones
    // completely: IMPRESORA is absent now and goes from "PDF" back to the default printer "Laser".
    ASSERT_TRUE(gestor.booCargar_FicParametros(fichero, aceptado, false));
    // Zero copies pass, so the program's table must not demand a number above 0 in these two rows.
    EXPECT_TRUE(gestor.booValidarParametros(error)) << error.toStdString();
    EXPECT_EQ(gestor.strParametro("F_INTERNET"), "/z/2008T0301i1.110");
    EXPECT_EQ(gestor.strParametro("IMPRESORA"), "Laser");
}

}  // namespace
