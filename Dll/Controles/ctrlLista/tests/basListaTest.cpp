/*
 * Checks the list's helpers without a window or a database: fitting a text to a length, answering
 * what a type code is, and reading a column's definition by name. The first two tests walk a
 * table, so a new case is a new row. The last builds a definition by hand as a keyed collection
 * and gives it to the column, whose answers must come from it.
 */
#include "basLista.h"
#include "clsControlLista.h"
#include "rtError.h"

#include <gtest/gtest.h>

TEST(basLista, TextsAreFittedToTheirLength)
{
    // The rows with type 33 lose blanks and sign and are filled with zeros; those with type 31
    // keep the sign and are filled with blanks. Alignment 1 fills on the left, and "123456" cut to
    // 4 keeps its end, "3456". Alignment 2 centres, the odd blank going to the right, and 5 leaves
    // "AB" unfilled.
    const struct {
        const char* texto;
        int tipo;
        int alineacion;
        int longitud;
        const char* resultado;
    } casos[] = {
        {" -12 ", 33, 1, 5, "00012"},
        {"+7", 33, 0, 3, "700"},
        {"123456", 33, 1, 4, "3456"},
        {"ABCDEFG", 31, 0, 4, "ABCD"},
        {"AB", 31, 2, 5, " AB  "},
        {"AB", 31, 1, 4, "  AB"},
        {"-AB", 31, 0, 4, "-AB "},
        {"AB", 31, 5, 4, "AB"},
        {"   ", 31, 0, 2, "  "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(basLista::strAjustar(c.texto, c.tipo, c.alineacion, c.longitud), QString::fromUtf8(c.resultado))
            << c.texto;
    EXPECT_EQ(basLista::lngMax(3, 7), 7);
    EXPECT_EQ(basLista::lngMin(3, 7), 3);
    EXPECT_TRUE(basLista::booTextoVacio("  "));
    EXPECT_FALSE(basLista::booTextoVacio(" a "));
}

TEST(clsControlLista, TypeCodesAnswerTheirPredicates)
{
    // "IM" answers both as a number and as an amount. "PR2" is a percentage, but "PR" and "PR23"
    // are nothing, so the length counts; "str" shows that the case counts too.
    const struct {
        const char* codigo;
        bool texto, numerico, importe, porcentaje, fecha, booleano;
    } casos[] = {
        {"STR", true, false, false, false, false, false}, {"TX", true, false, false, false, false, false},
        {"NE", false, true, false, false, false, false},  {"CUR", false, true, false, false, false, false},
        {"IM", false, true, true, false, false, false},   {"PR2", false, false, false, true, false, false},
        {"PR", false, false, false, false, false, false}, {"PR23", false, false, false, false, false, false},
        {"FE", false, false, false, false, true, false},  {"BO", false, false, false, false, false, true},
        {"str", false, false, false, false, false, false},
    };
    for (const auto& c : casos) {
        clsControlLista columna;
        columna.setStrTipoDato(c.codigo);
        EXPECT_EQ(columna.booTexto(), c.texto) << c.codigo;
        EXPECT_EQ(columna.booNumerico(), c.numerico) << c.codigo;
        EXPECT_EQ(columna.booImporte(), c.importe) << c.codigo;
        EXPECT_EQ(columna.booPorcentaje(), c.porcentaje) << c.codigo;
        EXPECT_EQ(columna.booFecha(), c.fecha) << c.codigo;
        EXPECT_EQ(columna.booBooleano(), c.booleano) << c.codigo;
    }
}

TEST(clsControlLista, ValuesAreReadByColumnNameAndAnEmptyOneGivesItsTypesZero)
{
    auto fila = rt::Collection::create();
    fila->add(QStringLiteral("1500"), "dgAncho");
    // A null field is there but has no value: booExiste is true, booTieneValor false, and the
    // number read is 0.
    fila->add(rt::Variant(rt::NullValue{}), "dgTabla");
    fila->add(QStringLiteral("Extra"), "otraColumna");
    clsControlLista columna;
    columna.setColPropiedades(fila);
    // The key was added as "dgAncho", so names are found whatever their case.
    EXPECT_EQ(columna.lngPropiedad("DGANCHO"), 1500);
    EXPECT_EQ(columna.intPropiedad("dgAncho"), 1500);
    EXPECT_EQ(columna.dblPropiedad("dgAncho"), 1500);
    EXPECT_EQ(columna.strPropiedad("dgTabla"), QString());
    EXPECT_EQ(columna.lngPropiedad("dgTabla"), 0);
    EXPECT_TRUE(columna.booExiste("dgTabla"));
    EXPECT_FALSE(columna.booTieneValor("dgTabla"));
    rt::Variant valor;
    EXPECT_TRUE(columna.booTieneValor("otraColumna", &valor));
    EXPECT_EQ(valor.toString(), "Extra");
    EXPECT_FALSE(columna.booExiste("falta"));
    // A name the row lacks throws, unlike a null value.
    EXPECT_THROW(columna.Propiedad("falta"), rt::Error);

    rt::Collection orden;
    // Without a direction the entry gets "ASC". Each call appends one, so the second field is item
    // 2.
    EXPECT_TRUE(columna.booEstablecerOrden("C020_NOMBRE", orden));
    EXPECT_TRUE(columna.booEstablecerOrden("C010_NIF", orden, "DESC"));
    ASSERT_EQ(orden.count(), 2);
    EXPECT_EQ(orden.item(2).as<rt::Collection>()->item("CAMPO").toString(), "C010_NIF");
    EXPECT_EQ(orden.item(2).as<rt::Collection>()->item("TIPO_ORDEN").toString(), "DESC");
    EXPECT_EQ(orden.item(1).as<rt::Collection>()->item("TIPO_ORDEN").toString(), "ASC");
}
