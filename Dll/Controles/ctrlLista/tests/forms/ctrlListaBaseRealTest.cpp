#include "ctrlLista.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    const QString usuario = carpeta.filePath("RALVOW07.MDB");
    ASSERT_TRUE(QFile::copy(USER_DB, usuario));
    QFile::setPermissions(usuario, QFile::ReadOwner | QFile::WriteOwner);
    auto escritura = dao::Engine::instance().openDatabase(usuario);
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
        lista.setBDRead(dao::Engine::instance().openDatabase(PROGRAM_DB, false, true));
        lista.setBDWrite(escritura);
        lista.setFicheroINI(carpeta.filePath("RALVO_2007.INI"));
        lista.setFilasPagina(30);
        lista.ConfigurarLista("LST01_ITEM");
        lista.booEstablecerOrden("C020_NOMBRE", nullptr, "ASC");
        lista.CargarDatos(true, true);
        QStringList nifs;
        for (int i = 0; i < lista.lsvLista()->topLevelItemCount(); ++i)
            nifs << lista.lsvLista()->topLevelItem(i)->text(0);
        return nifs;
    };
    EXPECT_EQ(orden(), esperado);
    escritura->execute("DROP INDEX PERSONAS_NOMBRE");
    EXPECT_EQ(orden(), esperado);
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join("|").toStdString();
}
