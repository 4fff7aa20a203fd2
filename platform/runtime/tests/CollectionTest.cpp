#include "ErrorOf.h"
#include "rtCollection.h"
#include "rtError.h"

#include <gtest/gtest.h>

using namespace rt;

namespace {
QString texts(const Collection& c)
{
    QStringList out;
    for (const auto& v : c)
        out << v.toString();
    return out.join(',');
}
}  // namespace

TEST(Collection, OrderPositionsAndKeys)
{
    Collection c;
    c.add("a", "K_1");
    c.add("b");
    c.add("c", "Ñandú");
    c.addBefore("z", "K_0", 1);
    c.addAfter("y", "", "k_1");
    EXPECT_EQ(texts(c), "z,a,y,b,c");
    EXPECT_EQ(c.item("ñANDÚ").toString(), "c");
    EXPECT_EQ(c.item(Variant("K_0")).toString(), "z");
    EXPECT_EQ(c.item(Variant(2)).toString(), "a");
    EXPECT_FALSE(c.contains(" K_1"));  // blanks count
    c.remove("K_0");
    c.remove(2);
    EXPECT_EQ(texts(c), "a,b,c");
    EXPECT_EQ(c.item("K_1").toString(), "a");
    EXPECT_EQ(c.keyAt(3), "Ñandú");
    EXPECT_EQ(c.keyAt(2), "");
}

TEST(Collection, Errors)
{
    Collection c;
    c.add(1, "A");
    EXPECT_EQ(errorOf([&] { c.add(2, "a"); }), 457);
    EXPECT_EQ(errorOf([&] { (void)c.item("B"); }), 5);
    EXPECT_EQ(errorOf([&] { c.remove("B"); }), 5);
    EXPECT_EQ(errorOf([&] { (void)c.item(0); }), 9);
    EXPECT_EQ(errorOf([&] { (void)c.item(2); }), 9);
    EXPECT_EQ(errorOf([&] { c.addBefore(3, "", 5); }), 9);
    EXPECT_EQ(c.count(), 1);
}

TEST(Collection, FullCaseFolding)
{
    Collection c;
    c.add(1, "STRASSE");
    EXPECT_TRUE(c.contains("straße"));
}

TEST(Collection, ItemsAreReferences)
{
    auto inner = Collection::create();
    Collection outer;
    outer.add(inner, "IN");
    inner->add("x");
    EXPECT_EQ(outer.object<Collection>("IN")->count(), 1);
    EXPECT_EQ(outer.object<Collection>("NONE"), nullptr);
}
