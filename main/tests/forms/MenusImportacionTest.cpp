// The two import menus of the main window in the started program: the sibling program's
// database found through ZRA.INI, the declarants ticked in the check list, the result
// told in a box titled with the main window's caption.
#include "GuionDialogos.h"
#include "Mdi.h"
#include "ProgramaInstalado.h"
#include "RALVO_MAIN.h"
#include "ZRG_FINI.h"
#include "clsInterfazAlmacDAO36.h"
#include "daoDatabase.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <sqlite3.h>

namespace {

class MenusImportacion : public ProgramaInstalado {
protected:
    void SetUp() override
    {
        ProgramaInstalado::SetUp();
        ASSERT_NO_FATAL_FAILURE(InstalarLocal());
        ASSERT_TRUE(QDir(m_raiz.path()).mkpath("hermana"));
        ASSERT_NO_FATAL_FAILURE(Arrancar());
    }
    // The sibling program installed in its own folder, as ZRA.INI records it, with three
    // persons of which the first two are form-190 agents; the third's province code is
    // the one given.
    void hermana(const char* codigo, const char* bd, int provinciaTercera = 1)
    {
        ZRG_FINI::EscribirIni(m_raiz.filePath("windows/ZRA.INI"), "PROGRAMAS DE AYUDA", codigo,
                              m_raiz.filePath("hermana/PROGRAMA.EXE"));
        dao::Engine::instance().createDatabase(
            m_raiz.filePath("hermana/") + bd,
            QStringLiteral("CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT, SIGLAS TEXT, CALLE TEXT, "
                           "PORTAL TEXT, LETRA TEXT, ESCALERA TEXT, PISO TEXT, MANO TEXT, CP TEXT, MUNICIPIO TEXT, "
                           "PRO_COD INTEGER, PRO_DES TEXT, TELEFONO TEXT, ACT_CLA TEXT, ACT_EPI TEXT, "
                           "GRAN_EMPRESA TEXT);"
                           "CREATE TABLE RETENEDOR (NIF TEXT);"
                           "INSERT INTO RETENEDOR VALUES ('12345678Z'), ('00000000T');"
                           "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES, ACT_CLA, ACT_EPI, GRAN_EMPRESA) "
                           "VALUES ('12345678Z', 'ZETA', 20, 'GUIPUZCOA', 'A', '0111', 'N'), "
                           "('00000000T', 'ALFA', 48, 'VIZCAYA', 'A', '0111', 'N'), "
                           "('11111111H', 'MEDIO', %1, '', 'A', '0111', 'S');")
                .arg(provinciaTercera));
    }
    QString valor(const QString& sql)
    {
        auto rs = RALVO_MAIN::gobjBDEscritura->Dtb()->openRecordset(sql);
        return rs->eof() ? QString() : rs->field(0).text();
    }
    QString declarantes() { return valor("SELECT group_concat(NIF, ',') FROM (SELECT NIF FROM DECLARANTES ORDER BY NIF)"); }
    // A check-list step: the entries at these positions unticked, then Aceptar.
    static GuionDialogos::Paso desmarcar(std::vector<int> posiciones)
    {
        return [posiciones](QWidget* dlg) {
            auto* lst = control<QListWidget>(dlg, "LstElegir");
            for (int i : posiciones)
                lst->item(i)->setCheckState(Qt::Unchecked);
            pulsar(dlg, "Cmd", 0);
        };
    }
    void esperar(const GuionDialogos& guion)
    {
        for (int i = 0; i < 200 && !guion.terminado(); ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(guion.terminado());
    }

};

TEST_F(MenusImportacion, LosMarcadosDelProgramaDel190EntranYSeDice)
{
    hermana("QD07", "SELMAW07.MDB");
    GuionDialogos guion{desmarcar({0})};  // ALFA, first by name
    m_mdi->mnuImportar190_Click();
    esperar(guion);
    ASSERT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(m_cajas->prompts().first(), "Se han importado los declarantes del programa del modelo 190.");
    EXPECT_EQ(m_cajas->titles().first(), m_mdi->windowTitle());
    EXPECT_EQ(declarantes(), "12345678Z");
    EXPECT_EQ(valor("SELECT NOMBRE || ' ' || PRO_DES || ' ' || GRAN_EMPRESA FROM PERSONAS JOIN DECLARANTES "
                    "USING (NIF) WHERE NIF = '12345678Z'"),
              "ZETA GIPUZKOA N");
}

// Nothing chosen, or a chosen declarant that cannot be read: nothing is stored, and the
// success message is not shown.
TEST_F(MenusImportacion, SinElegidosOConUnoIlegibleNoEntraNinguno)
{
    struct Caso {
        const char* nombre;
        int provinciaTercera;
        std::vector<int> desmarcados;
        bool avisos;
    } casos[] = {
        {"every entry unticked", 1, {0, 1, 2}, false},
        {"a province code beyond the list", 60, {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(m_raiz.filePath("hermana/TORNAW07.MDB"));
        hermana("QF07", "TORNAW07.MDB", c.provinciaTercera);
        m_cajas->clear();
        GuionDialogos guion{desmarcar(c.desmarcados)};
        m_mdi->mnuImportarIVA_Click();
        esperar(guion);
        EXPECT_EQ(m_cajas->calls().empty(), !c.avisos) << m_cajas->prompts().join("|").toStdString();
        EXPECT_FALSE(m_cajas->prompts().contains("Se han importado los declarantes del programa del IVA."));
        EXPECT_EQ(declarantes(), "");
    }
}

// Rows the declarant entry would refuse are not offered, and the closing message counts
// them, in the language of the window.
TEST_F(MenusImportacion, LasFilasQueLaEntradaRechazariaQuedanFueraYSeCuentan)
{
    hermana("QF07", "TORNAW07.MDB");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(m_raiz.filePath("hermana/TORNAW07.MDB")).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('', 'SIN NIF'), ('22222222J', NULL), "
                           "('1'' OR ''1''=''1', 'SQL'), ('33333333P', x'41')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    struct Caso {
        const char* idioma;
        const char* mensaje;
    } casos[] = {
        {"C", "Se han importado los declarantes del programa del IVA.\r\nFilas no importadas por tener el NIF o el "
              "nombre vacío o no válido: 4"},
        {"E", "BEZaren programako aitortzaileak inportatu dira.\r\nIFZ edo izena hutsik edo baliogabea zutelako "
              "inportatu ez diren errenkadak: 4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        RALVO_MAIN::gobjBDEscritura->Dtb()->execute("DELETE FROM PERSONAS");
        m_mdi->strIdioma(QString::fromLatin1(c.idioma));
        m_cajas->clear();
        int entradas = 0;
        GuionDialogos guion{[&](QWidget* dlg) {
            entradas = control<QListWidget>(dlg, "LstElegir")->count();
            pulsar(dlg, "Cmd", 0);
        }};
        m_mdi->mnuImportarIVA_Click();
        esperar(guion);
        EXPECT_EQ(entradas, 3);
        ASSERT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
        EXPECT_EQ(m_cajas->prompts().first(), QString::fromUtf8(c.mensaje));
        EXPECT_EQ(declarantes(), "00000000T,11111111H,12345678Z");
    }
}

}  // namespace
