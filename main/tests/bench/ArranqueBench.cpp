// Times the start-up to the shown main window against what it cannot do without: a bare
// Qt main window shown, plus a raw SQLite read of the same definition tables.
// Usage: RALVO_2007_bench [runs]. Not a test: it prints the times and exits 0.
#include "Mdi.h"
#include "RALVO_MAIN.h"
#include "SpecialFolders.h"
#include "ZRG_FINI.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sqlite3.h>

namespace {

// The definition tables that the raw read goes through, so that the reference covers reading the
// data as well as showing a window.
const char* const TABLAS[] = {"MENSAJES",      "INTERFACES_PAN_FORMATOS", "INTERFACES_PAN",   "DEFINICIONES_PAN",
                              "OBJETOS",       "LISTA_SIGLAS",            "LISTA_SECCIONES",  "LISTA_EPIGRAFES",
                              "LISTA_PROVINCIAS", "LISTA_MESES",          "LISTA_ERRORES",    "LISTA_PERIODOS",
                              "MAESTRO_OBJETOS", "INTERFACES_BAS",        "QT_FORMATO_ENTRADA"};

// Counts column values, not rows: 2 rows of 3 columns add 6. A table that cannot be prepared
// leaves st null, so the step returns an error at once, the loop ends and the table adds nothing.
long long filasLeidas(const QString& bd)
{
    sqlite3* db = nullptr;
    long long filas = 0;
    sqlite3_open_v2(QFile::encodeName(bd).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const char* tabla : TABLAS) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, QByteArray("SELECT * FROM ").append(tabla).constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c, ++filas)
                sqlite3_column_text(st, c);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return filas;
}

// Returns the milliseconds spent inside RALVO_MAIN::Main alone. The timer has to be running before
// that call, because a modal dialog blocks it and only the dialog's own event loop lets the timer
// accept it.
double arranque()
{
    // The welcome screen is not part of the start-up: close it as soon as it shows.
    QTimer reloj;
    QObject::connect(&reloj, &QTimer::timeout, [] {
        if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialogo->accept();
    });
    reloj.start(1);
    QElapsedTimer t;
    t.start();
    RALVO_MAIN::Main();
    // Read before the windows are closed, so that the shutdown is not counted.
    const double ms = t.nsecsElapsed() / 1e6;
    // Each run must leave no main window behind, as the next one starts up in the same process.
    // Pending events are handled before and after closing, and the network part is ended last.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* mdi = qobject_cast<Mdi*>(w)) {
            QApplication::processEvents();
            mdi->close();
        }
    QApplication::processEvents();
    RALVO_MAIN::FinalizarGestorRed();
    return ms;
}

// The elapsed time is taken before ventana is destroyed, so closing the bare window is not part of
// it.
double referencia(const QString& bd)
{
    QElapsedTimer t;
    t.start();
    QMainWindow ventana;
    ventana.showMaximized();
    QApplication::processEvents();
    filasLeidas(bd);
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("RALVO_2007"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // Records message boxes over all the runs instead of showing them, so none can stop the clock
    // waiting for an answer; they are listed at the end.
    rt::ScopedMsgBoxRecorder cajas;
    // Text that is not a number reads as 0 and is raised to 1; without an argument there are 5
    // runs.
    const int veces = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir raiz;
    const QString prog = raiz.filePath("prog"), datos = raiz.filePath("datos");
    QDir().mkpath(prog);
    QDir().mkpath(datos);
    // The runs work on copies in a temporary folder, which is removed on return, so the program's
    // own databases stay untouched.
    for (const char* bd : {"RALVOR07.MDB", "RALVOW07.MDB", "RALVON07.MDB"}) {
        QFile::copy(QStringLiteral(KQ_CARPETA_PROGRAMA "/") + bd, prog + "/" + bd);
        QFile::copy(QStringLiteral(KQ_CARPETA_PROGRAMA "/") + bd, datos + "/" + bd);
    }
    QFile::copy(QStringLiteral(KQ_QBK), prog + "/QBK");
    // The folders and the INI values below must be in place before the first call of arranque,
    // which starts the program up from them.
    qputenv(win::ProgramDirVariable, QFile::encodeName(prog));
    qputenv(win::UserDataDirVariable, QFile::encodeName(datos));
    qputenv(win::WindowsDirVariable, QFile::encodeName(raiz.path()));
    qputenv(win::SystemDirVariable, QFile::encodeName(raiz.path()));
    ZRG_FINI::EscribirIni(prog + "/RALVO_2007.INI", "Instalacion", "PrimeraVez", "N");
    ZRG_FINI::EscribirIni(prog + "/RALVO_2007.INI", "Instalacion", "TipoInstalacion", "LOCAL");
    std::printf("definition values read raw: %lld\n", filasLeidas(prog + "/RALVOR07.MDB"));
    for (int i = 0; i < veces; ++i) {
        // The start-up is timed first and the reference after it, in every run. With 300 ms
        // against 60 ms the ratio printed is 5.0.
        const double a = arranque(), r = referencia(prog + "/RALVOR07.MDB");
        std::printf("run %d: start-up to shown window %.1f ms; bare window + raw read %.1f ms; ratio %.1f\n", i + 1,
                    a, r, a / r);
    }
    std::printf("boxes shown: %d\n", static_cast<int>(cajas->calls().size()));
    for (const QString& texto : cajas->prompts())
        std::printf("  %s\n", qPrintable(texto));
    return 0;
}
