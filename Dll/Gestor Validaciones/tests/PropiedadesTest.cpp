/*
 * Checks two small classes: clsTextoIdioma, which keeps texts by language, and clsColPropiedades,
 * which reads typed values out of a collection owned jointly with the caller. The fixture fills
 * one collection with a number, an empty value, a null and a text, then hands it over, and the
 * tests read it back through the typed methods.
 */
#include "clsColPropiedades.h"
#include "clsTextoIdioma.h"
#include "rtError.h"

#include <gtest/gtest.h>

namespace {

TEST(clsTextoIdioma, OneTrimmedTextPerLanguage)
{
    clsTextoIdioma texto;
    EXPECT_EQ(texto.intCount(), 0);
    EXPECT_EQ(texto.strTexto("C"), "");
    texto.Add("C", "  Fecha ");
    // A second text for the same language is ignored without an error; the first one stays.
    // Language codes ignore case.
    texto.Add("C", "Otra");
    EXPECT_EQ(texto.strTexto("c"), "Fecha");
    EXPECT_EQ(texto.intCount(), 1);
    EXPECT_EQ(texto.strTexto("E"), "");
    texto.Add("E", "Data");
    EXPECT_EQ(texto.strTexto("E"), "Data");
    EXPECT_EQ(texto.intCount(), 2);
}

class ColPropiedades : public testing::Test {
protected:
    // Hands over the pointer, not a copy, so items that a test adds to m_col later can be read
    // through m_propiedades.
    void SetUp() override
    {
        m_col->add(2.5, "IMPORTE");
        m_col->add(rt::Variant(), "VACIO");
        m_col->add(rt::Variant(rt::Null), "NULO");
        m_col->add("abc", "TEXTO");
        m_propiedades.setColPropiedades(m_col);
    }
    rt::CollectionPtr m_col = rt::Collection::create();
    clsColPropiedades m_propiedades;
};

TEST_F(ColPropiedades, TypedReadsOfAValue)
{
    // Conversion to an integer rounds halves to the even neighbour: 2.5 gives 2 here, and 3.5
    // gives 4 at the end of the test.
    EXPECT_EQ(m_propiedades.lngPropiedad("IMPORTE"), 2);
    EXPECT_EQ(m_propiedades.intPropiedad("importe"), 2);
    EXPECT_DOUBLE_EQ(m_propiedades.dblPropiedad("IMPORTE"), 2.5);
    EXPECT_EQ(m_propiedades.curPropiedad("IMPORTE"), rt::Currency::fromRaw(25000));
    // The text form uses a decimal comma. The next line reads the same item by its position, which
    // counts from 1.
    EXPECT_EQ(m_propiedades.strPropiedad("IMPORTE"), "2,5");
    EXPECT_EQ(m_propiedades.strPropiedad(1), "2,5");
    m_col->add(3.5, "OTRO");
    EXPECT_EQ(m_propiedades.lngPropiedad("OTRO"), 4);
}

TEST_F(ColPropiedades, EmptyNullAndMissingItems)
{
    rt::Variant valor("sin tocar");
    // An empty or null item exists but has no value. The output argument must keep what it held,
    // and the typed reads fall back to "" or zero.
    for (const char* clave : {"VACIO", "NULO"}) {
        EXPECT_TRUE(m_propiedades.booExiste(clave));
        EXPECT_FALSE(m_propiedades.booTieneValor(clave, &valor));
        EXPECT_EQ(valor, rt::Variant("sin tocar"));
        EXPECT_EQ(m_propiedades.strPropiedad(clave), "");
        EXPECT_EQ(m_propiedades.curPropiedad(clave), rt::Currency());
    }
    EXPECT_FALSE(m_propiedades.booExiste("FALTA", &valor));
    EXPECT_FALSE(m_propiedades.booTieneValor("FALTA"));
    EXPECT_EQ(valor, rt::Variant("sin tocar"));
    EXPECT_EQ(m_propiedades.intPropiedad("FALTA"), 0);
    // Propiedad throws for a missing item, whereas intPropiedad just above returns 0 for the same
    // key.
    EXPECT_THROW(m_propiedades.Propiedad("FALTA"), rt::Error);
    EXPECT_TRUE(m_propiedades.booTieneValor("TEXTO", &valor));
    EXPECT_EQ(valor, rt::Variant("abc"));
}

TEST_F(ColPropiedades, ConversionErrorsReachTheCaller)
{
    EXPECT_THROW(m_propiedades.lngPropiedad("TEXTO"), rt::Error);
    // Without a collection the object behaves as if each item were missing: typed reads give the
    // default, Propiedad throws.
    clsColPropiedades sinColeccion;
    EXPECT_FALSE(sinColeccion.booExiste("IMPORTE"));
    EXPECT_EQ(sinColeccion.dblPropiedad("IMPORTE"), 0);
    EXPECT_THROW(sinColeccion.Propiedad(1), rt::Error);
}

TEST_F(ColPropiedades, TheCallersLaterChangesAreSeen)
{
    m_col->add(7, "NUEVO");
    EXPECT_EQ(m_propiedades.lngPropiedad("NUEVO"), 7);
}

}  // namespace
