/*
 * Checks the keyed, ordered collection: positions that start at 1, keys compared without regard to
 * case, and the error numbers of failed calls. Most tests build a collection by a run of
 * insertions and removals, then compare its order through texts() and its lookups through item,
 * contains and keyAt. Errors are read with errorOf, which turns a raised error into its number.
 */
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
    // From a,b,c this gives z,a,b,c; the next call puts y after the item whose key matches k_1,
    // giving z,a,y,b,c.
    c.addBefore("z", "K_0", 1);
    c.addAfter("y", "", "k_1");
    EXPECT_EQ(texts(c), "z,a,y,b,c");
    EXPECT_EQ(c.item("ñANDÚ").toString(), "c");
    // A Variant holding text is sought as a key, one holding a number as a position.
    EXPECT_EQ(c.item(Variant("K_0")).toString(), "z");
    EXPECT_EQ(c.item(Variant(2)).toString(), "a");
    EXPECT_FALSE(c.contains(" K_1"));  // blanks count
    c.remove("K_0");
    // Once z is gone, y has moved up to position 2, so y is what leaves here.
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
    // A repeated key is error 457, an unknown key 5 and a position out of range 9. The count at
    // the end shows that the refused additions left nothing behind.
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
    // The sharp s folds to two letters, so a comparison letter by letter would miss this match.
    EXPECT_TRUE(c.contains("straße"));
}

// Keys that are one key, and keys that are not, whatever their letters; in a small
// collection, whose keys are sought one by one, and in a large one, whose keys are indexed.
TEST(Collection, KeysMatchWithoutRegardToCase)
{
    const struct {
        const char* stored;
        const char* sought;
        bool same;
    } cases[] = {
        {"K_123", "k_123", true},     {"PDF_BMP_01", "pdf_bmp_01", true}, {"K_12", "K_123", false},
        {"K_12", "K_13", false},      {"Ñandú", "ÑANDÚ", true},           {"ñandu", "ñandú", false},
        {"MASSE", "Maße", true},      {"Maße", "MASSE", true},            {"ﬁn", "FIN", true},
        {"K", "\u212A", true},        {"a b", "A B", true},               {"ab", "a b", false},
        {"Æsir", "æSIR", true},       {"X", "", false}};
    for (const int otras : {0, 3, 20})
        for (const auto& k : cases) {
            Collection c;
            for (int i = 0; i < otras; ++i)
                c.add(i, QStringLiteral("OTRA_%1").arg(i));
            c.add(QStringLiteral("valor"), QString::fromUtf8(k.stored));
            EXPECT_EQ(c.contains(QString::fromUtf8(k.sought)), k.same) << k.stored << " / " << k.sought << " " << otras;
            if (k.same) {
                EXPECT_EQ(c.item(QString::fromUtf8(k.sought)).toString(), "valor") << k.sought;
                // The duplicate check must agree with the lookup: a key that finds the item is
                // also refused for a new one.
                EXPECT_EQ(errorOf([&] { c.add(2, QString::fromUtf8(k.sought)); }), 457) << k.sought;
            }
        }
}

// Keys stay found after the positions move under them, in collections that grow past
// the point where their keys are indexed.
TEST(Collection, KeysFollowInsertionsAndRemovals)
{
    Collection pequena;
    for (int i = 1; i <= 5; ++i)
        pequena.add(i, QStringLiteral("K_%1").arg(i));
    pequena.addBefore(0, "cero", "k_1");
    pequena.remove("K_3");
    pequena.add(6, "K_6");
    EXPECT_EQ(texts(pequena), "0,1,2,4,5,6");
    EXPECT_EQ(pequena.item("k_4").toString(), "4");
    EXPECT_FALSE(pequena.contains("K_3"));
    pequena.clear();
    // Clearing must forget the keys too, or K_1 would be refused here as a duplicate.
    pequena.add(1, "K_1");
    EXPECT_EQ(pequena.item("k_1").toString(), "1");

    Collection c;
    for (int i = 1; i <= 50; ++i)
        c.add(i, QStringLiteral("K_%1").arg(i));
    c.addBefore(0, "cero", 1);
    c.remove("k_10");
    // The item put in front moved K_1 from position 1 to 2. The count is then 50 + 1 - 2 = 49.
    c.remove(2);  // K_1
    EXPECT_EQ(c.count(), 49);
    EXPECT_EQ(c.item("CERO").toString(), "0");
    EXPECT_EQ(c.item("k_2").toString(), "2");
    EXPECT_EQ(c.item("K_50").toString(), "50");
    EXPECT_FALSE(c.contains("K_1"));
    EXPECT_FALSE(c.contains("K_10"));
    EXPECT_EQ(c.keyAt(2), "K_2");
    c.add(10, "K_10");
    EXPECT_EQ(c.item(c.count()).toString(), "10");
}

TEST(Collection, ItemsAreReferences)
{
    auto inner = Collection::create();
    Collection outer;
    outer.add(inner, "IN");
    // Added after inner went into outer, yet counted through outer: the collection holds a
    // reference to the object, not a copy of it.
    inner->add("x");
    EXPECT_EQ(outer.object<Collection>("IN")->count(), 1);
    // An unknown key gives null here, where item raises error 5.
    EXPECT_EQ(outer.object<Collection>("NONE"), nullptr);
}
