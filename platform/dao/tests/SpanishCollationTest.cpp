#include "TestDatabase.h"
#include "daoSpanishCollation.h"

using namespace dao;

TEST(SpanishCollation, IgnoresCaseAndAccentsAndPutsEnyeAfterN)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"alava", "ÁLAVA", 0},    {"Ávila", "avila", 0},   {"nz", "ña", -1}, {"ña", "o", -1},
        {"n", "ñ", -1},           {"peña", "pena", 1},     {"PEÑA", "peña", 0}, {"ü", "u", 0},
        {"Zamora", "ávila", 1},   {"", "a", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const int r = spanishCompare(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
    }
}

class SpanishOrderTest : public TestDatabase {};

TEST_F(SpanishOrderTest, OrderByNamesTheCollationOnEveryConnection)
{
    auto db = Engine::instance().openDatabase(create("S.MDB", R"(
        CREATE TABLE P (N TEXT COLLATE NOCASE);
        INSERT INTO P VALUES ('Ourense'); INSERT INTO P VALUES ('Navarra'); INSERT INTO P VALUES ('Ñandú');
        INSERT INTO P VALUES ('Álava'); INSERT INTO P VALUES ('albacete'); INSERT INTO P VALUES ('Zamora');
    )"));
    auto rs = db->openRecordset("SELECT N FROM P ORDER BY N COLLATE SPANISH");
    QStringList order;
    for (; !rs->eof(); rs->moveNext())
        order << rs->field(0).text();
    EXPECT_EQ(order, QStringList({"Álava", "albacete", "Navarra", "Ñandú", "Ourense", "Zamora"}));
}
