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
