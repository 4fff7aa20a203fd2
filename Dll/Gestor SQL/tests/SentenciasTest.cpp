/*
 * Checks the exact text of the INSERT, UPDATE, SELECT and DELETE statements that a connection
 * manager generates from records in memory, without running them on a database. Most tests load
 * connection rows into gestor, let Generar build a PERSONA record with a few changes, and compare
 * the resulting list of statements. They also compare the messages collected by the fixture,
 * because a value that can't be written is reported there while the statement may still be
 * produced. Tests that need several objects, an incomplete record or missing arguments call the
 * manager directly.
 */
#include "FixturaConexiones.h"
#include "rtCurrency.h"
#include "rtError.h"

using namespace FixturaConexiones;

namespace {

using Generador = bool (clsGestorConexSQL::*)(const QString&, const rt::CollectionPtr&, const GestorObjetosPtr&,
                                              const rt::CollectionPtr&);

// Holds an object manager and a connection manager loaded with the CONTACTO rows; tests that need
// other tables or fields replace gestor before calling Generar.
class Sentencias : public ConexionesTest {
protected:
    // The statements of one kind over the record PERSONA of the worked example, with changes.
    QStringList Generar(Generador p_generar, std::initializer_list<std::pair<const char*, rt::Variant>> p_cambios = {},
                        const QString& p_strConexion = "CONTACTO", bool p_booCorrecto = true)
    {
        auto persona = Registro(*objetos, "PERSONA",
                                {{"FECHA_ALTA", "05-03-2008"},
                                 {"NUM_HIJOS", std::int32_t(0)},
                                 {"NIF", "00000000T"},
                                 {"NOMBRE", "O'NEILL"},
                                 {"SALDO", rt::Currency::fromRaw(15002500)}});
        // Changes are applied after the base values, so a property named in p_cambios overrides
        // the one above; the rest of the record stays as in the worked example.
        for (const auto& [propiedad, valor] : p_cambios)
            objetos->AsignarValor("PERSONA", propiedad, valor, persona);
        auto sql = rt::Collection::create();
        // The pointer to member needs the dereferenced manager, as shared_ptr has no ->* operator.
        // The statements are returned even when failure is expected, so the caller can check that
        // none was added.
        EXPECT_EQ(((*gestor).*p_generar)(p_strConexion, Datos({{"PERSONA", persona}}), objetos, sql), p_booCorrecto);
        return Textos(sql);
    }

    std::shared_ptr<clsgestorObjetos> objetos = GestorEjemplo();
    std::shared_ptr<clsGestorConexSQL> gestor = Cargado(FilasContacto());
};

// Fields come out in alphabetical order. The key NIF is left out of SET and is the only field in
// WHERE. The date is read day first, so 05-03-2008 becomes '2008-03-05'; the quote in O'NEILL is
// doubled; 0 children is written as NULL.
TEST_F(Sentencias, WorkedExampleGivesTheFourStatements)
{
    const std::pair<Generador, QString> casos[] = {
        {&clsGestorConexSQL::booGenerarINSERT,
         "INSERT INTO [CONTACTOS] ([ALTA], [HIJOS], [NIF], [NOMBRE], [SALDO]) VALUES ('2008-03-05', NULL, "
         "'00000000T', 'O''NEILL', 1500.25)"},
        {&clsGestorConexSQL::booGenerarUPDATE,
         "UPDATE [CONTACTOS] SET [ALTA]='2008-03-05', [HIJOS]=NULL, [NOMBRE]='O''NEILL', [SALDO]=1500.25 "
         "WHERE [NIF]='00000000T'"},
        {&clsGestorConexSQL::booGenerarSELECT,
         "SELECT [ALTA], [HIJOS], [NIF], [NOMBRE], [SALDO] FROM [CONTACTOS] WHERE [NIF]='00000000T'"},
        {&clsGestorConexSQL::booGenerarDELETE, "DELETE FROM [CONTACTOS] WHERE [NIF]='00000000T'"},
    };
    for (const auto& [generar, sentencia] : casos)
        EXPECT_EQ(Generar(generar), QStringList({sentencia}));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Sentencias, LiteralsOfEmptyZeroInvalidAndQuotedValues)
{
    struct Caso {
        const char* propiedad;
        rt::Variant valor;
        QString insercion;
    };
    const QString inicio = "INSERT INTO [CONTACTOS] ([ALTA], [HIJOS], [NIF], [NOMBRE], [SALDO]) VALUES (";
    // Each case changes one property and leaves the others as they were. Blanks, a zero amount and
    // 31 February all become NULL, while -5000 raw is -0.50 and -3 stays a bare number. A quote at
    // the start of a text is doubled, so what follows stays inside the literal. The short date
    // 1/2/08 is 1 February 2008.
    const Caso casos[] = {
        {"NOMBRE", "   ", "'2008-03-05', NULL, '00000000T', NULL, 1500.25)"},
        {"NOMBRE", "'; DROP TABLE X; --", "'2008-03-05', NULL, '00000000T', '''; DROP TABLE X; --', 1500.25)"},
        {"SALDO", rt::Currency(), "'2008-03-05', NULL, '00000000T', 'O''NEILL', NULL)"},
        {"SALDO", rt::Currency::fromRaw(-5000), "'2008-03-05', NULL, '00000000T', 'O''NEILL', -0.50)"},
        {"NUM_HIJOS", std::int32_t(-3), "'2008-03-05', -3, '00000000T', 'O''NEILL', 1500.25)"},
        {"FECHA_ALTA", "31-02-2008", "NULL, NULL, '00000000T', 'O''NEILL', 1500.25)"},
        {"FECHA_ALTA", "1/2/08", "'2008-02-01', NULL, '00000000T', 'O''NEILL', 1500.25)"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Generar(&clsGestorConexSQL::booGenerarINSERT, {{caso.propiedad, caso.valor}}),
                  QStringList({inicio + caso.insercion}))
            << caso.propiedad;
    EXPECT_TRUE(Cajas().isEmpty());
}

// The rule that turns 0 into NULL holds for key fields too. In SQL a comparison with NULL is not
// true for any row, so this SELECT finds nothing.
TEST_F(Sentencias, ZeroInAWhereClauseIsNull)
{
    gestor = Cargado(Filas({{"HIJOS", "T", "HIJOS", "S", "PERSONA", "NUM_HIJOS", "NUM"}}));
    EXPECT_EQ(Generar(&clsGestorConexSQL::booGenerarSELECT, {}, "HIJOS"),
              QStringList({"SELECT [HIJOS] FROM [T] WHERE [HIJOS]=NULL"}));
}

// The type of the field decides the literal: a Boolean bound to a TXT field is written as a quoted
// letter. The second statement sets no SOCIO, so its 'N' comes from the value a new record holds.
TEST_F(Sentencias, BooleanInATextFieldIsSOrN)
{
    gestor = Cargado(Filas({{"SOCIOS", "T", "NIF", "S", "PERSONA", "NIF", "TXT"},
                            {"SOCIOS", "T", "SOCIO", "", "PERSONA", "SOCIO", "TXT"}}));
    EXPECT_EQ(Generar(&clsGestorConexSQL::booGenerarUPDATE, {{"SOCIO", true}}, "SOCIOS"),
              QStringList({"UPDATE [T] SET [SOCIO]='S' WHERE [NIF]='00000000T'"}));
    EXPECT_EQ(Generar(&clsGestorConexSQL::booGenerarINSERT, {}, "SOCIOS"),
              QStringList({"INSERT INTO [T] ([NIF], [SOCIO]) VALUES ('00000000T', 'N')"}));
}

// An optional minus, digits and a point with digits on both sides pass unquoted. An exponent, a
// missing leading digit, a decimal comma or trailing text give NULL and one message each, yet the
// INSERT still counts as generated.
TEST_F(Sentencias, NumberFieldOverATextIsBareOnlyForAPlainNumber)
{
    gestor = Cargado(Filas({{"CODIGOS", "T", "CODIGO", "", "PERSONA", "CODIGO", "NUM"},
                            {"CODIGOS", "T", "NIF", "S", "PERSONA", "NIF", "TXT"}}));
    const std::pair<const char*, QString> casos[] = {{"12", "12"}, {"-1.5", "-1.5"}, {"1 OR", "NULL"},
                                                     {"1e3", "NULL"}, {".5", "NULL"}, {"12,5", "NULL"}};
    for (const auto& [codigo, literal] : casos)
        EXPECT_EQ(Generar(&clsGestorConexSQL::booGenerarINSERT, {{"CODIGO", codigo}}, "CODIGOS"),
                  QStringList({"INSERT INTO [T] ([CODIGO], [NIF]) VALUES (" + literal + ", '00000000T')"}))
            << codigo;
    EXPECT_EQ(Cajas(), QStringList({"strValorBAS: El valor '1 OR' del campo [CODIGO] no es un número.",
                                    "strValorBAS: El valor '1e3' del campo [CODIGO] no es un número.",
                                    "strValorBAS: El valor '.5' del campo [CODIGO] no es un número.",
                                    "strValorBAS: El valor '12,5' del campo [CODIGO] no es un número."}));
}

// A key of blanks counts as empty. UPDATE and DELETE are refused with a message, whereas SELECT is
// still generated and compares the key with NULL.
TEST_F(Sentencias, EmptyKeyRefusesUpdateAndDeleteAndSelectFindsNoRow)
{
    for (const auto& vacio : {rt::Variant(""), rt::Variant("   ")}) {
        // Both passes compare the whole message list, so the messages of the first pass must go
        // before the second.
        cajas_->clear();
        EXPECT_TRUE(Generar(&clsGestorConexSQL::booGenerarUPDATE, {{"NIF", vacio}}, "CONTACTO", false).isEmpty());
        EXPECT_TRUE(Generar(&clsGestorConexSQL::booGenerarDELETE, {{"NIF", vacio}}, "CONTACTO", false).isEmpty());
        EXPECT_EQ(Cajas(), QStringList({"Generar Update: La clave [NIF] de la tabla [CONTACTOS] no tiene valor.",
                                        "Generar Delete: La clave [NIF] de la tabla [CONTACTOS] no tiene valor."}));
        EXPECT_EQ(Generar(&clsGestorConexSQL::booGenerarSELECT, {{"NIF", vacio}}),
                  QStringList({"SELECT [ALTA], [HIJOS], [NIF], [NOMBRE], [SALDO] FROM [CONTACTOS] WHERE [NIF]=NULL"}));
    }
}

// The refusal concerns a key field without a value, not a table without key fields. With only keys
// nothing follows SET, with no keys nothing follows WHERE, and the generator reports success in
// both cases.
TEST_F(Sentencias, TablesWithoutKeysOrWithOnlyKeysGiveTheirTextsAsTheyAre)
{
    gestor = Cargado(Filas({{"CLAVES", "T", "NIF", "S", "PERSONA", "NIF", "TXT"},
                            {"LIBRE", "T", "NOMBRE", "", "PERSONA", "NOMBRE", "TXT"}}));
    EXPECT_EQ(Generar(&clsGestorConexSQL::booGenerarUPDATE, {}, "CLAVES"),
              QStringList({"UPDATE [T] SET  WHERE [NIF]='00000000T'"}));
    EXPECT_EQ(Generar(&clsGestorConexSQL::booGenerarUPDATE, {}, "LIBRE"),
              QStringList({"UPDATE [T] SET [NOMBRE]='O''NEILL' WHERE "}));
    EXPECT_EQ(Generar(&clsGestorConexSQL::booGenerarSELECT, {}, "LIBRE"),
              QStringList({"SELECT [NOMBRE] FROM [T] WHERE "}));
    EXPECT_EQ(Generar(&clsGestorConexSQL::booGenerarDELETE, {}, "LIBRE"), QStringList({"DELETE FROM [T] WHERE "}));
}

// Blanks around the name are not trimmed, so " CONTACTO " fails just like the unknown OTRA, each
// with one message; "contacto" is found.
TEST_F(Sentencias, ConnectionNameIsFoundWithoutRegardToCaseButNotWithBlanks)
{
    EXPECT_EQ(Generar(&clsGestorConexSQL::booGenerarDELETE, {}, "contacto").size(), 1);
    EXPECT_TRUE(Generar(&clsGestorConexSQL::booGenerarDELETE, {}, " CONTACTO ", false).isEmpty());
    EXPECT_TRUE(Generar(&clsGestorConexSQL::booGenerarINSERT, {}, "OTRA", false).isEmpty());
    EXPECT_EQ(Cajas(), QStringList({"Generar SQL: " + rt::errorText(rt::err::InvalidCall),
                                    "Generar SQL: " + rt::errorText(rt::err::InvalidCall)}));
}

TEST_F(Sentencias, StatementsAreAppendedPerTableInTableOrderAndCallOrder)
{
    gestor = Cargado(Filas({{"CLIENTES", "DOMICILIO", "CALLE", "", "DOMICILIO", "CALLE", "TXT"},
                            {"CLIENTES", "DOMICILIO", "NIF", "S", "DOMICILIO", "NIF", "TXT"},
                            {"CLIENTES", "PERSONA", "NIF", "S", "PERSONA", "NIF", "TXT"}}));
    const auto datos = Datos({{"DOMICILIO", Registro(*objetos, "DOMICILIO", {{"NIF", "1"}, {"CALLE", "MAYOR"}})},
                              {"PERSONA", Registro(*objetos, "PERSONA", {{"NIF", "1"}})}});
    // The list starts with a text of the caller to show that the generators append to it and do
    // not clear it.
    auto sql = Lista({"previa"});
    EXPECT_TRUE(gestor->booGenerarDELETE("CLIENTES", datos, objetos, sql));
    EXPECT_TRUE(gestor->booGenerarSELECT("CLIENTES", datos, objetos, sql));
    EXPECT_EQ(Textos(sql), QStringList({"previa", "DELETE FROM [DOMICILIO] WHERE [NIF]='1'",
                                        "DELETE FROM [PERSONA] WHERE [NIF]='1'",
                                        "SELECT [CALLE], [NIF] FROM [DOMICILIO] WHERE [NIF]='1'",
                                        "SELECT [NIF] FROM [PERSONA] WHERE [NIF]='1'"}));
    // A failing table stops the walk; the statements of the tables before it stay.
    datos->item("PERSONA").as<rt::Collection>()->remove("NIF");
    // NIF is put back as an empty text, so the property can be read but gives no key value;
    // leaving it out would test an unreadable value instead.
    datos->item("PERSONA").as<rt::Collection>()->add("", "NIF");
    sql->clear();
    EXPECT_FALSE(gestor->booGenerarUPDATE("CLIENTES", datos, objetos, sql));
    EXPECT_EQ(Textos(sql), QStringList({"UPDATE [DOMICILIO] SET [CALLE]='MAYOR' WHERE [NIF]='1'"}));
    EXPECT_EQ(Cajas(), QStringList({"Generar Update: La clave [NIF] de la tabla [PERSONA] no tiene valor."}));
}

// CALLE belongs to an object that isn't in the job data, and NOMBRE has been removed from the
// record. Each leaves two messages, one for the failed read and one for the type of what was left,
// and the INSERT is still generated with NULL in both places.
TEST_F(Sentencias, UnreadableValueIsReportedAndWrittenAsNull)
{
    gestor = Cargado(Filas({{"MIXTA", "T", "CALLE", "", "DOMICILIO", "CALLE", "TXT"},
                            {"MIXTA", "T", "NIF", "S", "PERSONA", "NIF", "TXT"},
                            {"MIXTA", "T", "NOMBRE", "", "PERSONA", "NOMBRE", "TXT"}}));
    auto persona = Registro(*objetos, "PERSONA", {{"NIF", "1"}});
    persona->remove("NOMBRE");
    auto sql = rt::Collection::create();
    EXPECT_TRUE(gestor->booGenerarINSERT("MIXTA", Datos({{"PERSONA", persona}}), objetos, sql));
    EXPECT_EQ(Textos(sql), QStringList({"INSERT INTO [T] ([CALLE], [NIF], [NOMBRE]) VALUES (NULL, '1', NULL)"}));
    const QString noLeido = "strValorBAS: " + rt::errorText(rt::err::InvalidCall);
    const QString noTratable = "Orvanda: Variable de tipo no tratable '0'";
    EXPECT_EQ(Cajas(), QStringList({noLeido, noTratable, noLeido, noTratable}));
}

// The first call has no object manager and the second no list to append to; both must return False
// instead of letting an error out.
TEST_F(Sentencias, MissingJobDataOrManagerFailsTheTable)
{
    auto sql = rt::Collection::create();
    EXPECT_FALSE(gestor->booGenerarINSERT("CONTACTO", Datos({}), nullptr, sql));
    EXPECT_FALSE(gestor->booGenerarINSERT("CONTACTO", Datos({}), objetos, nullptr));
    EXPECT_EQ(sql->count(), 0);
    const QStringList cajas = Cajas();
    // last() needs a list that isn't empty, so the test stops here if no message was collected.
    ASSERT_FALSE(cajas.isEmpty());
    EXPECT_EQ(cajas.last(), "Generar SQL: " + rt::errorText(rt::err::ObjectNotSet));
    EXPECT_TRUE(cajas.contains("Generar Insert: " + rt::errorText(rt::err::ObjectNotSet)));
}

}  // namespace
