#include "clsZraMD5.h"

#include "AjustesCodificacion.h"
#include "CarpetaWindowsPrueba.h"
#include "Md5Modelo.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray muestra(qsizetype n)
{
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 29 + 11) & 0xFF);
    return b;
}

QByteArray bloqueClave(const QString& clave)
{
    return clave.toLatin1().leftJustified(64, ' ', true);
}

class clsZraMD5Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_temporal.path()));
    }
    void TearDown() override
    {
        if (m_tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdir);
    }

    QString escribir(const QByteArray& contenido, const QString& nombre = QStringLiteral("datos.bin"))
    {
        QFile f(m_dir.filePath(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        return f.fileName();
    }
    static QByteArray leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin fichero>");
    }
    // Marks the file in place.
    QString marcar(const QByteArray& datos, clsZraMD5& zra)
    {
        const QString ruta = escribir(datos);
        zra.setBooUtilizarTemporal(false);
        EXPECT_TRUE(zra.booCodificarFichero(ruta));
        return ruta;
    }
    QStringList temporales() const { return QDir(m_temporal.path()).entryList(QDir::Files); }

    CarpetaWindowsPrueba m_windows;
    QTemporaryDir m_dir;
    QTemporaryDir m_temporal;
    QByteArray m_tmpdir;
    rt::ScopedMsgBoxRecorder m_cajas;
};

TEST_F(clsZraMD5Test, MarkIsTheKeyedDigestOfTheDefaultKey)
{
    EXPECT_EQ(AjustesCodificacion::strClaveMarcaPorDefecto.size(), 22);
    clsZraMD5 zra;
    EXPECT_TRUE(zra.booUtilizarTemporal());
    EXPECT_EQ(zra.strMD5(), QString());
    EXPECT_EQ(zra.strMarcaFichero(), QString());
    const QByteArray datos = muestra(300);
    const QString ruta = marcar(datos, zra);
    const QString esperado = md5modelo::fichero(bloqueClave(AjustesCodificacion::strClaveMarcaPorDefecto), datos);
    EXPECT_EQ(zra.strMD5(), esperado);
    EXPECT_EQ(zra.strFicheroCodificado(), ruta);
    EXPECT_EQ(leer(ruta), datos + 'Z' + esperado.toLatin1() + "\r\n");

    clsZraMD5 comprobador;
    EXPECT_TRUE(comprobador.booDecodificarFichero(ruta));
    EXPECT_EQ(comprobador.intError(), 0);
    EXPECT_EQ(comprobador.strError(), QString());
    EXPECT_EQ(comprobador.strMarcaFichero(), comprobador.strMD5());
    EXPECT_EQ(comprobador.strMarcaFichero(), esperado);
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(clsZraMD5Test, ChangedDataOrAnotherKeyFailsTheCheck)
{
    clsZraMD5 zra;
    const QString ruta = marcar(muestra(100), zra);
    clsZraMD5 otraClave;
    otraClave.setStrClave(QStringLiteral("OTRA CLAVE"));
    EXPECT_FALSE(otraClave.booDecodificarFichero(ruta));
    EXPECT_EQ(otraClave.intError(), -2);
    EXPECT_TRUE(otraClave.booClaveIncorrecta());
    EXPECT_EQ(otraClave.strError(), QStringLiteral("La clave del fichero no coincide con su contenido."));
    otraClave.MsgBoxError();
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].prompt, otraClave.strError());
    EXPECT_EQ(m_cajas->calls()[0].title, QStringLiteral("MD5"));
    EXPECT_EQ(m_cajas->calls()[0].icon(), rt::vbInformation);

    QByteArray contenido = leer(ruta);
    contenido[10] = static_cast<char>(contenido[10] ^ 1);
    escribir(contenido);
    EXPECT_FALSE(zra.booDecodificarFichero(ruta));
    EXPECT_TRUE(zra.booClaveIncorrecta());
    // The mark's digits in lower case do not match.
    marcar(muestra(100), zra);
    contenido = leer(ruta);
    escribir(contenido.left(101) + contenido.mid(101, 32).toLower() + "\r\n");
    EXPECT_FALSE(zra.booDecodificarFichero(ruta));
    EXPECT_EQ(zra.intError(), -2);
}

TEST_F(clsZraMD5Test, BytesLeftOutOfTheDigestDoNotCount)
{
    clsZraMD5 zra;
    for (const auto& [longitud, libres] : {std::pair{128, 64}, std::pair{124, 4}, std::pair{120, 0}}) {
        const QString ruta = marcar(muestra(longitud), zra);
        QByteArray contenido = leer(ruta);
        for (int i = longitud - libres; i < longitud; ++i)
            contenido[i] = '*';
        escribir(contenido);
        EXPECT_TRUE(zra.booDecodificarFichero(ruta)) << longitud;
        contenido[longitud - libres - 1] = '*';
        escribir(contenido);
        EXPECT_FALSE(zra.booDecodificarFichero(ruta)) << longitud;
        // Only bytes 2 to 33 of the mark are compared.
        marcar(muestra(longitud), zra);
        contenido = leer(ruta);
        contenido[longitud] = 'Y';
        contenido.chop(2);
        escribir(contenido + "..");
        EXPECT_TRUE(zra.booDecodificarFichero(ruta)) << longitud;
    }
}

TEST_F(clsZraMD5Test, ShortFiles)
{
    clsZraMD5 zra;
    const QString sola = md5modelo::estandar(bloqueClave(AjustesCodificacion::strClaveMarcaPorDefecto));
    EXPECT_TRUE(zra.booDecodificarFichero(escribir("Z" + sola.toLatin1() + "\r\n")));
    EXPECT_FALSE(zra.booDecodificarFichero(escribir(QByteArray(34, 'Z'))));
    EXPECT_EQ(zra.intError(), rt::err::BadRecordNumber);
    EXPECT_EQ(zra.strError(), rt::errorText(rt::err::BadRecordNumber));
    EXPECT_FALSE(zra.booClaveIncorrecta());
}

TEST_F(clsZraMD5Test, MarkingTwiceChecksTheLastMark)
{
    clsZraMD5 zra;
    const QByteArray datos = muestra(70);
    const QString ruta = marcar(datos, zra);
    const QString primera = zra.strMD5();
    ASSERT_TRUE(zra.booCodificarFichero(ruta));
    EXPECT_EQ(leer(ruta), datos + 'Z' + primera.toLatin1() + "\r\nZ" + zra.strMD5().toLatin1() + "\r\n");
    EXPECT_TRUE(zra.booDecodificarFichero(ruta));
}

TEST_F(clsZraMD5Test, TemporaryCopyReceivesTheMarkAndIsDestroyed)
{
    clsZraMD5 zra;
    const QByteArray datos = muestra(90);
    const QString ruta = escribir(datos);
    ASSERT_TRUE(zra.booCodificarFichero(ruta));
    EXPECT_EQ(leer(ruta), datos);
    const QString copia = zra.strFicheroCodificado();
    EXPECT_TRUE(QFileInfo(copia).fileName().startsWith(QStringLiteral("ZRA")));
    EXPECT_EQ(QFileInfo(copia).absolutePath(), QFileInfo(m_temporal.path()).absoluteFilePath());
    EXPECT_EQ(leer(copia), datos + 'Z' + zra.strMD5().toLatin1() + "\r\n");
    EXPECT_TRUE(clsZraMD5().booDecodificarFichero(copia));
    zra.DestruirFicheroTemporal();
    EXPECT_FALSE(QFile::exists(copia));
    EXPECT_TRUE(m_cajas->calls().empty());
}

TEST_F(clsZraMD5Test, DestroyingWithoutACopyShowsABoxAndKeepsFiles)
{
    rt::setApplicationTitle(QStringLiteral("Programa"));
    clsZraMD5 zra;
    zra.DestruirFicheroTemporal();
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].prompt, rt::errorText(rt::err::BadFileName));
    EXPECT_EQ(m_cajas->calls()[0].title, QStringLiteral("Programa"));
    EXPECT_EQ(m_cajas->calls()[0].icon(), rt::vbInformation);

    // A file marked in place is not a temporary copy, whatever the switch says later.
    const QString ruta = marcar(muestra(10), zra);
    zra.DestruirFicheroTemporal();
    EXPECT_EQ(m_cajas->calls().size(), 1u);
    zra.setBooUtilizarTemporal(true);
    zra.DestruirFicheroTemporal();
    EXPECT_TRUE(QFile::exists(ruta));
    EXPECT_EQ(m_cajas->calls().size(), 2u);
}

TEST_F(clsZraMD5Test, KeysEmptyPaddedAndTooLong)
{
    const QByteArray datos = muestra(200);
    clsZraMD5 zra;
    zra.setStrClave(QString());
    marcar(datos, zra);
    EXPECT_EQ(zra.strMD5(), md5modelo::fichero({}, datos));

    zra.setStrClave(QStringLiteral("DIEZ LETRA"));
    marcar(datos, zra);
    const QString diez = zra.strMD5();
    EXPECT_EQ(diez, md5modelo::fichero(bloqueClave("DIEZ LETRA"), datos));
    zra.setStrClave(QStringLiteral("DIEZ LETRA") + QString(54, u' '));
    marcar(datos, zra);
    EXPECT_EQ(zra.strMD5(), diez);

    zra.setStrClave(QString(65, u'X'));
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].prompt, QStringLiteral("La longitud de la clave no puede ser superior a 64 caracteres."));
    EXPECT_EQ(m_cajas->calls()[0].title, QStringLiteral("ZRA"));
    EXPECT_EQ(m_cajas->calls()[0].icon(), rt::vbInformation);
    marcar(datos, zra);
    EXPECT_EQ(zra.strMD5(), diez);
}

TEST_F(clsZraMD5Test, DefaultKeyComesFromTheSharedSettings)
{
    m_windows.escribirZraIni(AjustesCodificacion::strSeccion, AjustesCodificacion::strClaveClaveMarca,
                             QStringLiteral("\"OTRA CLAVE DE LA MARCA\""));
    const QByteArray datos = muestra(40);
    clsZraMD5 zra;
    marcar(datos, zra);
    EXPECT_EQ(zra.strMD5(), md5modelo::fichero(bloqueClave("OTRA CLAVE DE LA MARCA"), datos));

    m_windows.escribirZraIni(AjustesCodificacion::strSeccion, AjustesCodificacion::strClaveClaveMarca,
                             QStringLiteral("minusculas no valen"));
    clsZraMD5 porDefecto;
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].title, QStringLiteral("ZRA"));
    marcar(datos, porDefecto);
    EXPECT_EQ(porDefecto.strMD5(), md5modelo::fichero(bloqueClave(AjustesCodificacion::strClaveMarcaPorDefecto), datos));
}

TEST_F(clsZraMD5Test, FailuresKeepTheirErrorNumber)
{
    clsZraMD5 zra;
    EXPECT_FALSE(zra.booCodificarFichero(m_dir.filePath("falta.bin")));
    EXPECT_EQ(zra.intError(), rt::err::FileNotFound);
    EXPECT_EQ(zra.strMD5(), QString());
    EXPECT_EQ(zra.strFicheroCodificado(), QString());
    EXPECT_FALSE(zra.booDecodificarFichero(m_dir.filePath("falta.bin")));
    EXPECT_EQ(zra.intError(), rt::err::FileNotFound);
    zra.MsgBoxError();
    ASSERT_EQ(m_cajas->calls().size(), 1u);
    EXPECT_EQ(m_cajas->calls()[0].prompt, rt::errorText(rt::err::FileNotFound));

    // No temporary file can be made: the file is left as it was and nothing is marked.
    const QByteArray datos = muestra(30);
    const QString ruta = escribir(datos);
    qputenv("TMPDIR", QFile::encodeName(m_dir.filePath("no/existe")));
    EXPECT_FALSE(zra.booCodificarFichero(ruta));
    EXPECT_GT(zra.intError(), 0);
    EXPECT_EQ(zra.strFicheroCodificado(), QString());
    EXPECT_EQ(leer(ruta), datos);
    EXPECT_TRUE(temporales().isEmpty());
}

}  // namespace
