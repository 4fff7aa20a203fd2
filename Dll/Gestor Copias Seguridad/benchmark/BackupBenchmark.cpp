// Times saving and verifying a 50 MB database file through the backup manager, with
// the save dialog answered in code. Not a test: run it by hand.
#include "../tests/DialogoGuardarFijo.h"
#include "clsGestorCopiaSeguridad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    {
        // Pages of a database: mostly repeated records with some noise.
        QByteArray pagina;
        QRandomGenerator azar(2008);
        while (pagina.size() < 4096)
            pagina += "12345678Z GARCIA LOPEZ JUAN 6471 " + QByteArray::number(azar.bounded(100000)) + '\0';
        pagina.resize(4096);
        QFile f(dir.filePath("RALVOW07.MDB"));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < 50 * 256; ++i) {
            pagina[i % 4096] = char(azar.bounded(256));
            f.write(pagina);
        }
    }
    const QString archivo = dir.filePath("copia.ZRA");
    clsGestorCopiaSeguridad gestor({}, [&] { return std::make_unique<DialogoGuardarFijo>(archivo); });
    gestor.strClave = QStringLiteral("BENCHMARK");
    gestor.strCarpetaTrabajo = dir.path();
    gestor.booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
    QElapsedTimer reloj;
    reloj.start();
    QString fichero;
    bool cancelado = false;
    const bool ok = gestor.booSalvar(fichero, cancelado);
    std::printf("save and verify 50 MB: %s, %lld ms, archive %lld bytes\n", ok ? "ok" : "FAILED",
                static_cast<long long>(reloj.elapsed()), static_cast<long long>(QFile(archivo).size()));
    return ok ? 0 : 1;
}
