/*
 * Exercises clsDeclaracion through its full cycle: new record, save, load, recalculate, validate,
 * delete and SQL generation. Each test starts from a declarant already stored by the fixture,
 * builds returns in memory, and hands declarant and return together to the class as one job.
 * Results are read back from three places: the record itself, the DECLARACION110 table and the
 * message boxes captured in m_cajas. That last one matters as much as the others, since several
 * failures differ only in the title or text shown.
 */
#include "RegistrosPrueba.h"
#include "clsDeclaracion.h"
#include "clsDeclarante.h"
#include "rtError.h"

#include <QStringList>
#include <map>

namespace {

// Expected amounts go through the same Currency type as the record's, so they are compared as
// Currency and not as doubles.
rt::Currency cur(double valor) { return rt::Currency::fromDouble(valor); }

class Declaracion : public RegistrosPrueba {
protected:
    // The base SetUp has to come first, because saving the declarant already uses what it
    // prepares. A fatal ASSERT here keeps the test body from running without a stored declarant.
    void SetUp() override
    {
        RegistrosPrueba::SetUp();
        m_declarante = rt::Collection::create();
        clsDeclarante declarante;
        ASSERT_TRUE(declarante.booNuevo(m_declarante));
        poner("DECLARANTE", m_declarante, "NIF", "12345678Z");
        poner("DECLARANTE", m_declarante, "NOMBRE", "ZUBIRI S.L.");
        ASSERT_TRUE(declarante.booMEM_BAS(datos(m_declarante), true, "C", false));
    }
    // The return exists only in memory until guardar is called. The period goes in exactly as
    // given, so callers can pass blanks, lower case or an empty text. The check is an EXPECT
    // because a GoogleTest ASSERT cannot be used in a function that returns a value.
    rt::CollectionPtr nueva(const char* periodo = "1T")
    {
        auto registro = rt::Collection::create();
        EXPECT_TRUE(m_declaracion.booNueva(registro));
        poner("DEC110", registro, "EJERCICIO", std::int32_t(2008));
        poner("DEC110", registro, "PERIODO", periodo);
        return registro;
    }
    // Saves as a new return (the true argument) and gives back the counter, which booMEM_BAS
    // writes into the same record. The caller's record therefore stays usable for a later update
    // or delete.
    std::int32_t guardar(const rt::CollectionPtr& registro)
    {
        EXPECT_TRUE(m_declaracion.booMEM_BAS(datos(m_declarante, registro), true, "C"));
        return leer(registro, "CONTADOR").toLong();
    }

    clsDeclaracion m_declaracion;
    rt::CollectionPtr m_declarante;
};

}  // namespace

TEST_F(Declaracion, SeGuardaCargaCambiaYBorra)
{
    auto registro = nueva();
    poner("DEC110", registro, "PARTIDA01", std::int32_t(3));
    poner("DEC110", registro, "PARTIDA12", cur(1234.56));
    poner("DEC110", registro, "IDIOMA", "E");
    const std::int32_t contador = guardar(registro);
    ASSERT_EQ(contador, 1);
    EXPECT_EQ(valor("SELECT NIF || '/' || EJERCICIO || '/' || PERIODO || '/' || PARTIDA01 || '/' || IDIOMA "
                    "FROM DECLARACION110 WHERE CONTADOR = 1"),
              "12345678Z/2008/1T/3/E");

    auto cargada = rt::Collection::create();
    // The period is trimmed and put in upper case before the search, so " 1t " finds the row
    // stored as "1T".
    ASSERT_TRUE(m_declaracion.booBAS_MEM(cargada, m_declarante, 2008, " 1t ", contador));
    EXPECT_EQ(rt::CStr(leer(cargada, "PERIODO")), "1T");
    EXPECT_EQ(leer(cargada, "PARTIDA01").toLong(), 3);
    EXPECT_EQ(leer(cargada, "PARTIDA12").currencyValue(), cur(1234.56));

    poner("DEC110", cargada, "PARTIDA12", cur(99.5));
    // With false the existing row is updated: the count below stays at 1 where a second insert
    // would make it 2.
    ASSERT_TRUE(m_declaracion.booMEM_BAS(datos(m_declarante, cargada), false, "C"));
    EXPECT_EQ(valor("SELECT PARTIDA12 FROM DECLARACION110"), "99,5");
    EXPECT_EQ(filas("DECLARACION110"), 1);

    ASSERT_TRUE(m_declaracion.booEliminar(cargada, m_declarante));
    EXPECT_EQ(filas("DECLARACION110"), 0);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Declaracion, ElContadorEsUnoMasQueElMayorDeLaTabla)
{
    // The counter runs over the whole table, not per declarant: an empty table gives 1, and a row
    // numbered 41 under another NIF makes the next one 42.
    EXPECT_EQ(guardar(nueva()), 1);
    ejecutar("INSERT INTO PERSONAS (NIF) VALUES ('00000000T'); INSERT INTO DECLARANTES (NIF) VALUES ('00000000T');"
             "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO) VALUES (41, '00000000T', 2007, '4T');");
    EXPECT_EQ(guardar(nueva("2T")), 42);
    EXPECT_EQ(valor("SELECT NIF FROM DECLARACION110 WHERE CONTADOR = 42"), "12345678Z");
}

// A table whose highest counter leaves no room for one more (a damaged database) gets
// no new return: the overflow is told and nothing is written.
TEST_F(Declaracion, SinSitioParaOtroContadorNoGrabaNada)
{
    // 2147483647 is the largest 32-bit signed value, so adding one for the next counter overflows.
    // The single row counted at the end is this one.
    ejecutar("INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO) "
             "VALUES (2147483647, '12345678Z', 2008, '4T')");
    auto registro = nueva();
    EXPECT_FALSE(m_declaracion.booMEM_BAS(datos(m_declarante, registro), true, "C"));
    EXPECT_EQ(m_cajas->titles(), QStringList{QString::fromUtf8("(cabecera declaración) MEM->BAS")});
    EXPECT_EQ(m_cajas->prompts(), QStringList{rt::errorText(rt::err::Overflow)});
    EXPECT_EQ(filas("DECLARACION110"), 1);
}

TEST_F(Declaracion, CargarSinPeriodoOEjercicioNoLeeYSinFilaFalla)
{
    guardar(nueva());
    auto registro = rt::Collection::create();
    // Without a year or a non-blank period the load succeeds but reads nothing, even though a
    // return with counter 1 is stored. Only the first element spells out std::pair, which fixes
    // the type for the braced ones after it.
    for (const auto& [ejercicio, periodo] : {std::pair{2008, ""}, {0, "1T"}, {2008, "  "}}) {
        EXPECT_TRUE(m_declaracion.booBAS_MEM(registro, m_declarante, ejercicio, periodo, 1));
        EXPECT_EQ(rt::CStr(leer(registro, "PERIODO")), "");
        EXPECT_EQ(leer(registro, "CONTADOR").toLong(), 0);
    }
    // The stored return is for 1T, so 2T with counter 1 has no row. The load fails without a
    // message box, and the record keeps the keys asked for (2T, 2008, 1) with its boxes at zero.
    EXPECT_FALSE(m_declaracion.booBAS_MEM(registro, m_declarante, 2008, "2t", 1));
    EXPECT_EQ(rt::CStr(leer(registro, "PERIODO")), "2T");
    EXPECT_EQ(leer(registro, "EJERCICIO").toLong(), 2008);
    EXPECT_EQ(leer(registro, "CONTADOR").toLong(), 1);
    EXPECT_EQ(leer(registro, "PARTIDA01").toLong(), 0);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// The table's key still refuses a counter that is taken (here by a trigger that takes it
// first): the user is told with "CLS" 2 and the new counter stays in the record.
TEST_F(Declaracion, UnContadorRepetidoDiceCLS2)
{
    // The trigger's row takes counter 1, so the outer insert breaks the key. The failed statement
    // also undoes the trigger's own row, which is why the table ends up empty.
    ejecutar("CREATE TRIGGER choque BEFORE INSERT ON DECLARACION110 BEGIN "
             "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO) "
             "VALUES (NEW.CONTADOR, NEW.NIF, 2008, '4T');"
             " END;");
    auto registro = nueva();
    EXPECT_FALSE(m_declaracion.booMEM_BAS(datos(m_declarante, registro), true, "C"));
    EXPECT_EQ(leer(registro, "CONTADOR").toLong(), 1);
    EXPECT_EQ(m_cajas->prompts(), QStringList{"Ya existe una declaración con ese código. Vuelva a grabarla."});
    EXPECT_EQ(m_cajas->titles(), QStringList{"Orvanda"});
    EXPECT_EQ(filas("DECLARACION110"), 0);
}

TEST_F(Declaracion, CambiarUnaQueYaNoExisteLoDice)
{
    auto registro = nueva();
    guardar(registro);
    ejecutar("DELETE FROM DECLARACION110");
    // The update finds no row and must report it rather than insert one. The "E" argument selects
    // the Basque text, where "C" gives the Spanish one.
    EXPECT_FALSE(m_declaracion.booMEM_BAS(datos(m_declarante, registro), false, "E"));
    EXPECT_EQ(m_cajas->prompts(), QStringList{"Aitorpena jada ez dago datu-basean."});
    EXPECT_EQ(m_cajas->titles(), QStringList{"Orvanda"});
    EXPECT_EQ(filas("DECLARACION110"), 0);
}

TEST_F(Declaracion, UnaEscrituraFallidaMuestraLaCajaDelAlmacen)
{
    // A failure other than a repeated key gets the general write error box. The blank at the end
    // of its title is part of the comparison.
    ejecutar("CREATE TRIGGER lleno BEFORE INSERT ON DECLARACION110 BEGIN SELECT RAISE(ABORT, 'disco lleno'); END;");
    EXPECT_FALSE(m_declaracion.booMEM_BAS(datos(m_declarante, nueva()), true, "C"));
    EXPECT_EQ(m_cajas->titles(), QStringList{"Error de grabación en Base de Datos "});
}

TEST_F(Declaracion, Calcular)
{
    // Box numbers map to the values entered, followed by the expected model, totals and number of
    // message boxes. Counts are also held as double, which represents every 32-bit integer
    // exactly.
    struct Caso {
        const char* periodo;
        std::map<int, double> casillas;
        const char* modelo;
        std::int32_t partida34;
        double partida35;
        double partida36;
        double partida39;
        int cajas;
    };
    // Box 34 adds boxes 1 to 11 and 50: 3 + 2 + 1 = 6 for " 2T ". Box 36 there is 100.50 + 0.25 +
    // 10 = 110.75, and box 39 adds 37 and 38 to it: 110.75 + 5 + 2 = 117.75. In the 1M case the 7
    // typed in box 35 is replaced by 1000.1234 + 0.0001 + 5 + 20 = 1025.1235. Calcular trims the
    // period but does not change its case, so "1t" gets no model.
    const Caso casos[] = {
        {"3T", {}, "110", 0, 0, 0, 0, 0},
        {"12M", {}, "111", 0, 0, 0, 0, 0},
        {"1S", {}, "", 0, 0, 0, 0, 0},
        {"0A", {}, "", 0, 0, 0, 0, 0},
        {"", {}, "", 0, 0, 0, 0, 0},
        {"1t", {}, "", 0, 0, 0, 0, 0},
        {" 2T ", {{1, 3}, {5, 2}, {50, 1}}, "110", 6, 0, 0, 0, 0},
        {"1T", {{23, 100.50}, {33, 0.25}, {52, 10}, {37, 5}, {38, 2}}, "110", 0, 0, 110.75, 117.75, 0},
        {"1M", {{12, 1000.1234}, {22, 0.0001}, {51, 5}, {13, 20}, {35, 7}}, "111", 0, 1025.1235, 0, 0, 0},
        {"1T", {{1, 11}, {2, 22}, {3, 33}, {4, 44}, {6, 66}, {7, 77}, {8, 88}, {9, 99}, {10, 100}, {11, 111}},
         "110", 651, 0, 0, 0, 0},
        // An overflow of box 34 is shown; it keeps its value and the later totals are made.
        {"1T", {{1, 2147483647}, {2, 1}, {34, 9}, {12, 1}, {23, 2}, {37, 3}}, "110", 9, 1, 2, 5, 1},
    };
    for (const Caso& c : casos) {
        auto registro = nueva(c.periodo);
        // Both marks start as "S", so the "NN" expected below can only come from Calcular.
        poner("DEC110", registro, "DEUDA", "S");
        poner("DEC110", registro, "APLAZAMIENTO", "S");
        for (const auto& [casilla, dato] : c.casillas) {
            // Property names carry two digits, so box 1 becomes PARTIDA01. Boxes 1 to 11, 34 and
            // 50 are counts and go in as integers; the others are amounts.
            const QString propiedad = QStringLiteral("PARTIDA%1").arg(casilla, 2, 10, QLatin1Char('0'));
            const bool entera = casilla <= 11 || casilla == 34 || casilla == 50;
            poner("DEC110", registro, propiedad,
                  entera ? rt::Variant(static_cast<std::int32_t>(dato)) : rt::Variant(cur(dato)));
        }
        // Boxes left by the previous case would otherwise be counted in this one.
        m_cajas->clear();
        m_declaracion.Calcular(registro);
        const std::string caso = c.periodo;
        EXPECT_EQ(rt::CStr(leer(registro, "MODELO")), c.modelo) << caso;
        EXPECT_EQ(leer(registro, "PARTIDA34").longValue(), c.partida34) << caso;
        EXPECT_EQ(leer(registro, "PARTIDA35").currencyValue(), cur(c.partida35)) << caso;
        EXPECT_EQ(leer(registro, "PARTIDA36").currencyValue(), cur(c.partida36)) << caso;
        EXPECT_EQ(leer(registro, "PARTIDA39").currencyValue(), cur(c.partida39)) << caso;
        EXPECT_EQ(rt::CStr(leer(registro, "DEUDA")) + rt::CStr(leer(registro, "APLAZAMIENTO")), "NN") << caso;
        ASSERT_EQ(static_cast<int>(m_cajas->calls().size()), c.cajas) << caso;
        if (c.cajas) {
            EXPECT_EQ(m_cajas->titles(), QStringList{"Calcular"});
        }
    }
}

TEST_F(Declaracion, ValidarMuestraElPrimerError)
{
    // The empty period is the error expected, and propiedad comes back with the name of the
    // property at fault, which lets a caller find the control to focus.
    auto registro = nueva("");
    QString propiedad;
    EXPECT_FALSE(m_declaracion.booValidar(datos(m_declarante, registro), propiedad, "C"));
    EXPECT_EQ(m_cajas->titles(), QStringList{"Orvanda"});
    EXPECT_EQ(propiedad, "PERIODO");

    m_cajas->clear();
    // A marker text shows that a successful validation leaves the output argument alone.
    propiedad = "SIN TOCAR";
    auto buena = nueva("1T");
    poner("DEC110", buena, "PARTIDA01", std::int32_t(1));
    poner("DEC110", buena, "PARTIDA12", cur(1000));
    poner("DEC110", buena, "PARTIDA23", cur(150));
    // Calcular fills in model 110 and the totals (1, 1000, 150 and 150 in boxes 34, 35, 36 and 39)
    // before the rules are applied.
    m_declaracion.Calcular(buena);
    EXPECT_TRUE(m_declaracion.booValidar(datos(m_declarante, buena), propiedad, "C"))
        << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(propiedad, "SIN TOCAR");
}

// Each connection of the records covers one table of the user database, so every
// statement kind gives exactly one statement.
TEST_F(Declaracion, LasConexionesDanUnaSentenciaDeCadaClase)
{
    auto registro = nueva();
    // The record is never saved here, so its counter is set by hand.
    poner("DEC110", registro, "CONTADOR", std::int32_t(1));
    const auto job = datos(m_declarante, registro);
    for (const char* conexion : {"DATOS_PERSONA", "DATOS_DECLARANTE", "DATOS_DEC110"}) {
        auto& sql = *RALVO_MAIN::gobjGestorConexSQL;
        using Generar = bool (clsGestorConexSQL::*)(const QString&, const rt::CollectionPtr&,
                                                    const GestorObjetosPtr&,
                                                    const rt::CollectionPtr&);
        for (Generar generar : {&clsGestorConexSQL::booGenerarINSERT, &clsGestorConexSQL::booGenerarUPDATE,
                                &clsGestorConexSQL::booGenerarDELETE, &clsGestorConexSQL::booGenerarSELECT}) {
            // A fresh collection for each generator keeps the count to the statements of that call
            // alone.
            auto sentencias = rt::Collection::create();
            ASSERT_TRUE((sql.*generar)(conexion, job, RALVO_MAIN::gobjGestorObjetos, sentencias))
                << conexion << m_cajas->prompts().join("|").toStdString();
            EXPECT_EQ(sentencias->count(), 1) << conexion;
        }
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}
