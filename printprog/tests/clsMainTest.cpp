// The whole run over a data file, on the program database delivered with the build; the
// errors file read back through its layout.
#include "EjecucionPrueba.h"

#include "clsMain.h"
#include "daoEngine.h"
#include "rtStrings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// A 125 record's description is this prefix followed directly by the text of the failed condition,
// with no space between them, which is why the comparisons use R125 + R124.
const QString R125 = QStringLiteral("Error en los datos de la declaración:");
const QString R124 = QStringLiteral("La declaración debe tener un único registro R05");
const QString R051 = QStringLiteral("El primer registro de la declaración no es R01");
const QString SinFormato = QStringLiteral("El registro no pertenece a ninguno de los formatos posibles.");

using Ejecucion = EjecucionPrueba;

// Input without a single record holds no declaration, so the errors file has just the run's
// opening record 094 and its closing record 209. A run that ends with errors closes in 210
// instead.
TEST_F(Ejecucion, UnFicheroVacioODeLineasEnBlancoDaElInicioYElFinCorrecto)
{
    // The three contents are zero bytes, blank lines with line ends, and spaces that no line end
    // closes.
    for (const QByteArray& contenido : {QByteArray(), QByteArray("\r\n   \r\n\r\n"), QByteArray("  ")}) {
        EscribirDatosBrutos(contenido);
        EXPECT_EQ(Ejecutar(), clsMain::Correcto);
        EXPECT_TRUE(resultado);
        const auto r = LeerErrores();
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].codigo, "094");
        // Records of the run itself carry number 0. The opening one fills its reference with ten
        // dashes, while the closing one leaves it empty.
        EXPECT_EQ(r[0].correlativo, 0);
        EXPECT_EQ(r[0].referencia, "----------");
        EXPECT_EQ(r[0].tipo, "MEN");
        EXPECT_TRUE(r[0].descripcion.startsWith(QStringLiteral("Inicio del proceso: ")));
        EXPECT_TRUE(r[0].descripcion.endsWith(datos.right(20))) << r[0].descripcion.toStdString();
        EXPECT_EQ(r[1].codigo, "209");
        EXPECT_EQ(r[1].correlativo, 0);
        EXPECT_EQ(r[1].referencia, "");
    }
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(" | ").toStdString();
}

// The parameter file names the errors file as Windows would find it: a folder and a
// name in another letter case reach the file of the last run, which starts empty again.
TEST_F(Ejecucion, ElFicheroDeErroresSeEncuentraAunqueSuRutaDifieraEnMayusculas)
{
    // The folder on disk is "Salida" and the file "errores.TXT", while the parameter below says
    // "salida/ERRORES.txt". On a file system that tells case apart, a plain open would miss both.
    const QDir carpeta(QFileInfo(errores).absolutePath());
    ASSERT_TRUE(carpeta.mkpath("Salida"));
    QFile viejo(carpeta.filePath("Salida/errores.TXT"));
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("00001 REF0000001 125 GRV   de la ejecucion anterior\r\n");
    viejo.close();
    EscribirParametros({"FICHEROERRORES=" + carpeta.filePath("salida/ERRORES.txt")});
    EscribirDatosBrutos(QByteArray());
    cajas->clear();
    EXPECT_EQ(Ejecutar(), clsMain::Correcto);
    const QStringList ficheros = QDir(carpeta.filePath("Salida")).entryList(QDir::Files);
    // A single file proves that the run reused the old one. A second spelling beside it would mean
    // that the path had been taken literally.
    ASSERT_EQ(ficheros.size(), 1) << ficheros.join(",").toStdString();
    QStringList codigos;
    for (const auto& r : LeerErrores(carpeta.filePath("Salida/" + ficheros[0])))
        codigos << r.codigo;
    // The 125 record written above is gone, so the file was emptied and not appended to.
    EXPECT_EQ(codigos, (QStringList{"094", "209"}));
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(" | ").toStdString();
}

// The worked return without its R05 record fails its condition check, whatever ends its lines.
TEST_F(Ejecucion, LosFinesDeLineaNoCambianLosRegistros)
{
    // The cases cover CR LF and a lone CR, each with and without an end after the last record, and
    // blank lines between records, which must not count as records.
    const struct {
        QByteArray fin;
        bool ultimoConFin;
    } casos[] = {{"\r\n", true}, {"\r", true}, {"\r\n", false}, {"\r", false}, {"\r\n\r\n  \r\n", true}};
    for (const auto& c : casos) {
        EscribirDatos(DeclaracionEjemplo(false), c.fin, c.ultimoConFin);
        EXPECT_EQ(Ejecutar(), clsMain::ConErrores);
        EXPECT_FALSE(resultado);
        const auto r = LeerErrores();
        // The four records are the start, the failed condition, the 099 that closes the failed
        // declaration, and the 210 that closes the run.
        ASSERT_EQ(r.size(), 4u) << Codigos().join(",").toStdString();
        EXPECT_EQ(r[0].codigo, "094");
        EXPECT_EQ(r[1].codigo, "125");
        EXPECT_EQ(r[1].tipo, "GRV");
        EXPECT_EQ(r[1].correlativo, 1);
        // A declaration without a reference of its own gets REF and its number in seven digits, so
        // number 1 gives REF0000001.
        EXPECT_EQ(r[1].referencia, "REF0000001");
        EXPECT_EQ(r[1].descripcion, R125 + R124);
        EXPECT_EQ(r[2].codigo, "099");
        EXPECT_EQ(r[2].correlativo, 1);
        EXPECT_EQ(r[2].referencia, "REF0000001");
        EXPECT_EQ(r[3].codigo, "210");
        EXPECT_EQ(r[3].referencia, "");
    }
}

// A line before the first R01 is not dropped: it becomes a declaration of its own, and the real
// one that follows takes number 2.
TEST_F(Ejecucion, LasLineasAntesDelPrimerR01FormanLaDeclaracionUno)
{
    QStringList lineas{"BASURA SIN FORMATO"};
    lineas << DeclaracionEjemplo(false);
    EscribirDatos(lineas);
    EXPECT_EQ(Ejecutar(), clsMain::ConErrores);
    const auto r = LeerErrores();
    // Each declaration closes with its own 099: the first after the 050 for the unknown format,
    // the second after the 125 for the lack of R05. The failure of the first does not stop the
    // second.
    ASSERT_EQ(Codigos(), QStringList({"094", "050", "099", "125", "099", "210"}));
    EXPECT_EQ(r[1].descripcion, SinFormato);
    EXPECT_EQ(r[1].correlativo, 1);
    EXPECT_EQ(r[1].referencia, "REF0000001");
    EXPECT_EQ(r[3].correlativo, 2);
    EXPECT_EQ(r[4].referencia, "REF0000002");
    EXPECT_EQ(progreso->generales, QStringList({"Declaración 1", "Declaración 2"}));
}

// Three failing declarations in one file show that number and reference belong to each declaration
// and do not carry over to the next.
TEST_F(Ejecucion, VariasDeclaracionesLlevanSuNumeroYSuReferencia)
{
    QStringList segunda = DeclaracionConReferencia("  MIREF  ");
    // The index is fixed: R05 must stay the fifth record of the sample, or another record would be
    // removed here.
    segunda.removeAt(4);  // without R05 as the others
    QStringList lineas = DeclaracionEjemplo(false);
    lineas << segunda << DeclaracionEjemplo(false);
    EscribirDatos(lineas);
    EXPECT_EQ(Ejecutar(), clsMain::ConErrores);
    const auto r = LeerErrores();
    ASSERT_EQ(Codigos(), QStringList({"094", "125", "099", "125", "099", "125", "099", "210"}));
    EXPECT_EQ(r[2].correlativo, 1);
    EXPECT_EQ(r[2].referencia, "REF0000001");
    EXPECT_EQ(r[4].correlativo, 2);
    // The reference was written with blanks on both sides and comes back trimmed.
    EXPECT_EQ(r[4].referencia, "MIREF");
    EXPECT_EQ(r[6].correlativo, 3);
    // The generated reference follows the position in the file, not the count of generated ones:
    // the third declaration is REF0000003 although the second had its own.
    EXPECT_EQ(r[6].referencia, "REF0000003");
}

// An OEM data file is read as such only when the parameters say so.
TEST_F(Ejecucion, UnFicheroOemLlegaConvertidoAntesDeLaNormalizacion)
{
    EscribirDatos(DeclaracionConReferencia(QStringLiteral("josé")).mid(0, 4), "\r\n", true, true);
    EscribirParametros({"TIPO_CARACTERES=ascii"});
    Ejecutar();
    // Converted from OEM first, the é is still a letter when the reference is normalised, and it
    // becomes a plain E in capitals. The parameter's value is accepted in lower case.
    EXPECT_EQ(LeerErrores().at(1).referencia, "JOSE");
    EscribirParametros();
    Ejecutar();
    // The same bytes without the parameter: the byte of the é is read as another character, which
    // the normalisation does not keep, so JOS remains.
    EXPECT_EQ(LeerErrores().at(1).referencia, "JOS");
}

// A missing data file stops the run at start-up with one box. The earlier errors file no longer
// exists afterwards, and no new one takes its place.
TEST_F(Ejecucion, ElFicheroDeDatosQueFaltaDaElMensaje534SinTocarLosErrores)
{
    const struct {
        const char* linea;
        // The path is added in parentheses only when there is one. A dash, even with blanks around
        // it, stands for no file and adds nothing.
        QString detalle;
    } casos[] = {{"FICHERODATOS=-", ""}, {"FICHERODATOS=  -  ", ""}, {"FICHERODATOS=/no/existe.txt", " (/no/existe.txt)"}};
    for (const auto& c : casos) {
        QFile viejo(errores);
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("anterior");
        viejo.close();
        EscribirParametros({c.linea});
        cajas->clear();
        EXPECT_EQ(Ejecutar(), clsMain::FalloArranque);
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->calls()[0].prompt.toStdString(), ("No se encuentra el fichero de datos" + c.detalle).toStdString());
        EXPECT_EQ(cajas->calls()[0].title, "Orvanda 110, 111 - 2008 (Test V.1.0)");
        EXPECT_FALSE(QFile::exists(errores));
    }
}

// Two boxes appear in order: the parameter file's own failure, then the general one of the
// initialisation that depended on it.
TEST_F(Ejecucion, SinFicheroDeParametrosLaInicializacionFallaConSuCaja)
{
    parametros = dir.filePath("no existe.ini");
    EXPECT_EQ(Ejecutar(), clsMain::FalloArranque);
    EXPECT_FALSE(resultado);
    ASSERT_EQ(cajas->titles(), QStringList({"Fichero INI", "Inicializar Objetos"}));
    EXPECT_EQ(cajas->calls()[1].prompt, "Error en la inicialización de objetos");
}

// The filing-file builder loads its layout before the errors file is touched: without
// the layout table the run never starts and an earlier errors file is left as it was.
TEST_F(Ejecucion, SinElFormatoXmlLaInicializacionFallaAntesDeLosErrores)
{
    // The table is dropped from a copy, because the delivered database serves the other tests too.
    const QString copia = dir.filePath("programa.mdb");
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAM_DB), copia));
    // QFile::copy also copies the permissions, so a read-only database would give a copy on which
    // DROP TABLE fails.
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    base = dao::Engine::instance().openDatabase(copia);
    base->execute(QStringLiteral("DROP TABLE QT_FORMATO_XML"));
    QFile viejo(errores);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("anterior");
    viejo.close();
    EXPECT_EQ(Ejecutar(), clsMain::FalloArranque);
    EXPECT_EQ(cajas->titles().last(), "Inicializar Objetos");
    // Unlike the run with a missing data file, this one stops before the earlier errors file is
    // removed.
    EXPECT_TRUE(QFile::exists(errores));
}

TEST_F(Ejecucion, UnFicheroBinarioDaRegistrosDeErrorSinRomperNada)
{
    QByteArray basura;
    // The fixed seed gives the same 20000 bytes in every run, so a failure can be repeated.
    QRandomGenerator azar(7);
    for (int i = 0; i < 20000; ++i)
        basura += char(azar.bounded(256));
    // After the noise comes a record cut off right after its identifier, with no line end.
    basura += "\r\nR01";
    EscribirDatosBrutos(basura);
    EXPECT_EQ(Ejecutar(), clsMain::ConErrores);
    const QStringList codigos = Codigos();
    EXPECT_EQ(codigos.front(), "094");
    EXPECT_TRUE(codigos.contains("050"));
    EXPECT_EQ(codigos.back(), "210");
}

// The run leaves copies of its parameter, data and errors files in the program's folder.
TEST_F(Ejecucion, LasCopiasDeTrabajoQuedanJuntoAlPrograma)
{
    EscribirDatos(DeclaracionEjemplo(false));
    Ejecutar();
    for (const char* copia : {"ZRAPAR.TXT", "ZRADAT.TXT", "ZRAERR.TXT"})
        EXPECT_TRUE(QFile::exists(programa + "/" + copia)) << copia;
    // Equal record counts show that the errors file was copied once complete, closing record
    // included. The data copy is compared byte by byte below.
    EXPECT_EQ(LeerErrores(programa + "/ZRAERR.TXT").size(), LeerErrores().size());
    QFile copia(programa + "/ZRADAT.TXT");
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    QFile original(datos);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), original.readAll());
}

// The stages after a failed one do not run, and the bar stops where it failed.
TEST_F(Ejecucion, TrasUnaEtapaFallidaNoCorreNingunaOtra)
{
    EscribirDatos(DeclaracionEjemplo(false));
    Ejecutar();
    EXPECT_EQ(progreso->pasos.mid(0, 2), QStringList({"Comprobando el formato de los registros",
                                                      "Comprobando las condiciones de los registros"}));
    EXPECT_FALSE(progreso->pasos.contains("Cargando la declaración"));
    EXPECT_FALSE(progreso->pasos.contains("Imprimiendo la declaración"));
    // The closing step still runs after a failure; only the stages of the declaration are skipped.
    EXPECT_EQ(progreso->pasos.back(), "Finalizando el proceso");
    const std::vector<double> esperados{0, 0, 15};
    EXPECT_EQ(std::vector<double>(progreso->valores.begin(), progreso->valores.begin() + 3), esperados);
    EXPECT_TRUE(progreso->mostrado);
    EXPECT_EQ(progreso->titulo, "Orvanda (2008) V.1.0");
    EXPECT_EQ(progreso->mensajeCancelacion, QStringLiteral("¿Desea cancelar el proceso?"));
}

// Cancelling while a declaration is processed: the rest of its stages is skipped, the
// next declaration is never read, and the run still ends with its errors file.
TEST_F(Ejecucion, CancelarDuranteUnaDeclaracionLaCierraCon111Y099)
{
    QStringList lineas = DeclaracionEjemplo();
    lineas << DeclaracionEjemplo();
    EscribirDatos(lineas);
    // The progress double asks for cancellation on reaching this step, in the first of the two
    // declarations.
    progreso->cancelarEn = "Comprobando las condiciones de los registros";
    EXPECT_EQ(Ejecutar(), clsMain::Cancelado);
    const auto r = LeerErrores();
    // A cancelled declaration closes with 099 like a failed one, but the run ends in 209, not 210:
    // only the exit status Cancelado tells it from a normal end.
    ASSERT_EQ(Codigos(), QStringList({"094", "111", "099", "209"}));
    EXPECT_EQ(r[1].correlativo, 1);
    EXPECT_EQ(r[1].tipo, "MEN");
    EXPECT_EQ(r[1].descripcion, "Proceso cancelado por el usuario.");
    EXPECT_FALSE(progreso->pasos.contains("Cargando la declaración"));
    EXPECT_FALSE(progreso->pasos.contains("Finalizando el proceso"));
    EXPECT_EQ(progreso->generales, QStringList({"Declaración 1"}));
}

}  // namespace
