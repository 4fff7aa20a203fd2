// The import of declarants from the previous year's database and from the sibling
// form-190 and VAT programs, over fixture databases found through ZRA.INI or browsed for.
#include "ClsImportador.h"
#include "GuionDialogos.h"
#include "RegistrosPrueba.h"
#include "ZRG_FINI.h"
#include "clsDeclarante.h"
#include "daoEngine.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

namespace {

const char* const PERSONAS =
    "CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT, SIGLAS TEXT, CALLE TEXT, PORTAL TEXT, "
    "LETRA TEXT, ESCALERA TEXT, PISO TEXT, MANO TEXT, CP TEXT, MUNICIPIO TEXT, PRO_COD INTEGER, PRO_DES TEXT, "
    "TELEFONO TEXT%1);";

}  // namespace

class Importador : public RegistrosPrueba {
protected:
    void SetUp() override
    {
        RegistrosPrueba::SetUp();
        QDir(m_raiz.path()).mkpath(QStringLiteral("otros/KQ06"));
        QDir(m_raiz.path()).mkpath(QStringLiteral("otros/red"));
        QDir(m_raiz.path()).mkpath(QStringLiteral("otros/SELMA"));
        QDir(m_raiz.path()).mkpath(QStringLiteral("otros/TORNA"));
    }
    QString otros(const QString& nombre) const { return m_raiz.filePath(QStringLiteral("otros/") + nombre); }
    QString zra() const { return m_raiz.filePath(QStringLiteral("windows/ZRA.INI")); }
    void registrar(const char* codigo, const QString& ejecutable)
    {
        ZRG_FINI::EscribirIni(zra(), QStringLiteral("PROGRAMAS DE AYUDA"), QString::fromLatin1(codigo), ejecutable);
    }
    // Last year's user database: two persons, one declarant, and the exercise table.
    void anterior(const QString& ruta, const QString& columnaDeMas = {})
    {
        dao::Engine::instance().createDatabase(
            ruta, QString::fromLatin1(PERSONAS).arg(columnaDeMas.isEmpty() ? QString() : ", " + columnaDeMas + " TEXT") +
                      "CREATE TABLE DECLARANTES (NIF TEXT PRIMARY KEY, ACT_CLA TEXT, ACT_EPI TEXT, ACT_PRAL TEXT, "
                      "GRAN_EMPRESA TEXT, ENTIDAD TEXT, SUCURSAL TEXT, DC TEXT, CUENTA TEXT);"
                      "CREATE TABLE EJERCICIO (EJERCICIO INTEGER);"
                      "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('12345678Z', 'DE ANTES', 1, "
                      "'ALAVA'), ('00000000T', 'SIN DECLARANTE', 32, 'ORENSE');"
                      "INSERT INTO DECLARANTES (NIF, ACT_CLA, ACT_EPI) VALUES ('12345678Z', 'A', '0111');");
    }
    // The sibling program's database: the persons, and for form 190 the agents.
    void hermana(const QString& ruta, bool de190)
    {
        dao::Engine::instance().createDatabase(
            ruta, QString::fromLatin1(PERSONAS).arg(", ACT_CLA TEXT, ACT_EPI TEXT, GRAN_EMPRESA TEXT") +
                      "CREATE TABLE RETENEDOR (NIF TEXT);"
                      "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES, ACT_CLA, ACT_EPI) VALUES "
                      "('12345678Z', 'ZETA', 20, 'GUIPUZCOA', 'A', '0111'), "
                      "('00000000T', 'ALFA', 48, 'VIZCAYA', 'A', '0111'), "
                      "('11111111H', 'MEDIO', 48, 'VIZCAYA', 'A', '0111');" +
                      QString::fromLatin1(de190 ? "INSERT INTO RETENEDOR VALUES ('12345678Z'), ('00000000T');" : ""));
    }
    ClsImportador importador(const char* tipo)
    {
        ClsImportador objImportador;
        objImportador.objDeclarante = std::make_shared<clsDeclarante>();
        objImportador.strBaseDestino = prog("RALVOW07.MDB");
        objImportador.strTipo = QString::fromLatin1(tipo);
        if (objImportador.strTipo == "ANTERIOR") {
            objImportador.strCodigoPrograma = "KQ06";
            objImportador.strNombreBaseDatosAnterior = "RALVOW06.MDB";
        } else if (objImportador.strTipo == "190") {
            objImportador.strCodigoPrograma = "QD07";
            objImportador.strNombreBaseDatosAnterior = "SELMAW07.MDB";
            objImportador.colConexionImportacion->add(QStringLiteral("IMPORTAR_T190_001"));
            objImportador.strConsultaRecuperacion =
                "SELECT NIF,NOMBRE FROM PERSONAS WHERE NIF IN (SELECT NIF FROM RETENEDOR) ORDER BY NOMBRE";
        } else {
            objImportador.strCodigoPrograma = "QF07";
            objImportador.strNombreBaseDatosAnterior = "TORNAW07.MDB";
            objImportador.colConexionImportacion->add(QStringLiteral("IMPORTAR_TIVA_001"));
            objImportador.strConsultaRecuperacion = "SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NOMBRE";
        }
        return objImportador;
    }
    void esperar(const GuionDialogos& guion)
    {
        for (int i = 0; i < 200 && !guion.terminado(); ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(guion.terminado());
    }
};

TEST_F(Importador, LaRutaEsperadaSaleDeZraIniYDeLaInstalacionEnRedDelOtroPrograma)
{
    ClsImportador objImportador = importador("190");
    EXPECT_EQ(objImportador.strFicheroMdbAnterior(), "") << "not recorded";
    registrar("QD07", otros("SELMA/SELMA.EXE"));
    EXPECT_EQ(QDir::fromNativeSeparators(objImportador.strFicheroMdbAnterior()), otros("SELMA/SELMAW07.MDB"));
    ZRG_FINI::EscribirIni(otros("SELMA/SELMA_2007.INI"), "Instalacion", "TipoInstalacion", " red ");
    ZRG_FINI::EscribirIni(otros("SELMA/SELMA_2007.INI"), "Instalacion", "CarpetaRed", otros("red"));
    EXPECT_EQ(QDir::fromNativeSeparators(objImportador.strFicheroMdbAnterior()), otros("red/SELMAW07.MDB"));
    QFile dañado(zra());
    ASSERT_TRUE(dañado.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dañado.write("\xff\xfe[PROGRAMAS\x00 DE\nQD07", 18);
    dañado.close();
    EXPECT_EQ(objImportador.strFicheroMdbAnterior(), "") << "a damaged ZRA.INI reads as missing";
}

TEST_F(Importador, ElAñoAnteriorInstaladoEnRedSeCopiaEnteroYReescribeLasProvincias)
{
    registrar("KQ06", otros("KQ06/RALVO_2006.EXE"));
    ZRG_FINI::EscribirIni(otros("KQ06/RALVO_2006.INI"), "Instalacion", "TipoInstalacion", "RED");
    ZRG_FINI::EscribirIni(otros("KQ06/RALVO_2006.INI"), "Instalacion", "CarpetaRed", otros("red"));
    anterior(otros("red/RALVOW06.MDB"));
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('22222222J', 'YA ESTABA', 7, 'BALEARES')");
    ClsImportador objImportador = importador("ANTERIOR");
    auto colDatos = rt::Collection::create();
    EXPECT_TRUE(objImportador.booRecuperarDeclarantes(colDatos));
    EXPECT_EQ(colDatos->count(), 0);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(filas("PERSONAS"), 3);
    EXPECT_EQ(valor("SELECT ACT_EPI FROM DECLARANTES WHERE NIF = '12345678Z'"), "0111");
    EXPECT_EQ(valor("SELECT group_concat(PRO_DES, ',') FROM (SELECT PRO_DES FROM PERSONAS ORDER BY NIF)"),
              "OURENSE,ARABA,ILLES BALEARS");
}

// A copy that fails leaves its table, and the one after it, as they were.
TEST_F(Importador, UnaCopiaQueFallaNoCopiaNadaYLoDice)
{
    registrar("KQ06", otros("KQ06/RALVO_2006.EXE"));
    struct Caso {
        const char* nombre;
        const char* columnaDeMas;
        const char* antes;
        const char* enOrigen;
    } casos[] = {
        {"existing PERSONAS key", "", "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000000T', 'MIO')", ""},
        {"column the user database lacks", "COLOR", "", ""},
        {"source without DECLARANTES", "", "", "DROP TABLE DECLARANTES"},
    };
    for (const Caso& c : casos) {
        QFile::remove(otros("KQ06/RALVOW06.MDB"));
        anterior(otros("KQ06/RALVOW06.MDB"), QString::fromLatin1(c.columnaDeMas));
        if (*c.enOrigen) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(otros("KQ06/RALVOW06.MDB")).constData(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, c.enOrigen, nullptr, nullptr, nullptr), SQLITE_OK) << c.nombre;
            sqlite3_close(db);
        }
        ejecutar("DELETE FROM PERSONAS");
        if (*c.antes)
            ejecutar(c.antes);
        m_cajas->clear();
        ClsImportador objImportador = importador("ANTERIOR");
        EXPECT_FALSE(objImportador.booRecuperarDeclarantes(rt::Collection::create())) << c.nombre;
        ASSERT_EQ(m_cajas->calls().size(), 1u) << c.nombre;
        EXPECT_EQ(m_cajas->titles().first(), "Recuperar todos los declarantes") << c.nombre;
        EXPECT_EQ(filas("PERSONAS"), *c.antes ? 1 : 0) << c.nombre;
        EXPECT_EQ(filas("DECLARANTES"), 0) << c.nombre;
    }
}

TEST_F(Importador, SinInstalacionSePreguntaYLaBaseEscogidaDebeSerDelAñoAnterior)
{
    const QString ajena = otros("SELMA/RALVOW06.MDB");
    dao::Engine::instance().createDatabase(ajena, "CREATE TABLE PERSONAS (NIF TEXT);");
    anterior(otros("KQ06/ralvow06.mdb"));
    m_cajas->answer(rt::vbYes);
    std::vector<QString> propuestas;
    auto aceptar = [&](const QString& ruta) {
        return [&, ruta](QWidget* dlg) {
            propuestas.push_back(control<QLineEdit>(dlg, "Txt", 0)->text());
            control<QLineEdit>(dlg, "Txt", 0)->setText(ruta);
            pulsar(dlg, "Cmd", 1);
        };
    };
    GuionDialogos guion{aceptar(ajena), aceptar(otros("KQ06/ralvow06.mdb"))};
    ClsImportador objImportador = importador("ANTERIOR");
    EXPECT_TRUE(objImportador.booRecuperarDeclarantes(rt::Collection::create()));
    esperar(guion);
    ASSERT_EQ(propuestas.size(), 2u);
    EXPECT_EQ(propuestas[0], "C:\\ZRA\\MOD_110\\2006\\RALVOW06.MDB");
    EXPECT_EQ(propuestas[1], ajena) << "the rejected path is proposed again";
    EXPECT_EQ(m_cajas->prompts().last(), "La base de datos escogida no corresponde al programa del ejercicio anterior");
    EXPECT_EQ(filas("DECLARANTES"), 1);
}

TEST_F(Importador, SinInstalacionNoSeBuscaSiElUsuarioNoQuiere)
{
    m_cajas->answer(rt::vbNo);
    ClsImportador objImportador = importador("ANTERIOR");
    EXPECT_TRUE(objImportador.booRecuperarDeclarantes(rt::Collection::create()));
    EXPECT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(filas("PERSONAS"), 0);
}

// Browsing for the form-190 database: a file of another name is refused; the ticked
// declarants are read and stored, one already in the user database left as it was.
TEST_F(Importador, Del190SeEligenLosDeclarantesYSeGuardan)
{
    hermana(otros("SELMA/SELMAW07.MDB"), true);
    dao::Engine::instance().createDatabase(otros("SELMA/OTRA.MDB"), "CREATE TABLE X (A);");
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('00000000T', 'MIO', 15, 'LA CORUÑA');"
             "INSERT INTO DECLARANTES (NIF) VALUES ('00000000T')");
    QString titulo, lista, desmarcar;
    GuionDialogos guion{
        [&](QWidget* dlg) {
            titulo = dlg->windowTitle();
            control<QLineEdit>(dlg, "Txt", 0)->setText(otros("SELMA/OTRA.MDB"));
            pulsar(dlg, "Cmd", 1);
            control<QLineEdit>(dlg, "Txt", 0)->setText(otros("SELMA/selmaw07.mdb"));
            pulsar(dlg, "Cmd", 1);
        },
        [&](QWidget* dlg) {
            auto* lst = control<QListWidget>(dlg, "LstElegir");
            for (int i = 0; i < lst->count(); ++i)
                lista += lst->item(i)->text() + (lst->item(i)->checkState() == Qt::Checked ? "+" : "-") + "|";
            pulsar(dlg, "Cmd", 2);
            desmarcar = control<QAbstractButton>(dlg, "Cmd", 2)->text();
            pulsar(dlg, "Cmd", 2);
            desmarcar += "/" + control<QAbstractButton>(dlg, "Cmd", 2)->text();
            pulsar(dlg, "Cmd", 0);
        }};
    ClsImportador objImportador = importador("190");
    auto colDatos = rt::Collection::create();
    ASSERT_TRUE(objImportador.booRecuperarDeclarantes(colDatos));
    esperar(guion);
    EXPECT_EQ(titulo, "Importar declarantes del programa del modelo 190");
    EXPECT_EQ(lista, "00000000T  ALFA+|12345678Z  ZETA+|");
    EXPECT_EQ(desmarcar, "&Marcar Todos/&Desmarcar Todos");
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->prompts().first(), "Nombre de fichero incorrecto. Se esperaba 'SELMAW07.MDB'");
    ASSERT_EQ(colDatos->count(), 2);
    EXPECT_TRUE(objImportador.booCargadeTablas(colDatos));
    EXPECT_EQ(m_cajas->calls().size(), 1u) << m_cajas->prompts().join("|").toStdString();
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "ZETA");
    EXPECT_EQ(valor("SELECT PRO_DES FROM PERSONAS WHERE NIF = '12345678Z'"), "GIPUZKOA");
    EXPECT_EQ(valor("SELECT NOMBRE || ' ' || PRO_DES FROM PERSONAS WHERE NIF = '00000000T'"), "MIO CORUÑA A");
    EXPECT_EQ(filas("DECLARANTES"), 2);
}

TEST_F(Importador, DelIvaSinCandidatosOCancelandoNoSeLeeNada)
{
    registrar("QF07", otros("TORNA/TORNA.EXE"));
    dao::Engine::instance().createDatabase(otros("TORNA/TORNAW07.MDB"), QString::fromLatin1(PERSONAS).arg(""));
    ClsImportador vacio = importador("IVA");
    auto colDatos = rt::Collection::create();
    EXPECT_TRUE(vacio.booRecuperarDeclarantes(colDatos)) << "an empty list shows no window";
    EXPECT_EQ(colDatos->count(), 0);

    QFile::remove(otros("TORNA/TORNAW07.MDB"));
    hermana(otros("TORNA/TORNAW07.MDB"), false);
    QString titulo;
    GuionDialogos guion{[&](QWidget* dlg) {
        titulo = dlg->windowTitle();
        EXPECT_EQ(control<QListWidget>(dlg, "LstElegir")->count(), 3);
        pulsar(dlg, "Cmd", 1);
    }};
    ClsImportador cancelado = importador("IVA");
    cancelado.strIdioma = "E";
    EXPECT_TRUE(cancelado.booRecuperarDeclarantes(colDatos));
    esperar(guion);
    EXPECT_EQ(titulo, "Aitortzaileen Hautatu IVA");
    EXPECT_EQ(colDatos->count(), 0);
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(Importador, UnOrigenQueNoEsUnaBaseDeDatosFallaSinCambiarNada)
{
    registrar("QF07", otros("TORNA/TORNA.EXE"));
    QFile basura(otros("TORNA/TORNAW07.MDB"));
    ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
    basura.write(QByteArray(4096, 'x'));
    basura.close();
    m_cajas->answer(rt::vbCancel);
    ClsImportador objImportador = importador("IVA");
    auto colDatos = rt::Collection::create();
    EXPECT_FALSE(objImportador.booRecuperarDeclarantes(colDatos));
    EXPECT_GE(m_cajas->calls().size(), 1u);
    EXPECT_EQ(colDatos->count(), 0);
    EXPECT_EQ(filas("PERSONAS"), 0);
}
