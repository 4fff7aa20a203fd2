/*
 * Checks the PKWARE wrapper against StormLib in both directions, so that a mistake shared by its
 * two halves cannot hide in a plain round trip. Data compressed by the wrapper is exploded by
 * StormLib, and data imploded by StormLib is extracted by the wrapper. The remaining tests give it
 * missing, foreign and shortened files, where the answer must be False without a message box.
 */
#include "EntornoPrueba.h"
#include "StormDcl.h"
#include "clsCompresorPkware.h"

namespace {

class CompresorPkwareTest : public EntornoPrueba {};

TEST_F(CompresorPkwareTest, CompressedFormIsDictionary4096AsciiAndStormLibReadsIt)
{
    QByteArray datos;
    for (int i = 0; i < 2000; ++i)
        datos += "PDF110 12345678Z GARCIA LOPEZ JUAN " + QByteArray::number(i) + "\r\n";
    escribir(ruta("origen.txt"), datos);
    clsCompresorPkware compresor;
    ASSERT_TRUE(compresor.bPKWCompress(ruta("origen.txt"), ruta("comprimido")));
    const QByteArray comprimido = leer(ruta("comprimido"));
    // The first byte of the format selects the literal mode, 1 for ASCII, and the second the
    // dictionary size as a power of two: 6 stands for 64 x 2^6 = 4096 bytes.
    EXPECT_EQ(comprimido.left(2), QByteArray("\x01\x06", 2));
    QByteArray suyo;
    ASSERT_EQ(storm::explode(comprimido, suyo), 0u);
    EXPECT_EQ(suyo, datos);

    ASSERT_TRUE(compresor.bPKWExtract(ruta("comprimido"), ruta("vuelta.txt")));
    EXPECT_EQ(leer(ruta("vuelta.txt")), datos);
}

TEST_F(CompresorPkwareTest, ExtractReadsWhatStormLibCompressed)
{
    const QByteArray datos = QByteArray("Ejercicio 2008, retenciones. ").repeated(300);
    QByteArray comprimido;
    ASSERT_EQ(storm::implode(datos, comprimido, 1, 4096), 0u);
    escribir(ruta("suyo"), comprimido);
    clsCompresorPkware compresor;
    ASSERT_TRUE(compresor.bPKWExtract(ruta("suyo"), ruta("vuelta")));
    EXPECT_EQ(leer(ruta("vuelta")), datos);
}

TEST_F(CompresorPkwareTest, FailuresGiveFalseWithoutABox)
{
    clsCompresorPkware compresor;
    escribir(ruta("origen"), "datos");
    escribir(ruta("texto"), "esto no es un fichero comprimido");
    // The four calls run while the table is being filled, so their results are already fixed when
    // the loop looks at them, and the checks on leftover files see the state after all four.
    struct Caso {
        const char* nombre;
        bool resultado;
    } casos[] = {
        {"target folder missing", compresor.bPKWCompress(ruta("origen"), ruta("no/existe/comprimido"))},
        {"source missing", compresor.bPKWCompress(ruta("falta"), ruta("comprimido"))},
        {"extract plain text", compresor.bPKWExtract(ruta("texto"), ruta("vuelta"))},
        {"extract missing", compresor.bPKWExtract(ruta("falta"), ruta("vuelta"))},
    };
    for (const Caso& caso : casos)
        EXPECT_FALSE(caso.resultado) << caso.nombre;
    EXPECT_FALSE(QFile::exists(ruta("comprimido")));
    EXPECT_FALSE(QFile::exists(ruta("vuelta")));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(CompresorPkwareTest, TruncatedCompressedFileFails)
{
    escribir(ruta("origen"), QByteArray("abcdefghij").repeated(1000));
    clsCompresorPkware compresor;
    ASSERT_TRUE(compresor.bPKWCompress(ruta("origen"), ruta("comprimido")));
    const QByteArray comprimido = leer(ruta("comprimido"));
    // Without its last three bytes the stream stops before its end code, and the extraction must
    // report that instead of accepting the part it could read.
    escribir(ruta("cortado"), comprimido.left(comprimido.size() - 3));
    EXPECT_FALSE(compresor.bPKWExtract(ruta("cortado"), ruta("vuelta")));
    EXPECT_EQ(leer(ruta("comprimido")), comprimido);
}

}  // namespace
