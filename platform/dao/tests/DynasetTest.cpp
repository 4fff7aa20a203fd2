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

namespace {

// Every field of every row of a recordset, as text, row by row.
QStringList rowText(Recordset& rs)
{
    QStringList fields;
    for (int i = 0; i < rs.fieldCount(); ++i)
        fields << (rs.field(i).value().isNull() ? QStringLiteral("(null)") : rs.field(i).text());
    return {fields.join(u'|')};
}

}  // namespace

// Rows reached anywhere and in any order are the rows of the query's own whole read at the
// same places: read by their keys (a table's row ids, a view's, a view's column from a
// primary key) or a window at a time (rows without a key, a key that two rows share), over
// names that tie, NULL and empty names, accents, ñ, ch and ll, in an order the index gives
// and one the engine sorts (also by a column's place), under a condition.
TEST_F(PagedTest, RowsReachedAnywhereAreTheRowsOfTheWholeReadAtTheSamePlaces)
{
    db->execute("CREATE TABLE P (NIF TEXT PRIMARY KEY, NOMBRE TEXT)");
    db->execute("CREATE INDEX P_NOMBRE ON P (NOMBRE COLLATE SPANISH)");
    db->execute("CREATE VIEW CON_ID AS SELECT P.rowid AS rowid, NIF, NOMBRE, "
                "(SELECT COUNT(*) FROM T WHERE T.N < P.rowid % 10) AS ANTES FROM P");
    db->execute("CREATE VIEW SIN_ID AS SELECT NIF, NOMBRE, LENGTH(NOMBRE) AS LARGO FROM P");
    db->execute("CREATE VIEW DOBLE AS SELECT P.NIF, P.NOMBRE, T.N FROM P JOIN T ON T.N <= 2");
    const char* const names[] = {"peña", "PENA", "Pena", "Ávila", "avila", "chico", "cuenca", "llanes",
                                 "luna", nullptr, "",     "ñandú", "nz",    "Muñoz", "munoz"};
    constexpr int Rows = 1500;
    db->execute("BEGIN");
    for (int i = 0; i < Rows; ++i) {
        const char* name = names[i % std::size(names)];
        // A third of the rows tie on the bare name; the others tie in smaller groups.
        const QString value = !name ? QStringLiteral("NULL")
                              : i % 3 == 0
                                  ? QStringLiteral("'%1'").arg(QString::fromUtf8(name))
                                  : QStringLiteral("'%1 %2'").arg(QString::fromUtf8(name)).arg((i * 31) % 40);
        db->execute(QStringLiteral("INSERT INTO P VALUES ('%1', %2)").arg((i * 7919) % Rows).arg(value));
    }
    db->execute("COMMIT");
    const char* const queries[] = {
        "SELECT NIF, UPPER(NOMBRE) AS N FROM P ORDER BY NOMBRE COLLATE SPANISH",
        "SELECT NIF, UPPER(NOMBRE) AS N FROM P ORDER BY 2 DESC, 1",
        "SELECT NIF, NOMBRE, ANTES FROM CON_ID WHERE NOMBRE IS NULL OR NOMBRE <> 'luna' "
        "ORDER BY NOMBRE COLLATE SPANISH DESC",
        "SELECT NIF, NOMBRE, ANTES FROM CON_ID ORDER BY ANTES, NOMBRE COLLATE SPANISH",
        "SELECT NIF, LARGO FROM SIN_ID ORDER BY NOMBRE COLLATE SPANISH",
        "SELECT NOMBRE, LARGO FROM SIN_ID ORDER BY NOMBRE COLLATE SPANISH DESC",
        "SELECT NIF, N FROM DOBLE ORDER BY NOMBRE COLLATE SPANISH, N",
    };
    constexpr int Page = 18;
    for (const int cache : {1, Page})
    for (const char* sql : queries) {
        SCOPED_TRACE(sql);
        SCOPED_TRACE(cache);
        QStringList whole;
        auto snapshot = db->openRecordset(QString::fromUtf8(sql), dbOpenSnapshot);
        for (; !snapshot->eof(); snapshot->moveNext())
            whole << rowText(*snapshot);
        auto rs = open(QString::fromUtf8(sql));
        rs->setCacheSize(cache);
        ASSERT_EQ(rs->recordCount(), whole.size());
        const int last = (int(whole.size()) - 1) / Page;
        // A page near the start, a page typed in far down, the next and the previous, the
        // last, the first, then others.
        for (const int page : {4, 40, 41, 40, last, last - 1, 0, 1, 2, 60, 3, 30}) {
            rs->moveFirst();
            rs->move(page * Page);
            for (int row = page * Page; row < std::min(int(whole.size()), page * Page + Page); ++row, rs->moveNext())
                ASSERT_EQ(rowText(*rs), QStringList(whole[row])) << "page " << page << " row " << row;
        }
        QStringList again;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            again << rowText(*rs);
        EXPECT_EQ(again, whole);
    }
}

// Once a row far down has been reached, the rows are read by their ids, a page's worth
// together: a row changed through another connection shows when it is read again, a row
// deleted meanwhile is 3167 at its own place and the rows after it stay where they were,
// until the set is queried again.
TEST_F(PagedTest, RowsReadByTheirIdsShowChangesAndADeletedRowAtItsPlace)
{
    auto rs = open("SELECT N, UPPER(S) AS S FROM T ORDER BY N DESC");
    rs->setCacheSize(18);
    rs->setAbsolutePosition(500);
    EXPECT_EQ(rs->field(0).value().toLong(), 500);
    other->execute("UPDATE T SET S = 'changed' WHERE N = 500");
    other->execute("DELETE FROM T WHERE N = 400");
    EXPECT_EQ(rs->field("S").text(), "ORDER BY 500");  // the same row, not read again
    rs->moveNext();
    EXPECT_EQ(rs->field(0).value().toLong(), 499);
    rs->move(-1);
    EXPECT_EQ(rs->field("S").text(), "CHANGED");
    rs->setAbsolutePosition(600);
    EXPECT_DAO_ERROR(rs->field(0), err::RecordDeleted);
    rs->moveNext();
    EXPECT_EQ(rs->field(0).value().toLong(), 399);
    rs->requery();
    EXPECT_EQ(rs->recordCount(), 999);
    rs->setAbsolutePosition(600);
    EXPECT_EQ(rs->field(0).value().toLong(), 399);
}
