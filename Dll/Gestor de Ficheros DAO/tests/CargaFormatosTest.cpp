/*
 * Checks how clsProcesadorFicheros turns the rows of a definition table into layouts, fields and
 * groups with start positions. A test fills tabla.filas, calls cargar() and inspects the result
 * through formato() and nombres(), along with the message boxes recorded. The load first asks for
 * the record types, then for the rows of each type, and numbers the positions at the end, so a
 * failure at one stage shows in what the later ones leave undone. The fake table also keeps the
 * queries it was asked and can be told to fail, as a whole or for one record type.
 */
#include "ClsFormato.h"
#include "TablaFormatosFalsa.h"
#include "clsProcesadorFicheros.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

#include <functional>

using filas::Definicion;

namespace {

// The name passed to the load; it comes back in the expected queries and messages.
const QString TABLA = QStringLiteral("QT_FORMATO_ENTRADA");

// Builds the row that opens a group: contador "TAB" marks it as such, tipoDato then carries the
// number of rows and longitud the number of field rows that follow.
Definicion grupo(const char* tipoReg, int orden, const char* nombre, const char* filas, const char* campos)
{
    return {.tipoReg = tipoReg, .orden = orden, .nombre = nombre, .tipoDato = filas, .longitud = campos,
            .contador = "TAB"};
}

Definicion campo(const char* tipoReg, int orden, const char* nombre, const char* tipo, const char* longitud)
{
    return {.tipoReg = tipoReg, .orden = orden, .nombre = nombre, .tipoDato = tipo, .longitud = longitud};
}

// The worked layout: A, B, a group G of 2 rows of C and D, then E.
std::vector<Definicion> ejemplo(const char* tipoReg = "W")
{
    // A takes 1 to 3 and B 4 to 12, since NE+ adds 4 characters to its 5. G takes 13 to 32, two
    // rows of 4 + 6, and E is at 33.
    return {campo(tipoReg, 1, "A", "TXT", "3"), campo(tipoReg, 2, "B", "NE+", "5"),
            grupo(tipoReg, 3, "G", "2", "2"),    campo(tipoReg, 4, "C", "NUM", "4"),
            campo(tipoReg, 5, "D", "TXT", "6"),  campo(tipoReg, 6, "E", "TXT", "1")};
}

class CargaFormatos : public ::testing::Test {
protected:
    // std::ref hands over the fixture's own table and not a copy, so that the queries it notes can
    // be read in tabla.consultas afterwards.
    bool cargar() { return procesador.booFormatos_Cargar(std::ref(tabla), TABLA); }
    std::shared_ptr<ClsFormato> formato(const char* nombre) const
    {
        return procesador.colFormatos()->object<ClsFormato>(QString::fromLatin1(nombre));
    }
    // The keys in collection order, so a comparison checks the sequence as well as the names.
    QStringList nombres(const rt::CollectionPtr& coleccion) const
    {
        QStringList lista;
        for (int i = 1; i <= coleccion->count(); ++i)
            lista << coleccion->keyAt(i);
        return lista;
    }

    TablaFormatosFalsa tabla;
    clsProcesadorFicheros procesador;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(CargaFormatos, WorkedLayoutGetsItsPositionsAndLength)
{
    tabla.filas = ejemplo();
    ASSERT_TRUE(cargar());
    EXPECT_TRUE(cajas->calls().empty());
    auto w = formato("W");
    ASSERT_TRUE(w);
    // C and D are absent here because they belong to G, which holds one place among the fields of
    // the layout.
    EXPECT_EQ(nombres(w->colCampos()), (QStringList{"A", "B", "G", "E"}));
    auto a = w->colCampos()->object<ClsCampo>("A");
    auto b = w->colCampos()->object<ClsCampo>("B");
    auto e = w->colCampos()->object<ClsCampo>("E");
    auto g = w->colCampos()->object<clsTabla>("G");
    ASSERT_TRUE(a && b && e && g);
    auto c = g->colCampos()->object<ClsCampo>("C");
    auto d = g->colCampos()->object<ClsCampo>("D");
    ASSERT_TRUE(c && d);
    EXPECT_EQ(a->lngPosicionInicial(), 1);
    EXPECT_EQ(b->lngPosicionInicial(), 4);
    EXPECT_EQ(b->lngLongRealCampo(), 9);
    // The final position is the one after the last character: 4 + 9 = 13, which is also where G
    // begins.
    EXPECT_EQ(b->lngPosicionFinal(1), 13);
    EXPECT_EQ(c->lngPosicionInicial(1), 13);
    EXPECT_EQ(d->lngPosicionInicial(1), 17);
    // One row length further than in row 1: 13 + 10 = 23. D follows the same rule, 17 + 10 = 27,
    // and ends at 27 + 6 = 33.
    EXPECT_EQ(c->lngPosicionInicial(2), 23);
    EXPECT_EQ(d->lngPosicionFinal(2), 33);
    EXPECT_EQ(c->lngPosicionInicial(3), 33);  // a row beyond the group is not refused
    EXPECT_EQ(e->lngPosicionInicial(7), 33);  // outside a group the row plays no part
    EXPECT_EQ(g->lngLongitudFila(), 10);
    EXPECT_EQ(g->lngFilas(), 2);
    EXPECT_EQ(g->lngLongRealTabla(), 20);
    EXPECT_EQ(g->intCampos(), 2);
    EXPECT_TRUE(c->booEnTabla());
    EXPECT_EQ(c->lngLongitudFila(), 10);
    EXPECT_FALSE(a->booEnTabla());
    EXPECT_EQ(a->lngLongitudFila(), 0);
    EXPECT_EQ(w->lnglongitud(), 33);
    EXPECT_TRUE(w->booTieneTabla());
    EXPECT_EQ(g->strTipoObjeto(), QStringLiteral("TABLA"));
    EXPECT_EQ(a->strTipoObjeto(), QStringLiteral("CAMPO"));
}

TEST_F(CargaFormatos, RowOfAGroupAskedBelowOneIsRefused)
{
    tabla.filas = ejemplo();
    ASSERT_TRUE(cargar());
    auto c = formato("W")->colCampos()->object<clsTabla>("G")->campo(1);
    // Row 0 gives 0 and a box. The final position needs the initial one, so its refusal carries
    // the same title.
    EXPECT_EQ(c->lngPosicionInicial(0), 0);
    EXPECT_EQ(c->lngPosicionFinal(0), 0);
    EXPECT_EQ(cajas->prompts(),
              QStringList(2, QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar.")));
    EXPECT_EQ(cajas->titles(), QStringList(2, QStringLiteral("Posición Inicial")));
}

TEST_F(CargaFormatos, LayoutsInTypeOrderRowsInOrdenOrderAndTheQueriesAsked)
{
    // Types and orden values are deliberately mixed, so the order checked below cannot come from
    // the order of the rows.
    tabla.filas = {campo("R02", 2, "Y", "TXT", "1"), campo("r01", 3, "Z", "TXT", "1"),
                   campo("R02", 1, "X", "TXT", "1"), campo("r01", 1, "V", "TXT", "1")};
    ASSERT_TRUE(cargar());
    // The layout's key is in upper case, while the query further down still asks for 'r01' as the
    // table has it.
    EXPECT_EQ(nombres(procesador.colFormatos()), (QStringList{"R01", "R02"}));
    EXPECT_EQ(nombres(formato("R01")->colCampos()), (QStringList{"V", "Z"}));
    EXPECT_EQ(nombres(formato("R02")->colCampos()), (QStringList{"X", "Y"}));
    EXPECT_EQ(procesador.strNombreFormato(1).toString(), QStringLiteral("R01"));
    EXPECT_EQ(procesador.strNombreFormato(2).toString(), QStringLiteral("R02"));
    // Positions count from 1; one past the end and zero both give an empty value.
    EXPECT_TRUE(procesador.strNombreFormato(3).isEmpty());
    EXPECT_TRUE(procesador.strNombreFormato(0).isEmpty());
    // One query for the types, then one per type in the order of that first answer.
    EXPECT_EQ(tabla.consultas,
              (QStringList{"SELECT DISTINCT [TIPO_REG] FROM [QT_FORMATO_ENTRADA] ORDER BY [TIPO_REG]",
                           "SELECT * FROM [QT_FORMATO_ENTRADA] WHERE [TIPO_REG] = 'r01' ORDER BY [ORDEN]",
                           "SELECT * FROM [QT_FORMATO_ENTRADA] WHERE [TIPO_REG] = 'R02' ORDER BY [ORDEN]"}));
}

TEST_F(CargaFormatos, RecordTypeWithAQuoteIsQuotedInTheQuery)
{
    tabla.filas = {campo("O'X", 1, "A", "TXT", "1")};
    ASSERT_TRUE(cargar());
    // The quote is doubled inside the SQL literal, as SQL requires, while the layout keeps its
    // plain name as key.
    EXPECT_TRUE(tabla.consultas.last().contains(QStringLiteral("= 'O''X'")));
    EXPECT_EQ(nombres(formato("O'X")->colCampos()), QStringList{"A"});
}

TEST_F(CargaFormatos, SecondLoadLeavesOnlyTheSecondTable)
{
    tabla.filas = ejemplo("W");
    ASSERT_TRUE(cargar());
    tabla.filas = ejemplo("Q");
    ASSERT_TRUE(cargar());
    // Layouts of the first load are dropped, not added to.
    EXPECT_EQ(nombres(procesador.colFormatos()), QStringList{"Q"});
}

TEST_F(CargaFormatos, EmptyTableLoadsNothingAndAnUnreadableTableFails)
{
    // A table without rows is a successful load of no layouts.
    ASSERT_TRUE(cargar());
    EXPECT_EQ(procesador.colFormatos()->count(), 0);
    tabla.filas = ejemplo();
    ASSERT_TRUE(cargar());
    tabla.falla = true;
    EXPECT_FALSE(cargar());
    // The failed load has already emptied the collection: the layouts of the load before it do not
    // survive.
    EXPECT_EQ(procesador.colFormatos()->count(), 0);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt,
              QStringLiteral("Error al recuperar los formatos de la tabla 'QT_FORMATO_ENTRADA'.\r\n"
                             "SELECT DISTINCT [TIPO_REG] FROM [QT_FORMATO_ENTRADA] ORDER BY [TIPO_REG]"));
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    EXPECT_EQ(cajas->calls()[0].title, rt::applicationTitle());
}

TEST_F(CargaFormatos, LayoutWhoseRowsCannotBeReadStaysEmptyAndTheLoadGoesOn)
{
    tabla.filas = ejemplo("A1");
    auto otro = ejemplo("B1");
    tabla.filas.insert(tabla.filas.end(), otro.begin(), otro.end());
    // Only the query for the rows of A1 fails; the list of types is still read.
    tabla.tipoQueFalla = QStringLiteral("A1");
    EXPECT_FALSE(cargar());
    // A1 keeps its place without fields and B1 is loaded in full, yet the load as a whole reports
    // false.
    EXPECT_EQ(nombres(procesador.colFormatos()), (QStringList{"A1", "B1"}));
    EXPECT_EQ(formato("A1")->colCampos()->count(), 0);
    EXPECT_EQ(formato("B1")->colCampos()->count(), 4);
    // The load failed before the numbering: no layout has start positions.
    EXPECT_EQ(formato("B1")->colCampos()->object<ClsCampo>("B")->lngPosicionInicial(), 0);
    EXPECT_EQ(cajas->prompts(),
              QStringList{"Error al recuperar los campos del formato 'A1'.\r\n"
                          "SELECT * FROM [QT_FORMATO_ENTRADA] WHERE [TIPO_REG] = 'A1' ORDER BY [ORDEN]"});
}

TEST_F(CargaFormatos, ColumnsAreReadWithTheirConversions)
{
    tabla.filas = {
        {.tipoReg = "F", .orden = 1, .nombre = " nif ", .tipoDato = " txt ", .longitud = "9", .contador = "12",
         .valDef = " abc ", .objeto = " declarante ", .propiedad = "nif", .obligatorio = "s", .tipoVisor = "oculto,",
         .defineReg = " s ", .descripcion = "  Número de NIF "},
        {.tipoReg = "F", .orden = 2, .nombre = "X", .tipoDato = "NUM", .longitud = "cinco", .contador = "X1"},
        {.tipoReg = "F", .orden = 3, .nombre = "G", .tipoDato = "1", .longitud = "1", .contador = " tab "},
        {.tipoReg = "F", .orden = 4, .nombre = "H", .tipoDato = "TXT", .longitud = "2"},
    };
    ASSERT_TRUE(cargar());
    auto f = formato("F");
    auto nif = f->colCampos()->object<ClsCampo>("NIF");
    ASSERT_TRUE(nif);
    EXPECT_EQ(nif->strTipoCampo(), QStringLiteral("TXT"));
    EXPECT_EQ(nif->intLongCampo(), 9);
    EXPECT_EQ(nif->lngContador(), 12);
    EXPECT_EQ(nif->strCampoCiego(), QStringLiteral("ABC"));
    EXPECT_EQ(nif->strObjeto(), QStringLiteral("DECLARANTE"));
    EXPECT_EQ(nif->strPropiedad(), QStringLiteral("NIF"));
    EXPECT_EQ(nif->strTipoVisor(), QStringLiteral("OCULTO,"));
    // The description is the exception: it keeps its blanks and its case.
    EXPECT_EQ(nif->strCampoDescripcion(), QStringLiteral("  Número de NIF "));
    EXPECT_TRUE(nif->booObligatorio());
    EXPECT_TRUE(nif->booDefineTipo());
    auto x = f->colCampos()->object<ClsCampo>("X");
    // "X1" and "cinco" are no numbers, and both read as 0 without making the load fail.
    EXPECT_EQ(x->lngContador(), 0);
    EXPECT_EQ(x->intLongCampo(), 0);
    EXPECT_FALSE(x->booObligatorio());
    // " tab " is still taken as the mark of a group, so the row becomes a clsTabla and H goes into
    // it.
    EXPECT_NE(f->colCampos()->object<clsTabla>("G"), nullptr);
    EXPECT_EQ(nombres(f->colCampos()->object<clsTabla>("G")->colCampos()), QStringList{"H"});
    // An obligatory field refuses an empty text but accepts a single blank; an optional one
    // accepts both.
    EXPECT_FALSE(nif->booCumpleObligatorio(QString()));
    EXPECT_TRUE(nif->booCumpleObligatorio(QStringLiteral(" ")));
    EXPECT_TRUE(x->booCumpleObligatorio(QString()));
}

TEST_F(CargaFormatos, MissingColumnIsReportedAndReadsEmpty)
{
    auto filas = rt::Collection::create();
    auto fila = filas::fila(campo("F", 1, "A", "TXT", "2"));
    fila->remove(QStringLiteral("TIPO_VISOR"));
    filas->add(fila);
    // Stands in for the fake table, because the row needs a column taken out: the query for the
    // types gets the one type F, other queries get the prepared row.
    auto consulta = [&](const QString& sql) -> rt::CollectionPtr {
        if (sql.startsWith(QStringLiteral("SELECT DISTINCT"))) {
            auto tipos = rt::Collection::create();
            auto tipo = rt::Collection::create();
            tipo->add(QStringLiteral("F"), QStringLiteral("TIPO_REG"));
            tipos->add(tipo);
            return tipos;
        }
        return filas;
    };
    ASSERT_TRUE(procesador.booFormatos_Cargar(consulta, TABLA));
    EXPECT_EQ(cajas->prompts(),
              QStringList{"No se pudo recuperar la propiedad 'TIPO_VISOR' del formato 'F' de la tabla "
                          "'QT_FORMATO_ENTRADA'."});
    // The missing column costs one message, and the field is loaded with its length all the same.
    EXPECT_EQ(formato("F")->lnglongitud(), 2);
}

TEST_F(CargaFormatos, LayoutEndingInsideItsGroupFailsAndTheNextStartsWithNoGroupOpen)
{
    // G expects 3 fields, but the rows of A1 end after one.
    tabla.filas = {grupo("A1", 1, "G", "2", "3"), campo("A1", 2, "C", "TXT", "1"), campo("B1", 1, "X", "TXT", "1")};
    EXPECT_FALSE(cargar());
    EXPECT_EQ(cajas->prompts(), QStringList{"No se cargó correctamente la tabla 'G' del formato 'A1'."});
    // X lands directly in B1: the group left open in A1 does not carry over to the next layout.
    EXPECT_EQ(nombres(formato("B1")->colCampos()), QStringList{"X"});
}

TEST_F(CargaFormatos, GroupWithoutFieldsSwallowsOneRowAndOccupiesNothing)
{
    tabla.filas = {campo("F", 1, "A", "TXT", "2"), grupo("F", 2, "G", "3", "0"), campo("F", 3, "PERDIDO", "TXT", "4"),
                   campo("F", 4, "B", "TXT", "1")};
    ASSERT_TRUE(cargar());
    ASSERT_EQ(cajas->calls().size(), 2u);
    // PERDIDO is handed to the group, which expects no fields and refuses it; the row is lost, and
    // B then goes to the layout.
    EXPECT_EQ(cajas->calls()[0].prompt, QStringLiteral("La tabla 'G' ya tiene los campos que necesita."));
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("Gestor Ficheros"));
    // The second box comes from the numbering, which finds the group without a first field but
    // goes on.
    EXPECT_EQ(cajas->calls()[1].title, QStringLiteral("Longitud Inicial Campo"));
    auto f = formato("F");
    EXPECT_EQ(nombres(f->colCampos()), (QStringList{"A", "G", "B"}));
    // A takes 1 and 2 and the group nothing, so B starts at 3, although 3 rows were declared.
    EXPECT_EQ(f->colCampos()->object<ClsCampo>("B")->lngPosicionInicial(), 3);
    EXPECT_EQ(f->lnglongitud(), 3);
}

TEST_F(CargaFormatos, GroupRowInsideAnOpenGroupOpensTheNewGroup)
{
    tabla.filas = {grupo("F", 1, "G1", "2", "2"), campo("F", 2, "C", "TXT", "1"), grupo("F", 3, "G2", "1", "1"),
                   campo("F", 4, "D", "TXT", "2"), campo("F", 5, "E", "TXT", "1")};
    ASSERT_TRUE(cargar());
    auto f = formato("F");
    // G2 stands beside G1, not inside it, even though G1 was still waiting for its second field.
    EXPECT_EQ(nombres(f->colCampos()), (QStringList{"G1", "G2", "E"}));
    EXPECT_EQ(nombres(f->colCampos()->object<clsTabla>("G1")->colCampos()), QStringList{"C"});
    EXPECT_EQ(nombres(f->colCampos()->object<clsTabla>("G2")->colCampos()), QStringList{"D"});
    // G1 takes 2 rows of 1 character, G2 one row of 2, so E comes at 5.
    EXPECT_EQ(f->colCampos()->object<ClsCampo>("E")->lngPosicionInicial(), 5);
}

TEST_F(CargaFormatos, DuplicateNamesAreRefusedAndTheLoadStillSucceeds)
{
    // "a" collides with "A" because keys ignore case, and "G " with "G" because the type is
    // trimmed.
    tabla.filas = {campo("F", 1, "A", "TXT", "2"), campo("F", 2, "a", "TXT", "3"), campo("G", 1, "Y", "TXT", "1"),
                   campo("G ", 1, "Z", "TXT", "4")};
    ASSERT_TRUE(cargar());
    EXPECT_EQ(nombres(procesador.colFormatos()), (QStringList{"F", "G"}));
    // The first of each pair stays: length 2 and not 3 for F, 1 and not 4 for G.
    EXPECT_EQ(formato("F")->lnglongitud(), 2);
    EXPECT_EQ(formato("G")->lnglongitud(), 1);
    ASSERT_EQ(cajas->calls().size(), 2u);
    EXPECT_EQ(cajas->titles(), (QStringList{"Agregar Campo", "Error del Formato"}));
    EXPECT_EQ(cajas->calls()[1].prompt, QStringLiteral("Ya hay un formato con el mismo código"));
}

TEST_F(CargaFormatos, GroupWithZeroRowsOccupiesNoCharacters)
{
    tabla.filas = {grupo("F", 1, "G", "0", "1"), campo("F", 2, "C", "TXT", "5"), campo("F", 3, "E", "TXT", "1")};
    ASSERT_TRUE(cargar());
    // C has 5 characters, but 0 rows of them leave the next free position at 1.
    EXPECT_EQ(formato("F")->colCampos()->object<ClsCampo>("E")->lngPosicionInicial(), 1);
    EXPECT_EQ(formato("F")->lnglongitud(), 1);
}

TEST_F(CargaFormatos, GroupWhoseRowLengthIsZeroFailsTheNumbering)
{
    // The only field has length 0, so a row is 0 long and its repetitions would share one
    // position; the numbering refuses that.
    tabla.filas = {grupo("F", 1, "G", "2", "1"), campo("F", 2, "C", "TXT", "0")};
    EXPECT_FALSE(cargar());
    EXPECT_EQ(cajas->prompts(), QStringList{"La longitud de la fila no puede ser 0 en un campo de una tabla."});
    EXPECT_EQ(cajas->titles(), QStringList{"Establecer posiciones iniciales"});
}

TEST_F(CargaFormatos, GroupTooLongForARecordIsAnOverflowNotACrash)
{
    // 2000000000 rows of 30000 characters come to 60000000000000, far beyond 32 bits; the load
    // ends with a box and false.
    tabla.filas = {grupo("F", 1, "G", "2000000000", "1"), campo("F", 2, "C", "TXT", "30000")};
    EXPECT_FALSE(cargar());
    EXPECT_EQ(cajas->titles(), QStringList{"Longitud Inicial Campo"});
}

TEST_F(CargaFormatos, LayoutListEntryTellsWhetherItHasAGroup)
{
    tabla.filas = ejemplo("W");
    tabla.filas.push_back(campo("V", 1, "A", "TXT", "1"));
    ASSERT_TRUE(cargar());
    auto lista = rt::Collection::create();
    EXPECT_TRUE(formato("W")->booExiste_Si_No_Tabla(lista));
    EXPECT_TRUE(formato("V")->booExiste_Si_No_Tabla(lista));
    // A layout that was never loaded adds no entry and gives false, which is why the count below
    // stays at 2.
    EXPECT_FALSE(ClsFormato().booExiste_Si_No_Tabla(lista));
    ASSERT_EQ(lista->count(), 2);
    auto w = lista->object<rt::Collection>("W");
    // An entry is itself a collection: the layout's name under its own key, and under TAB either
    // the word TAB or an empty text when there is no group.
    EXPECT_EQ(w->item("W").toString(), QStringLiteral("W"));
    EXPECT_EQ(w->item("TAB").toString(), QStringLiteral("TAB"));
    EXPECT_EQ(lista->object<rt::Collection>("V")->item("TAB").toString(), QString());
}

}  // namespace
