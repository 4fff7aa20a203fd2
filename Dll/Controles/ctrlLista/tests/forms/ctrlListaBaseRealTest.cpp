#include "ctrlLista.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A writable copy of the built user database in the folder.
dao::DatabasePtr copiaBaseUsuario(const QTemporaryDir& carpeta)
{
    const QString usuario = carpeta.filePath("RALVOW07.MDB");
    EXPECT_TRUE(QFile::copy(USER_DB, usuario));
    QFile::setPermissions(usuario, QFile::ReadOwner | QFile::WriteOwner);
    return dao::Engine::instance().openDatabase(usuario);
}

// The declarant list over the program database and the given user database, with its INI
// in the folder.
void configurarListaDeclarantes(ctrlLista& lista, const QTemporaryDir& carpeta, const dao::DatabasePtr& escritura,
                                int filasPagina)
{
    lista.setBDRead(dao::Engine::instance().openDatabase(PROGRAM_DB, false, true));
    lista.setBDWrite(escritura);
    lista.setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
    lista.setFilasPagina(filasPagina);
    lista.ConfigurarLista("LST01_ITEM");
}

// The NIFs of the rows the list shows.
QStringList nifsMostrados(ctrlLista& lista)
{
    QStringList nifs;
    for (int i = 0; i < lista.lsvLista()->topLevelItemCount(); ++i)
        nifs << lista.lsvLista()->topLevelItem(i)->text(0);
    return nifs;
}

}  // namespace

// The main program's lists, read by the real loader from the built program database and
// opened on a copy of the built user database.
TEST(ListasDelPrograma, TheDefinitionsLoadAndTheirQueriesRunOnTheUserDatabase)
{
    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir carpeta;
    const QString usuario = carpeta.filePath("RALVOW07.MDB");
    ASSERT_TRUE(QFile::copy(USER_DB, usuario));
    auto escritura = dao::Engine::instance().openDatabase(usuario);
    escritura->execute("INSERT INTO PERSONAS (NIF, NOMBRE, MUNICIPIO) VALUES ('B48000001', 'ZUBIETA SL', 'BILBAO')");
    escritura->execute("INSERT INTO PERSONAS (NIF, NOMBRE, MUNICIPIO) VALUES ('A48000002', 'ARANA SA', 'GETXO')");
    escritura->execute("INSERT INTO DECLARANTES (NIF) VALUES ('B48000001')");
    escritura->execute("INSERT INTO DECLARANTES (NIF) VALUES ('A48000002')");
    const struct {
        const char* nombre;
        int columnas;
        const char* clave;
        int registros;
    } listas[] = {{"LST01_ITEM", 4, "C010_NIF", 2}, {"LST02_ITEM", 11, "CONTADOR", 0}, {"LST03_ITEM", 12, "NIF", 0}};
    for (const auto& l : listas) {
        ctrlLista lista;
        lista.setBDRead(dao::Engine::instance().openDatabase(PROGRAM_DB, false, true));
        lista.setBDWrite(escritura);
        lista.setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
        lista.setFilasPagina(18);
        lista.ConfigurarLista(l.nombre);
        ASSERT_EQ(lista.Definicion()->count(), l.columnas) << l.nombre;
        EXPECT_EQ(lista.colClaves()->item(1).toString(), l.clave) << l.nombre;
        for (const auto& item : *lista.Definicion()) {
            const auto columna = item.as<clsControlLista>();
            EXPECT_FALSE(columna->strEtiqueta().isEmpty()) << l.nombre;
        }
        lista.setIdioma("E");
        lista.CargarDatos(true, true);
        EXPECT_EQ(lista.lngNumRegistros(), l.registros) << l.nombre;
        EXPECT_TRUE(cajas->calls().empty()) << l.nombre << " " << cajas->prompts().join("|").toStdString();
        if (QString(l.nombre) == "LST01_ITEM") {
            EXPECT_TRUE(lista.booEstablecerOrden("C020_NOMBRE", nullptr, "ASC"));
            lista.CargarDatos(true, true);
            EXPECT_EQ(lista.lsvLista()->topLevelItem(0)->text(1), "ARANA SA");
            EXPECT_EQ(lista.colElementoSeleccionado()->item("C010_NIF").toString(), "A48000002");
        }
    }
}

// The declarant list in the Spanish order over the cases where an order can go wrong,
// read off the user database's index on the name and, with the index dropped, sorted by
// the engine: the same rows in the same order. Names equal in that order keep the order
// in which they were entered.
TEST(ListasDelPrograma, TheDeclarantListKeepsTheSpanishOrderWithAndWithoutTheIndex)
{
    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir carpeta;
    auto escritura = copiaBaseUsuario(carpeta);
    const char* const nombres[] = {"peña",   "PENA", "Pena",  "Ávila", "avila", "chico", "cuenca", "llanes", "luna",
                                   nullptr,  "",     " zeta", "zeta",  "o'neill", "ona", "ñandú", "nz",     "Muñoz",
                                   "munoz", "ábaco", "a-b",   "a b",   "a.b",   "ab",    "Çava",  "1000",   "2"};
    int n = 0;
    for (const char* nombre : nombres) {
        const QString nif = QStringLiteral("N%1").arg(++n, 2, 10, QLatin1Char('0'));
        const QString valor = nombre ? u'\'' + QString::fromUtf8(nombre).replace(u'\'', QStringLiteral("''")) + u'\''
                                     : QStringLiteral("NULL");
        escritura->execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', %2)").arg(nif, valor));
        escritura->execute(QStringLiteral("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(nif));
    }
    const QStringList esperado{"N10", "N11", "N12", "N26", "N27", "N22", "N21", "N23", "N24", "N20",
                               "N04", "N05", "N25", "N06", "N07", "N08", "N09", "N19", "N18", "N17",
                               "N16", "N14", "N15", "N02", "N03", "N01", "N13"};
    const auto orden = [&] {
        ctrlLista lista;
        configurarListaDeclarantes(lista, carpeta, escritura, 30);
        lista.booEstablecerOrden("C020_NOMBRE", nullptr, "ASC");
        lista.CargarDatos(true, true);
        return nifsMostrados(lista);
    };
    EXPECT_EQ(orden(), esperado);
    escritura->execute("DROP INDEX PERSONAS_NOMBRE");
    EXPECT_EQ(orden(), esperado);
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
}

// Every page of the declarant list, reached by the pager's buttons, a page typed in and
// positioning on a declarant, is the page of the whole sorted read of its query: over names
// that tie, NULL and empty names, accents, ñ, ch and ll, persons that are no declarants, in
// the order by name, after a change to another order and under a condition.
TEST(ListasDelPrograma, EveryPageOfTheDeclarantListIsThePageOfItsWholeSortedRead)
{
    rt::ScopedMsgBoxRecorder cajas;
    QTemporaryDir carpeta;
    auto escritura = copiaBaseUsuario(carpeta);
    const char* const nombres[] = {"peña", "PENA",  "Pena",  "Ávila", "avila", "chico", "cuenca", "llanes", "luna",
                                   nullptr, "",     "ñandú", "nz",    "Muñoz", "munoz", "Çava",   "ch",     "ll"};
    const char* const municipios[] = {"BILBAO", "Ávila", "getxo", nullptr};
    constexpr int Personas = 1300;
    escritura->execute("BEGIN");
    for (int i = 0; i < Personas; ++i) {
        const char* nombre = nombres[i % std::size(nombres)];
        const auto texto = [](const QString& t) { return u'\'' + t + u'\''; };
        // A third of the declarants tie on the bare name, the others in smaller groups.
        const QString valor = !nombre      ? QStringLiteral("NULL")
                              : i % 3 == 0 ? texto(QString::fromUtf8(nombre))
                                           : texto(QString::fromUtf8(nombre) + QStringLiteral(" %1").arg(i * 31 % 40));
        const char* municipio = municipios[i % std::size(municipios)];
        const QString nif = QStringLiteral("N%1").arg(i * 7919 % Personas, 4, 10, QLatin1Char('0'));
        escritura->execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, MUNICIPIO) VALUES ('%1', %2, %3)")
                               .arg(nif, valor, municipio ? texto(QString::fromUtf8(municipio)) : QStringLiteral("NULL")));
        if (i % 13 != 5)
            escritura->execute(QStringLiteral("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(nif));
    }
    escritura->execute("COMMIT");

    const auto leidos = [&](const QString& sql) {
        QStringList nifs;
        for (auto rs = escritura->openRecordset(sql); !rs->eof(); rs->moveNext())
            nifs << rs->field(0).text();
        return nifs;
    };
    const struct {
        const char* condicion;
        std::vector<std::pair<const char*, const char*>> orden;
        const char* consulta;  // the whole sorted read, by the columns that sort it
    } casos[] = {
        {"", {{"C020_NOMBRE", "ASC"}}, "SELECT C010_NIF FROM LST01 ORDER BY C020_NOMBRE COLLATE SPANISH ASC"},
        {"",
         {{"C030_MUNICIPIO", "DESC"}, {"C020_NOMBRE", "ASC"}},
         "SELECT C010_NIF FROM LST01 ORDER BY C030_MUNICIPIO COLLATE SPANISH DESC, C020_NOMBRE COLLATE SPANISH ASC"},
        {"C020_NOMBRE IS NULL OR C020_NOMBRE NOT LIKE 'p%'",
         {{"C020_NOMBRE", "DESC"}},
         "SELECT C010_NIF FROM LST01 WHERE C020_NOMBRE IS NULL OR C020_NOMBRE NOT LIKE 'p%' "
         "ORDER BY C020_NOMBRE COLLATE SPANISH DESC"},
        // Every declarant without returns: the whole list ties, in the order the list's own
        // query gives them.
        {"",
         {{"C040_NUM_DECL", "DESC"}},
         "SELECT C010_NIF, C020_NOMBRE, C030_MUNICIPIO, C040_NUM_DECL FROM LST01 "
         "ORDER BY C040_NUM_DECL COLLATE SPANISH DESC"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.consulta);
        const QStringList todos = leidos(QString::fromUtf8(c.consulta));
        ASSERT_GT(todos.size(), 18 * 40);
        QFile::remove(carpeta.filePath("RALVO_2007.INI"));
        ctrlLista lista;
        configurarListaDeclarantes(lista, carpeta, escritura, 18);
        lista.setStrSQLWhere(QString::fromUtf8(c.condicion));
        auto orden = rt::Collection::create();
        for (const auto& [campo, tipo] : c.orden)
            ASSERT_TRUE(lista.booEstablecerOrden(campo, orden, tipo));
        lista.CargarDatos(true, true);
        const int paginas = int(todos.size() + 17) / 18;
        const auto comprobar = [&](int pagina) {
            ASSERT_EQ(lista.txtPag()->text(), QStringLiteral("%1 / %2").arg(pagina).arg(paginas));
            ASSERT_EQ(nifsMostrados(lista), todos.mid((pagina - 1) * 18, 18)) << "page " << pagina;
        };
        const auto pulsar = [&](const char* boton) { lista.findChild<QToolButton*>(boton)->click(); };
        const auto escribir = [&](int pagina) {
            lista.txtPag()->clear();
            QTest::keyClicks(lista.txtPag(), QString::number(pagina));
            QTest::keyClick(lista.txtPag(), Qt::Key_Return);
        };
        comprobar(1);
        pulsar("cmdSiguiente");
        comprobar(2);
        escribir(40);
        comprobar(40);
        pulsar("cmdSiguiente");
        comprobar(41);
        pulsar("cmdAnterior");
        pulsar("cmdAnterior");
        comprobar(39);
        pulsar("cmdUltimo");
        comprobar(paginas);
        pulsar("cmdAnterior");
        comprobar(paginas - 1);
        escribir(3);
        comprobar(3);
        pulsar("cmdPrimero");
        comprobar(1);
        // A declarant far down, found by its NIF: its page, with it selected.
        const int buscado = 18 * 30 + 7;
        auto clave = rt::Collection::create();
        lista.InicializarColeccionSeleccion(clave);
        ctrlLista::ModificarCampoElementoSel(clave, "C010_NIF", todos[buscado]);
        lista.Posicionar(clave);
        comprobar(31);
        EXPECT_EQ(lista.colElementoSeleccionado()->item("C010_NIF").toString(), todos[buscado]);
        EXPECT_EQ(lista.colElementoSiguiente()->item("C010_NIF").toString(), todos[buscado + 1]);
        // Every page in turn, from the first to the last and back.
        for (int pagina = 1; pagina <= paginas; ++pagina) {
            escribir(pagina);
            comprobar(pagina);
        }
        for (int pagina = paginas - 1; pagina >= 1; --pagina) {
            pulsar("cmdAnterior");
            comprobar(pagina);
        }
    }
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
}
