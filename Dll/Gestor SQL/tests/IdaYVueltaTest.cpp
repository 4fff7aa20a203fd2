// A record stored, read back, changed and deleted through the statements of a connection
// loaded from a real connection table, run by the storage interface on SQLite files.
#include "FixturaConexiones.h"
#include "clsInterfazAlmacDAO36.h"
#include "daoEngine.h"
#include "rtCurrency.h"

#include <QTemporaryDir>

using namespace FixturaConexiones;

namespace {

// Rows out of order and in mixed case: the storage's ordering brings each group together.
const char* const ProgramaSql = R"(
CREATE TABLE INTERFACES_BAS (CONEXION TEXT COLLATE NOCASE, TABLA TEXT COLLATE NOCASE, CAMPO TEXT COLLATE NOCASE,
                             CLAVE TEXT COLLATE NOCASE, OBJETO TEXT COLLATE NOCASE, PROPIEDAD TEXT COLLATE NOCASE,
                             TIPO_BAS TEXT COLLATE NOCASE);
INSERT INTO INTERFACES_BAS VALUES ('CONTACTO', 'CONTACTOS', 'SALDO', NULL, 'PERSONA', 'SALDO', 'NUM');
INSERT INTO INTERFACES_BAS VALUES ('DATOS_PERSONA', 'PERSONAS', 'NIF', 'S', 'PERSONA', 'NIF', 'TXT');
INSERT INTO INTERFACES_BAS VALUES ('contacto', 'contactos', 'alta', NULL, 'persona', 'fecha_alta', 'fec');
INSERT INTO INTERFACES_BAS VALUES ('CONTACTO', 'CONTACTOS', 'NIF', 'S', 'PERSONA', 'NIF', 'TXT');
INSERT INTO INTERFACES_BAS VALUES ('CONTACTO', 'CONTACTOS', 'NOMBRE', 'N', 'PERSONA', 'NOMBRE', 'TXT');
INSERT INTO INTERFACES_BAS VALUES ('CONTACTO', 'CONTACTOS', 'HIJOS', '', 'PERSONA', 'NUM_HIJOS', 'NUM');
INSERT INTO INTERFACES_BAS VALUES ('CONTACTO', 'CONTACTOS', 'SOCIO', '', 'PERSONA', 'SOCIO', 'TXT');
)";

// The tests lean on NIF being both PRIMARY KEY and NOT NULL: a second insert of the same NIF must
// fail as a duplicate, and an insert with a NULL key must be refused by the database itself.
const char* const UsuarioSql = R"(
CREATE TABLE CONTACTOS (ALTA TEXT COLLATE NOCASE, HIJOS INTEGER, NIF TEXT COLLATE NOCASE PRIMARY KEY NOT NULL,
                        NOMBRE TEXT COLLATE NOCASE, SALDO NUMERIC, SOCIO TEXT COLLATE NOCASE);
)";

// Each test works on two new SQLite files in a temporary folder: programa reads the connection
// table, usuario runs the generated statements, and gestor turns records into SQL and rows back
// into records.
class IdaYVuelta : public ConexionesTest {
protected:
    void SetUp() override
    {
        ConexionesTest::SetUp();
        dao::Engine::instance().createDatabase(dir.filePath("RALVOR07.MDB"), ProgramaSql);
        dao::Engine::instance().createDatabase(dir.filePath("RALVOW07.MDB"), UsuarioSql);
        ASSERT_TRUE(programa->booConectar(dir.filePath("RALVOR07.MDB"), false, true));
        ASSERT_TRUE(usuario->booConectar(dir.filePath("RALVOW07.MDB"), false, false));
        ASSERT_TRUE(gestor.booCargarConexiones(programa));
    }

    // The one statement of a kind for the job data.
    QString Sentencia(bool (clsGestorConexSQL::*p_generar)(const QString&, const rt::CollectionPtr&,
                                                           const GestorObjetosPtr&, const rt::CollectionPtr&),
                      const rt::CollectionPtr& p_Datos)
    {
        auto sql = rt::Collection::create();
        EXPECT_TRUE((gestor.*p_generar)("CONTACTO", p_Datos, objetos, sql));
        return sql->count() == 1 ? rt::CStr(sql->item(1)) : QString();
    }

    // The stored record of the NIF read back into a fresh record; nothing when there is no row.
    rt::CollectionPtr Leer(const char* p_nif)
    {
        // Only NIF is filled in, which is enough because the SELECT puts just the key field in its
        // WHERE.
        const QString sql =
            Sentencia(&clsGestorConexSQL::booGenerarSELECT,
                      Datos({{"PERSONA", Registro(*objetos, "PERSONA", {{"NIF", p_nif}})}}));
        auto filas = rt::Collection::create();
        EXPECT_TRUE(usuario->booRecuperarDatosSQL(sql, filas));
        // An absent row ends here, before item(1) is asked for; the check after the DELETE relies
        // on the null result.
        if (filas->count() == 0)
            return nullptr;
        // The row goes into a new record, so the values compared later come from the database or
        // from the defaults of a new record, not from the one that was stored.
        auto leido = Registro(*objetos, "PERSONA", {});
        EXPECT_EQ(gestor.booBAS_MEM("CONTACTO", filas->item(1).as<rt::Collection>(), Datos({{"PERSONA", leido}}),
                                    objetos),
                  rt::Variant(true));
        return leido;
    }

    // Compares by property name, walking the original from 1 to its count; a property found only
    // in the record read goes unnoticed. The null check leaves just this function, not the calling
    // test.
    static void EsperarIguales(const rt::CollectionPtr& p_leido, const rt::CollectionPtr& p_original)
    {
        ASSERT_TRUE(p_leido);
        for (int i = 1; i <= p_original->count(); ++i)
            EXPECT_EQ(p_leido->item(p_original->keyAt(i)), p_original->item(i)) << p_original->keyAt(i).toStdString();
    }

    // Declared first, so destroyed last: gestor and the two storage pointers are released before
    // the folder and its files are removed.
    QTemporaryDir dir;
    std::shared_ptr<clsInterfazAlmacDAO36> programa = std::make_shared<clsInterfazAlmacDAO36>();
    std::shared_ptr<clsInterfazAlmacDAO36> usuario = std::make_shared<clsInterfazAlmacDAO36>();
    std::shared_ptr<clsgestorObjetos> objetos = GestorEjemplo();
    clsGestorConexSQL gestor;
};

// With PERSONAS declared external the list holds one table, CONTACTOS, which usuario has, and the
// check passes. Once the external tables are cleared PERSONAS is listed too and the check fails.
// The count is then 2, not 3, although the same list is passed again.
TEST_F(IdaYVuelta, DesignListPassesTheUserDatabaseCheckWithoutTheExternalTables)
{
    auto lista = rt::Collection::create();
    gestor.colTablasExternas->add("PERSONAS");
    gestor.DiseñoBaseDatos(lista);
    EXPECT_EQ(lista->count(), 1);
    EXPECT_TRUE(usuario->booValidarDiseñoBaseDatos(lista));
    gestor.colTablasExternas->clear();
    gestor.DiseñoBaseDatos(lista);
    EXPECT_EQ(lista->count(), 2);
    EXPECT_FALSE(usuario->booValidarDiseñoBaseDatos(lista));
}

TEST_F(IdaYVuelta, RecordIsInsertedReadUpdatedAndDeleted)
{
    // The raw amount 15002500 is 1500.25, as the last four digits are decimals. NUM_HIJOS 0 is
    // written as NULL and must come back as 0; SOCIO goes through a text column and must come back
    // as a Boolean.
    auto persona = Registro(*objetos, "PERSONA",
                            {{"FECHA_ALTA", "05-03-2008"},
                             {"NUM_HIJOS", std::int32_t(0)},
                             {"NIF", "00000000T"},
                             {"NOMBRE", "O'NEILL"},
                             {"SALDO", rt::Currency::fromRaw(15002500)},
                             {"SOCIO", true}});
    const auto datos = Datos({{"PERSONA", persona}});
    EXPECT_TRUE(usuario->booEjecutarSQL(Sentencia(&clsGestorConexSQL::booGenerarINSERT, datos), true, true));
    EXPECT_FALSE(usuario->booEjecutarSQL(Sentencia(&clsGestorConexSQL::booGenerarINSERT, datos), false, false));
    EXPECT_TRUE(usuario->booClaveDuplicada());
    EsperarIguales(Leer("00000000T"), persona);

    // The new values try quotes inside a text, a negative amount (-5000 raw is -0.50) and 31
    // February, which is no date and is written as NULL.
    objetos->AsignarValor("PERSONA", "NOMBRE", QString("MARÍA 'LA' GRANDE"), persona);
    objetos->AsignarValor("PERSONA", "SALDO", rt::Currency::fromRaw(-5000), persona);
    objetos->AsignarValor("PERSONA", "NUM_HIJOS", std::int32_t(2), persona);
    objetos->AsignarValor("PERSONA", "FECHA_ALTA", QString("31-02-2008"), persona);
    objetos->AsignarValor("PERSONA", "SOCIO", false, persona);
    EXPECT_TRUE(usuario->booEjecutarSQL(Sentencia(&clsGestorConexSQL::booGenerarUPDATE, datos), true, true));
    // The invalid date was stored as NULL and reads back as an empty text, so the expected record
    // is changed to match before comparing.
    objetos->AsignarValor("PERSONA", "FECHA_ALTA", QString(), persona);
    EsperarIguales(Leer("00000000T"), persona);

    EXPECT_TRUE(usuario->booEjecutarSQL(Sentencia(&clsGestorConexSQL::booGenerarDELETE, datos), true, true));
    EXPECT_FALSE(Leer("00000000T"));
    EXPECT_TRUE(Cajas().isEmpty());
}

// The INSERT is still generated, with NULL for NIF, and the table refuses it. UPDATE and DELETE
// are refused earlier, by the generator: each leaves its message and adds nothing to sql.
TEST_F(IdaYVuelta, RecordWithoutKeyIsNeitherStoredNorChanged)
{
    const auto datos = Datos({{"PERSONA", Registro(*objetos, "PERSONA", {{"NOMBRE", "SIN NIF"}})}});
    EXPECT_FALSE(usuario->booEjecutarSQL(Sentencia(&clsGestorConexSQL::booGenerarINSERT, datos), false, false));
    auto sql = rt::Collection::create();
    EXPECT_FALSE(gestor.booGenerarUPDATE("CONTACTO", datos, objetos, sql));
    EXPECT_FALSE(gestor.booGenerarDELETE("CONTACTO", datos, objetos, sql));
    EXPECT_EQ(sql->count(), 0);
    EXPECT_EQ(Cajas(), QStringList({"Generar Update: La clave [NIF] de la tabla [CONTACTOS] no tiene valor.",
                                    "Generar Delete: La clave [NIF] de la tabla [CONTACTOS] no tiene valor."}));
}

}  // namespace
