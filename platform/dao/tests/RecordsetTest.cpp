/*
 * Checks how a recordset opened straight from SQL hands out its rows: field lookup, value types,
 * regional text, the end of the rows and the statements it refuses. The tests share one two-row
 * table, built anew for each of them, so a test may rely on both rows being there.
 */
#include "TestDatabase.h"
#include "rtError.h"

using namespace dao;

class RecordsetTest : public TestDatabase {
protected:
    void SetUp() override
    {
        // The rows hold the edge cases: trailing blanks that must survive, an integer too large
        // for 32 bits, and NULL beside an empty text in VACIO.
        db = Engine::instance().openDatabase(create("R.MDB", R"(
            CREATE TABLE VALORES (CODIGO TEXT COLLATE NOCASE, ENTERO INTEGER, REAL REAL, IMPORTE CURRENCY,
                                  GRANDE INTEGER, VACIO TEXT);
            INSERT INTO VALORES VALUES ('uno  ', 7, 1.5, 12.25, 5000000000, NULL);
            INSERT INTO VALORES VALUES ('Dos', -3, 0.25, 3, 1, '');
        )"));
    }
    DatabasePtr db;
};

TEST_F(RecordsetTest, FieldsByPositionAndByNameWithTypedValues)
{
    // Descending ENTERO puts the row with 7 first and the one with -3 second; the checks below
    // depend on that order.
    auto rs = db->openRecordset("SELECT V.CODIGO, V.ENTERO, [REAL], IMPORTE, GRANDE, VACIO FROM VALORES V ORDER BY ENTERO DESC",
                                dbOpenSnapshot, dbForwardOnly | dbReadOnly);
    ASSERT_EQ(rs->fieldCount(), 6);
    EXPECT_EQ(rs->field(0).name(), "CODIGO");  // without the table prefix
    EXPECT_EQ(rs->field(2).name(), "REAL");
    EXPECT_EQ(rs->field("codigo").value(), rt::Variant("uno  "));
    EXPECT_EQ(rs->field("Entero").value(), rt::Variant(std::int32_t(7)));
    EXPECT_EQ(rs->field("REAL").value(), rt::Variant(1.5));
    EXPECT_EQ(rs->field("IMPORTE").value().type(), rt::VarType::Currency);
    // 5000000000 is above 2147483647, the 32-bit limit, so it comes as a Double, though its text
    // shows no exponent.
    EXPECT_EQ(rs->field("GRANDE").value().type(), rt::VarType::Double);
    EXPECT_TRUE(rs->field("VACIO").value().isNull());
    // Regional text: "," as decimal separator, Null as "".
    EXPECT_EQ(rs->field("REAL").text(), "1,5");
    EXPECT_EQ(rs->field("IMPORTE").text(), "12,25");
    EXPECT_EQ(rs->field("GRANDE").text(), "5000000000");
    EXPECT_EQ(rs->field("VACIO").text(), "");
    EXPECT_DAO_ERROR(rs->field("NADA"), err::ItemNotFound);
    EXPECT_DAO_ERROR(rs->field(6), err::ItemNotFound);
    rs->moveNext();
    EXPECT_EQ(rs->field(1).text(), "-3");
    EXPECT_EQ(rs->field(5).value(), rt::Variant(""));
    // Stepping off the last row is allowed and sets eof; only a further move, or reading a field
    // there, raises an error.
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_DAO_ERROR(rs->field(0), err::NoCurrentRecord);
    EXPECT_DAO_ERROR(rs->moveNext(), err::NoCurrentRecord);
    rs->close();
    EXPECT_DAO_ERROR(rs->eof(), err::ObjectClosed);
}

TEST_F(RecordsetTest, EmptyResultIsAtBothEnds)
{
    auto rs = db->openRecordset("SELECT * FROM VALORES WHERE ENTERO > 100");
    EXPECT_TRUE(rs->eof());
    EXPECT_TRUE(rs->bof());
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_EQ(rs->fieldCount(), 6);
}

TEST_F(RecordsetTest, TextComparesWithoutCaseAndDuplicateNamesReachTheFirst)
{
    // CODIGO is declared NOCASE, so 'DOS' finds 'Dos'. The repeated column keeps its own position
    // and can still be reached by number.
    auto rs = db->openRecordset("SELECT DISTINCT [ENTERO],[CODIGO],[CODIGO] FROM [VALORES] WHERE CODIGO = 'DOS'");
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field("CODIGO").text(), "Dos");
    EXPECT_EQ(rs->field(2).name(), "CODIGO");
}

TEST_F(RecordsetTest, ActionStatementsAndTableTypeAreRefused)
{
    EXPECT_DAO_ERROR(db->openRecordset("DELETE FROM VALORES"), err::InvalidOperation);
    EXPECT_DAO_ERROR(db->openRecordset("DELETE FROM VALORES", dbOpenDynaset), err::InvalidOperation);
    EXPECT_DAO_ERROR(db->openRecordset("SELECT * FROM VALORES", dbOpenTable), err::NotSupported);
    EXPECT_DAO_ERROR(db->openRecordset("SELECT * FROM NADA"), err::NoSuchTable);
    // Both rows are still there, so neither refused DELETE was run.
    EXPECT_EQ(db->openRecordset("SELECT COUNT(*) FROM VALORES")->field(0).text(), "2");
}
