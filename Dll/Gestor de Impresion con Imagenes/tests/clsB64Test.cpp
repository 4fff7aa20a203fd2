/*
 * Checks the Base64 codec on strings and on files, with Qt's own encoder as the reference for the
 * standard alphabet. The fixture gives each test a new codec, a temporary folder and helpers that
 * write, read and encode. The alphabet set by the last successful mode call stays in force on that
 * codec, so the tests must pick the mode before each step and return to the writing mode before
 * reading back. Failing calls return false and leave a line in an error list, which the tests read
 * to see which method refused and why.
 */
#include "clsB64.h"

#include "AjustesCodificacion.h"
#include "CarpetaWindowsPrueba.h"
#include "rtCodePage.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Reaches the internal error list of the codec.
class clsB64Prueba {
public:
    // Returns a copy, so a list taken earlier does not change when the codec is called again.
    static QStringList errores(const clsB64& b64) { return b64.m_colErrores; }
};

namespace {

// The position of a character is its 6-bit value: "A" is 0, "Z" is 25, "/" is 63. Translation
// between alphabets relies on this order.
const QString Estandar = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

// Fixed bytes, so that a failure repeats exactly. Since 7 is odd, each full run of 256 bytes holds
// every byte value once. The term with i >> 8 shifts the pattern from run to run: byte 0 is 5, but
// byte 256 is 13 + 5 = 18, so swapped or repeated blocks show up in a comparison.
QByteArray muestra(qsizetype n)
{
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 7 + (i >> 8) * 13 + 5) & 0xFF);
    return b;
}

// Qt's standard Base64, in lines of 76 characters when asked.
QByteArray qtBase64(const QByteArray& bytes, bool lineas)
{
    const QByteArray todo = bytes.toBase64();
    if (!lineas)
        return todo;
    QByteArray salida;
    // The break goes before each piece except the first, so the text never ends in one. 58 bytes
    // give 80 characters: 76, a CRLF and the last 4.
    for (qsizetype i = 0; i < todo.size(); i += 76)
        salida += (i > 0 ? "\r\n" : "") + todo.mid(i, 76);
    return salida;
}

// The same Base64 text in another alphabet.
QString traducir(const QString& texto, const QString& de, const QString& a)
{
    QString salida = texto;
    // Characters that are not in the source alphabet, such as "=", CR and LF, stay as they are.
    // Each position is looked up once, so a replaced character is not translated again. The target
    // must be at least as long as the source.
    for (QChar& c : salida)
        if (const qsizetype i = de.indexOf(c); i >= 0)
            c = a.at(i);
    return salida;
}

class clsB64Test : public ::testing::Test {
protected:
    QString ruta(const QString& nombre) const { return m_dir.filePath(nombre); }
    QString escribir(const QString& nombre, const QByteArray& contenido)
    {
        // The file is closed when f goes out of scope on return, so the content is complete on
        // disk before the caller passes the path on.
        QFile f(ruta(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        return f.fileName();
    }
    static QByteArray leer(const QString& ruta)
    {
        QFile f(ruta);
        // The marker text tells a file that cannot be opened from an empty one; without it the
        // empty-file test would also pass when no output was written.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin fichero>");
    }
    // Encodes in whatever mode the codec has at that moment. It uses EXPECT because ASSERT cannot
    // be used in a function that returns a value, so after a failure the caller still goes on with
    // the text it gets.
    QString codificar(const QString& texto, bool lineas = false)
    {
        QString salida;
        EXPECT_TRUE(m_b64.booCodificarCadena(texto, salida, lineas));
        return salida;
    }

    // Members are built in this order, so the settings object exists before the codec and outlives
    // it.
    CarpetaWindowsPrueba m_windows;
    QTemporaryDir m_dir;
    clsB64 m_b64;
};

TEST_F(clsB64Test, StandardModeGivesTheStandardEncoding)
{
    ASSERT_TRUE(m_b64.booInicializarModoStandard());
    const std::pair<const char*, const char*> casos[] = {{"f", "Zg=="},       {"fo", "Zm8="},         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
                                                         {"abc", "YWJj"}};
    for (const auto& [claro, b64] : casos)
        EXPECT_EQ(codificar(QString::fromLatin1(claro)), QString::fromLatin1(b64)) << claro;
    // Starts at 1 because an empty text is refused. The range meets each remainder modulo 3, hence
    // each kind of padding, and goes up to 536 characters, that is seven full lines and one of 4.
    for (qsizetype n = 1; n <= 400; ++n) {
        // The codec takes text, so the bytes are first read as code page 1252. The comparison with
        // Qt holds only if that conversion gives back the same byte for each of the 256 values.
        const QString texto = rt::fromCp1252(muestra(n));
        ASSERT_EQ(codificar(texto), QString::fromLatin1(qtBase64(muestra(n), false))) << n;
        ASSERT_EQ(codificar(texto, true), QString::fromLatin1(qtBase64(muestra(n), true))) << n;
        QString vuelta;
        ASSERT_TRUE(m_b64.booDecodificarCadena(codificar(texto, true), vuelta)) << n;
        ASSERT_EQ(vuelta, texto) << n;
    }
    // Texts pass through the ANSI code page.
    EXPECT_EQ(codificar(QStringLiteral("ñ€")), QString::fromLatin1(QByteArray("\xF1\x80").toBase64()));
}

TEST_F(clsB64Test, LinesOf76CharactersWithoutBreakAfterTheLast)
{
    m_b64.booInicializarModoStandard();
    // 57 bytes fill one line exactly and add no break. 58 bytes give 80 characters plus one CRLF,
    // 82; 114 bytes give 152 plus one CRLF, 154.
    EXPECT_EQ(codificar(QString(57, u'a'), true).size(), 76);
    const QString cincuentaYOcho = codificar(QString(58, u'a'), true);
    EXPECT_EQ(cincuentaYOcho.size(), 82);
    EXPECT_EQ(cincuentaYOcho.mid(76, 2), QStringLiteral("\r\n"));
    EXPECT_EQ(codificar(QString(114, u'a'), true).size(), 154);
    EXPECT_FALSE(codificar(QString(114, u'a'), true).endsWith(u'\n'));
}

TEST_F(clsB64Test, EmptyInputsFail)
{
    QString salida = QStringLiteral("previo");
    EXPECT_FALSE(m_b64.booCodificarCadena(QString(), salida, false));
    // A refused encoding empties the caller's text, whereas the refused decoding below leaves it
    // as it was.
    EXPECT_EQ(salida, QString());
    EXPECT_FALSE(m_b64.booDecodificarCadena(QString(), salida));
    salida = QStringLiteral("previo");
    // Without padding and the line break a single character is left. Its 6 bits do not make a
    // byte, so there is nothing to decode.
    EXPECT_FALSE(m_b64.booDecodificarCadena(QStringLiteral("Q==\r\n"), salida));
    EXPECT_EQ(salida, QStringLiteral("previo"));
    const QStringList errores = clsB64Prueba::errores(m_b64);
    // Failures add up over successive calls. The prefixes name the byte-array methods, not the
    // string methods called here, so the check fails if the refusal moves to the outer method.
    ASSERT_EQ(errores.size(), 3);
    EXPECT_TRUE(errores[0].startsWith(QStringLiteral("booCodificarByteArray: ")));
    EXPECT_TRUE(errores[1].startsWith(QStringLiteral("booDecodificarEnByteArray: ")));
}

TEST_F(clsB64Test, DecodingDropsPaddingAndLineBreaksAndCountsOthersAsZero)
{
    m_b64.booInicializarModoStandard();
    QString salida;
    // What remains after dropping "=" and CRLF is "Zm9vYmFy"; padding in the middle does not end
    // the text.
    ASSERT_TRUE(m_b64.booDecodificarCadena(QStringLiteral("Zm=9v\r\nYm=Fy=="), salida));
    EXPECT_EQ(salida, QStringLiteral("foobar"));
    // A lone CR or LF is a character outside the alphabet: value 0, like "A".
    ASSERT_TRUE(m_b64.booDecodificarCadena(QStringLiteral("Zm9\n"), salida));
    // The LF takes the fourth place in the group, so three bytes come out: 66 6F 40 in
    // hexadecimal, "fo@".
    EXPECT_EQ(salida, rt::fromCp1252(QByteArray::fromBase64("Zm9A")));
    ASSERT_TRUE(m_b64.booDecodificarCadena(QStringLiteral("\rm9v"), salida));
    EXPECT_EQ(salida, rt::fromCp1252(QByteArray::fromBase64("Am9v")));
    // Five usable characters: three bytes, the fifth ignored.
    ASSERT_TRUE(m_b64.booDecodificarCadena(QStringLiteral("Zm9vY"), salida));
    EXPECT_EQ(salida, QStringLiteral("foo"));
    // Two and three characters: one and two bytes.
    ASSERT_TRUE(m_b64.booDecodificarCadena(QStringLiteral("Zg"), salida));
    EXPECT_EQ(salida, QStringLiteral("f"));
    ASSERT_TRUE(m_b64.booDecodificarCadena(QStringLiteral("Zm8"), salida));
    EXPECT_EQ(salida, QStringLiteral("fo"));
}

TEST_F(clsB64Test, OwnAlphabetIsTheDefaultAndAPermutation)
{
    // Equal texts after sorting mean the same 64 characters, each once. The check that follows
    // then makes sure that their order differs from the standard one.
    QString ordenado = AjustesCodificacion::strAlfabetoPorDefecto;
    std::sort(ordenado.begin(), ordenado.end());
    QString estandar = Estandar;
    std::sort(estandar.begin(), estandar.end());
    ASSERT_EQ(ordenado, estandar);
    ASSERT_NE(AjustesCodificacion::strAlfabetoPorDefecto, Estandar);

    const QString texto = rt::fromCp1252(muestra(200));
    // No mode has been set yet, so this shows which alphabet a new codec starts with.
    const QString propio = codificar(texto, true);
    m_b64.booInicializarModoStandard();
    EXPECT_EQ(propio, traducir(codificar(texto, true), Estandar, AjustesCodificacion::strAlfabetoPorDefecto));
    // Back in the own mode, the text reads back; read in another mode it gives other bytes, without error.
    QString vuelta;
    ASSERT_TRUE(m_b64.booDecodificarCadena(propio, vuelta));
    // The codec is still in standard mode. Each character exists there too, but with another
    // value, so the wrong mode cannot be noticed from the return value.
    EXPECT_NE(vuelta, texto);
    m_b64.booInicializarModoNorvel();
    ASSERT_TRUE(m_b64.booDecodificarCadena(propio, vuelta));
    EXPECT_EQ(vuelta, texto);
}

TEST_F(clsB64Test, OwnAlphabetComesFromTheSharedSettings)
{
    const QString invertido = [] {
        QString s = Estandar;
        std::reverse(s.begin(), s.end());
        return s;
    }();
    m_windows.escribirZraIni(AjustesCodificacion::strSeccion, AjustesCodificacion::strClaveAlfabeto, invertido);
    // Built after the entry is written, so the setting is in place whenever the codec reads it.
    clsB64 b64;
    QString salida;
    ASSERT_TRUE(b64.booCodificarCadena(QStringLiteral("foobar"), salida, false));
    // In the reversed alphabet, position i holds the standard character 63 - i: "Z", at 25,
    // becomes the one at 38, "m".
    EXPECT_EQ(salida, traducir(QStringLiteral("Zm9vYmFy"), Estandar, invertido));

    // A value that is not a permutation is reported and the default is used.
    m_windows.escribirZraIni(AjustesCodificacion::strSeccion, AjustesCodificacion::strClaveAlfabeto,
                             QString(64, u'A'));
    rt::ScopedMsgBoxRecorder cajas;
    EXPECT_EQ(AjustesCodificacion::strAlfabetoPropio(), AjustesCodificacion::strAlfabetoPorDefecto);
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, QStringLiteral("ZRA"));
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbExclamation);
    EXPECT_TRUE(cajas->calls()[0].prompt.contains(QStringLiteral("'AlfabetoBase64'")));
}

TEST_F(clsB64Test, CallersTableMustHave64PositionsAfterTrimming)
{
    const QString invertido = [] {
        QString s = Estandar;
        std::reverse(s.begin(), s.end());
        return s;
    }();
    // The three added spaces make 67 characters, and the table is accepted only because they are
    // trimmed.
    ASSERT_TRUE(m_b64.booInicializarModoPersonalizado(QStringLiteral("  ") + invertido + QStringLiteral(" ")));
    EXPECT_EQ(codificar(QStringLiteral("foobar")), traducir(QStringLiteral("Zm9vYmFy"), Estandar, invertido));
    // One position too few and one too many. After each refusal the encoding must still follow the
    // last accepted table, so a bad table must not be stored even in part.
    for (const QString& mala : {invertido.left(63), invertido + u'x'}) {
        EXPECT_FALSE(m_b64.booInicializarModoPersonalizado(mala));
        EXPECT_EQ(clsB64Prueba::errores(m_b64).last(),
                  QStringLiteral("booInicializarModoPersonalizado: La tabla debe tener 64 posiciones."));
        EXPECT_EQ(codificar(QStringLiteral("foobar")), traducir(QStringLiteral("Zm9vYmFy"), Estandar, invertido));
    }
    // A character that occurs twice decodes to its later position.
    QString doble = Estandar;
    // "A" now stands at positions 0 and 1 and "B" is gone. "AAAA" is read as 1, 1, 1, 1, which is
    // what "BBBB" means in the standard alphabet: bytes 04 10 41.
    doble[1] = u'A';
    ASSERT_TRUE(m_b64.booInicializarModoPersonalizado(doble));
    QString salida;
    ASSERT_TRUE(m_b64.booDecodificarCadena(QStringLiteral("AAAA"), salida));
    EXPECT_EQ(rt::toCp1252(salida), QByteArray::fromBase64("BBBB"));
    // The two refusals above were in this list, so a later successful call has emptied it.
    EXPECT_TRUE(clsB64Prueba::errores(m_b64).isEmpty());
}

TEST_F(clsB64Test, FilesEncodeAsTheWholeContentAndDecodeBack)
{
    for (const bool lineas : {false, true}) {
        // 56 to 58 lie around a full line of 57 bytes; 2999 to 3001 lie around 3000 bytes, which
        // become 4000 characters without breaks.
        for (const qsizetype n : {1, 2, 56, 57, 58, 2999, 3000, 3001, 6000, 9001, 20000}) {
            const QByteArray datos = muestra(n);
            const QString entrada = escribir(QStringLiteral("in.bin"), datos);
            m_b64.booInicializarModoStandard();
            ASSERT_TRUE(m_b64.booCodificarFichero(entrada, ruta("out.b64"), lineas)) << n;
            ASSERT_EQ(leer(ruta("out.b64")), qtBase64(datos, lineas)) << n << lineas;
            m_b64.booInicializarModoNorvel();
            ASSERT_TRUE(m_b64.booCodificarFichero(entrada, ruta("own.b64"), lineas)) << n;
            ASSERT_EQ(leer(ruta("own.b64")), rt::toCp1252(codificar(rt::fromCp1252(datos), lineas))) << n;
            // The decoder is not told whether there are line breaks. It has to run in the mode
            // that wrote own.b64, so the mode must not change between the two calls.
            ASSERT_TRUE(m_b64.booDecodificarFichero(ruta("own.b64"), ruta("back.bin"))) << n;
            ASSERT_EQ(leer(ruta("back.bin")), datos) << n << lineas;
        }
    }
}

TEST_F(clsB64Test, FileDecoderCarriesCharactersAcrossBlocks)
{
    // One line of 4001 usable characters and padding: the 4000-byte blocks split groups.
    m_b64.booInicializarModoStandard();
    // 3001 bytes are 1000 full groups and one byte more, so the last group comes after the first
    // 4000 characters.
    const QByteArray datos = muestra(3001);
    const QByteArray texto = datos.toBase64();
    ASSERT_EQ(texto.size(), 4004);
    ASSERT_TRUE(m_b64.booDecodificarFichero(escribir(QStringLiteral("t.b64"), texto), ruta("t.bin")));
    EXPECT_EQ(leer(ruta("t.bin")), datos);
}

TEST_F(clsB64Test, EmptyFileGivesEmptyFile)
{
    // Unlike an empty string, an empty file is no error in either direction: the call succeeds and
    // creates an empty output.
    const QString vacio = escribir(QStringLiteral("vacio"), QByteArray());
    ASSERT_TRUE(m_b64.booCodificarFichero(vacio, ruta("v.b64"), true));
    EXPECT_EQ(leer(ruta("v.b64")), QByteArray());
    ASSERT_TRUE(m_b64.booDecodificarFichero(ruta("v.b64"), ruta("v.bin")));
    EXPECT_EQ(leer(ruta("v.bin")), QByteArray());
}

TEST_F(clsB64Test, ReadOnlyOutputIsReplaced)
{
    const QString salida = escribir(QStringLiteral("ro.b64"), "viejo");
    QFile::setPermissions(salida, QFile::ReadOwner);
    ASSERT_TRUE(m_b64.booCodificarFichero(escribir(QStringLiteral("in"), "foobar"), salida, false));
    // Only the size is compared because the codec is in its own alphabet here. Six bytes give 8
    // characters, so the five old ones cannot have remained.
    EXPECT_EQ(leer(salida).size(), 8);
}

TEST_F(clsB64Test, InputIsNeverDestroyed)
{
    const QByteArray datos = muestra(100);
    const QString entrada = escribir(QStringLiteral("datos.bin"), datos);
    // The same file as input and output, by its name, another case or a link.
    QFile::link(entrada, ruta("enlace.bin"));
    // Both directions are tried on each name, and the input is read again after each pair, since
    // opening it for writing would already have emptied it.
    for (const QString& salida : {entrada, ruta("DATOS.BIN"), ruta("enlace.bin")}) {
        EXPECT_FALSE(m_b64.booCodificarFichero(entrada, salida, true)) << salida.toStdString();
        EXPECT_FALSE(m_b64.booDecodificarFichero(entrada, salida)) << salida.toStdString();
        EXPECT_EQ(leer(entrada), datos);
    }
    EXPECT_TRUE(clsB64Prueba::errores(m_b64).last().startsWith(
        QStringLiteral("booDecodificarFichero: El fichero de salida es el mismo que el de entrada: ")));

    // A missing input: refused before the output is touched.
    const QString salida = escribir(QStringLiteral("previo.b64"), "previo");
    EXPECT_FALSE(m_b64.booCodificarFichero(ruta("falta.bin"), salida, false));
    EXPECT_EQ(clsB64Prueba::errores(m_b64).last(),
              QStringLiteral("booCodificarFichero: No se encuentra: ") + ruta("falta.bin"));
    EXPECT_EQ(leer(salida), QByteArray("previo"));
}

TEST_F(clsB64Test, UnwritableOutputFails)
{
    const QString entrada = escribir(QStringLiteral("in"), "foobar");
    // The folders of the output path do not exist and are not created; the call fails with the
    // runtime's text for a path not found.
    EXPECT_FALSE(m_b64.booCodificarFichero(entrada, ruta("no/hay/out.b64"), false));
    EXPECT_EQ(clsB64Prueba::errores(m_b64).last(),
              QStringLiteral("booCodificarFichero: ") + rt::errorText(rt::err::PathNotFound));
}

}  // namespace
