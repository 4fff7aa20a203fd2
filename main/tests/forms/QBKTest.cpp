// The automatic-backup program, started as the start-up starts it.
#include "ZRG_FINI.h"
#include "daoDatabase.h"
#include "daoEngine.h"
#include "daoRecordset.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the real program as a child process on an INI whose two entries name the copy to write and
// the database to read. SetUp creates neither of those files; a test that needs the database makes
// it itself.
class CopiaAutomatica : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_raiz.path()).mkpath("carpeta con blancos"));
        ZRG_FINI::EscribirIni(ini(), "QBK", "ArchivoQBK", ruta("RALVO_2007.QBK"));
        ZRG_FINI::EscribirIni(ini(), "QBK_AGREGAR", "Archivo", ruta("RALVOW07.MDB"));
    }
    QString ruta(const QString& nombre) const { return m_raiz.filePath("carpeta con blancos/" + nombre); }
    QString ini() const { return ruta("RALVO_2007.INI"); }
    int qbk(const QStringList& argumentos)
    {
        QProcess proceso;
        // The arguments go as a list, without a shell, so an INI path with blanks arrives as one
        // argument.
        proceso.start(QStringLiteral(KQ_QBK), argumentos);
        // False both when the program cannot start and when it runs beyond 20 seconds.
        EXPECT_TRUE(proceso.waitForFinished(20000));
        return proceso.exitCode();
    }
    QString nombre(const QString& bd)
    {
        auto rs = dao::Engine::instance().openDatabase(bd, false, true)->openRecordset("SELECT NOMBRE FROM T");
        return rs->field(0).text();
    }
    QTemporaryDir m_raiz;
};

TEST_F(CopiaAutomatica, CopiaLaBaseDeDatosYSustituyeLaCopiaAnterior)
{
    dao::Engine::instance().createDatabase(ruta("RALVOW07.MDB"),
                                           "CREATE TABLE T (NOMBRE TEXT); INSERT INTO T VALUES ('uno');");
    ASSERT_EQ(qbk({ini()}), 0);
    EXPECT_EQ(nombre(ruta("RALVO_2007.QBK")), "uno");
    // The source is made anew with another value, so reading "dos" from the copy proves that the
    // second run replaced it.
    QFile::remove(ruta("RALVOW07.MDB"));
    dao::Engine::instance().createDatabase(ruta("RALVOW07.MDB"),
                                           "CREATE TABLE T (NOMBRE TEXT); INSERT INTO T VALUES ('dos');");
    ASSERT_EQ(qbk({ini()}), 0);
    EXPECT_EQ(nombre(ruta("RALVO_2007.QBK")), "dos");
    // The names begin with a dot, hence the Hidden filter: no temporary file may stay beside the
    // copy.
    EXPECT_TRUE(QDir(ruta("")).entryList({".RALVO_2007.QBK.*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(CopiaAutomatica, UnaCopiaFallidaDejaLaAnterior)
{
    dao::Engine::instance().createDatabase(ruta("RALVOW07.MDB"),
                                           "CREATE TABLE T (NOMBRE TEXT); INSERT INTO T VALUES ('uno');");
    ASSERT_EQ(qbk({ini()}), 0);
    QFile::remove(ruta("RALVOW07.MDB"));
    QFile danada(ruta("RALVOW07.MDB"));
    ASSERT_TRUE(danada.open(QIODevice::WriteOnly));
    // 4096 letters x are no database, so the run must end with 1 and leave the earlier copy
    // readable.
    danada.write(QByteArray(4096, 'x'));
    danada.close();
    EXPECT_EQ(qbk({ini()}), 1);
    EXPECT_EQ(nombre(ruta("RALVO_2007.QBK")), "uno");
    EXPECT_TRUE(QDir(ruta("")).entryList({".RALVO_2007.QBK.*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(CopiaAutomatica, SinBaseDeDatosNoHayNadaQueCopiarYSinIniNoHaceNada)
{
    EXPECT_EQ(qbk({ini()}), 0);
    EXPECT_FALSE(QFile::exists(ruta("RALVO_2007.QBK")));
    // The exit codes differ: 0 when the database is absent, 2 without an argument, 1 when the INI
    // named does not exist.
    EXPECT_EQ(qbk({}), 2);
    EXPECT_EQ(qbk({ruta("OTRO.INI")}), 1);
}

}  // namespace
