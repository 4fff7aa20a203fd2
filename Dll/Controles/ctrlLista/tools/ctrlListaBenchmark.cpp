// The declarant list over many declarants of a copy of the built user database: its load
// up to the first page shown, against raw SQLite counting the same rows and reading the
// same first page off the same index, in interleaved rounds, each round on new connections
// (their page caches empty, the file in the system's cache); and the memory each takes on
// top of what the process held before (the peak of the resident set). Then pages through
// the list. Not a test: run it by hand.
// Usage: ctrlLista_benchmark [declarants] [rounds]
#include "ctrlLista.h"
#include "daoEngine.h"
#include "daoSpanishCollation.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <sqlite3.h>
#include <vector>

namespace {

const char* const ListQuery = "Select LST01.C010_NIF,LST01.C020_NOMBRE,LST01.C030_MUNICIPIO,LST01.C040_NUM_DECL "
                              "from LST01 order by C020_NOMBRE COLLATE SPANISH ASC";
constexpr int PageRows = 18;

long statusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLong();
    return 0;
}

struct Measure {
    double ms = 0;
    long kib = 0;
};

// Time and peak growth of the resident set of one action.
Measure measure(const std::function<void()>& action)
{
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
    reset.close();
    const long before = statusKiB("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    action();
    return {clock.nsecsElapsed() / 1e6, std::max(0L, statusKiB("VmHWM:") - before)};
}

// Rows of declarants with names in no order, some accented, through one prepared insert.
bool fill(const QString& path, int declarants)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    dao::registerSpanishCollation(db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* person = nullptr;
    sqlite3_stmt* declarant = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO PERSONAS (NIF, NOMBRE, MUNICIPIO) VALUES (?, ?, 'BILBAO')", -1, &person, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO DECLARANTES (NIF) VALUES (?)", -1, &declarant, nullptr);
    const char* const prefixes[] = {"DECLARANTE", "ÁLAVA", "peña", "Muñoz"};
    for (int i = 1; i <= declarants; ++i) {
        const QByteArray nif = QByteArray::number(i).rightJustified(9, '0');
        const QByteArray name = QByteArray(prefixes[i % 4]) + ' ' + QByteArray::number((i * 7919LL) % declarants);
        sqlite3_bind_text(person, 1, nif.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(person, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(declarant, 1, nif.constData(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(person) != SQLITE_DONE || sqlite3_step(declarant) != SQLITE_DONE)
            return false;
        sqlite3_reset(person);
        sqlite3_reset(declarant);
    }
    sqlite3_finalize(person);
    sqlite3_finalize(declarant);
    const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The raw denominator: the count and the first page's rows copied out.
int rawFirstPage(sqlite3* db, std::vector<QByteArray>& shown)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM LST01", -1, &statement, nullptr);
    sqlite3_step(statement);
    const int count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db, (QByteArray(ListQuery) + " LIMIT " + QByteArray::number(PageRows)).constData(), -1,
                       &statement, nullptr);
    shown.clear();
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int i = 0; i < 4; ++i)
            shown.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
    sqlite3_finalize(statement);
    return count;
}

// The page cache a connection may fill, in KiB.
long long cacheKiB(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA cache_size", -1, &statement, nullptr);
    sqlite3_step(statement);
    const long long pages = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return pages < 0 ? -pages : pages * 4;
}

void click(ctrlLista& list, const char* button)
{
    QWidget* w = list.findChild<QWidget*>(button);
    w->metaObject()->invokeMethod(w, "click");
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::ScopedMsgBoxRecorder boxes;
    QTemporaryDir folder;
    const QString user = folder.filePath("RALVOW07.MDB");
    const int declarants = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3;
    if (!QFile::copy(USER_DB, user) || !QFile::setPermissions(user, QFile::ReadOwner | QFile::WriteOwner) ||
        !fill(user, declarants))
        return 1;

    auto programDb = dao::Engine::instance().openDatabase(PROGRAM_DB, false, true);
    long long cache = 0;

    std::vector<double> ratios, memoryRatios;
    int rawCount = 0;
    int listCount = 0;
    QString firstName;
    std::vector<QByteArray> shown;
    for (int r = 0; r < rounds; ++r) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(QFile::encodeName(user).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        dao::registerSpanishCollation(raw);
        const Measure base = measure([&] { rawCount = rawFirstPage(raw, shown); });
        cache = cacheKiB(raw);
        sqlite3_close(raw);
        auto db = dao::Engine::instance().openDatabase(user);
        auto list = std::make_unique<ctrlLista>();
        list->setBDRead(programDb);
        list->setBDWrite(db);
        list->setFicheroINI(folder.filePath("RALVO_2007.INI"));
        list->setFilasPagina(PageRows);
        list->ConfigurarLista("LST01_ITEM");
        list->booEstablecerOrden("C020_NOMBRE", nullptr, "ASC");
        const Measure program = measure([&] { list->CargarDatos(true, true); });
        listCount = list->lngNumRegistros();
        firstName = list->findChild<QTreeWidget*>()->topLevelItem(0)->text(1);
        std::printf("round %d: list %.1f ms %ld KiB, raw SQLite %.1f ms %ld KiB: %.2fx time, %.2fx memory\n", r + 1,
                    program.ms, program.kib, base.ms, base.kib, program.ms / base.ms,
                    double(program.kib) / std::max(base.kib, 1L));
        ratios.push_back(program.ms / base.ms);
        memoryRatios.push_back(double(program.kib) / std::max(base.kib, 1L));
        if (r + 1 == rounds) {
            QElapsedTimer clock;
            clock.start();
            const int pages = std::min(200, list->lngNumPaginas() - 1);
            for (int p = 0; p < pages; ++p)
                click(*list, "cmdSiguiente");
            const double paging = clock.nsecsElapsed() / 1e6;
            clock.restart();
            click(*list, "cmdUltimo");
            std::printf("next page %.2f ms on average over %d; last page %.1f ms\n", paging / std::max(pages, 1), pages,
                        clock.nsecsElapsed() / 1e6);
        }
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(memoryRatios.begin(), memoryRatios.end());
    std::printf("declarants %d: first page %.2fx raw SQLite's indexed first page (median of %d, %.2f-%.2f), "
                "memory %.2fx (%.2f-%.2f); SQLite cache %lld KiB a connection\n",
                declarants, ratios[ratios.size() / 2], rounds, ratios.front(), ratios.back(),
                memoryRatios[memoryRatios.size() / 2], memoryRatios.front(), memoryRatios.back(),
                cache);
    const bool same = rawCount == listCount && firstName == QString::fromUtf8(shown.size() > 1 ? shown[1] : "");
    if (!same)
        std::printf("DIFFERENT: %d rows against %d, first %s\n", listCount, rawCount, qPrintable(firstName));
    return same && boxes->calls().empty() ? 0 : 2;
}
