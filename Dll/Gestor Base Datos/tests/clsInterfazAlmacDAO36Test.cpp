/*
 * Checks the storage interface from end to end on real files: connecting and reconnecting, action
 * statements, reading rows, stored queries, the design check and the state after closing. Each
 * test starts with `bd` connected to the user database, and some open a second interface or engine
 * connection to compete for the same file or change it from outside. Results are judged by three
 * things: the returned flag, the collections filled and the message boxes recorded. Boxes add up
 * during a test, so the counts and positions checked depend on the order of the calls before them.
 */
#include "BaseDatosFixture.h"

#include <QFile>

namespace {

class InterfazTest : public BaseDatosFixture {
protected:
    void SetUp() override
    {
        BaseDatosFixture::SetUp();
        // Shared and writable. The file stays held until CerrarBD, so a test that needs it
        // exclusively has to close `bd` first.
        ASSERT_TRUE(bd.booConectar(usuario, false, false));
    }
    clsInterfazAlmacDAO36 bd;
};

// Copies the database into place when the first box comes, then answers Retry.
class CopiarYReintentar : public rt::MsgBoxBackend {
public:
    CopiarYReintentar(QString origen, QString destino) : m_origen(std::move(origen)), m_destino(std::move(destino)) {}
    // The first attempt fails because the target is missing; when Retry goes back the copy is
    // there and the second attempt opens it. The answer is Retry for every box, so the source must
    // exist for the attempts to end.
    int show(const rt::MsgBoxCall& call) override
    {
        calls.push_back(call);
        QFile::copy(m_origen, m_destino);
        return rt::vbRetry;
    }
    std::vector<rt::MsgBoxCall> calls;

private:
    QString m_origen, m_destino;
};

TEST_F(InterfazTest, ConnectingClosesTheOpenDatabaseFirst)
{
    // This pointer keeps the old object alive after the switch, so it can still be asked whether
    // it is open.
    const dao::DatabasePtr anterior = bd.Dtb();
    ASSERT_TRUE(bd.booConectar(programa, false, true));
    EXPECT_FALSE(anterior->isOpen());
    EXPECT_EQ(bd.Dtb()->name(), programa);
    EXPECT_TRUE(bd.Dtb()->isReadOnly());
}

// A window that keeps the database object, and a dynaset it opened, read the file again
// through the new connection once the same file is connected again, also after a
// connection that failed in between; another file gets an object of its own.
TEST_F(InterfazTest, ConnectingTheSameFileAgainKeepsTheDatabaseObject)
{
    const dao::DatabasePtr guardada = bd.Dtb();
    auto filas = guardada->openRecordset("SELECT NIF, NOMBRE FROM DECLARANTES ORDER BY NIF", dao::dbOpenDynaset);
    EXPECT_EQ(filas->field("NIF").text(), "A1");
    ASSERT_TRUE(bd.booConectar(usuario, false, false));
    EXPECT_EQ(bd.Dtb(), guardada);
    ASSERT_TRUE(guardada->isOpen());
    {
        // The change is made from outside and only after the reconnection. The dynaset still
        // stands on A1, and B2 had a Null name, so BEA can appear only if moveNext reads the file
        // again.
        auto otra = dao::Engine::instance().openDatabase(usuario, false, false);
        otra->execute("UPDATE DECLARANTES SET NOMBRE = 'BEA' WHERE NIF = 'B2'");
    }
    filas->moveNext();
    EXPECT_EQ(filas->field("NOMBRE").text(), "BEA");

    bd.CerrarBD();
    // An exclusive attempt on a missing file fails without a box, and it must not make the
    // interface forget the object kept for the user file.
    EXPECT_FALSE(bd.booConectar(dir.filePath("FALTA.MDB"), true, false));
    // The kept object takes on the mode of the new connection: it was writable before and is
    // read-only now.
    ASSERT_TRUE(bd.booConectar(usuario, false, true));
    EXPECT_EQ(bd.Dtb(), guardada);
    EXPECT_TRUE(guardada->isReadOnly());
    EXPECT_EQ(guardada->openRecordset("SELECT COUNT(*) FROM DECLARANTES")->field(0).text(), "3");

    ASSERT_TRUE(bd.booConectar(programa, false, true));
    EXPECT_NE(bd.Dtb(), guardada);
    EXPECT_FALSE(guardada->isOpen());
}

TEST_F(InterfazTest, FileNameIsFoundWithoutRegardToCase)
{
    QString nombre = dir.filePath("ralvow07.mdb");
    // The path differs from `usuario` in its separators and in the case of the file name. Once
    // open, name() gives the path as it stands on disk.
    nombre.replace(u'/', u'\\');
    clsInterfazAlmacDAO36 otra;
    EXPECT_FALSE(otra.booConectar(nombre, true, false));  // the same file, held by `bd`
    bd.CerrarBD();
    ASSERT_TRUE(otra.booConectar(nombre, true, false));
    EXPECT_EQ(otra.Dtb()->name(), usuario);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(InterfazTest, ExclusiveConnectionToAHeldFileFailsWithoutABox)
{
    clsInterfazAlmacDAO36 otra;
    // The connection held by `bd` is only a shared one, but that is enough to refuse exclusive
    // use.
    EXPECT_FALSE(otra.booConectar(usuario, true, false));
    EXPECT_FALSE(otra.Dtb());
    EXPECT_TRUE(cajas->calls().empty());
    bd.CerrarBD();
    EXPECT_TRUE(otra.booConectar(usuario, true, false));
}

TEST_F(InterfazTest, SharedConnectionToAMissingFileOffersRetryAndCancel)
{
    clsInterfazAlmacDAO36 otra;
    const QString falta = dir.filePath("FALTA.MDB");
    // Answers are taken in order: Retry on the first box leads to a second failed attempt, and
    // Cancel on the second box ends the loop. That makes exactly two boxes.
    cajas->answer(rt::vbRetry);
    cajas->answer(rt::vbCancel);
    EXPECT_FALSE(otra.booConectar(falta, false, false));
    EXPECT_FALSE(otra.Dtb());
    // Trying to open a missing file must not leave an empty one behind.
    EXPECT_FALSE(QFile::exists(falta));
    ASSERT_EQ(cajas->calls().size(), 2u);
    const auto& caja = cajas->calls()[0];
    EXPECT_EQ(caja.title, "Base de Datos");
    EXPECT_EQ(caja.buttons(), rt::vbRetryCancel);
    EXPECT_EQ(caja.icon(), rt::vbExclamation);
    EXPECT_TRUE(caja.prompt.contains(falta));
    // A box nobody answers takes Cancel, so retries never run on forever.
    EXPECT_EQ(caja.defaultButton(), rt::vbCancel);
}

TEST_F(InterfazTest, RetryThatSucceedsLeavesTheDatabaseOpen)
{
    auto reintento = std::make_shared<CopiarYReintentar>(programa, dir.filePath("COPIA.MDB"));
    auto anterior = rt::msgBoxBackend();
    rt::setMsgBoxBackend(reintento);
    clsInterfazAlmacDAO36 otra;
    const bool abierta = otra.booConectar(dir.filePath("COPIA.MDB"), false, true);
    // The recorder goes back in place before the checks, because a failed ASSERT leaves the test
    // at once and would keep `reintento` installed.
    rt::setMsgBoxBackend(anterior);
    EXPECT_TRUE(abierta);
    EXPECT_EQ(reintento->calls.size(), 1u);
    ASSERT_TRUE(otra.Dtb());
    EXPECT_TRUE(otra.Dtb()->tableExists("LISTA_PROVINCIAS"));
}

TEST_F(InterfazTest, DuplicateKeyIsReportedAndFailingStatementsChangeNothing)
{
    // NIF ignores case, so 'a1' is a duplicate of 'A1'. Error boxes are on but boxes for
    // duplicates are off, so the failure is told only by the result and booClaveDuplicada.
    EXPECT_FALSE(bd.booEjecutarSQL("INSERT INTO DECLARANTES VALUES ('a1', 2008, 'OTRA')", true, false));
    EXPECT_TRUE(bd.booClaveDuplicada());
    EXPECT_TRUE(cajas->calls().empty());
    // The flag belongs to the last statement, so one that succeeds clears it.
    EXPECT_TRUE(bd.booEjecutarSQL("UPDATE DECLARANTES SET EJERCICIO = 2009 WHERE NIF = 'B2'", true, false));
    EXPECT_FALSE(bd.booClaveDuplicada());

    // Only C'3 has the year 2007, and moving it to A1 breaks the primary key. With both box flags
    // on, the duplicate is now shown.
    const QString sql = "UPDATE DECLARANTES SET NIF = 'A1' WHERE EJERCICIO = 2007";
    EXPECT_FALSE(bd.booEjecutarSQL(sql, true, true));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "Error de grabación en Base de Datos ");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    // The box tells the failure in plain words, never the statement.
    EXPECT_TRUE(cajas->calls()[0].prompt.startsWith("Los cambios solicitados en la tabla no se realizaron"));
    EXPECT_FALSE(cajas->calls()[0].prompt.contains("UPDATE"));
    // Nor a piece of it from the engine's report of a syntax error.
    EXPECT_FALSE(bd.booEjecutarSQL("UPDATE DECLARANTES SET NOMBRE = 'a" + QString(QChar(0)) + "b'", true, true));
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[1].prompt, "Error de sintaxis en la instrucción SQL.");
    cajas->clear();

    // Three new keys, such as A1X, come together with the existing A1. The count of 3 at the end
    // shows that none of them stayed. With the error flag off no box appears, even though the
    // duplicate flag is on.
    EXPECT_FALSE(bd.booEjecutarSQL("INSERT INTO DECLARANTES SELECT NIF || 'X', 1, NOMBRE FROM DECLARANTES "
                                   "UNION ALL SELECT 'A1', 1, 'x'", false, true));
    EXPECT_TRUE(bd.booClaveDuplicada());
    // A failure of another kind also clears the duplicate flag.
    EXPECT_FALSE(bd.booEjecutarSQL("DELETE FROM NO_EXISTE", false, false));
    EXPECT_FALSE(bd.booClaveDuplicada());
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(cuantasFilas("SELECT COUNT(*) FROM DECLARANTES"), 3);
}

TEST_F(InterfazTest, RecuperarDatosBuildsTheWhereFromTheOptions)
{
    // Builds one condition as a collection keyed CAMPO, TIPO and VALOR; add takes the value first
    // and the key second. The value is text for number conditions too.
    auto opcion = [](const char* campo, const char* tipo, const char* valor) {
        auto o = rt::Collection::create();
        o->add(campo, "CAMPO");
        o->add(tipo, "TIPO");
        o->add(valor, "VALOR");
        return o;
    };
    auto datos = rt::Collection::create();
    auto opciones = rt::Collection::create();
    ASSERT_TRUE(bd.booRecuperarDatos(lista({"NIF", "NOMBRE"}), lista({"DECLARANTES"}), opciones, lista({"NIF"}), datos));
    EXPECT_EQ(datos->count(), 3);

    opciones->add(opcion("EJERCICIO", "NUMERICO", "2007"));
    // The quote has to be escaped in the built WHERE, and the small letters still match O'BRIEN
    // because NOMBRE is NOCASE.
    opciones->add(opcion("NOMBRE", "TEXTO", "o'brien"));
    ASSERT_TRUE(bd.booRecuperarDatos(lista({"NIF", "NOMBRE"}), lista({"DECLARANTES"}), opciones, lista({"NIF"}), datos));
    ASSERT_EQ(datos->count(), 1);
    EXPECT_EQ(texto(*fila(*datos, 1), 1), "C'3");
    EXPECT_EQ(texto(*fila(*datos, 1), 2), "O'BRIEN");
    EXPECT_TRUE(cajas->calls().empty());

    // A number option that is no plain number never reaches the statement.
    opciones->add(opcion("EJERCICIO", "NUMERICO", "2008 OR 1=1"));
    EXPECT_FALSE(bd.booRecuperarDatos(lista({"NIF"}), lista({"DECLARANTES"}), opciones, lista({"NIF"}), datos));
    // The row from the call before is gone: a failed call leaves the target empty, not with old
    // data.
    EXPECT_EQ(datos->count(), 0);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "Construir Where");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
}

TEST_F(InterfazTest, RowsByPositionTrimmedOrByNameUntrimmed)
{
    const QString sql = "SELECT NIF, NOMBRE FROM DECLARANTES ORDER BY NIF";
    auto datos = rt::Collection::create();
    ASSERT_TRUE(bd.booRecuperarDatosSQL(sql, datos));
    ASSERT_EQ(datos->count(), 3);
    EXPECT_EQ(texto(*fila(*datos, 1), 2), "ANA");
    EXPECT_EQ(texto(*fila(*datos, 2), 2), "");
    // Rows read by position have no keys, and keyAt gives "" for such an item.
    EXPECT_EQ(fila(*datos, 1)->keyAt(1), "");

    // With the last argument true the values are keyed by field name, and they are still trimmed.
    ASSERT_TRUE(bd.booRecuperarDatosSQL(sql, datos, true));
    EXPECT_EQ(texto(*fila(*datos, 1), "NOMBRE"), "ANA");

    auto col = rt::Collection::create();
    // The 2 stops the load after two of the three rows. Unlike booRecuperarDatosSQL, this call
    // keeps the spaces around the values.
    ASSERT_TRUE(bd.booCargarColeccion(col, sql, 2));
    ASSERT_EQ(col->count(), 2);
    EXPECT_EQ(texto(*fila(*col, 1), "NOMBRE"), "  ANA  ");
}

TEST_F(InterfazTest, StoredParameterQueryRows)
{
    auto parametros = rt::Collection::create();
    auto p = rt::Collection::create();
    p->add("pEjercicio", "PARAMETRO");
    p->add(std::int32_t(2008), "VALOR");
    parametros->add(p);
    auto resultado = rt::Collection::create();
    // The stored name is LST03, found here in small letters. Of the three declarants only A1 and
    // B2 have the year 2008.
    ASSERT_TRUE(bd.booObtenerDatosQuery("lst03", parametros, resultado));
    ASSERT_EQ(resultado->count(), 2);
    EXPECT_EQ(texto(*fila(*resultado, 1), "NOMBRE"), "  ANA  ");  // untrimmed
    EXPECT_EQ(texto(*fila(*resultado, 2), "NOMBRE"), "");
    EXPECT_EQ(fila(*resultado, 1)->keyAt(1), "NIF");

    auto p2 = rt::Collection::create();
    // Parameter names match without regard to case too. No row has the year 1900, which is a
    // success with no rows and empties the two left in `resultado`.
    p2->add("PEJERCICIO", "PARAMETRO");
    p2->add(std::int32_t(1900), "VALOR");
    auto sinFilas = rt::Collection::create();
    sinFilas->add(p2);
    EXPECT_TRUE(bd.booObtenerDatosQuery("LST03", sinFilas, resultado));
    EXPECT_EQ(resultado->count(), 0);
    EXPECT_TRUE(cajas->calls().empty());

    // This leftover item shows that the target is emptied even when the query does not exist.
    resultado->add("antigua");
    EXPECT_FALSE(bd.booObtenerDatosQuery("NO_EXISTE", parametros, resultado));
    EXPECT_EQ(resultado->count(), 0);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "booObtenerDatosQuery");
}

TEST_F(InterfazTest, DesignCheckConsumesTheListAndNamesWhatIsMissing)
{
    auto elemento = [](const char* tabla, std::initializer_list<const char*> campos) {
        auto e = rt::Collection::create();
        e->add(tabla, "TABLA");
        e->add(lista(campos), "CAMPOS");
        return e;
    };
    auto diseño = rt::Collection::create();
    // Brackets around names are accepted, the case of field names does not matter, and a view
    // counts as well as a table. An empty field list checks only that the table exists.
    diseño->add(elemento("[DECLARANTES]", {"[NIF]", "[nombre]"}));
    diseño->add(elemento("[RESUMEN_DECLARANTES]", {"[NIF]"}));
    diseño->add(elemento("[DECLARANTES]", {}));
    EXPECT_TRUE(bd.booValidarDiseñoBaseDatos(diseño));
    EXPECT_EQ(diseño->count(), 0);
    EXPECT_TRUE(bd.booValidarDiseñoBaseDatos(diseño));  // an empty list passes

    // The check stops at the first thing missing: [EJERCICIO] is reported, [OTRO] is not, and the
    // second item stays in the list. The next call then starts with [NADA] and takes it out as
    // well.
    diseño->add(elemento("[RESUMEN_DECLARANTES]", {"[NIF]", "[EJERCICIO]", "[OTRO]"}));
    diseño->add(elemento("[NADA]", {}));
    EXPECT_FALSE(bd.booValidarDiseñoBaseDatos(diseño));
    ASSERT_EQ(diseño->count(), 1);
    EXPECT_FALSE(bd.booValidarDiseñoBaseDatos(diseño));
    EXPECT_EQ(diseño->count(), 0);
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->calls()[0].prompt,
              "No existe el campo '[EJERCICIO]' en la consulta '[RESUMEN_DECLARANTES]' de la base de datos.");
    EXPECT_EQ(cajas->calls()[1].prompt, "No existe la tabla ni la consulta '[NADA]' en la base de datos.");
    for (const auto& caja : cajas->calls()) {
        EXPECT_EQ(caja.title, "Comprobación del diseño de la Base de Datos");
        EXPECT_EQ(caja.icon(), rt::vbInformation);
    }

    // Names without brackets work too, and the message says Tabla here where it said consulta for
    // the view.
    diseño->add(elemento("DECLARANTES", {"NIF", "FECHA"}));
    EXPECT_FALSE(bd.booValidarDiseñoBaseDatos(diseño));
    EXPECT_EQ(cajas->calls().back().prompt, "No existe el campo 'FECHA' en la Tabla 'DECLARANTES' de la base de datos.");
}

TEST_F(InterfazTest, WithoutAnOpenDatabaseEveryOperationFails)
{
    bd.CerrarBD();
    // Closing a second time must do nothing.
    EXPECT_NO_THROW(bd.CerrarBD());
    EXPECT_FALSE(bd.Dtb());
    EXPECT_FALSE(bd.booEjecutarSQL("DELETE FROM DECLARANTES", false, false));
    auto datos = rt::Collection::create();
    EXPECT_FALSE(bd.booRecuperarDatosSQL("SELECT * FROM DECLARANTES", datos));
    EXPECT_FALSE(bd.booCargarColeccion(datos, "SELECT * FROM DECLARANTES", 0));
    // Counted through a separate connection, the three rows show that the DELETE never reached the
    // file.
    EXPECT_EQ(cuantasFilas("SELECT COUNT(*) FROM DECLARANTES"), 3);
}

}  // namespace
