/*
 * Checks key lookup in a collection and the replacement of a keyed item in place, including what
 * happens when the key or the collection is missing.
 */
#include "ZRG_COL.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

TEST(ZRG_COLTest, KeyExistsTrimsAndIgnoresLetterCase)
{
    auto col = rt::Collection::create();
    col->add("valor", "NIF");
    col->add("sin clave");
    EXPECT_TRUE(ZRG_COL::booExisteClave(" nif ", col));
    EXPECT_TRUE(ZRG_COL::booExisteClave("Nif", col));
    EXPECT_FALSE(ZRG_COL::booExisteClave("NOMBRE", col));
    // The item without a key is not matched by an empty one.
    EXPECT_FALSE(ZRG_COL::booExisteClave("", col));
    EXPECT_EQ(col->count(), 2);
    EXPECT_FALSE(ZRG_COL::booExisteClave("NIF", nullptr));
}

TEST(ZRG_COLTest, ReplacingAnItemKeepsItsPlace)
{
    rt::ScopedMsgBoxRecorder boxes;
    auto col = rt::Collection::create();
    col->add("1", "SECUENCIA");
    col->add("", "VALOR_DEFECTO");
    col->add("TXT", "TIPO_DATO");
    // The new value lands at position 2 again, between its old neighbours, and keeps its key.
    ZRG_COL::SustituirElementoConClave(col, "valor_defecto", "C:/Datos");
    ASSERT_EQ(col->count(), 3);
    EXPECT_EQ(col->item(2).toString(), "C:/Datos");
    EXPECT_EQ(col->item("VALOR_DEFECTO").toString(), "C:/Datos");
    EXPECT_EQ(col->item(3).toString(), "TXT");
    EXPECT_TRUE(boxes->calls().empty());

    // A key the collection lacks: the placeholder cannot go in front of it, and each step
    // reports its own failure.
    ZRG_COL::SustituirElementoConClave(col, "FALTA", "x");
    // A failed step does not stop the next, hence four boxes, and the count below shows that
    // neither "x" nor a placeholder stays behind.
    EXPECT_EQ(boxes->titles(), QStringList(4, "SustituirElementoConClave"));
    EXPECT_EQ(col->count(), 3);
}
