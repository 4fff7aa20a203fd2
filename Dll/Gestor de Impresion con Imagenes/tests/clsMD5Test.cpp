#include "clsMD5.h"

#include "Md5Modelo.h"
#include "rtError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray muestra(qsizetype n, int semilla = 1)
{
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 131 + semilla * 17 + (i >> 3)) & 0xFF);
    return b;
}

QString qtMd5(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex().toUpper());
}

QByteArray bloqueClave(const QString& clave)
{
    QByteArray b(64, ' ');
    for (int i = 0; i < 64 && i < clave.size(); ++i)
        b[i] = static_cast<char>(clave.at(i).unicode() & 0xFF);
    return b;
}

class clsMD5Test : public ::testing::Test {
protected:
    QString escribir(const QByteArray& contenido, const QString& nombre = QStringLiteral("f.bin"))
    {
        const QString ruta = m_dir.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        return ruta;
    }

    QTemporaryDir m_dir;
    clsMD5 m_md5;
};

TEST(Md5Modelo, StandardPaddingAgreesWithQt)
{
    for (qsizetype n = 0; n <= 200; ++n)
        ASSERT_EQ(md5modelo::estandar(muestra(n)), qtMd5(muestra(n))) << n;
}

TEST_F(clsMD5Test, TextDigestOfTheStandardTestValues)
{
    EXPECT_EQ(m_md5.DigestStrToHexStr(QStringLiteral("abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(m_md5.DigestStrToHexStr(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    // The text goes through the ANSI code page, one byte per character.
    EXPECT_EQ(m_md5.DigestStrToHexStr(QStringLiteral("año €")), qtMd5(QByteArray("a\xF1o \x80")));
}

TEST_F(clsMD5Test, TextDigestOfEveryLengthFollowsTheFinalStep)
{
    for (qsizetype n = 0; n <= 260; ++n) {
        const QByteArray bytes = muestra(n);
        const QString texto = QString::fromLatin1(bytes.toHex()).left(n);  // n ASCII characters
        const QByteArray ascii = texto.toLatin1();
        const QString digesto = m_md5.DigestStrToHexStr(texto);
        ASSERT_EQ(digesto, md5modelo::texto(ascii)) << n;
        const qsizetype r = n % 64;
        const bool igualEstandar = r <= 55 || (r >= 57 && n <= 63);
        ASSERT_EQ(digesto == qtMd5(ascii), igualEstandar) << n;
    }
}

TEST_F(clsMD5Test, TextTailsBeyondPosition120AreNotHashed)
{
    const QString base = QString(120, u'q');
    EXPECT_EQ(m_md5.DigestStrToHexStr(base + u'a'), m_md5.DigestStrToHexStr(base + u'b'));
    for (int n = 122; n <= 127; ++n)
        EXPECT_EQ(m_md5.DigestStrToHexStr(base + QString(n - 120, u'x')),
                  m_md5.DigestStrToHexStr(base + QString(n - 120, u'y')))
            << n;
    // 56 characters: not the standard digest, yet every character counts.
    const QString t56(56, u'k');
    EXPECT_NE(m_md5.DigestStrToHexStr(t56), qtMd5(t56.toLatin1()));
    for (int i = 0; i < 56; ++i) {
        QString otro = t56;
        otro[i] = u'j';
        ASSERT_NE(m_md5.DigestStrToHexStr(otro), m_md5.DigestStrToHexStr(t56)) << i;
    }
}

TEST_F(clsMD5Test, FileDigestOfEveryLengthWithAndWithoutKey)
{
    const QString clave = QStringLiteral("CLAVE DE PRUEBA");
    for (qsizetype n = 0; n <= 260; ++n) {
        const QByteArray datos = muestra(n, 3);
        const QString ruta = escribir(datos);
        const QString sinClave = m_md5.DigestFileToHexStr(ruta, 0);
        ASSERT_TRUE(m_md5.booProcesoOK()) << n;
        ASSERT_EQ(sinClave, md5modelo::fichero({}, datos)) << n;
        const QString conClave = m_md5.DigestFileToHexStr(ruta, 0, clave);
        ASSERT_EQ(conClave, md5modelo::fichero(bloqueClave(clave), datos)) << n;

        const qsizetype r = n % 64;
        const bool estandarSinClave = n == 0 || (r >= 1 && r <= 55) || (r >= 57 && n <= 63);
        ASSERT_EQ(sinClave == qtMd5(datos), estandarSinClave) << n;
        const bool estandarConClave = n == 0 || (r >= 1 && r <= 55);
        ASSERT_EQ(conClave == qtMd5(bloqueClave(clave) + datos), estandarConClave) << n;
    }
}

TEST_F(clsMD5Test, FileBytesLeftOutByTheFinalStepDoNotCount)
{
    // Every 64-byte file without key or mark has the same digest.
    const QString a = m_md5.DigestFileToHexStr(escribir(muestra(64, 1)), 0);
    EXPECT_EQ(m_md5.DigestFileToHexStr(escribir(QByteArray(64, 'z')), 0), a);
    // A multiple of 64: the last 64 bytes do not change the digest.
    QByteArray datos = muestra(192, 5);
    const QString b = m_md5.DigestFileToHexStr(escribir(datos), 0);
    datos.replace(128, 64, QByteArray(64, '#'));
    EXPECT_EQ(m_md5.DigestFileToHexStr(escribir(datos), 0), b);
    datos[127] = 'x';
    EXPECT_NE(m_md5.DigestFileToHexStr(escribir(datos), 0), b);
    // With a key, 60 bytes: bytes 57 to 60 do not count, byte 56 does.
    QByteArray sesenta = muestra(60, 7);
    const QString c = m_md5.DigestFileToHexStr(escribir(sesenta), 0, QStringLiteral("K"));
    sesenta.replace(56, 4, "!!!!");
    EXPECT_EQ(m_md5.DigestFileToHexStr(escribir(sesenta), 0, QStringLiteral("K")), c);
    sesenta[55] = '!';
    EXPECT_NE(m_md5.DigestFileToHexStr(escribir(sesenta), 0, QStringLiteral("K")), c);
}

TEST_F(clsMD5Test, MarkIsLeftOutOfTheDigestAndRead)
{
    const QByteArray datos = muestra(100, 9);
    const QByteArray marca = "Z0123456789ABCDEF0123456789ABCDEF\r\n";
    ASSERT_EQ(marca.size(), 35);
    const QString sinMarca = m_md5.DigestFileToHexStr(escribir(datos, "d.bin"), 0, QStringLiteral("K"));
    EXPECT_EQ(m_md5.strMarcaFichero(), QString());
    const QString conMarca = m_md5.DigestFileToHexStr(escribir(datos + marca, "m.bin"), 35, QStringLiteral("K"));
    EXPECT_EQ(conMarca, sinMarca);
    EXPECT_TRUE(m_md5.booProcesoOK());
    EXPECT_EQ(m_md5.strMarcaFichero(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    // A file of exactly the mark's length: the digest of the key block alone.
    EXPECT_EQ(m_md5.DigestFileToHexStr(escribir(marca), 35, QStringLiteral("K")), qtMd5(bloqueClave("K")));
    EXPECT_EQ(m_md5.intError(), 0);
}

TEST_F(clsMD5Test, KeyBlockIsPaddedWithBlanksAndCutAt64)
{
    const QString ruta = escribir(muestra(80));
    const QString diez = QStringLiteral("ABCDEFGHIJ");
    EXPECT_EQ(m_md5.DigestFileToHexStr(ruta, 0, diez), m_md5.DigestFileToHexStr(ruta, 0, diez + QString(54, u' ')));
    const QString setenta = QString(64, u'W') + QStringLiteral("123456");
    EXPECT_EQ(m_md5.DigestFileToHexStr(ruta, 0, setenta), m_md5.DigestFileToHexStr(ruta, 0, setenta.left(64)));
    // An empty key still gives a key block of blanks; no key gives none.
    EXPECT_EQ(m_md5.DigestFileToHexStr(ruta, 0, QString()), m_md5.DigestFileToHexStr(ruta, 0, QString(64, u' ')));
    EXPECT_NE(m_md5.DigestFileToHexStr(ruta, 0, QString()), m_md5.DigestFileToHexStr(ruta, 0));
    // Only the low byte of each character's code enters the key block.
    EXPECT_EQ(m_md5.DigestFileToHexStr(ruta, 0, QStringLiteral("\u0141")), m_md5.DigestFileToHexStr(ruta, 0, "A"));
}

TEST_F(clsMD5Test, FailuresGoToIntError)
{
    m_md5.DigestFileToHexStr(escribir("abc"), 0);
    EXPECT_EQ(m_md5.intError(), 0);
    EXPECT_EQ(m_md5.strError(), QString());
    EXPECT_TRUE(m_md5.booProcesoOK());

    m_md5.DigestFileToHexStr(m_dir.filePath("missing.bin"), 35, QStringLiteral("K"));
    EXPECT_EQ(m_md5.intError(), rt::err::BadFileName);
    EXPECT_FALSE(m_md5.booProcesoOK());
    EXPECT_EQ(m_md5.strError(), rt::errorText(rt::err::BadFileName));
    EXPECT_EQ(m_md5.strMarcaFichero(), QString());

    // A mark longer than the file: the key block alone, and the invalid position.
    const QString digesto = m_md5.DigestFileToHexStr(escribir(QByteArray(20, 'a')), 35, QStringLiteral("K"));
    EXPECT_EQ(m_md5.intError(), rt::err::BadRecordNumber);
    EXPECT_EQ(digesto, qtMd5(bloqueClave("K")));

    // A later successful digest clears the error.
    m_md5.DigestFileToHexStr(escribir("abc"), 0);
    EXPECT_TRUE(m_md5.booProcesoOK());
}

TEST_F(clsMD5Test, DataOf2To28BytesOverflowsInTheFinalStep)
{
    // With the key block, 2^28 - 64 bytes of data make 2^28 bytes in all.
    const QString ruta = m_dir.filePath("grande.bin");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize((qint64(1) << 28) - 64 + 35));  // sparse
    f.close();
    m_md5.DigestFileToHexStr(ruta, 35, QStringLiteral("K"));
    EXPECT_EQ(m_md5.intError(), rt::err::Overflow);
    EXPECT_EQ(m_md5.strMarcaFichero(), QString(32, QChar(0)));
}

TEST_F(clsMD5Test, RegistersAndRotation)
{
    m_md5.MD5Init();
    EXPECT_EQ(m_md5.RegisterA(), QStringLiteral("1732584193"));
    EXPECT_EQ(m_md5.RegisterB(), QStringLiteral("-271733879"));
    EXPECT_EQ(m_md5.RegisterC(), QStringLiteral("-1732584194"));
    EXPECT_EQ(m_md5.RegisterD(), QStringLiteral("271733878"));
    EXPECT_EQ(m_md5.GetValues(), QStringLiteral("0123456789ABCDEFFEDCBA9876543210"));

    struct Caso { int32_t valor, bits, resultado; };
    const Caso casos[] = {{1, 1, 2}, {1, 31, INT32_MIN}, {INT32_MIN, 1, 1}, {0x12345678, 32, 0x12345678},
                          {0x12345678, 36, 0x23456781}, {-1, 7, -1}, {2, -1, 1}};
    for (const Caso& c : casos)
        EXPECT_EQ(clsMD5::LongLeftRotate(c.valor, c.bits), c.resultado) << c.valor << " " << c.bits;
}

TEST_F(clsMD5Test, UpdateAndFinalByParts)
{
    // Feeding in pieces gives the same digest as the text operation.
    const QByteArray datos = muestra(150, 2);
    m_md5.MD5Init();
    EXPECT_TRUE(m_md5.MD5Update(10, datos.left(10)));
    EXPECT_TRUE(m_md5.MD5Update(70, datos.mid(10, 70)));
    EXPECT_TRUE(m_md5.MD5Update(70, datos.mid(80)));
    EXPECT_TRUE(m_md5.MD5Final());
    EXPECT_EQ(m_md5.GetValues(), md5modelo::texto(datos));
    // A length beyond the buffer is refused.
    EXPECT_FALSE(m_md5.MD5Update(5, QByteArray("abc")));
}

}  // namespace
