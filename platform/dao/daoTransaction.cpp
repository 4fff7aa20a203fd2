/*
 * Runs BEGIN IMMEDIATE, COMMIT and ROLLBACK through the database, with m_open telling whether an
 * end is still owed.
 */
#include "daoTransaction.h"

#include "rtError.h"

namespace dao {

Transaction::Transaction(DatabasePtr database) : m_database(std::move(database))
{
    if (!m_database)
        rt::raise(rt::err::ObjectNotSet);
    m_database->execute(QStringLiteral("BEGIN IMMEDIATE"));
    m_open = true;
}

Transaction::~Transaction()
{
    try {
        rollback();
    } catch (const rt::Error&) {
    }
}

void Transaction::commit()
{
    if (!m_open)
        return;
    m_database->execute(QStringLiteral("COMMIT"));
    // Cleared only after COMMIT succeeds, so a failed commit is still rolled back by the
    // destructor.
    m_open = false;
}

void Transaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_database->isOpen())
        m_database->execute(QStringLiteral("ROLLBACK"));
}

}  // namespace dao
