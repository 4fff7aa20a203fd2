// The automatic-backup program: copies the user database named in the program INI
// (section "QBK_AGREGAR", key "Archivo") to the backup file (section "QBK", key
// "ArchivoQBK") through SQLite's online backup. The copy is made beside the backup file
// and put in its place only once complete, so a failed run leaves the old copy.
// Usage: QBK <program INI>. Exit code 0 when the copy was made or there was nothing to
// copy yet, 1 when it failed, 2 without an INI.
#include "ZRG_FINI.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <sqlite3.h>

namespace {

void Avisar(const QString& p_strTexto) { std::fprintf(stderr, "QBK: %s\n", qPrintable(p_strTexto)); }

bool booCopiar(const QString& p_strOrigen, const QString& p_strTemporal)
{
    sqlite3* origen = nullptr;
    sqlite3* destino = nullptr;
    bool booCorrecto = false;
    if (sqlite3_open_v2(QFile::encodeName(p_strOrigen).constData(), &origen, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_open_v2(QFile::encodeName(p_strTemporal).constData(), &destino,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(origen, 5000);
        if (sqlite3_backup* copia = sqlite3_backup_init(destino, "main", origen, "main")) {
            int rc;
            do {
                rc = sqlite3_backup_step(copia, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    sqlite3_sleep(100);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            booCorrecto = rc == SQLITE_DONE;
            booCorrecto &= sqlite3_backup_finish(copia) == SQLITE_OK;
        }
        if (!booCorrecto)
            Avisar(QString::fromUtf8(sqlite3_errmsg(destino)));
    } else {
        Avisar(QStringLiteral("No se puede abrir ") + p_strOrigen);
    }
    booCorrecto &= sqlite3_close(destino) == SQLITE_OK;
    sqlite3_close(origen);
    return booCorrecto;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() < 2) {
        Avisar(QStringLiteral("falta el fichero INI"));
        return 2;
    }
    const QString strIni = argumentos.at(1);
    const QString strDestino = ZRG_FINI::strLeerIni(strIni, QStringLiteral("QBK"), QStringLiteral("ArchivoQBK"), {});
    const QString strOrigen = ZRG_FINI::strLeerIni(strIni, QStringLiteral("QBK_AGREGAR"), QStringLiteral("Archivo"), {});
    if (strDestino.isEmpty() || strOrigen.isEmpty()) {
        Avisar(QStringLiteral("el fichero INI no indica qué copiar"));
        return 1;
    }
    if (!QFileInfo(strOrigen).isFile())
        return 0;
    const QFileInfo destino(strDestino);
    QTemporaryFile temporal(destino.absoluteDir().filePath(QStringLiteral(".") + destino.fileName() +
                                                           QStringLiteral(".XXXXXX")));
    if (!temporal.open()) {
        Avisar(QStringLiteral("No se puede escribir en ") + destino.absolutePath());
        return 1;
    }
    temporal.close();
    if (!booCopiar(strOrigen, temporal.fileName()))
        return 1;
    if (std::rename(QFile::encodeName(temporal.fileName()).constData(),
                    QFile::encodeName(destino.absoluteFilePath()).constData()) != 0) {
        Avisar(QStringLiteral("No se puede sustituir ") + destino.absoluteFilePath());
        return 1;
    }
    temporal.setAutoRemove(false);
    return 0;
}
