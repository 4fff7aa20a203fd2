/*
 * Exercises clsDeclarante against a test database: creating, loading, changing, deleting,
 * validating and importing a declarant, whose data is split between PERSONAS and DECLARANTES under
 * one NIF. The Declarante fixture builds a filled-in record with nuevo(), the tests pass it to the
 * class wrapped by datos(), and the outcome is read back from the tables with filas() and valor()
 * and from the message boxes recorded in m_cajas. Those boxes pile up during a test, so one that
 * provokes several clears them in between. ImportacionDeclarante adds a second database that plays
 * the source of an import.
 */
#include "RegistrosPrueba.h"
#include "clsDeclaracion.h"
#include "clsDeclarante.h"
#include "daoEngine.h"

#include <QStringList>

namespace {

// Several tests repeat this value as a literal in their SQL, so a change here has to be carried
// over there.
const QString NIF = QStringLiteral("12345678Z");

// The import-marks registry, recording what it is asked to forget.
class MarcasDoble : public IMarcasImportacion {
public:
    // A call for one exact identifier is noted as the plain text, a call for everything that
    // begins with it gets a trailing "*". The expected list {NIF} therefore checks the flag as
    // well as the identifier.
    bool booDesMarcar(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb,
                      bool p_booTodosLosQueComiencenPor) override
    {
        llamadas << p_strIdentificador + (p_booTodosLosQueComiencenPor ? "*" : "");
        // Kept so that a test can check which database the deletion passes on.
        dtb = p_Dtb;
        // Reporting success means this double is never the reason why a deletion fails.
        return true;
    }
    QStringList llamadas;
    dao::DatabasePtr dtb;
};

class Declarante : public RegistrosPrueba {
protected:
    // CrearGestorMarcas is static and outlives the fixture. The factories that tests put there
    // capture a local variable of the test body by reference, so one left behind would dangle when
    // a later test deletes a declarant.
    void TearDown() override
    {
        clsDeclarante::CrearGestorMarcas = nullptr;
        RegistrosPrueba::TearDown();
    }
    // Takes the defaults of booNuevo and overwrites them with values that differ from them where a
    // test needs it, such as GRAN_EMPRESA "S" against the default "N". EXPECT is used because
    // ASSERT needs a function that returns void.
    rt::CollectionPtr nuevo(const QString& nif = NIF, const QString& nombre = "ZUBIRI ETXEBERRIA JON")
    {
        auto registro = rt::Collection::create();
        EXPECT_TRUE(m_declarante.booNuevo(registro));
        // The record calls the province name PROVINCIA while the column is PRO_DES. No CUENTA is
        // given, so ENTIDAD stands here without an account number.
        const std::pair<const char*, rt::Variant> valores[] = {
            {"NIF", nif},           {"NOMBRE", nombre},     {"CALLE", "NAGUSIA"}, {"CP", "20001"},
            {"MUNICIPIO", "DONOSTIA"}, {"PROVINCIA", "GIPUZKOA"}, {"PRO_COD", std::int32_t(20)},
            {"ACT_CLA", "1"},       {"ACT_EPI", "4191"},    {"GRAN_EMPRESA", "S"}, {"ENTIDAD", "0049"},
            {"SIGLAS", "AV"},       {"PORTAL", "1"},
        };
        for (const auto& [propiedad, dato] : valores)
            poner("DECLARANTE", registro, propiedad, dato);
        return registro;
    }
    // A failed ASSERT only leaves this helper and the calling test runs on, so the caller has to
    // check the number of stored rows itself.
    void guardarDeclaracion(const rt::CollectionPtr& declarante, const char* periodo)
    {
        clsDeclaracion declaracion;
        auto registro = rt::Collection::create();
        ASSERT_TRUE(declaracion.booNueva(registro));
        poner("DEC110", registro, "EJERCICIO", std::int32_t(2008));
        poner("DEC110", registro, "PERIODO", periodo);
        ASSERT_TRUE(declaracion.booMEM_BAS(datos(declarante, registro), true, "C"));
    }
    // The argument is pasted in as an SQL expression, so "NOMBRE || '/' || CALLE" works as well as
    // a column name. There is no WHERE, so it suits tests that keep a single person.
    QString persona(const char* campo) { return valor(QStringLiteral("SELECT %1 FROM PERSONAS").arg(campo)); }

    clsDeclarante m_declarante;
};

}  // namespace

TEST_F(Declarante, SeGuardaCargaCambiaYBorraConSusDeclaraciones)
{
    auto marcas = std::make_shared<MarcasDoble>();
    clsDeclarante::CrearGestorMarcas = [&] { return marcas; };

    // The first flag is true for a new declarant and false for a change; the last one is true
    // while importing.
    ASSERT_TRUE(m_declarante.booMEM_BAS(datos(nuevo()), true, "C", false));
    EXPECT_EQ(filas("PERSONAS"), 1);
    EXPECT_EQ(filas("DECLARANTES"), 1);
    // Concatenating with a null gives null, so this one comparison fails if any of the four values
    // is missing. It also needs both rows, because the join drops a person without a declarant.
    EXPECT_EQ(valor("SELECT PRO_DES || '/' || PRO_COD || '/' || ACT_EPI || '/' || ENTIDAD FROM PERSONAS "
                    "JOIN DECLARANTES USING (NIF)"),
              "GIPUZKOA/20/4191/0049");

    auto cargado = rt::Collection::create();
    // Blanks around the NIF and a lower-case letter must still find the row stored as 12345678Z.
    ASSERT_TRUE(m_declarante.booBAS_MEM(cargado, " 12345678z "));
    EXPECT_EQ(rt::CStr(leer(cargado, "NOMBRE")), "ZUBIRI ETXEBERRIA JON");
    EXPECT_EQ(rt::CStr(leer(cargado, "ACT_EPI")), "4191");
    EXPECT_EQ(leer(cargado, "PRO_COD").toLong(), 20);

    // One property of each table is changed, NOMBRE in PERSONAS and CUENTA in DECLARANTES, so a
    // save that updates only one of them is noticed. The account begins with 0, which is lost if
    // it is ever handled as a number.
    poner("DECLARANTE", cargado, "NOMBRE", "ZUBIRI BERRIA S.L.");
    poner("DECLARANTE", cargado, "CUENTA", "0123456789");
    ASSERT_TRUE(m_declarante.booMEM_BAS(datos(cargado), false, "C", false));
    EXPECT_EQ(persona("NOMBRE"), "ZUBIRI BERRIA S.L.");
    EXPECT_EQ(valor("SELECT CUENTA FROM DECLARANTES"), "0123456789");

    guardarDeclaracion(cargado, "1T");
    guardarDeclaracion(cargado, "2T");
    // Without these two rows the count of 0 after the deletion would prove nothing.
    ASSERT_EQ(filas("DECLARACION110"), 2);
    ASSERT_TRUE(m_declarante.booEliminar(cargado));
    EXPECT_EQ(filas("DECLARANTES"), 0);
    EXPECT_EQ(filas("PERSONAS"), 0);
    EXPECT_EQ(filas("DECLARACION110"), 0);
    // One call, and without "*": only the mark of this exact NIF is to be forgotten.
    EXPECT_EQ(marcas->llamadas, QStringList{NIF});
    // The registry must receive the very handle the program writes through, not another connection
    // to the same data.
    EXPECT_EQ(marcas->dtb, RALVO_MAIN::gobjBDEscritura->Dtb());
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Declarante, CargarSinNifDaElRegistroVacioYSinDeclaranteFalla)
{
    // Starting from a filled record shows that loading a blank NIF resets what was there: NOMBRE
    // goes back to "" and GRAN_EMPRESA from "S" to "N".
    auto registro = nuevo();
    ASSERT_TRUE(m_declarante.booBAS_MEM(registro, "   "));
    EXPECT_EQ(rt::CStr(leer(registro, "NOMBRE")), "");
    EXPECT_EQ(rt::CStr(leer(registro, "GRAN_EMPRESA")), "N");

    // A person without a row in DECLARANTES is not a declarant, so loading fails just as it does
    // for a NIF found in neither table. Both failures are silent; telling the user is left to the
    // caller.
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'SOLO PERSONA')");
    EXPECT_FALSE(m_declarante.booBAS_MEM(registro, NIF));
    EXPECT_FALSE(m_declarante.booBAS_MEM(registro, "00000000T"));
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Declarante, AltaConLaPersonaYaGrabadaLaSobrescribe)
{
    // Outside an import a person who is already stored does not stop the creation: the row takes
    // the new values and the missing DECLARANTES row is added. Compare the import below, which
    // leaves such a person alone.
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, CALLE) VALUES ('12345678Z', 'DE OTRO PROGRAMA', 'VIEJA')");
    ASSERT_TRUE(m_declarante.booMEM_BAS(datos(nuevo()), true, "C", false));
    EXPECT_EQ(persona("NOMBRE || '/' || CALLE"), "ZUBIRI ETXEBERRIA JON/NAGUSIA");
    EXPECT_EQ(valor("SELECT ACT_CLA FROM DECLARANTES"), "1");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Declarante, AltaDeUnDeclaranteExistenteDiceCLS3YNoCambiaNada)
{
    ASSERT_TRUE(m_declarante.booMEM_BAS(datos(nuevo()), true, "C", false));
    // "C" gives the Spanish text and "E" the Basque one. The second attempt uses another name so
    // that an overwrite would show in PERSONAS.
    for (const char* idioma : {"C", "E"}) {
        m_cajas->clear();
        EXPECT_FALSE(m_declarante.booMEM_BAS(datos(nuevo(NIF, "OTRO NOMBRE")), true, idioma, false));
        ASSERT_EQ(m_cajas->calls().size(), 1u);
        EXPECT_EQ(m_cajas->titles(), QStringList{"Orvanda"});
        EXPECT_EQ(m_cajas->calls()[0].style, rt::vbInformation);
        EXPECT_EQ(m_cajas->prompts(), QStringList{QString::fromUtf8(
                                          *idioma == 'C' ? "Ya existe un declarante con ese NIF."
                                                         : "IFZ hori duen aitortzaile bat badago.")});
    }
    EXPECT_EQ(persona("NOMBRE"), "ZUBIRI ETXEBERRIA JON");
    EXPECT_EQ(filas("DECLARANTES"), 1);
}

TEST_F(Declarante, ImportacionConLaPersonaYaGrabadaNoEscribeNada)
{
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'YA ESTABA')");
    // The result is true although nothing was written: a person already there counts as done
    // during an import. Not even the missing DECLARANTES row is added.
    EXPECT_TRUE(m_declarante.booMEM_BAS(datos(nuevo()), true, "C", true));
    EXPECT_EQ(persona("NOMBRE"), "YA ESTABA");
    EXPECT_EQ(filas("DECLARANTES"), 0);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// A write that fails for any reason other than a person already there is a failure,
// also during an import, and leaves no row behind.
TEST_F(Declarante, UnaEscrituraFallidaDevuelveFalsoConLaCajaDelAlmacen)
{
    struct Caso {
        const char* disparador;
        bool importacion;
    };
    // RAISE(ABORT) in a BEFORE INSERT trigger makes that insert fail. The first case shows that
    // the leniency of an import does not cover such errors. The third blocks DECLARANTES alone, so
    // the count of 0 in PERSONAS shows that the person's row does not survive by itself.
    const Caso casos[] = {
        {"CREATE TRIGGER lleno BEFORE INSERT ON PERSONAS BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;", true},
        {"CREATE TRIGGER lleno BEFORE INSERT ON PERSONAS BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;", false},
        {"CREATE TRIGGER lleno BEFORE INSERT ON DECLARANTES BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;", false},
    };
    for (const Caso& c : casos) {
        ejecutar(c.disparador);
        m_cajas->clear();
        EXPECT_FALSE(m_declarante.booMEM_BAS(datos(nuevo()), true, "C", c.importacion)) << c.disparador;
        // The title ends in a blank, and the comparison is exact.
        EXPECT_EQ(m_cajas->titles(), QStringList{"Error de grabación en Base de Datos "});
        // The box tells the engine's failure, never the statement.
        EXPECT_EQ(m_cajas->prompts(), QStringList{"Uno o más valores no cumplen la regla de validación."});
        EXPECT_EQ(filas("PERSONAS"), 0);
        EXPECT_EQ(filas("DECLARANTES"), 0);
        // The cases share the trigger name, so the next CREATE TRIGGER fails unless this one is
        // dropped first.
        ejecutar("DROP TRIGGER lleno");
    }
}

TEST_F(Declarante, CambiarUnDeclaranteQueYaNoExisteDicePAN9)
{
    auto registro = nuevo();
    ASSERT_TRUE(m_declarante.booMEM_BAS(datos(registro), true, "C", false));
    // The rows vanish behind the back of the record in memory. A change must then report it and
    // must not turn into an insert, hence the count of 0 further down.
    ejecutar("DELETE FROM DECLARANTES; DELETE FROM PERSONAS");
    poner("DECLARANTE", registro, "NOMBRE", "CAMBIADO");
    EXPECT_FALSE(m_declarante.booMEM_BAS(datos(registro), false, "E", false));
    EXPECT_EQ(m_cajas->prompts(), QStringList{"Aitortzailea jada ez dago datu-basean."});
    EXPECT_EQ(m_cajas->titles(), QStringList{"Orvanda"});
    EXPECT_EQ(filas("PERSONAS"), 0);

    // Only the declarant row gone: the person row is left as it was.
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'SIN DECLARANTE')");
    m_cajas->clear();
    EXPECT_FALSE(m_declarante.booMEM_BAS(datos(registro), false, "C", false));
    EXPECT_EQ(m_cajas->prompts(), QStringList{"El declarante ya no existe en la base de datos."});
    EXPECT_EQ(persona("NOMBRE"), "SIN DECLARANTE");
}

// Without a registry of its own the program's import marks are used: the mark of exactly
// that NIF goes, a mark that merely begins with it stays.
TEST_F(Declarante, BorrarQuitaLaMarcaDeImportacionDeEseNif)
{
    auto registro = nuevo();
    ASSERT_TRUE(m_declarante.booMEM_BAS(datos(registro), true, "C", false));
    ejecutar("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ('12345678Z'), ('12345678ZX'), ('00000000T')");
    ASSERT_TRUE(m_declarante.booEliminar(registro));
    // The inner query sorts the marks so that the joined text has a fixed order to compare with.
    EXPECT_EQ(valor("SELECT group_concat(IDENTIFICADOR, '/') FROM "
                    "(SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY IDENTIFICADOR)"),
              "00000000T/12345678ZX");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Declarante, BorrarUnoQueFallaNoDejaMediasNiQuitaLaMarca)
{
    auto marcas = std::make_shared<MarcasDoble>();
    clsDeclarante::CrearGestorMarcas = [&] { return marcas; };
    auto registro = nuevo();
    ASSERT_TRUE(m_declarante.booMEM_BAS(datos(registro), true, "C", false));
    // Only the deletion from PERSONAS is blocked, yet the DECLARANTES row has to be there
    // afterwards too: the deletion is all or nothing. The mark must also stay, so the registry may
    // not be called when the deletion fails.
    ejecutar("CREATE TRIGGER fijo BEFORE DELETE ON PERSONAS BEGIN SELECT RAISE(ABORT, 'bloqueado'); END;");
    EXPECT_FALSE(m_declarante.booEliminar(registro));
    EXPECT_EQ(filas("DECLARANTES"), 1);
    EXPECT_EQ(filas("PERSONAS"), 1);
    EXPECT_TRUE(marcas->llamadas.isEmpty());
    EXPECT_EQ(m_cajas->titles(), QStringList{"Error de grabación en Base de Datos "});
}

TEST_F(Declarante, CompletarDatosDeUnaImportacion)
{
    // One record before and after the completion. The fields up to idioma are the input, the rest
    // is what the record must hold and what the call must return.
    struct Caso {
        std::int32_t codigo;
        const char* provincia;
        const char* seccion;
        // Six zeros become five when the section was empty and is set to "0", but stay as they are
        // when the section was already "0". An empty heading under section "0" becomes "00000".
        const char* epigrafe;
        const char* granEmpresa;
        // Passed on as one flag and, negated, as the next, so exactly one of the two is set. When
        // true, GRAN_EMPRESA ends as "N" whatever it was; when false, "S" and "G" are kept.
        bool de190;
        // The language decides which province names are recognised: ALACANT finds code 3 with "E"
        // but stays at 0 with "C".
        const char* idioma;
        // expected
        std::int32_t codigoFinal;
        const char* provinciaFinal;
        const char* seccionFinal;
        const char* epigrafeFinal;
        const char* granEmpresaFinal;
        bool resultado;
    };
    // A known code wins over the name, so 20 with "X" gives GIPUZKOA, while code 0 is looked up
    // from the name, so GIPUZKOA gives 20. Code 98 becomes 0 and still succeeds. Codes 53 and -1
    // are kept, empty the name and make the call fail; with 53 the heading and GRAN_EMPRESA are
    // completed all the same.
    const Caso casos[] = {
        {98, "", "1", "0123", "S", true, "C", 0, "", "1", "0123", "N", true},
        {3, "", "1", "0123", "G", false, "E", 3, "ALICANTE", "1", "0123", "G", true},
        {0, "ALACANT", "1", "0123", "S", false, "E", 3, "ALACANT", "1", "0123", "S", true},
        {0, "ALACANT", "1", "0123", "S", false, "C", 0, "ALACANT", "1", "0123", "S", true},
        {0, "GIPUZKOA", "", "000000", "S", true, "C", 20, "GIPUZKOA", "0", "00000", "N", true},
        {20, "X", "0", "", "S", false, "C", 20, "GIPUZKOA", "0", "00000", "S", true},
        {20, "X", "0", "000000", "S", false, "C", 20, "GIPUZKOA", "0", "000000", "S", true},
        {53, "X", "0", "", "S", true, "C", 53, "", "0", "00000", "N", false},
        {-1, "X", "", "", "S", false, "C", -1, "", "", "", "S", false},
    };
    for (const Caso& c : casos) {
        auto registro = nuevo();
        poner("DECLARANTE", registro, "PRO_COD", c.codigo);
        poner("DECLARANTE", registro, "PROVINCIA", c.provincia);
        poner("DECLARANTE", registro, "ACT_CLA", c.seccion);
        poner("DECLARANTE", registro, "ACT_EPI", c.epigrafe);
        poner("DECLARANTE", registro, "GRAN_EMPRESA", c.granEmpresa);
        m_cajas->clear();
        EXPECT_EQ(m_declarante.booIMPORTACION_CompletarDatos(datos(registro), c.de190, !c.de190, c.idioma),
                  c.resultado)
            << c.codigo;
        EXPECT_EQ(leer(registro, "PRO_COD").toLong(), c.codigoFinal) << c.codigo;
        EXPECT_EQ(rt::CStr(leer(registro, "PROVINCIA")), c.provinciaFinal) << c.codigo;
        EXPECT_EQ(rt::CStr(leer(registro, "ACT_CLA")), c.seccionFinal) << c.codigo;
        EXPECT_EQ(rt::CStr(leer(registro, "ACT_EPI")), c.epigrafeFinal) << c.codigo;
        EXPECT_EQ(rt::CStr(leer(registro, "GRAN_EMPRESA")), c.granEmpresaFinal) << c.codigo;
        // A failure shows exactly one box, a success none.
        EXPECT_EQ(m_cajas->calls().size(), c.resultado ? 0u : 1u) << c.codigo;
    }
}

class ImportacionDeclarante : public Declarante {
protected:
    void SetUp() override
    {
        Declarante::SetUp();
        const QString origen = datos_("SELMAW07.MDB");
        // The two rows belong to different NIFs on purpose: 12345678Z exists only in PERSONAS and
        // 00000000T only in DECLARANTES. Each test can so choose which table has nothing to offer.
        // NOCASE makes the NIF match in either case.
        dao::Engine::instance().createDatabase(
            origen,
            "CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT, SIGLAS TEXT, CALLE TEXT, "
            "PORTAL TEXT, LETRA TEXT, ESCALERA TEXT, PISO TEXT, MANO TEXT, CP TEXT, MUNICIPIO TEXT, PRO_COD INTEGER, "
            "PRO_DES TEXT, TELEFONO TEXT, ACT_CLA TEXT, ACT_EPI TEXT);"
            "CREATE TABLE DECLARANTES (NIF TEXT COLLATE NOCASE PRIMARY KEY, ACT_CLA TEXT, ACT_EPI TEXT, "
            "ACT_PRAL TEXT, GRAN_EMPRESA TEXT, ENTIDAD TEXT, SUCURSAL TEXT, DC TEXT, CUENTA TEXT);"
            "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES, ACT_CLA, ACT_EPI) "
            "VALUES ('12345678Z', 'DE SELMA', 48, 'VIZCAYA', '', '000000');"
            "INSERT INTO DECLARANTES (NIF, ACT_CLA, ACT_EPI, GRAN_EMPRESA) VALUES ('00000000T', '0', '', 'S');");
        m_origen = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(m_origen->booConectar(origen, false, true));
    }
    // In this class datos() wraps records, so the base class is named to reach the one that turns
    // a file name into a path.
    QString datos_(const char* nombre) { return ProgramaPrueba::datos(nombre); }
    static rt::CollectionPtr conexiones(std::initializer_list<const char*> nombres)
    {
        auto lista = rt::Collection::create();
        for (const char* nombre : nombres)
            lista->add(nombre);
        return lista;
    }
    std::shared_ptr<clsInterfazAlmacDAO36> m_origen;
};

TEST_F(ImportacionDeclarante, LeeElOrigenYCompletaLoQueLeFalta)
{
    auto job = rt::Collection::create();
    // The job starts empty and the call itself adds the "DECLARANTE" item, which is why the record
    // is fetched from it afterwards.
    ASSERT_TRUE(m_declarante.booIMPORTACION_BAS_MEM(job, " 12345678z ", conexiones({"IMPORTAR_T190_001"}), m_origen,
                                                    true, false, "C"));
    const auto registro = job->item("DECLARANTE").as<rt::Collection>();
    EXPECT_EQ(rt::CStr(leer(registro, "NOMBRE")), "DE SELMA");
    // The source says VIZCAYA with code 48; the completion replaces the name by the one that
    // belongs to the code.
    EXPECT_EQ(rt::CStr(leer(registro, "PROVINCIA")), "BIZKAIA");
    EXPECT_EQ(rt::CStr(leer(registro, "ACT_CLA")) + "/" + rt::CStr(leer(registro, "ACT_EPI")), "0/00000");
    EXPECT_EQ(rt::CStr(leer(registro, "GRAN_EMPRESA")), "N");
    // The job goes on to the save as it is, so the import must leave it in the layout that
    // booMEM_BAS reads.
    ASSERT_TRUE(m_declarante.booMEM_BAS(job, true, "C", true));
    EXPECT_EQ(persona("NOMBRE || '/' || PRO_DES"), "DE SELMA/BIZKAIA");
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();

    // The job data may not hold a declarant already.
    EXPECT_FALSE(m_declarante.booIMPORTACION_BAS_MEM(job, NIF, conexiones({"IMPORTAR_T190_001"}), m_origen, true,
                                                     false, "C"));
    EXPECT_EQ(m_cajas->titles(), QStringList{"(declarante) BAS->MEM"});
}

TEST_F(ImportacionDeclarante, UnaConexionSinFilaNoParaLasDemasNiCompleta)
{
    auto job = rt::Collection::create();
    // The order matters: DATOS_PERSONA finds no row for 00000000T, and the ACT_CLA "0" checked
    // below can only come from DATOS_DECLARANTE, read after it.
    const auto dos = conexiones({"DATOS_PERSONA", "DATOS_DECLARANTE"});
    EXPECT_FALSE(m_declarante.booIMPORTACION_BAS_MEM(job, "00000000T", dos, m_origen, false, true, "C"));
    const auto registro = job->item("DECLARANTE").as<rt::Collection>();
    EXPECT_EQ(rt::CStr(leer(registro, "ACT_CLA")), "0");
    // A completed record would have "00000" here, as section "0" with an empty heading does in the
    // table of cases above.
    EXPECT_EQ(rt::CStr(leer(registro, "ACT_EPI")), "");  // not completed
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();

    // Without a NIF nothing is read and the completion runs on the defaults.
    auto vacio = rt::Collection::create();
    EXPECT_TRUE(m_declarante.booIMPORTACION_BAS_MEM(vacio, " ", conexiones({"DATOS_PERSONA"}), m_origen, false, true,
                                                    "C"));
}

TEST_F(Declarante, ValidarMuestraElPrimerErrorYDevuelveSuPropiedad)
{
    // Both the NIF and the name are wrong, yet only one box may appear. Which of the two is
    // checked first is left open.
    auto registro = nuevo("123", "");
    QString propiedad = "SIN TOCAR";
    EXPECT_FALSE(m_declarante.booValidar(datos(registro), propiedad, "C"));
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->titles(), QStringList{"Orvanda"});
    EXPECT_EQ(m_cajas->calls()[0].style, rt::vbExclamation);
    EXPECT_TRUE(propiedad == "NIF" || propiedad == "NOMBRE") << propiedad.toStdString();

    m_cajas->clear();
    // The marker text shows that a successful validation does not touch the caller's variable.
    propiedad = "SIN TOCAR";
    auto bueno = nuevo();
    // Removes the bank that nuevo() gives without an account, so the record carries no part of
    // one.
    poner("DECLARANTE", bueno, "ENTIDAD", "");
    EXPECT_TRUE(m_declarante.booValidar(datos(bueno), propiedad, "C")) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(propiedad, "SIN TOCAR");
}
