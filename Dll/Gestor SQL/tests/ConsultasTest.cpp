/*
 * Checks how the SQL builder writes a SELECT for a connection and how it puts a returned row into
 * records in memory. Connection rows written by hand are loaded through a fixed storage object, so
 * no database is opened and whole statements can be compared as text. The builder gets job data
 * and object definitions with each call, takes the values of conditions from the job data and
 * reports a refusal by its result and by a message box. The second fixture extends the first and
 * usually replaces the builder with one for its own connection, which must happen before the call
 * under test. Recorded boxes pile up during a test, so their order counts too.
 */
#include "FixturaConexiones.h"
#include "rtCurrency.h"
#include "rtError.h"

using namespace FixturaConexiones;

namespace {

// Builds one ordering or condition item. The pairs are written key first, while the collection
// takes the value first. A key left out is really absent, which differs from an empty value: the
// tests on TIPO_ORDEN rely on that difference.
rt::CollectionPtr Elemento(std::initializer_list<std::pair<const char*, const char*>> p_valores)
{
    auto elemento = rt::Collection::create();
    for (const auto& [clave, valor] : p_valores)
        elemento->add(QString::fromUtf8(valor), QString::fromUtf8(clave));
    return elemento;
}

// The items have no keys and keep their order, which is the order of the terms in WHERE and ORDER
// BY.
rt::CollectionPtr Elementos(std::initializer_list<rt::CollectionPtr> p_elementos)
{
    auto lista = rt::Collection::create();
    for (const auto& elemento : p_elementos)
        lista->add(elemento);
    return lista;
}

// PROPIEDAD is NIF even for another field. Condicion("EJERCICIO", ">=") still yields "EJERCICIO >=
// 2008", so the compared value follows the connection's own field mapping and not this entry.
rt::CollectionPtr Condicion(const char* p_campo, const char* p_operador)
{
    return Elemento({{"CAMPO", p_campo}, {"OPERADOR", p_operador}, {"PROPIEDAD", "NIF"}});
}

// Holds the object definitions and a builder with two connections: DECLARANTES over one table and
// DOBLE over two, the latter for the refusals. Derived fixtures may replace either member before
// they call the builder.
class Consultas : public ConexionesTest {
protected:
    // The query over the grid item with the given NIF; "FALLO: ..." when it was refused.
    QString Consulta(const char* p_nif, const rt::CollectionPtr& p_Orden, const rt::CollectionPtr& p_Where,
                     const QString& p_strConexion = "DECLARANTES", std::int32_t p_lngEjercicio = 0)
    {
        // EJERCICIO defaults to 0, which counts as no value, so a condition on it disappears
        // unless the test passes a year.
        const auto item = Registro(*objetos, "ITEM", {{"NIF", p_nif}, {"EJERCICIO", p_lngEjercicio}});
        // The starting text shows how far a refused call got: "FALLO: previa" means that the text
        // was left alone, "FALLO: " that it had already been emptied.
        QString sql = "previa";
        if (!gestor->booGenerarCONSULTA(p_strConexion, Datos({{"ITEM", item}}), p_Orden, p_Where, objetos, sql))
            return "FALLO: " + sql;
        return sql;
    }

    std::shared_ptr<clsgestorObjetos> objetos = GestorEjemplo();
    // The SELECT lists the fields in the order of these rows, so moving a row changes the expected
    // statements.
    std::shared_ptr<clsGestorConexSQL> gestor = Cargado(Filas({
        {"DECLARANTES", "DECLARANTES", "EJERCICIO", "", "ITEM", "EJERCICIO", "NUM"},
        {"DECLARANTES", "DECLARANTES", "MUNICIPIO", "", "ITEM", "MUNICIPIO", "TXT"},
        {"DECLARANTES", "DECLARANTES", "NIF", "S", "ITEM", "NIF", "TXT"},
        {"DECLARANTES", "DECLARANTES", "NOMBRE", "", "ITEM", "NOMBRE", "TXT"},
        {"DOBLE", "DOMICILIO", "NIF", "S", "DOMICILIO", "NIF", "TXT"},
        {"DOBLE", "PERSONA", "NIF", "S", "PERSONA", "NIF", "TXT"},
        {"DOBLE", "PERSONA", "NOMBRE", "", "PERSONA", "NOMBRE", "TXT"},
    }));
};

TEST_F(Consultas, WorkedExampleQueries)
{
    const QString campos = "SELECT DISTINCT [EJERCICIO], [MUNICIPIO], [NIF], [NOMBRE] FROM [DECLARANTES]";
    const auto nif = Elementos({Condicion("NIF", "=")});
    // Ordering items given as plain texts get ASC. The names are bracketed in the field list and
    // after FROM, but not in WHERE or ORDER BY.
    EXPECT_EQ(Consulta("00000000T", Lista({"MUNICIPIO", "NOMBRE"}), nif),
              campos + " WHERE NIF = '00000000T' ORDER BY MUNICIPIO ASC, NOMBRE ASC");
    // With its only condition dropped, the statement must lose the word WHERE as well.
    EXPECT_EQ(Consulta("", Lista({"MUNICIPIO", "NOMBRE"}), nif), campos + " ORDER BY MUNICIPIO ASC, NOMBRE ASC");
    EXPECT_EQ(Consulta("00000000T", Elementos({Elemento({{"CAMPO", "NOMBRE"}, {"TIPO_ORDEN", "DESC"}})}), nif),
              campos + " WHERE NIF = '00000000T' ORDER BY NOMBRE DESC");
    // The item has a NIF, but a value alone does not filter: without conditions there is no WHERE.
    EXPECT_EQ(Consulta("00000000T", rt::Collection::create(), rt::Collection::create()), campos);
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Consultas, ConditionsWithoutValueAreLeftOut)
{
    const auto condiciones = Elementos({Condicion("nif", "like"), Condicion("EJERCICIO", ">=")});
    const QString campos = "SELECT DISTINCT [EJERCICIO], [MUNICIPIO], [NIF], [NOMBRE] FROM [DECLARANTES]";
    const auto sinOrden = rt::Collection::create();
    // Blanks count as an empty text and 0 as an empty number, so both conditions fall away.
    EXPECT_EQ(Consulta("  ", sinOrden, condiciones), campos);
    // The first condition is the one left out, so no AND may remain in front of the second.
    EXPECT_EQ(Consulta("", sinOrden, condiciones, "DECLARANTES", 2008), campos + " WHERE EJERCICIO >= 2008");
    // The field and the operator appear as the condition wrote them, in lower case. The text value
    // is quoted and the number is not.
    EXPECT_EQ(Consulta("A%", sinOrden, condiciones, "declarantes", 2008),
              campos + " WHERE nif like 'A%' AND EJERCICIO >= 2008");
}

TEST_F(Consultas, RefusedQueriesLeaveTheirTexts)
{
    const auto nif = Elementos({Condicion("NIF", "=")});
    const auto orden = rt::Collection::create();
    // These three are refused before the caller's text is touched. The second shows that this
    // method does not trim the connection name, although booBAS_MEM does.
    EXPECT_EQ(Consulta("1", orden, nif, "OTRA"), "FALLO: previa");
    EXPECT_EQ(Consulta("1", orden, nif, " DECLARANTES "), "FALLO: previa");
    EXPECT_EQ(Consulta("1", orden, nif, "DOBLE"), "FALLO: previa");
    // The boxes are not cleared between the calls, so one list checks all three in order. The
    // two-table refusal has its own title.
    EXPECT_EQ(Cajas(), QStringList({"Generar CONSULTA: " + rt::errorText(rt::err::InvalidCall),
                                    "Generar CONSULTA: " + rt::errorText(rt::err::InvalidCall),
                                    "Desarrollo: Solo pueden efectuarse consultas sobre conexiones con una sola tabla."}));
}

TEST_F(Consultas, OnlyFieldsKnownOperatorsAndDirectionsReachTheQuery)
{
    struct Caso {
        rt::CollectionPtr orden, condiciones;
        QString caja;
    };
    // A valid condition for the ordering cases, so that their refusal can come only from the
    // ordering.
    const auto nif = Elementos({Condicion("NIF", "=")});
    // Field names, operators and directions go into the statement as text, so each must be one
    // that the builder knows. The cases cover an unknown field, operator or direction and a
    // missing OPERADOR or TIPO_ORDEN key; the missing keys give the general run-time error text.
    const Caso casos[] = {
        {rt::Collection::create(), Elementos({Condicion("CALLE", "=")}), rt::errorText(rt::err::InvalidCall)},
        {rt::Collection::create(), Elementos({Condicion("NIF", "= '' OR 1=1 OR NIF =")}),
         "Operador de comparación no admitido: '= '' OR 1=1 OR NIF ='"},
        {rt::Collection::create(), Elementos({Elemento({{"CAMPO", "NIF"}})}), rt::errorText(rt::err::InvalidCall)},
        {Lista({"NOMBRE; DELETE FROM DECLARANTES"}), nif,
         "El campo de ordenación 'NOMBRE; DELETE FROM DECLARANTES' no es de la tabla [DECLARANTES]"},
        {Elementos({Elemento({{"CAMPO", "NOMBRE"}, {"TIPO_ORDEN", "DESC, (SELECT 1)"}})}), nif,
         "Sentido de ordenación no admitido: 'DESC, (SELECT 1)'"},
        {Elementos({Elemento({{"CAMPO", "NOMBRE"}})}), nif, rt::errorText(rt::err::InvalidCall)},
    };
    for (const auto& caso : casos) {
        // Without this, the boxes of earlier cases would still be in the list compared below.
        cajas_->clear();
        // Unlike an unknown connection, a bad condition or ordering is found after the text was
        // emptied, so "previa" is gone.
        EXPECT_EQ(Consulta("1", caso.orden, caso.condiciones), "FALLO: ") << caso.caja.toStdString();
        EXPECT_EQ(Cajas(), QStringList({"Generar CONSULTA: " + caso.caja}));
    }
}

TEST_F(Consultas, OrderingItemsMayHaveNoDirectionAndNamesMayBeInAnyCase)
{
    // An empty direction writes none, unlike a plain text item, which gets ASC. Blanks around the
    // field name are trimmed, but the case of the name and of the direction stays as given.
    const auto orden = Elementos({Elemento({{"CAMPO", "ejercicio"}, {"TIPO_ORDEN", ""}}),
                                  Elemento({{"CAMPO", " NOMBRE "}, {"TIPO_ORDEN", "desc"}})});
    EXPECT_EQ(Consulta("", orden, rt::Collection::create()),
              "SELECT DISTINCT [EJERCICIO], [MUNICIPIO], [NIF], [NOMBRE] FROM [DECLARANTES] "
              "ORDER BY ejercicio, NOMBRE desc");
}

// Adds a PERSONA record whose "previo" values reveal whether a call wrote to a property or left it
// alone.
class FilasARegistros : public Consultas {
protected:
    rt::CollectionPtr persona = Registro(*objetos, "PERSONA", {{"NIF", "previo"}, {"NOMBRE", "previo"}});
    // datos holds the same record that persona points to, so the tests read the stored values
    // through persona after the call. objetos belongs to the base class and is therefore ready
    // when these members are initialised.
    rt::CollectionPtr datos = Datos({{"PERSONA", persona}});

    // A builder with one connection over the table T, fields in the given order.
    void Conexion(std::initializer_list<Fila> p_filas) { gestor = Cargado(Filas(p_filas)); }
};

TEST_F(FilasARegistros, ValuesGoIntoTheirPropertiesByMemoryType)
{
    // The values of each row below are matched to these fields by position. The memory type of the
    // property then decides the conversion.
    Conexion({{"C", "T", "ALTA", "", "PERSONA", "FECHA_ALTA", "FEC"},
              {"C", "T", "HIJOS", "", "PERSONA", "NUM_HIJOS", "NUM"},
              {"C", "T", "NIF", "S", "PERSONA", "NIF", "TXT"},
              {"C", "T", "NOMBRE", "", "PERSONA", "NOMBRE", "TXT"},
              {"C", "T", "SALDO", "", "PERSONA", "SALDO", "NUM"},
              {"C", "T", "SOCIO", "", "PERSONA", "SOCIO", "TXT"}});
    struct Caso {
        rt::CollectionPtr fila;
        rt::Variant alta, hijos, nif, nombre, saldo, socio;
    };
    // The second case shows what empty texts become for each type. In the third, 30 February gives
    // an empty date, 2.5 rounds to the even 2, the NIF is trimmed and then cut to its 9
    // characters, and 1234.567 becomes 1234.57, which is raw 12345700.
    const Caso casos[] = {
        {Lista({"2008-12-31", "3", "00000000T", "O'NEILL", "1500,25", "S"}), "31-12-2008", std::int32_t(3),
         "00000000T", "O'NEILL", rt::Currency::fromRaw(15002500), true},
        {Lista({"", "", "", "", "", ""}), "", std::int32_t(0), "", "", rt::Currency(), false},
        {Lista({"2008-02-30", "2.5", " 123456789012 ", "N", "1234.567", "s"}), "", std::int32_t(2), "123456789",
         "N", rt::Currency::fromRaw(12345700), true},
    };
    // The same record serves all the cases, so a property that is not written would keep the
    // previous case's value and fail.
    for (const auto& caso : casos) {
        EXPECT_EQ(gestor->booBAS_MEM("C", caso.fila, datos, objetos), rt::Variant(true));
        EXPECT_EQ(persona->item("FECHA_ALTA"), caso.alta);
        EXPECT_EQ(persona->item("NUM_HIJOS"), caso.hijos);
        EXPECT_EQ(persona->item("NIF"), caso.nif);
        EXPECT_EQ(persona->item("NOMBRE"), caso.nombre);
        EXPECT_EQ(persona->item("SALDO"), caso.saldo);
        EXPECT_EQ(persona->item("SOCIO"), caso.socio);
    }
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(FilasARegistros, ConnectionIsFoundTrimmedAndInAnyCase)
{
    Conexion({{"C", "T", "NIF", "S", "PERSONA", "NIF", "TXT"}});
    EXPECT_EQ(gestor->booBAS_MEM("  c ", Lista({"X"}), datos, objetos), rt::Variant(true));
    EXPECT_EQ(persona->item("NIF"), rt::Variant("X"));
    // Failure is an empty Variant and not false, so callers must test for emptiness.
    EXPECT_TRUE(gestor->booBAS_MEM("D", Lista({"Y"}), datos, objetos).isEmpty());
    EXPECT_EQ(Cajas(), QStringList({"BAS->MEM: " + rt::errorText(rt::err::InvalidCall)}));
}

TEST_F(FilasARegistros, TwoTablesAreRefused)
{
    // This uses the builder inherited from Consultas. The row has as many values as DOBLE has
    // fields, so the number of tables is the reason for the refusal, and nothing is stored.
    EXPECT_TRUE(gestor->booBAS_MEM("DOBLE", Lista({"1", "2", "3"}), datos, objetos).isEmpty());
    EXPECT_EQ(Cajas(), QStringList({"Desarrollo: Solo pueden efectuarse recuperaciones de datos conexiones con una "
                                    "sola tabla."}));
    EXPECT_EQ(persona->item("NIF"), rt::Variant("previo"));
}

TEST_F(FilasARegistros, FailedFieldsAreReportedAndTheOthersStillStored)
{
    Conexion({{"C", "T", "CALLE", "", "DOMICILIO", "CALLE", "TXT"},
              {"C", "T", "NIF", "S", "PERSONA", "NIF", "TXT"},
              {"C", "T", "NOMBRE", "", "PERSONA", "NOMBRE", "TXT"}});
    // The first field fails because the job data has no DOMICILIO, and the third because the row
    // has just two values. The NIF between them is still stored: each field is handled by itself,
    // and one failure is enough to make the result empty.
    EXPECT_TRUE(gestor->booBAS_MEM("C", Lista({"MAYOR", "X"}), datos, objetos).isEmpty());
    EXPECT_EQ(persona->item("NIF"), rt::Variant("X"));
    EXPECT_EQ(persona->item("NOMBRE"), rt::Variant("previo"));
    EXPECT_EQ(Cajas(), QStringList({"BAS->MEM: " + rt::errorText(rt::err::InvalidCall),
                                    "BAS->MEM: " + rt::errorText(rt::err::SubscriptOutOfRange)}));
}

TEST_F(FilasARegistros, UntreatableMemoryTypeIsReportedWithoutFailing)
{
    // The definitions, the record and the connection are all replaced here, because the example
    // objects have no property of type DAT.
    objetos = Gestor({{"PERSONA", "NIF", "STR", 9}, {"PERSONA", "ALTA", "DAT", 0}});
    auto registro = Lista({});
    registro->add("previo", "NIF");
    registro->add("previo", "ALTA");
    datos = Datos({{"PERSONA", registro}});
    Conexion({{"C", "T", "ALTA", "", "PERSONA", "ALTA", "FEC"}, {"C", "T", "NIF", "S", "PERSONA", "NIF", "TXT"}});
    // The box is shown, yet the result stays true. The property is emptied and does not keep
    // "previo".
    EXPECT_EQ(gestor->booBAS_MEM("C", Lista({"2008-01-01", "X"}), datos, objetos), rt::Variant(true));
    EXPECT_EQ(Cajas(), QStringList({"Gestor de Conexiones SQL: Error en el tipo de la propiedad 'ALTA' del objeto "
                                    "'PERSONA', el tipo 'DAT' no es tratable."}));
    EXPECT_EQ(registro->item("ALTA"), rt::Variant(""));
    EXPECT_EQ(registro->item("NIF"), rt::Variant("X"));
}

TEST_F(Consultas, FieldOfAPropertyComparesNamesExactly)
{
    // The connection name may be in any case, but blanks around it are not trimmed. Object and
    // property names must match exactly, so "municipio" finds nothing.
    EXPECT_EQ(gestor->strNombreCampoBas("declarantes", "ITEM", "MUNICIPIO"), "MUNICIPIO");
    // PERSONA belongs to the second table of DOBLE, and its NIF is not found although a row maps
    // it; DOMICILIO, in the first table, is.
    EXPECT_EQ(gestor->strNombreCampoBas("DOBLE", "PERSONA", "NIF"), "");
    EXPECT_EQ(gestor->strNombreCampoBas("DOBLE", "DOMICILIO", "NIF"), "NIF");
    EXPECT_EQ(gestor->strNombreCampoBas("DECLARANTES", "ITEM", "municipio"), "");
    EXPECT_EQ(gestor->strNombreCampoBas(" DECLARANTES", "ITEM", "MUNICIPIO"), "");
    EXPECT_EQ(gestor->strNombreCampoBas("OTRA", "ITEM", "MUNICIPIO"), "");
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Consultas, GridCallsTheBuilderThroughItsInterface)
{
    IConsultasConexion& consultas = *gestor;
    QString sql;
    // The job data may be empty because no condition needs a value from it.
    EXPECT_TRUE(consultas.booGenerarCONSULTA("DECLARANTES", Datos({}), Lista({"NIF"}), rt::Collection::create(),
                                             objetos, sql));
    EXPECT_EQ(sql, "SELECT DISTINCT [EJERCICIO], [MUNICIPIO], [NIF], [NOMBRE] FROM [DECLARANTES] ORDER BY NIF ASC");
    EXPECT_EQ(consultas.strNombreCampoBas("DECLARANTES", "ITEM", "NIF"), "NIF");
}

}  // namespace
