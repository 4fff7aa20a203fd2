#include "RegistrosLista.h"
#include "daoConstants.h"
#include "daoEngine.h"
#include "daoQueryDef.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// Declarants named "DECL nnnn SL", NIF "Nnnnn", in the order of their names.
QString nombre(int n) { return QStringLiteral("DECL %1 SL").arg(n, 4, 10, QLatin1Char('0')); }
QString nif(int n) { return QStringLiteral("N%1").arg(n, 4, 10, QLatin1Char('0')); }

constexpr int Filas = 18;

// The list's records over one user database, and another workstation's connection to it,
// against a plain model of which declarants the database holds.
class RegistrosOtroPuesto : public ::testing::Test {
protected:
    void abrir(const char* select, int declarantes)
    {
        fichero = carpeta.filePath(QStringLiteral("U%1.MDB").arg(++abiertas));
        QString sql = "CREATE TABLE DECLARANTES (NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE);\n";
        for (int n = 1; n <= declarantes; ++n) {
            sql += QStringLiteral("INSERT INTO DECLARANTES VALUES ('%1', '%2');\n").arg(nif(n), nombre(n));
            modelo.insert(n);
        }
        dao::Engine::instance().createDatabase(fichero, sql);
        bd = dao::Engine::instance().openDatabase(fichero);
        otra = dao::Engine::instance().openDatabase(fichero);
        consulta = select;
        reabrir();
    }
    void reabrir()
    {
        registros.Abrir(bd, {"NIF"}, [&] {
            return bd->createQueryDef(consulta)->openRecordset(dao::dbOpenDynaset, dao::dbConsistent | dao::dbPaged);
        });
    }
    void anadir(int n)
    {
        otra->execute(QStringLiteral("INSERT INTO DECLARANTES VALUES ('%1', '%2')").arg(nif(n), nombre(n)));
        modelo.insert(n);
    }
    void borrar(int n)
    {
        otra->execute(QStringLiteral("DELETE FROM DECLARANTES WHERE NIF = '%1'").arg(nif(n)));
        modelo.erase(n);
    }
    static rt::CollectionPtr claves(int n)
    {
        auto col = rt::Collection::create();
        col->add(nif(n), "NIF");
        return col;
    }
    // The model's place of a declarant (from 1), 0 when it is not there.
    int lugar(int n) const
    {
        const auto it = modelo.find(n);
        return it == modelo.end() ? 0 : int(std::distance(modelo.begin(), it)) + 1;
    }
    // A place as a search near another finds it: 0 when it is further than the search looks.
    static int cercano(int p_lugar, int p_cerca) { return p_lugar && std::abs(p_lugar - p_cerca) <= 64 ? p_lugar : 0; }
    static int numero(const RegistrosLista::Registro& r) { return r.valores.at(0).toString().mid(1).toInt(); }
    // The records of a page, as the model says they are.
    std::vector<int> pagina(int p) const
    {
        std::vector<int> esperados;
        int i = 0;
        for (int n : modelo)
            if (++i > (p - 1) * Filas && i <= p * Filas)
                esperados.push_back(n);
        return esperados;
    }

    QTemporaryDir carpeta;
    QString fichero;
    int abiertas = 0;
    QString consulta;
    dao::DatabasePtr bd;
    dao::DatabasePtr otra;
    RegistrosLista registros;
    std::set<int> modelo;
};

}  // namespace

// A seeded random schedule of another workstation's additions and deletions (before, among
// and after the records read) mixed with the list's steps: a page read, a row made current,
// the current record's place, a declarant positioned by its keys, a search, a reload. After
// every step the records agree with the model: the count, every page's declarants at their
// places, the current record where the model has it (or gone when it is).
TEST_F(RegistrosOtroPuesto, EveryStepAgreesWithWhatTheDatabaseHoldsWhateverTheOtherWorkstationDid)
{
    const char* const consultas[] = {
        // read by places, as the program's declarant list (a computed column)
        "SELECT NIF, NOMBRE, (NOMBRE || '') AS COPIA FROM DECLARANTES ORDER BY NOMBRE",
        // read by the table's keys
        "SELECT NIF, NOMBRE FROM DECLARANTES ORDER BY NOMBRE",
    };
    for (const char* select : consultas) {
        for (const quint32 semilla : {1u, 7u, 42u, 2026u, 31337u}) {
            SCOPED_TRACE(std::string(select) + ", seed " + std::to_string(semilla));
            modelo.clear();
            registros = RegistrosLista();
            abrir(select, 42);
            QRandomGenerator azar(semilla);
            std::vector<RegistrosLista::Registro> leidos;
            unsigned lecturaLeidos = 0;
            int actual = 0;    // the declarant made current, 0 none
            int conocido = 0;  // the place it was last found at
            for (int paso = 0; paso < 300; ++paso) {
                SCOPED_TRACE("step " + std::to_string(paso));
                const int registrosModelo = int(modelo.size());
                const int paginas = std::max((registrosModelo + Filas - 1) / Filas, 1);
                const int accion = int(azar.bounded(8));
                // Each of the list's steps looks at the database first.
                if (accion >= 2 && accion <= 6)
                    registros.booActualizar();
                switch (accion) {
                case 0:
                case 1: {  // the other workstation adds or deletes one, two or three
                    for (int k = int(azar.bounded(1, 4)); k > 0; --k) {
                        const int n = int(azar.bounded(1, 200));
                        if (modelo.count(n) && modelo.size() > 1)
                            borrar(n);
                        else if (!modelo.count(n))
                            anadir(n);
                    }
                    break;
                }
                case 2:
                case 3: {  // a page read
                    const int p = int(azar.bounded(1, paginas + 1));
                    leidos = registros.colLeer((p - 1) * Filas + 1, Filas);
                    lecturaLeidos = registros.lngLectura();
                    ASSERT_EQ(registros.lngRegistros(), registrosModelo);
                    std::vector<int> vistos;
                    for (const auto& r : leidos)
                        vistos.push_back(numero(r));
                    ASSERT_EQ(vistos, pagina(p)) << "page " << p;
                    for (std::size_t i = 0; i < leidos.size(); ++i)
                        ASSERT_EQ(leidos[i].lngNumero, (p - 1) * Filas + int(i) + 1);
                    break;
                }
                case 4: {  // a row of the page read made current
                    if (leidos.empty())
                        break;
                    const auto& r = leidos[azar.bounded(quint32(leidos.size()))];
                    registros.FijarActual(registros.colClaves(r), r.lngNumero, lecturaLeidos);
                    actual = numero(r);
                    conocido = r.lngNumero;
                    break;
                }
                case 5: {  // a declarant looked for by its keys near a place, there or not
                    const int n = int(azar.bounded(1, 200));
                    const int cerca = std::clamp(int(azar.bounded(1, 60)), 1, std::max(registrosModelo, 1));
                    ASSERT_EQ(registros.lngLugar(claves(n), cerca), cercano(lugar(n), cerca)) << nif(n).toStdString();
                    break;
                }
                case 6: {  // a search by name from a place on
                    const int desde = int(azar.bounded(1, registrosModelo + 1));
                    const QString cifra = QString::number(azar.bounded(10));
                    int hallado = 0;
                    const auto col = registros.colBuscar(
                        desde, "NOMBRE", [&](const QString& v) { return v.mid(5, 4).endsWith(cifra); }, hallado);
                    int esperado = 0;
                    int i = 0;
                    for (int n : modelo)
                        if (++i >= desde && !esperado && nombre(n).mid(5, 4).endsWith(cifra))
                            esperado = n;
                    ASSERT_EQ(col ? col->item("NIF").toString() : QString(), esperado ? nif(esperado) : QString());
                    ASSERT_EQ(hallado, lugar(esperado));
                    break;
                }
                default:  // a reload
                    reabrir();
                    break;
                }
                // After a look, the current record where the model has it, found near the place
                // it had; gone when the model lacks it or others took it far away.
                if (actual && accion >= 2) {
                    const int esperado = cercano(lugar(actual), conocido);
                    ASSERT_EQ(registros.lngActual(), esperado) << nif(actual).toStdString();
                    if (esperado) {
                        ASSERT_EQ(numero(registros.colLeer(esperado, 1).at(0)), actual);
                        conocido = esperado;
                    }
                    ASSERT_EQ(registros.lngRegistros(), int(modelo.size()));
                }
            }
        }
    }
}
