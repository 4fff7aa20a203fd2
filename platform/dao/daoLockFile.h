#pragma once
#include <QString>

namespace dao {

// A lock file beside a database, held with flock: shared by every connection, exclusive
// by one that takes the database for itself. Locks never wait; they conflict between
// processes and between connections of one process alike. The file is never deleted
// (deleting it would let a newcomer lock a fresh file while others hold the old one).
class LockFile {
public:
    explicit LockFile(QString path);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // False when another holder's lock conflicts. Where the lock file can neither be
    // created nor opened (read-only media), nobody can lock it and the answer is true.
    bool lockShared();
    bool lockExclusive();
    void unlock();

    // The lock file of a database file.
    static QString pathFor(const QString& databasePath);

private:
    bool lock(int operation);

    QString m_path;
    int m_fd = -1;
};

}  // namespace dao
