#include "TestDatabase.h"
#include "daoCriterion.h"
#include "rtError.h"

using namespace dao;

namespace {

const char* const Schema = R"(
CREATE TABLE DECLARANTES (NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, EDAD INTEGER,
                          ALTA DATE, IMPORTE CURRENCY);
CREATE TABLE PROVINCIAS (COD INTEGER PRIMARY KEY, PROVINCIA TEXT);
INSERT INTO DECLARANTES VALUES ('A1', 'O''BRIEN', 30, '2008-12-26', 10.5);
INSERT INTO DECLARANTES VALUES ('B2', 'Begoña', 41, '2008-01-15', NULL);
INSERT INTO DECLARANTES VALUES ('C3', 'CARLOS', NULL, NULL, 3);
INSERT INTO DECLARANTES VALUES ('D4', 'DAVID', 12, '2007-05-01', -2);
INSERT INTO PROVINCIAS VALUES (48, 'BIZKAIA');
)";

QStringList column(Recordset& rs, const QString& name)
{
    QStringList values;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        values << rs.field(name).text();
    return values;
}

}  // namespace

class DynasetTest : public TestDatabase {
protected:
    void SetUp() override
    {
        file = create("D.MDB", Schema);
        db = Engine::instance().openDatabase(file);
        other = Engine::instance().openDatabase(file);
    }
    RecordsetPtr open(const QString& sql) { return db->createQueryDef(sql)->openRecordset(dbOpenDynaset, dbConsistent); }
    QString file;
    DatabasePtr db;
    DatabasePtr other;
};

TEST_F(DynasetTest, ChangesThroughAnotherConnectionShowAndDeletedRowsGive3167)
{
    auto rs = open("Select DECLARANTES.NIF,DECLARANTES.NOMBRE,PROVINCIAS.PROVINCIA from DECLARANTES,PROVINCIAS "
                   "order by NOMBRE");
    ASSERT_EQ(rs->recordCount(), 4);
    EXPECT_EQ(rs->field(0).name(), "NIF");
    EXPECT_EQ(column(*rs, "NOMBRE"), QStringList({"Begoña", "CARLOS", "DAVID", "O'BRIEN"}));
    other->execute("UPDATE DECLARANTES SET NOMBRE = 'CARLA' WHERE NIF = 'C3'");
    other->execute("INSERT INTO DECLARANTES (NIF, NOMBRE) VALUES ('E5', 'EVA')");
    other->execute("DELETE FROM DECLARANTES WHERE NIF = 'D4'");
    rs->setAbsolutePosition(1);
    EXPECT_EQ(rs->field("NOMBRE").text(), "CARLA");  // the change shows, the order was kept
    rs->moveNext();
    EXPECT_DAO_ERROR(rs->field("NIF"), err::RecordDeleted);
    EXPECT_EQ(rs->recordCount(), 4);  // the keyset holds until the set is queried again
    rs->requery();
    EXPECT_EQ(column(*rs, "NIF"), QStringList({"B2", "C3", "E5", "A1"}));
    // Reading gives up its lock: the other connection can still write.
    other->execute("DELETE FROM DECLARANTES WHERE NIF = 'E5'");
    EXPECT_EQ(other->recordsAffected(), 1);
}

TEST_F(DynasetTest, FindPassesOverARowDeletedMeanwhile)
{
    auto rs = open("SELECT NIF, NOMBRE FROM DECLARANTES ORDER BY NIF");
    other->execute("DELETE FROM DECLARANTES WHERE NIF = 'A1'");
    rs->findFirst("NOMBRE = 'CARLOS'");
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field("NIF").text(), "C3");
    rs->findFirst("NIF = 'A1'");
    EXPECT_TRUE(rs->noMatch());
}

TEST_F(DynasetTest, UnkeyedQueriesKeepTheirValues)
{
    for (const char* sql : {"SELECT DISTINCT NOMBRE FROM DECLARANTES ORDER BY NOMBRE",
                            "SELECT NOMBRE, EDAD * 2 AS DOBLE FROM DECLARANTES ORDER BY NOMBRE",
                            "SELECT D.NOMBRE FROM DECLARANTES D ORDER BY NOMBRE"}) {
        auto rs = open(sql);
        ASSERT_EQ(rs->recordCount(), 4) << sql;
        other->execute("DELETE FROM DECLARANTES WHERE NIF = 'B2'");
        rs->moveFirst();
        EXPECT_EQ(rs->field("NOMBRE").text(), "Begoña") << sql;
        other->execute("INSERT INTO DECLARANTES (NIF, NOMBRE) VALUES ('B2', 'Begoña')");
    }
}

TEST_F(DynasetTest, CursorMovesAndPositions)
{
    auto rs = open("SELECT NIF FROM DECLARANTES ORDER BY NIF");
    rs->moveLast();
    EXPECT_EQ(rs->absolutePosition(), 3);
    rs->move(-2);
    EXPECT_EQ(rs->field(0).text(), "B2");
    rs->move(10);
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->absolutePosition(), -1);
    EXPECT_DAO_ERROR(rs->move(1), err::NoCurrentRecord);
    rs->setAbsolutePosition(2);
    EXPECT_EQ(rs->field(0).text(), "C3");
    EXPECT_DAO_ERROR(rs->setAbsolutePosition(4), err::InvalidArgument);
    auto empty = open("SELECT NIF FROM DECLARANTES WHERE NIF = 'Z'");
    EXPECT_TRUE(empty->eof());
    EXPECT_DAO_ERROR(empty->moveFirst(), err::NoCurrentRecord);
    EXPECT_DAO_ERROR(empty->moveLast(), err::NoCurrentRecord);
}

TEST_F(DynasetTest, FindFirstAndNextEvaluateTheCriterion)
{
    auto rs = open("SELECT NIF, NOMBRE, EDAD, ALTA, IMPORTE FROM DECLARANTES ORDER BY NIF");
    const struct {
        const char* criterion;
        const char* nif;  // nullptr: no match
    } cases[] = {
        {"NOMBRE = 'O''BRIEN'", "A1"},
        {"nombre = 'begoña'", "B2"},  // without regard to case
        {"NOMBRE = 'Carlós'", "C3"},  // nor to accents
        {"EDAD = 12", "D4"},
        {"EDAD > 35 AND NIF <> 'A1'", "B2"},
        {"EDAD = 99 OR NOMBRE LIKE 'CAR*'", "C3"},
        {"ALTA = #26/12/2008#", "A1"},
        {"ALTA < #01/01/2008#", "D4"},
        {"IMPORTE = 10.5", "A1"},
        {"IMPORTE < 0", "D4"},
        {"EDAD IS NULL", "C3"},
        {"NOT (EDAD IS NULL) AND [DECLARANTES].[NIF] = 'D4'", "D4"},
        {"EDAD = 30 AND NOMBRE = 'X' OR NIF = 'C3'", "C3"},
        {"EDAD = 41 AND (NOMBRE = 'X' OR NIF = 'C3')", nullptr},
        {"NOMBRE = 'X'' OR ''1''=''1'", nullptr},  // a quote inside the text stays text
        {"EDAD <> 30", "B2"},  // a Null never matches
    };
    for (const auto& c : cases) {
        rs->moveLast();
        rs->findFirst(c.criterion);
        EXPECT_EQ(rs->noMatch(), c.nif == nullptr) << c.criterion;
        if (c.nif)
            EXPECT_EQ(rs->field("NIF").text(), c.nif) << c.criterion;
        else
            EXPECT_EQ(rs->absolutePosition(), 3) << c.criterion;  // the current record stays
    }
    rs->findFirst("EDAD > 20");
    EXPECT_EQ(rs->field("NIF").text(), "A1");
    rs->findNext("EDAD > 20");
    EXPECT_EQ(rs->field("NIF").text(), "B2");
    rs->findNext("EDAD > 20");
    EXPECT_TRUE(rs->noMatch());
    for (const char* bad : {"NIF = ", "NIF = 'A1", "NIF 'A1'", "(NIF = 'A1'", "ALTA = #31/02/x#", "NIF = 'A1' X"})
        EXPECT_DAO_ERROR(rs->findFirst(bad), err::CriterionSyntax);
    EXPECT_DAO_ERROR(rs->findFirst("NADA = 1"), err::TooFewParameters);
}

TEST_F(DynasetTest, ClosedDatabaseAndParameters)
{
    auto query = db->createQueryDef("SELECT NOMBRE FROM DECLARANTES WHERE EDAD > :edad ORDER BY NOMBRE");
    query->setParameter("EDAD", 20);
    auto rs = query->openRecordset(dbOpenDynaset);
    EXPECT_EQ(column(*rs, "NOMBRE"), QStringList({"Begoña", "O'BRIEN"}));
    db->close();
    rs->moveFirst();
    EXPECT_DAO_ERROR(rs->field(0), err::ObjectClosed);
}

class PagedTest : public TestDatabase {
protected:
    void SetUp() override
    {
        file = create("P.MDB", "CREATE TABLE T (N INTEGER PRIMARY KEY, S TEXT)");
        db = Engine::instance().openDatabase(file);
        other = Engine::instance().openDatabase(file);
        db->execute("BEGIN");
        for (int n = 1; n <= 1000; ++n)
            db->execute(QStringLiteral("INSERT INTO T VALUES (%1, 'order by %1')").arg(n));
        db->execute("COMMIT");
    }
    RecordsetPtr open(const QString& sql) { return db->createQueryDef(sql)->openRecordset(dbOpenDynaset, dbPaged); }
    QString file;
    DatabasePtr db;
    DatabasePtr other;
};

// A query that cannot be keyed, read a window at a time: counted whole, its rows in its
// order however they are reached, whatever its text holds after the order.
TEST_F(PagedTest, AQueryThatCannotBeKeyedIsCountedAndReadInItsOrder)
{
    const struct {
        const char* sql;
        int count;
        int first;    // N of the first row; the others follow one by one down
        int missing;  // an N left out, 0 for none
    } cases[] = {
        {"SELECT N, N * 2 AS D FROM T WHERE S <> 'order by 3' ORDER BY N DESC -- newest first", 999, 1000, 3},
        {"SELECT N, (SELECT COUNT(*) FROM T X WHERE X.N < T.N) AS D FROM T ORDER BY N DESC;", 1000, 1000, 0},
        {"SELECT N, N * 2 AS D FROM T ORDER BY N DESC LIMIT 100", 100, 1000, 0},
        {"SELECT N, N * 2 AS D FROM T WHERE N <= 10 ORDER BY [N] DESC", 10, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto rs = open(QString::fromUtf8(c.sql));
        ASSERT_EQ(rs->recordCount(), c.count);
        EXPECT_EQ(rs->fieldNames(), QStringList({"N", "D"}));
        int expected = c.first, rows = 0;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext(), ++rows, --expected) {
            if (expected == c.missing)
                --expected;
            ASSERT_EQ(rs->field(0).value().toLong(), expected) << "row " << rows;
            ASSERT_EQ(rs->field(1).value().isNull(), false);
        }
        EXPECT_EQ(rows, c.count);
        rs->setAbsolutePosition(c.count - 1);
        rs->setAbsolutePosition(0);
        EXPECT_EQ(rs->field(0).value().toLong(), c.first);
    }
}

// Parameters reach the count and the windows; going back reads the window again, so what
// another connection changed shows; a row the count had and the query no longer gives
// is 3167 until the set is queried again. A query that can be keyed stays a keyset.
TEST_F(PagedTest, ChangesShowWhenTheRowsAreReadAgainAndMissingRowsGive3167)
{
    auto query = db->createQueryDef("SELECT N, UPPER(S) AS S FROM T WHERE N > :desde ORDER BY N");
    query->setParameter("desde", 990);
    auto rs = query->openRecordset(dbOpenDynaset, dbPaged);
    ASSERT_EQ(rs->recordCount(), 10);
    EXPECT_EQ(rs->field("S").text(), "ORDER BY 991");
    other->execute("UPDATE T SET S = 'changed' WHERE N = 991");
    other->execute("DELETE FROM T WHERE N = 995");
    rs->moveNext();
    EXPECT_EQ(rs->field(0).value().toLong(), 992);
    rs->moveFirst();
    EXPECT_EQ(rs->field("S").text(), "CHANGED");
    rs->setAbsolutePosition(8);
    EXPECT_EQ(rs->field(0).value().toLong(), 1000);
    rs->moveNext();
    EXPECT_DAO_ERROR(rs->field(0), err::RecordDeleted);
    rs->requery();
    EXPECT_EQ(rs->recordCount(), 9);

    auto keyed = open("SELECT N, S FROM T ORDER BY N");
    ASSERT_EQ(keyed->recordCount(), 999);
    other->execute("DELETE FROM T WHERE N = 1");
    EXPECT_DAO_ERROR(keyed->field(0), err::RecordDeleted);
}
