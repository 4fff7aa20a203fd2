#pragma once
#include <QString>

// An exclusive lock on a folder, held while the object lives, so that another process
// knows the folder is in use and leaves it alone. The lock goes with the process, also
// when it is killed.
class BloqueoCarpeta {
public:
    // Takes the lock without waiting; booTomado() tells whether it was taken.
    explicit BloqueoCarpeta(const QString& strCarpeta);
    ~BloqueoCarpeta();
    BloqueoCarpeta(const BloqueoCarpeta&) = delete;
    BloqueoCarpeta& operator=(const BloqueoCarpeta&) = delete;

    // True when the lock is held and the folder is still the one of that name.
    bool booTomado() const;

private:
    QString m_strCarpeta;
    int m_fd = -1;
};
