/*
 * Checks the shared routines of RALVO_MAIN against copies of the real databases. Each test loads
 * only the global objects its routine needs, sometimes after changing a database with plain SQL,
 * and then looks at the return value, the output arguments and the message boxes caught by
 * m_cajas. The boxes matter as much as the results: some failures must be announced under the
 * routine's own title, while a record that is merely not found must stay silent.
 */
#include "RALVO_MAIN.h"

#include "ProgramaPrueba.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"
#include "daoEngine.h"
#include "daoSpanishCollation.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <sqlite3.h>

namespace {

// Changes a database directly through SQLite, outside the program's own data layer. The tests call
// it before they open their own connection to the same file.
void ejecutar(const QString& bd, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(bd).constData(), &db), SQLITE_OK);
    // Registered before the statement runs, because SQLite rejects a statement that needs a
    // collation the connection does not know.
    dao::registerSpanishCollation(db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::shared_ptr<clsInterfazAlmacDAO36> conectar(const QString& bd, bool soloLectura)
{
    auto almacen = std::make_shared<clsInterfazAlmacDAO36>();
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
    // failure the caller still gets the object.
    EXPECT_TRUE(almacen->booConectar(bd, false, soloLectura));
    return almacen;
}

// Turns one entry of booObtenerColeccion's result, itself a collection, into a plain list: the
// message, the description of the field and, if the error carried one, the offending value.
QStringList textos(const rt::Variant& elemento)
{
    QStringList lista;
    for (const rt::Variant& texto : *elemento.as<rt::Collection>())
        lista << rt::CStr(texto);
    return lista;
}

class Rutinas : public ProgramaPrueba {
protected:
    void SetUp() override
    {
        ProgramaPrueba::SetUp();
        // QFile::copy also copies the permissions, so a read-only database in the build would give
        // a read-only copy; several tests insert into this one or drop a table from it.
        QFile::setPermissions(prog("RALVOR07.MDB"), QFile::ReadOwner | QFile::WriteOwner);
    }
    void erroresCargados()
    {
        // Adds an error of type AVISO under code 90, so that the tests have one that is not grave.
        // The row goes in, and the table names are set, before booInicializar is called.
        ejecutar(prog("RALVOR07.MDB"), "INSERT INTO LISTA_ERRORES (CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN) "
                                       "VALUES (90, 'Aviso de prueba', 'Proba-oharra', 'AVISO', 90)");
        RALVO_MAIN::gobjGestorErrores = std::make_shared<clsGestorErrores>();
        RALVO_MAIN::gobjGestorErrores->strTablaErrores = "LISTA_ERRORES";
        RALVO_MAIN::gobjGestorErrores->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        RALVO_MAIN::gobjGestorErrores->strTablaObjetos = "OBJETOS";
        RALVO_MAIN::gobjGestorErrores->strBDL = prog("RALVOR07.MDB");
        ASSERT_TRUE(RALVO_MAIN::gobjGestorErrores->booInicializar());
    }
    rt::ScopedMsgBoxRecorder m_cajas;
};

TEST_F(Rutinas, FormatearCodigoPostal)
{
    // Blanks are trimmed, then the length decides. One digit is taken as a province without its
    // zero, "7" to "07" to "07000"; two or three digits are filled with zeros on the right, "480"
    // to "48000"; four get a zero in front, "4801" to "04801". Five or more stay as they are, and
    // so does an empty text.
    const std::pair<const char*, const char*> casos[] = {
        {"", ""},           {" 48 ", "48000"},  {"7", "07000"},      {"480", "48000"},
        {"4801", "04801"}, {"48010", "48010"}, {"123456", "123456"}, {"007", "00700"},
    };
    for (const auto& [codigo, esperado] : casos)
        EXPECT_EQ(RALVO_MAIN::strFormatearCodigoPostal(QString::fromUtf8(codigo)), QString::fromUtf8(esperado))
            << codigo;
}

TEST_F(Rutinas, ExisteDeclaracionCuentaPorContadorYCitaLosTextos)
{
    const QString bd = datos("dec.mdb");
    // Rows 1 and 2 are the same return under two counters, row 3 is the only one for 2T, and row 4
    // has an apostrophe in its NIF.
    dao::Engine::instance().createDatabase(
        bd, "CREATE TABLE DECLARACION110 (CONTADOR INTEGER PRIMARY KEY, NIF TEXT COLLATE NOCASE, "
            "EJERCICIO INTEGER, PERIODO TEXT COLLATE NOCASE);"
            "INSERT INTO DECLARACION110 VALUES (1, 'A', 2008, '1T'), (2, 'A', 2008, '1T'), (3, 'A', 2008, '2T'),"
            "(4, 'O''B', 2008, '1T');");
    RALVO_MAIN::gobjBDEscritura = conectar(bd, false);
    struct Caso {
        const char* nif;
        int ejercicio;
        const char* periodo;
        int contador;
        bool mismo;
        bool existe;
    };
    // With mismo false the search is for a return under another counter: 1T with counter 1 is
    // found through row 2, while 2T with counter 3 is not, as row 3 is the only one. With mismo
    // true the counter itself must match, so 2T is found with 3 and not with 1. The texts holding
    // quotes must be compared as plain values: pasted unescaped into the SQL, they would match
    // rows that have nothing to do with them.
    const Caso casos[] = {
        {"A", 2008, "1T", 0, false, true},   {"A", 2008, "1T", 1, false, true},  {"A", 2008, "2T", 3, false, false},
        {"A", 2008, "2T", 3, true, true},    {"A", 2008, "2T", 1, true, false},  {"A", 2008, "3T", 0, false, false},
        {"A", 2007, "1T", 0, false, false},  {"O'B", 2008, "1T", 0, false, true},
        {"x' OR '1'='1", 2008, "1T", 0, false, false}, {"A", 2008, "x' OR '1'='1", 0, false, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RALVO_MAIN::booExisteDeclaracion(QString::fromUtf8(c.nif), c.ejercicio,
                                                   QString::fromUtf8(c.periodo), c.contador, c.mismo),
                  c.existe)
            << c.nif << " " << c.periodo << " " << c.contador;
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Rutinas, CargarListasSeParaEnLaPrimeraQueFalta)
{
    RALVO_MAIN::gobjBDLectura = conectar(prog("RALVOR07.MDB"), true);
    RALVO_MAIN::gcolListas = rt::Collection::create();
    ASSERT_TRUE(RALVO_MAIN::booCargarListas());
    EXPECT_EQ(RALVO_MAIN::gcolListas->count(), 14);
    EXPECT_EQ(RALVO_MAIN::gcolListas->item("PERIODOS").as<rt::Collection>()->count(),
              RALVO_MAIN::gcolListas->item("CODIGOS").as<rt::Collection>()->count());
    // Lets go of the read connection before the table is dropped through another one; the next
    // load opens a new connection on the changed database.
    RALVO_MAIN::gobjBDLectura.reset();

    ejecutar(prog("RALVOR07.MDB"), "DROP TABLE LISTA_MESES");
    RALVO_MAIN::gobjBDLectura = conectar(prog("RALVOR07.MDB"), true);
    RALVO_MAIN::gcolListas = rt::Collection::create();
    EXPECT_FALSE(RALVO_MAIN::booCargarListas());
    // The lists loaded before MESES stay in the collection, PROVINCIAS among them, and nothing
    // after it is tried, so ERRORES is absent. A caller that gets false therefore holds a partial
    // collection. Adding or moving a list in booCargarListas changes this 8 and the 14 above.
    EXPECT_EQ(RALVO_MAIN::gcolListas->count(), 8);
    EXPECT_TRUE(RALVO_MAIN::gcolListas->contains("PROVINCIAS"));
    EXPECT_FALSE(RALVO_MAIN::gcolListas->contains("MESES"));
    EXPECT_FALSE(RALVO_MAIN::gcolListas->contains("ERRORES"));
}

TEST_F(Rutinas, ObtenerColeccionVaciaLaListaEnOrdenYFallaSinErrorGrave)
{
    erroresCargados();
    auto lista = RALVO_MAIN::gobjGestorErrores->objCrearListaErrores();
    // Added as 13, 7, 3 but expected back as 7, 3, 13, which is neither the order of entry nor
    // that of the codes.
    ASSERT_TRUE(lista->booAgregarError(13, "DECLARANTE", 0, "PROVINCIA", {}, 0, 0, "MARTE"));
    ASSERT_TRUE(lista->booAgregarError(7, "DECLARANTE", 0, "NIF", {}, 0, 0, "X1"));
    ASSERT_TRUE(lista->booAgregarError(3, "DECLARANTE", 0, "NOMBRE"));
    auto resultado = rt::Collection::create();
    ASSERT_TRUE(RALVO_MAIN::booObtenerColeccion(lista, "C", resultado));
    ASSERT_EQ(resultado->count(), 3);
    // The routine takes each error out of the list as it describes it, so the caller's list ends
    // empty and cannot be used for a second call.
    EXPECT_EQ(lista->colErrores->count(), 0);
    EXPECT_EQ(textos(resultado->item(1)), QStringList({"NIF incorrecto", "NIF del declarante", "X1"}));
    // This error was added without a value, so its entry has two texts instead of three.
    EXPECT_EQ(textos(resultado->item(2)),
              QStringList({"El nombre no tiene el número mínimo de palabras", "Apellidos y nombre o razón social"}));
    EXPECT_EQ(textos(resultado->item(3)).value(2), "MARTE");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();

    // A warning is no grave error: the pass that finds none fails the routine.
    auto avisos = RALVO_MAIN::gobjGestorErrores->objCrearListaErrores();
    ASSERT_TRUE(avisos->booAgregarError(7, "DECLARANTE", 0, "NIF", {}, 0, 0, "X1"));
    ASSERT_TRUE(avisos->booAgregarError(90, "DECLARANTE", 0, "$AVISO"));
    auto parcial = rt::Collection::create();
    // The first pass moves error 7 to the result, in Basque because of "E". The second finds only
    // the warning and fails, so the result keeps one entry and the warning stays in the list.
    EXPECT_FALSE(RALVO_MAIN::booObtenerColeccion(avisos, "E", parcial));
    EXPECT_EQ(textos(parcial->item(1)).value(0), "IFZ okerra");
    EXPECT_EQ(avisos->colErrores->count(), 1);
    ASSERT_FALSE(m_cajas->calls().empty());
    // The routine's own box is checked as the last one, since others may come before it.
    EXPECT_EQ(m_cajas->calls().back().title, "booObtenerColeccion");
}

TEST_F(Rutinas, MostrarPrimerErrorDevuelveElCampo)
{
    erroresCargados();
    auto lista = RALVO_MAIN::gobjGestorErrores->objCrearListaErrores();
    ASSERT_TRUE(lista->booAgregarError(7, "DECLARANTE", 0, "NIF", {}, 0, 0, "X1"));
    QString campo;
    // Shows one box under the title passed in and hands back the property of the error, so that
    // the caller knows which field to go to.
    RALVO_MAIN::MostrarPrimerError(lista, "C", "Orvanda", campo);
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].title, "Orvanda");
    EXPECT_EQ(m_cajas->calls()[0].icon(), rt::vbExclamation);
    EXPECT_TRUE(m_cajas->calls()[0].prompt.contains("NIF incorrecto"));
    EXPECT_EQ(campo, "NIF");

    m_cajas->clear();
    auto sinGraves = RALVO_MAIN::gobjGestorErrores->objCrearListaErrores();
    ASSERT_TRUE(sinGraves->booAgregarError(90, "DECLARANTE", 0, "$AVISO"));
    // A value set beforehand shows that the output argument is left alone when there is no grave
    // error to report.
    QString otro = "intacto";
    RALVO_MAIN::MostrarPrimerError(sinGraves, "C", "Orvanda", otro);
    ASSERT_EQ(m_cajas->calls().size(), 1u);  // the error manager's own box only
    EXPECT_EQ(m_cajas->calls()[0].prompt, "No existe ningún error Grave en la lista de errores");
    EXPECT_EQ(otro, "intacto");
}

TEST_F(Rutinas, SinListaNiObjetosGlobalesCadaRutinaAvisaYDevuelveSuFallo)
{
    // Nothing loaded: no error manager, no user database.
    RALVO_MAIN::LiberarObjetosGlobales();
    QString campo = "intacto";
    RALVO_MAIN::MostrarPrimerError(nullptr, "C", "Orvanda", campo);
    EXPECT_EQ(campo, "intacto");
    auto resultado = rt::Collection::create();
    EXPECT_FALSE(RALVO_MAIN::booObtenerColeccion(nullptr, "C", resultado));
    EXPECT_EQ(RALVO_MAIN::intBuscarClaveError(nullptr, "DECLARANTE", "NIF", 7), -1);
    EXPECT_FALSE(RALVO_MAIN::booExisteDeclaracion("X1", 2008, "1T", 0, false));
    EXPECT_FALSE(RALVO_MAIN::booRecuperarDatosConexion("DECLARANTE", rt::Collection::create(), nullptr, nullptr));
    // One box for each of the five calls, in call order and under a title of its own. Every
    // routine must return its failure value, -1 for the search and false for the others, instead
    // of using a null pointer.
    EXPECT_EQ(m_cajas->titles(), (QStringList{"Mostrar Error", "booObtenerColeccion", "Clave Error",
                                              "Existe Declaración", "Recuperar datos conexion"}));

    // A list whose errors the routine cannot describe without the error manager.
    erroresCargados();
    auto lista = RALVO_MAIN::gobjGestorErrores->objCrearListaErrores();
    ASSERT_TRUE(lista->booAgregarError(7, "DECLARANTE", 0, "NIF", {}, 0, 0, "X1"));
    // The list is created while the manager exists and outlives it through its own shared pointer,
    // so the routine gets a valid list that it cannot describe: one box, and nothing added to the
    // result.
    RALVO_MAIN::gobjGestorErrores.reset();
    m_cajas->clear();
    EXPECT_FALSE(RALVO_MAIN::booObtenerColeccion(lista, "C", resultado));
    EXPECT_EQ(m_cajas->titles(), QStringList{"booObtenerColeccion"});
    EXPECT_EQ(resultado->count(), 0);
}

TEST_F(Rutinas, RecuperarDatosConexionLeeUnRegistroOLoDejaComoEstaba)
{
    ejecutar(prog("RALVOW07.MDB"), "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'PRIMERO UNO')");
    RALVO_MAIN::gobjBDLectura = conectar(prog("RALVOR07.MDB"), true);
    RALVO_MAIN::gobjBDEscritura = conectar(prog("RALVOW07.MDB"), false);
    RALVO_MAIN::gobjGestorObjetos = std::make_shared<clsgestorObjetos>();
    ASSERT_TRUE(RALVO_MAIN::gobjGestorObjetos->booCargarGestorObjetos(RALVO_MAIN::gobjBDLectura->Dtb(), "OBJETOS"));
    RALVO_MAIN::gobjGestorConexSQL = std::make_shared<clsGestorConexSQL>();
    ASSERT_TRUE(RALVO_MAIN::gobjGestorConexSQL->booCargarConexiones(RALVO_MAIN::gobjBDLectura));
    // A reference to the global pointer, not a copy: it follows the global if that is reset.
    const auto& objetos = RALVO_MAIN::gobjGestorObjetos;

    auto declarante = rt::Collection::create();
    ASSERT_TRUE(objetos->booCrearObjeto("DECLARANTE", declarante));
    objetos->AsignarValor("DECLARANTE", "NIF", QStringLiteral("11111111H"), declarante);
    auto datos = rt::Collection::create();
    // The collection holds the same record as declarante, so what the routine writes is seen
    // through declarante without reading it back from datos.
    datos->add(declarante, "DECLARANTE");
    // The NIF already in the record selects the row of PERSONAS, and the row's NOMBRE is then
    // written into that record. The database argument is left to its default here; the call below
    // passes it.
    EXPECT_TRUE(
        RALVO_MAIN::booRecuperarDatosConexion("DATOS_PERSONA", datos, RALVO_MAIN::gobjGestorConexSQL, objetos));
    EXPECT_EQ(rt::CStr(declarante->item("NOMBRE")), "PRIMERO UNO");

    auto ausente = rt::Collection::create();
    ASSERT_TRUE(objetos->booCrearObjeto("DECLARANTE", ausente));
    objetos->AsignarValor("DECLARANTE", "NIF", QStringLiteral("22222222J"), ausente);
    auto datosAusente = rt::Collection::create();
    datosAusente->add(ausente, "DECLARANTE");
    // No row has this NIF. The routine returns false without a box, and the record keeps its NIF
    // and its empty name, so a caller can go on with what the user typed.
    EXPECT_FALSE(RALVO_MAIN::booRecuperarDatosConexion("DATOS_PERSONA", datosAusente, RALVO_MAIN::gobjGestorConexSQL,
                                                       objetos, RALVO_MAIN::gobjBDEscritura));
    EXPECT_EQ(rt::CStr(ausente->item("NOMBRE")), "");
    EXPECT_EQ(rt::CStr(ausente->item("NIF")), "22222222J");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

}  // namespace
