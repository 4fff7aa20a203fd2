/*
 * Runs ftp::Client against ServidorFtpPrueba, first with a folder tree on disk and then as a
 * server that leaves operations unfinished. execute() only starts an operation, so the tests poll
 * stillExecuting() and read responseCode() afterwards, where 0 means success. The fixture fills
 * the tree before it points the client at the server; the last test builds its own pair, because
 * it has to look at an operation while it is still running.
 */
#include "FtpClient.h"
#include "ServidorFtpPrueba.h"
#include "rtError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class FtpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(raiz.path()).mkpath("DA07/V0100");
        escribir(raiz.filePath("DA07/V0100/HOJA1.WMF"), "fondo de la hoja");
        ASSERT_TRUE(servidor.enMarcha());
        cliente.setUrl("ftp://" + servidor.direccion());
        cliente.setUserName("usuario");
        cliente.setPassword("clave");
    }
    static void escribir(const QString& ruta, const QByteArray& datos)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }
    // Gives a marker text when the file cannot be opened, so that a missing file differs from an
    // empty one in a comparison.
    static QByteArray leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin fichero>");
    }
    // Runs one operation to its end (at most 20 s) and gives its response code.
    int ejecutar(const QString& operacion)
    {
        cliente.execute(operacion);
        QElapsedTimer reloj;
        reloj.start();
        while (cliente.stillExecuting() && reloj.elapsed() < 20000)
            QThread::msleep(5);
        return cliente.responseCode();
    }
    // raiz stands before servidor because the server's initializer reads raiz.path(), and members
    // are built in the order of their declaration.
    QTemporaryDir raiz, local;
    ServidorFtpPrueba servidor{raiz.path()};
    ftp::Client cliente;
};

TEST_F(FtpClientTest, ChangesFolderAndFetchesAFile)
{
    ASSERT_EQ(ejecutar("CD \\DA07\\V0100"), 0) << cliente.responseInfo().toStdString();
    EXPECT_EQ(cliente.currentFolder(), "DA07/V0100");
    const QString destino = local.filePath("HOJA1.WMF");
    ASSERT_EQ(ejecutar("GET HOJA1.WMF " + destino), 0) << cliente.responseInfo().toStdString();
    EXPECT_EQ(leer(destino), "fondo de la hoja");
    EXPECT_EQ(ejecutar("CLOSE"), 0);
    EXPECT_EQ(cliente.currentFolder(), "");
}

TEST_F(FtpClientTest, FailuresKeepTheFolderAndTheLocalCopy)
{
    ASSERT_EQ(ejecutar("CD \\DA07"), 0);
    EXPECT_NE(ejecutar("CD \\NO_EXISTE"), 0);
    EXPECT_FALSE(cliente.responseInfo().isEmpty());
    EXPECT_EQ(cliente.currentFolder(), "DA07");
    const QString destino = local.filePath("VIEJO.ZRL");
    escribir(destino, "copia anterior");
    // The served tree holds no VIEJO.ZRL, so the GET fails; the earlier local copy must survive
    // and no partial file may stay beside it.
    EXPECT_NE(ejecutar("GET VIEJO.ZRL " + destino), 0);
    EXPECT_EQ(leer(destino), "copia anterior");
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList{"VIEJO.ZRL"});

    // The new password counts from the next operation: the same CD that passed above now fails.
    cliente.setPassword("otra");
    EXPECT_NE(ejecutar("CD \\DA07"), 0);
    EXPECT_FALSE(cliente.responseInfo().contains("otra"));
    EXPECT_THROW(cliente.execute("PUT x y"), rt::Error);
}

TEST(FtpClientMudoTest, AnOperationThatNeverEndsCanBeAbandoned)
{
    auto servidor = ServidorFtpPrueba::mudo();
    ASSERT_TRUE(servidor.enMarcha());
    QTemporaryDir local;
    ftp::Client cliente;
    cliente.setUrl("ftp://" + servidor.direccion());
    // The second turn reuses the client after cancel(), so an abandoned operation must not block
    // the next one.
    for (const QString& operacion : {QString("CD \\DA07"), "GET A.ZRL " + local.filePath("A.ZRL")}) {
        cliente.execute(operacion);
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < 600) {
            ASSERT_TRUE(cliente.stillExecuting());
            QThread::msleep(20);
        }
        EXPECT_THROW(cliente.execute("CLOSE"), rt::Error);
        cliente.cancel();
        EXPECT_FALSE(cliente.stillExecuting());
        EXPECT_NE(cliente.responseCode(), 0);
    }
    EXPECT_TRUE(QDir(local.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
