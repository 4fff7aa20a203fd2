/*
 * Checks the SQL functions VAL and ISNUMERIC through the engine itself. Each test first filters
 * the eight rows of P, where the ORDEN values of the matching rows tell which texts passed, then
 * evaluates single expressions without a table.
 */
#include "TestDatabase.h"

using namespace dao;

class JetFunctionsTest : public TestDatabase {
protected:
    void SetUp() override
    {
        m_db = Engine::instance().openDatabase(create("F.MDB", R"(
            CREATE TABLE P (ORDEN INTEGER PRIMARY KEY, VALOR TEXT COLLATE NOCASE);
            INSERT INTO P VALUES (1, '0'); INSERT INTO P VALUES (2, '1'); INSERT INTO P VALUES (3, '4');
            INSERT INTO P VALUES (4, 'M01'); INSERT INTO P VALUES (5, ' 1 2'); INSERT INTO P VALUES (6, '1T');
            INSERT INTO P VALUES (7, '1.234,5'); INSERT INTO P VALUES (8, '');
        )"));
    }
    // The condition is pasted into the SQL as it stands; sorting by ORDEN makes the joined list
    // comparable as one string.
    QString Orders(const QString& where)
    {
        auto rs = m_db->openRecordset("SELECT ORDEN FROM P WHERE " + where + " ORDER BY ORDEN");
        QStringList orders;
        for (; !rs->eof(); rs->moveNext())
            orders << rs->field(0).text();
        return orders.join(',');
    }
    // Null gets its own mark because its text would look the same as an empty string.
    QString One(const QString& expression)
    {
        auto rs = m_db->openRecordset("SELECT " + expression);
        return rs->field(0).value().isNull() ? QStringLiteral("<null>") : rs->field(0).text();
    }
    DatabasePtr m_db;
};

TEST_F(JetFunctionsTest, ValReadsTheLeadingNumberAndComparesAsANumber)
{
    // A quarter is a VALOR whose leading number is above zero; "1T" and " 1 2" count too.
    EXPECT_EQ(Orders("VAL(VALOR) > 0"), "2,3,5,6,7");
    // Blanks are skipped, so ' 1 2' reads as 12, while a comma ends the number, so '3,5' gives 3.
    const std::pair<const char*, const char*> cases[] = {
        {"VAL(' 1 2')", "12"}, {"VAL('M01')", "0"}, {"VAL('&HFF')", "255"},
        {"VAL('3,5')", "3"},   {"VAL(7)", "7"},     {"VAL(NULL)", "<null>"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(One(expression), expected) << expression;
}

TEST_F(JetFunctionsTest, IsNumericFollowsTheSpanishRulesOfTheRunTime)
{
    // A month is a VALOR that is no number.
    EXPECT_EQ(Orders("NOT ISNUMERIC(VALOR)"), "4,5,6,8");
    // Unlike VAL, which passes Null on, ISNUMERIC answers 0 for it.
    const std::pair<const char*, const char*> cases[] = {
        {"ISNUMERIC('1.234,5')", "1"}, {"ISNUMERIC('12-')", "1"}, {"ISNUMERIC(3.5)", "1"},
        {"ISNUMERIC('abc')", "0"},     {"ISNUMERIC(NULL)", "0"},  {"ISNUMERIC('')", "0"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(One(expression), expected) << expression;
}
