/*
 * Runs transactions against a small one-table database and checks which rows survive and when the
 * write lock is taken. The fixture creates the table before each test, and the tests open one or
 * more connections to the same file.
 */
#include "TestDatabase.h"
#include "daoDatabase.h"
#include "daoTransaction.h"
#include "rtError.h"

using namespace dao;

namespace {

int rows(Database& db)
{
    return db.openRecordset(QStringLiteral("SELECT COUNT(*) FROM T"))->field(0).value().toLong();
}

}  // namespace

class TransactionTest : public TestDatabase {
protected:
    void SetUp() override { m_file = create("T.MDB", "CREATE TABLE T (ID INTEGER PRIMARY KEY);"); }
    DatabasePtr open() { return Engine::instance().openDatabase(m_file, false, false); }
    QString m_file;
};

TEST_F(TransactionTest, KeepsOnlyWhatIsCommitted)
{
    auto db = open();
    {
        Transaction t(db);
        db->execute("INSERT INTO T VALUES (1)");
        t.commit();
    }
    {
        Transaction t(db);
        // Neither commit nor rollback follows, so leaving the scope must drop row 2.
        db->execute("INSERT INTO T VALUES (2)");
    }
    {
        Transaction t(db);
        db->execute("INSERT INTO T VALUES (3)");
        t.rollback();
        t.commit();
    }
    EXPECT_EQ(rows(*db), 1);
    // The connection is back in its own mode: a statement outside stays.
    db->execute("INSERT INTO T VALUES (4)");
    // A new connection sees only what is committed: rows 1 and 4.
    EXPECT_EQ(rows(*open()), 2);
}

TEST_F(TransactionTest, HoldsTheWriteLockFromItsStart)
{
    auto first = open();
    auto second = open();
    second->openRecordset("PRAGMA busy_timeout = 0");  // fail at once instead of waiting
    Transaction t(first);
    // t has written nothing yet, so this refusal shows that starting it takes the lock.
    EXPECT_THROW(second->execute("INSERT INTO T VALUES (9)"), rt::Error);
    EXPECT_THROW(Transaction{second}, rt::Error);
    EXPECT_THROW(Transaction{first}, rt::Error);  // none inside another
}
