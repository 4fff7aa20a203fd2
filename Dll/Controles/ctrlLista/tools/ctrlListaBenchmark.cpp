// Loads the declarant list over 100,000 declarants of a copy of the built user database,
// then pages through it, and prints the times beside that of the keyset query alone.
#include "ctrlLista.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir carpeta;
    const QString usuario = carpeta.filePath("RALVOW07.MDB");
    if (!QFile::copy(USER_DB, usuario))
        return 1;
    const int declarantes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    auto db = dao::Engine::instance().openDatabase(usuario);
    db->execute("BEGIN");
    for (int i = 1; i <= declarantes; ++i) {
        const QString nif = QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0'));
        db->execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, MUNICIPIO) VALUES ('%1', 'DECLARANTE %2', 'BILBAO')")
                        .arg(nif)
                        .arg((i * 7919) % declarantes));
        db->execute(QStringLiteral("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(nif));
    }
    db->execute("COMMIT");

    QElapsedTimer reloj;
    reloj.start();
    const auto consulta = db->createQueryDef("Select LST01.C010_NIF,LST01.C020_NOMBRE,LST01.C030_MUNICIPIO,"
                                             "LST01.C040_NUM_DECL from LST01 order by C020_NOMBRE ASC");
    const auto keyset = consulta->openRecordset(dao::dbOpenDynaset);
    const qint64 soloConsulta = reloj.restart();

    ctrlLista lista;
    lista.setBDRead(dao::Engine::instance().openDatabase(PROGRAM_DB, false, true));
    lista.setBDWrite(db);
    lista.setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
    lista.setFilasPagina(18);
    lista.ConfigurarLista("LST01_ITEM");
    lista.booEstablecerOrden("C020_NOMBRE", nullptr, "ASC");
    reloj.restart();
    lista.CargarDatos(true, true);
    const qint64 carga = reloj.restart();
    const int paginas = lista.lngNumPaginas();
    for (int p = 0; p < 200 && p < paginas; ++p)
        lista.findChild<QWidget*>("cmdSiguiente")->metaObject()->invokeMethod(lista.findChild<QWidget*>("cmdSiguiente"),
                                                                              "click");
    const qint64 paginado = reloj.restart();
    lista.findChild<QWidget*>("cmdUltimo")->metaObject()->invokeMethod(lista.findChild<QWidget*>("cmdUltimo"), "click");
    const qint64 ultima = reloj.elapsed();
    std::printf("records %d pages %d\nkeyset query alone %lld ms\nCargarDatos %lld ms\n200 pages %lld ms "
                "(%.2f ms a page)\nlast page %lld ms\nboxes %zu\n",
                lista.lngNumRegistros(), paginas, static_cast<long long>(soloConsulta),
                static_cast<long long>(carga), static_cast<long long>(paginado), paginado / 200.0,
                static_cast<long long>(ultima), cajas->calls().size());
    return keyset->recordCount() == lista.lngNumRegistros() ? 0 : 2;
}
