#include "ZRG_COL.h"

#include <gtest/gtest.h>

TEST(ZRG_COLTest, KeyExistsTrimsAndIgnoresLetterCase)
{
    auto col = rt::Collection::create();
    col->add("valor", "NIF");
    col->add("sin clave");
    EXPECT_TRUE(ZRG_COL::booExisteClave(" nif ", col));
    EXPECT_TRUE(ZRG_COL::booExisteClave("Nif", col));
    EXPECT_FALSE(ZRG_COL::booExisteClave("NOMBRE", col));
    EXPECT_FALSE(ZRG_COL::booExisteClave("", col));
    EXPECT_EQ(col->count(), 2);
    EXPECT_FALSE(ZRG_COL::booExisteClave("NIF", nullptr));
}
