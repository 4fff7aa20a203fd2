// The restore of a backup of 10,000 declarants (two returns each) through the backup
// manager, with the file chosen in code and the contents report shown and accepted as
// soon as it has its rows, against extracting the same database from a zip archive with
// libzip in the process and with the unzip command (when installed), in interleaved
// rounds. Not a test: run it by hand.
// Usage: restore_benchmark [declarants] [rounds]
// KQ_BENCH_CONSERVAR=<folder> keeps there what the first round gives: the report's rows as
// shown and after each heading's click ("informe.txt"), the messages, the restored
// database and the numbered copies, to compare the results of two builds.
#include "../tests/DialogoGuardarFijo.h"
#include "ClsLLamarInforme.h"
#include "F_INFORME_CS.h"
#include "IDialogoElegir.h"
#include "clsGestorCopiaSeguridad.h"
#include "daoEngine.h"
#include "daoSpanishCollation.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <vector>
#include <zip.h>

namespace {

// Saving and restoring must use the same key, because the restore refuses an archive whose header
// carries another one.
const QString Clave = QStringLiteral("RALVO07W2008CLAV");

// Stands in for the open dialog: Mostrar returns at once and the answer is a fixed path, already
// accepted, so the timed restore does not wait for a user.
class Elegir : public IDialogoElegir {
public:
    explicit Elegir(QString archivo) : m_archivo(std::move(archivo)) {}
    void setStrIdioma(const QString&) override {}
    void setStrPathDefecto(const QString&) override {}
    void AddExtension(const QString&, const QString&, const QString&) override {}
    void Mostrar() override {}
    bool booAceptar() const override { return true; }
    QString strArchivoEscogido() const override { return m_archivo; }

private:
    QString m_archivo;
};

// Fills an existing database with made-up declarants, two returns for each. The tables must
// already be there, since only rows are inserted.
bool llenar(const QString& bd, int declarantes)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(bd).constData(), &db) != SQLITE_OK)
        return false;
    // SQLite refuses a statement that needs a collation its connection does not know, so this
    // comes before the inserts.
    dao::registerSpanishCollation(db);
    // One transaction for all rows, which spares a disk sync per statement. Row 1 gets NIF
    // 000000001 and the name DECLARANTE 7919, row 2 the name DECLARANTE 5831, so the names do not
    // come in NIF order and sorting has work to do. The counters are twice the rowid and that plus
    // one, 2 and 3 for the first person, so the two sets of returns cannot collide.
    const QByteArray sql = "BEGIN;"
                           "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < " +
                           QByteArray::number(declarantes) +
                           ") INSERT INTO PERSONAS (NIF, NOMBRE, MUNICIPIO) "
                           "SELECT printf('%09d', i), 'DECLARANTE ' || ((i * 7919) % 10007), 'BILBAO' FROM c;"
                           "INSERT INTO DECLARANTES (NIF) SELECT NIF FROM PERSONAS;"
                           "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, PARTIDA39) "
                           "SELECT rowid * 2, NIF, 2008, '1T', (rowid % 977) * 12.25 FROM PERSONAS;"
                           "INSERT INTO DECLARACION110 (CONTADOR, NIF, EJERCICIO, PERIODO, PARTIDA39) "
                           "SELECT rowid * 2 + 1, NIF, 2008, '2T', (rowid % 313) * 1000.5 FROM PERSONAS;"
                           "COMMIT;";
    // sqlite3_exec stops at the first statement that fails; the transaction is then still open and
    // closing the connection rolls it back.
    const bool ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Makes the zip that the comparison times are taken from. libzip reads the source file during
// zip_close, so the database must stay unchanged until that call returns, and its result is the
// one that tells whether the archive was written.
bool comprimir(const QString& bd, const QString& zipPath)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    zip_source_t* fuente = zip_source_file(zip, QFile::encodeName(bd).constData(), 0, -1);
    if (!fuente || zip_file_add(zip, "RALVOW07.MDB", fuente, ZIP_FL_OVERWRITE) < 0)
        return false;
    return zip_close(zip) == 0;
}

// The denominator: the database out of the zip archive into a file.
bool descomprimir(const QString& zipPath, const QString& destino)
{
    zip_t* zip = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, nullptr);
    if (!zip)
        return false;
    // The member is taken by position, as comprimir puts a single one in the archive.
    zip_file_t* miembro = zip_fopen_index(zip, 0, 0);
    QFile salida(destino);
    bool ok = miembro && salida.open(QIODevice::WriteOnly);
    // Blocks of 65536 bytes.
    std::vector<char> bloque(1 << 16);
    for (zip_int64_t n; ok && (n = zip_fread(miembro, bloque.data(), bloque.size())) > 0;)
        ok = salida.write(bloque.data(), n) == n;
    if (miembro)
        zip_fclose(miembro);
    zip_close(zip);
    return ok;
}

// The other denominator: the unzip command, start-up included; < 0 when it cannot run.
double unzipComando(const QString& zipPath, const QString& carpeta)
{
    QElapsedTimer reloj;
    reloj.start();
    QProcess unzip;
    // The -o option overwrites without asking; from the second round on the file is already there
    // and a question would block the process until the time limit.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-o"), QStringLiteral("-qq"), zipPath, QStringLiteral("-d"), carpeta});
    // A command that is not installed also ends here, because waitForFinished gives false for a
    // process that did not start.
    if (!unzip.waitForFinished(60000) || unzip.exitStatus() != QProcess::NormalExit || unzip.exitCode() != 0)
        return -1;
    return reloj.nsecsElapsed() / 1e6;
}

// Every row's texts, one row a line, the columns separated by tabs.
QString textosLista(const QTreeWidget* lista)
{
    QString texto;
    for (int r = 0; r < lista->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* elemento = lista->topLevelItem(r);
        QStringList columnas;
        for (int c = 0; c < lista->columnCount(); ++c)
            columnas << elemento->text(c);
        texto += columnas.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return texto;
}

// The report's rows as shown, then after clicking each heading twice.
QString textosInforme(F_INFORME_CS* informe)
{
    auto* lista = informe->findChild<QTreeWidget*>("LtCS");
    QString texto = textosLista(lista);
    for (int c = 0; c < lista->columnCount(); ++c)
        for (int vez = 1; vez <= 2; ++vez) {
            // The header's signal is emitted directly, which runs the connected slots without a
            // simulated mouse click. Two clicks per heading also record what a repeated click does
            // to the order.
            emit lista->header()->sectionClicked(c);
            texto += QStringLiteral("-- heading %1, click %2\n").arg(c + 1).arg(vez) + textosLista(lista);
        }
    return texto;
}

bool escribir(const QString& fichero, const QString& texto)
{
    QFile f(fichero);
    return f.open(QIODevice::WriteOnly) && f.write(texto.toUtf8()) >= 0;
}

// The files of a folder copied into another, made if missing.
void copiarCarpeta(const QString& origen, const QString& destino)
{
    // Only plain files are copied, not sub-folders, which is why main copies the numbered copies
    // with a call of their own. QFile::copy does not replace a file that already exists in the
    // target.
    QDir().mkpath(destino);
    for (const QString& nombre : QDir(origen).entryList(QDir::Files))
        QFile::copy(origen + u'/' + nombre, destino + u'/' + nombre);
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int declarantes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int rondas = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    QTemporaryDir dir;
    const QString trabajo = dir.filePath("trabajo");
    QDir().mkpath(trabajo);
    const QString bd = trabajo + "/RALVOW07.MDB";
    // The copy takes over the permissions of the source file, which may be read-only, so writing
    // is allowed explicitly before the rows are inserted.
    if (!QFile::copy(QStringLiteral(KQ_RALVOW07), bd) || !QFile::setPermissions(bd, QFile::ReadOwner | QFile::WriteOwner) ||
        !llenar(bd, declarantes))
        return 1;
    // Message boxes are answered in code with Yes and their texts are kept, to be printed when a
    // round fails.
    rt::ScopedMsgBoxRecorder cajas;
    cajas->answer(rt::vbYes);
    const QString archivo = dir.filePath("copia.ZRA");
    {
        clsGestorCopiaSeguridad salvar({}, [&] { return std::make_unique<DialogoGuardarFijo>(archivo); });
        salvar.strClave = Clave;
        salvar.strCarpetaTrabajo = trabajo;
        salvar.booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
        QString fichero;
        bool cancelado = false;
        if (!salvar.booSalvar(fichero, cancelado))
            return 1;
    }
    const QString zipPath = dir.filePath("copia.zip");
    if (!comprimir(bd, zipPath))
        return 1;

    const QString conservar = qEnvironmentVariable("KQ_BENCH_CONSERVAR");
    QString informeConservado;
    // The report is accepted as soon as it is up with its rows.
    int filas = -1;
    // A timer of interval 0 fires whenever the event loop is idle, including the one that runs
    // while the launcher waits for the report to close. It is what accepts the report; without it
    // booRestaurar would not return.
    QTimer vigilante;
    QObject::connect(&vigilante, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* informe = qobject_cast<F_INFORME_CS*>(w); informe && informe->isVisible()) {
                filas = informe->findChild<QTreeWidget*>("LtCS")->topLevelItemCount();
                // The texts are taken only once, from the first report shown, and before the click
                // below closes it. The time this takes falls inside the timed restore of that
                // round.
                if (!conservar.isEmpty() && informeConservado.isEmpty())
                    informeConservado = textosInforme(informe);
                informe->findChild<QPushButton*>("Cmd")->click();
            }
    });
    vigilante.start(0);

    std::vector<double> cocientes, cocientesComando;
    for (int r = 0; r < rondas; ++r) {
        QElapsedTimer reloj;
        reloj.start();
        if (!descomprimir(zipPath, dir.filePath("extraida.MDB")))
            return 1;
        const double unzip = reloj.nsecsElapsed() / 1e6;
        const double comando = unzipComando(zipPath, dir.filePath("unzip"));

        // The empty first two arguments leave the compressor and the save dialog at their
        // defaults; the open dialog and the report are given here.
        clsGestorCopiaSeguridad restaurar({}, {}, [&] { return std::make_unique<Elegir>(archivo); },
                                          [] { return std::make_unique<ClsLLamarInforme>(); });
        restaurar.strIdioma = QStringLiteral("C");
        restaurar.strClave = Clave;
        restaurar.strCarpetaTrabajo = trabajo;
        restaurar.strBDLectura = QStringLiteral(KQ_RALVOR07);
        restaurar.strFIni = dir.filePath("RALVO_2007.INI");
        // Without a registered query the manager accepts the content without showing the report,
        // and the row count checked below would stay at -1.
        restaurar.colConsultas->add(QStringLiteral("RESUMEN_DECLARANTES"));
        for (const char* tabla : {"T_VERSION", "T_DESTINOS"})
            restaurar.objConversorBD->booAgregarTabla(QString::fromLatin1(tabla), false);
        for (const char* tabla : {"PERSONAS", "DECLARANTES", "DECLARACION110"})
            restaurar.objConversorBD->booAgregarTabla(QString::fromLatin1(tabla), true);
        for (const char* tabla : {"MARCAS_IMPORTACION", "EJERCICIO", "LISTA_PERIODOS"})
            restaurar.objConversorBD->booAgregarTabla(QString::fromLatin1(tabla), false);
        restaurar.booAgregarFichero(QString(), QStringLiteral("RALVOW07.MDB"));
        // Reset in each round so that a restore which shows no report fails the check instead of
        // passing with the count of the round before.
        filas = -1;
        bool cancelado = false;
        // The clock restarts here, so building and configuring the manager is not part of the
        // measured time.
        reloj.restart();
        const bool ok = restaurar.booRestaurar(cancelado, true);
        const double restauracion = reloj.nsecsElapsed() / 1e6;
        if (!conservar.isEmpty() && r == 0) {
            escribir(conservar + "/informe.txt", informeConservado);
            escribir(conservar + "/mensajes.txt", cajas->prompts().join(QLatin1Char('\n')));
            copiarCarpeta(trabajo, conservar + "/trabajo");
            copiarCarpeta(trabajo + "/_bak", conservar + "/trabajo/_bak");
        }
        // The numbered copies go after each round, so the next one finds number 1 free again and
        // does not search through or pile up old copies.
        QDir(trabajo + "/_bak").removeRecursively();
        if (!ok || cancelado || filas != declarantes) {
            std::printf("restore FAILED (%d rows in the report)\n%s\n", filas,
                        qPrintable(cajas->prompts().join(QLatin1Char('\n'))));
            return 2;
        }
        // The ratio is restore time over extraction time: 900 ms against 300 ms prints 3.00x.
        std::printf("round %d: restore %.1f ms, libzip %.1f ms: %.2fx", r + 1, restauracion, unzip, restauracion / unzip);
        // A round in which the command could not run has -1 here and is left out of the second
        // series.
        if (comando > 0) {
            std::printf(", unzip command %.1f ms: %.2fx", comando, restauracion / comando);
            cocientesComando.push_back(restauracion / comando);
        }
        std::printf("\n");
        cocientes.push_back(restauracion / unzip);
    }
    // Sorted for the median and for the range printed from first to last. Five rounds give the
    // element at index 2; four rounds give index 2 as well, the higher of the two in the middle.
    std::sort(cocientes.begin(), cocientes.end());
    std::printf("restore of %d declarants (archive %lld bytes, zip %lld bytes): %.2fx libzip (median of %d, %.2f-%.2f)\n",
                declarantes, static_cast<long long>(QFile(archivo).size()), static_cast<long long>(QFile(zipPath).size()),
                cocientes[cocientes.size() / 2], rondas, cocientes.front(), cocientes.back());
    if (!cocientesComando.empty()) {
        std::sort(cocientesComando.begin(), cocientesComando.end());
        std::printf("against the unzip command: %.2fx (median, %.2f-%.2f)\n", cocientesComando[cocientesComando.size() / 2],
                    cocientesComando.front(), cocientesComando.back());
    }
    return 0;
}
