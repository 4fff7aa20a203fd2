// The declarant list over many declarants of a copy of the built user database, against
// raw SQLite doing the same beside it, in interleaved rounds, each round on new connections
// (their page caches empty, the file in the system's cache): the load up to the first page
// shown, against counting the same rows and reading the same first page off the same index;
// then the first page typed in, which reads the keys of the list's order, against reading
// the row ids of that order and the page by them; then pages typed in, the next page and
// the last page, against raw SQLite reading the same pages by those row ids. With the
// memory each takes on top of what the process held before (the peak of the resident set).
// Not a test: run it by hand.
// Usage: ctrlLista_benchmark [declarants] [rounds]
#include "ctrlLista.h"
#include "daoEngine.h"
#include "daoSpanishCollation.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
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

// Raw SQLite's pages by key: the row ids of the list's order read once and kept, a page then
// read row by row by its ids, its values copied out.
class RawPages {
public:
    explicit RawPages(sqlite3* db) : m_db(db)
    {
        sqlite3_prepare_v2(db,
                           "SELECT P.NIF, P.NOMBRE, P.MUNICIPIO, "
                           "(SELECT COUNT(*) FROM DECLARACION110 R WHERE R.NIF = D.NIF) "
                           "FROM DECLARANTES D JOIN PERSONAS P ON P.NIF = D.NIF WHERE P.rowid = ?",
                           -1, &m_row, nullptr);
    }
    ~RawPages() { sqlite3_finalize(m_row); }
    void readKeys(int count)
    {
        m_keys.reserve(std::size_t(count));
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db,
                           "SELECT P.rowid FROM DECLARANTES D JOIN PERSONAS P ON P.NIF = D.NIF "
                           "ORDER BY P.NOMBRE COLLATE SPANISH",
                           -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            m_keys.push_back(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
    }
    int pages() const { return int(m_keys.size() + PageRows - 1) / PageRows; }
    // Page p (from 1).
    void page(int p, std::vector<QByteArray>& shown)
    {
        shown.clear();
        const std::size_t end = std::min(m_keys.size(), std::size_t(p) * PageRows);
        for (std::size_t row = std::size_t(p - 1) * PageRows; row < end; ++row) {
            sqlite3_bind_int64(m_row, 1, m_keys[row]);
            if (sqlite3_step(m_row) == SQLITE_ROW)
                for (int i = 0; i < 4; ++i)
                    shown.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(m_row, i)));
            sqlite3_reset(m_row);
        }
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_row = nullptr;
    std::vector<sqlite3_int64> m_keys;
};

void click(ctrlLista& list, const char* button)
{
    QWidget* w = list.findChild<QWidget*>(button);
    w->metaObject()->invokeMethod(w, "click");
}

void typePage(ctrlLista& list, int page)
{
    list.txtPag()->setText(QString::number(page));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list.txtPag(), &enter);
}

// The NIFs of the page the list shows, and of the page raw SQLite read.
QStringList listNifs(ctrlLista& list)
{
    QStringList nifs;
    auto* tree = list.findChild<QTreeWidget*>();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        nifs << tree->topLevelItem(i)->text(0);
    return nifs;
}

QStringList rawNifs(const std::vector<QByteArray>& shown)
{
    QStringList nifs;
    for (std::size_t i = 0; i < shown.size(); i += 4)
        nifs << QString::fromUtf8(shown[i]);
    return nifs;
}

// A page action of the list against raw SQLite's reaching the same page, each timed on its
// own, alternately, and summed over the pages.
struct Paging {
    double listMs = 0;
    double rawMs = 0;
    int pages = 0;
    bool same = true;
    void add(const std::function<void()>& listAction, const std::function<void()>& rawAction, ctrlLista& list,
             const std::vector<QByteArray>& shown)
    {
        rawMs += measure(rawAction).ms;
        listMs += measure(listAction).ms;
        same = same && listNifs(list) == rawNifs(shown);
        ++pages;
    }
    double ratio() const { return listMs / rawMs; }
};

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

    std::vector<double> ratios, memoryRatios, keyRatios, keyMemoryRatios, typedRatios, nextRatios, lastRatios;
    int rawCount = 0;
    int listCount = 0;
    QString firstName;
    std::vector<QByteArray> firstShown, shown;
    bool samePages = true;
    for (int r = 0; r < rounds; ++r) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(QFile::encodeName(user).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        dao::registerSpanishCollation(raw);
        const Measure base = measure([&] { rawCount = rawFirstPage(raw, firstShown); });
        cache = cacheKiB(raw);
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

        // The first page typed in reads the keys of the list's order; raw SQLite reads the
        // row ids of that order and the same page by them.
        RawPages rawPages(raw);
        const int pages = list->lngNumPaginas();
        const int middle = pages / 2;
        const Measure rawKeys = measure([&] {
            rawPages.readKeys(rawCount);
            rawPages.page(middle, shown);
        });
        const Measure listKeys = measure([&] { typePage(*list, middle); });
        samePages = samePages && rawPages.pages() == pages && listNifs(*list) == rawNifs(shown);
        std::printf("  keys read with the first page typed in: list %.1f ms %ld KiB, raw SQLite %.1f ms %ld KiB: "
                    "%.2fx time, %.2fx memory\n",
                    listKeys.ms, listKeys.kib, rawKeys.ms, rawKeys.kib, listKeys.ms / rawKeys.ms,
                    double(listKeys.kib) / std::max(rawKeys.kib, 1L));
        keyRatios.push_back(listKeys.ms / rawKeys.ms);
        keyMemoryRatios.push_back(double(listKeys.kib) / std::max(rawKeys.kib, 1L));

        // Then pages typed in all over the list, the next page from each, and the last page.
        Paging typed, next, last;
        for (int i = 1; i <= 20; ++i) {
            const int page = int(1 + (long long)(pages - 1) * ((i * 7) % 20) / 20);
            typed.add([&] { typePage(*list, page); }, [&] { rawPages.page(page, shown); }, *list, shown);
            next.add([&] { click(*list, "cmdSiguiente"); }, [&] { rawPages.page(page + 1, shown); }, *list, shown);
            last.add([&] { click(*list, "cmdUltimo"); }, [&] { rawPages.page(pages, shown); }, *list, shown);
        }
        samePages = samePages && typed.same && next.same && last.same;
        std::printf("  a page typed in %.3f ms against %.3f ms (%.2fx), the next page %.3f ms against %.3f ms (%.2fx), "
                    "the last page %.3f ms against %.3f ms (%.2fx), on average over %d\n",
                    typed.listMs / typed.pages, typed.rawMs / typed.pages, typed.ratio(), next.listMs / next.pages,
                    next.rawMs / next.pages, next.ratio(), last.listMs / last.pages, last.rawMs / last.pages,
                    last.ratio(), typed.pages);
        typedRatios.push_back(typed.ratio());
        nextRatios.push_back(next.ratio());
        lastRatios.push_back(last.ratio());
        list.reset();
        sqlite3_close(raw);
    }
    const auto range = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return QStringLiteral("%1x (%2-%3)")
            .arg(values[values.size() / 2], 0, 'f', 2)
            .arg(values.front(), 0, 'f', 2)
            .arg(values.back(), 0, 'f', 2);
    };
    std::printf("declarants %d, medians of %d rounds (ranges):\n"
                "  first page %s raw SQLite's indexed first page, memory %s; SQLite cache %lld KiB a connection\n"
                "  keys read with the first page typed in %s raw SQLite reading the row ids and the page, "
                "memory %s (the rows shown, the keys, SQLite's cache)\n"
                "  a page typed in %s, the next page %s, the last page %s raw SQLite reading the same page by key\n",
                declarants, rounds, qPrintable(range(ratios)), qPrintable(range(memoryRatios)), cache,
                qPrintable(range(keyRatios)), qPrintable(range(keyMemoryRatios)), qPrintable(range(typedRatios)),
                qPrintable(range(nextRatios)), qPrintable(range(lastRatios)));
    const bool same = rawCount == listCount && firstName == QString::fromUtf8(firstShown.size() > 1 ? firstShown[1] : "");
    if (!same)
        std::printf("DIFFERENT: %d rows against %d, first %s\n", listCount, rawCount, qPrintable(firstName));
    if (!samePages)
        std::printf("DIFFERENT: the list's pages are not raw SQLite's\n");
    return same && samePages && boxes->calls().empty() ? 0 : 2;
}
