#include "ModBaseUsuario.h"
#include "daoEngine.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString indice(const dao::DatabasePtr& p_Dtb)
{
    auto rs = p_Dtb->openRecordset("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = 'PERSONAS_NOMBRE'");
    return rs->eof() ? QString() : rs->field(0).text();
}

}  // namespace

// A user database made before the name's index gets it, as a new one has it (the restore
// compares the two texts); one that cannot take it, or has no declarants' names, is left
// as it is without a word.
TEST(ModBaseUsuario, AnOlderDatabaseGetsTheIndexOfTheNewOnesAndOthersStayAsTheyAre)
{
    QTemporaryDir carpeta;
    const QString bd = carpeta.filePath("RALVOW07.MDB");
    ASSERT_TRUE(QFile::copy(KQ_RALVOW07, bd));
    QFile::setPermissions(bd, QFile::ReadOwner | QFile::WriteOwner);
    auto dtb = dao::Engine::instance().openDatabase(bd);
    const QString nuevo = indice(dtb);
    ASSERT_FALSE(nuevo.isEmpty());
    dtb->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A1', 'ÑANDÚ')");
    dtb->execute("DROP INDEX PERSONAS_NOMBRE");
    ModBaseUsuario::AsegurarIndices(dtb);
    EXPECT_EQ(indice(dtb), nuevo);
    ModBaseUsuario::AsegurarIndices(dtb);  // once there, nothing more
    EXPECT_EQ(indice(dtb), nuevo);
    EXPECT_TRUE(dtb->integrityProblem().isEmpty());
    dtb->execute("DROP INDEX PERSONAS_NOMBRE");
    dtb->close();

    auto soloLectura = dao::Engine::instance().openDatabase(bd, false, true);
    ModBaseUsuario::AsegurarIndices(soloLectura);
    EXPECT_TRUE(indice(soloLectura).isEmpty());
    soloLectura->close();

    const QString otra = carpeta.filePath("OTRA.MDB");
    dao::Engine::instance().createDatabase(otra, "CREATE TABLE T (A TEXT)");
    auto sinPersonas = dao::Engine::instance().openDatabase(otra);
    ModBaseUsuario::AsegurarIndices(sinPersonas);
    auto rs = sinPersonas->openRecordset("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'");
    EXPECT_EQ(rs->field(0).value().toLong(), 0);
    ModBaseUsuario::AsegurarIndices(nullptr);
}
