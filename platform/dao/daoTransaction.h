#pragma once
#include "daoDatabase.h"

namespace dao {

// One write transaction on a database, begun at once with the write lock taken
// (BEGIN IMMEDIATE), so that what is read inside it cannot change before it is written.
// It commits only when told; dropping it uncommitted rolls every change back. A
// transaction cannot be begun inside another one on the same connection (an error).
class Transaction {
public:
    explicit Transaction(DatabasePtr database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();

private:
    DatabasePtr m_database;
    bool m_open = false;
};

}  // namespace dao
