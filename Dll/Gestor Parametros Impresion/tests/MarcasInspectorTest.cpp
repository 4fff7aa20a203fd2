/*
 * Checks the letter that clsMarcasEspeciales picks for a combination of inputs, and how
 * clsInspectorFicheros counts the records of a text file. The inspector tests write small files,
 * run a check with a limit and then look at two separate outcomes: the returned flag and the
 * number of records counted. Ignored and excluding record types stay set in the inspector from one
 * call to the next until Clear, while the count starts again with each file.
 */
#include "FicheroIni.h"
#include "clsInspectorFicheros.h"
#include "clsMarcasEspeciales.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(MarcasEspeciales, TheLetterOfEachCombination)
{
    // Without the first flag the letter is "M" whatever the origin. With it, origin "C" gives "U"
    // or "V" depending on the import flag, "I" imported gives "W", and an empty or unknown origin
    // gives "X". Blanks and case of the origin do not count (" c "), but it must match as a whole:
    // "CC" is not "C".
    const struct {
        bool zra;
        const char* origen;
        bool importado;
        const char* letra;
    } casos[] = {
        {false, "C", true, "M"}, {false, "", false, "M"}, {true, "C", true, "U"}, {true, " c ", false, "V"},
        {true, "I", true, "W"},  {true, "", false, "X"},  {true, "CC", false, "X"},
    };
    const clsMarcasEspeciales marcas;
    for (const auto& c : casos)
        EXPECT_EQ(marcas.strMarcaEstadistica(c.zra, c.origen, c.importado), c.letra) << c.origen;
}

class InspectorFicheros : public ::testing::Test {
protected:
    QString Fichero(const QStringList& lineas)
    {
        // The counter gives each call a new file, so a test can prepare several without
        // overwriting one.
        const QString ruta = dir.filePath(QStringLiteral("f%1.txt").arg(++n));
        EscribirFichero(ruta, lineas.join(u'\n') + u'\n');
        return ruta;
    }
    QTemporaryDir dir;
    int n = 0;
    clsInspectorFicheros inspector;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(InspectorFicheros, TheLimitCheckCountsFromTheFirstRecord)
{
    QStringList lineas{"1CABECERA"};
    for (int i = 0; i < 50000; ++i)
        lineas << "2REGISTRO";
    // Limit 0 stands for 50000 here. The answer is true only when the limit is exceeded: the
    // header and 50000 lines make 50001 records.
    EXPECT_TRUE(inspector.booCalculoGeneral_MarcaH(Fichero(lineas), 0));
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 50001);
    lineas.removeLast();
    // Types "6" and "8" and blank lines are not counted, so three more lines leave the count at
    // exactly 50000, which is still within the limit.
    lineas << "6IGNORADO" << "" << "8OTRO";
    EXPECT_FALSE(inspector.booCalculoGeneral_MarcaH(Fichero(lineas), 0));
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 50000);

    // Reading stops once the limit is passed: with limit 1 and three records the count is 2, not
    // 3. An excluding type ends the reading with false and is not counted itself, so "1A", "2B",
    // "0Z" gives 2.
    const struct {
        QStringList lineas;
        int tope;
        bool resultado;
        int contados;
    } casos[] = {
        {{"1A", "2B", "2C"}, 2, true, 3},
        {{"1A", "6X", "8Y", "", "2B"}, 2, false, 2},
        {{"1A", "2B", "0Z", "2C"}, 5, false, 2},  // an excluding type anywhere before the limit
        {{"2B", "1A"}, 5, false, 1},              // the first record of another type
        {{" 1A", "2B", "2C"}, 1, true, 2},        // types are read on the trimmed line
    };
    for (const auto& c : casos) {
        EXPECT_EQ(inspector.booCalculoGeneral_MarcaH(Fichero(c.lineas), c.tope), c.resultado) << c.lineas.join(",").toStdString();
        EXPECT_EQ(inspector.lngRegistrosProcesados(), c.contados) << c.lineas.join(",").toStdString();
    }
    // A missing file gives false without a message box.
    EXPECT_FALSE(inspector.booCalculoGeneral_MarcaH(dir.filePath("falta.txt"), 0));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(InspectorFicheros, CountingRules)
{
    QStringList largo;
    for (int i = 0; i < 25; ++i)
        largo << "A";
    // Unlike the limit check above, this call answers true on reaching its limit and stops there:
    // 10 of 25 lines. With limit 0, as in the next call, it reads to the end.
    EXPECT_TRUE(inspector.booProcesarFichero(Fichero(largo), 10));
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 10);

    EXPECT_TRUE(inspector.booProcesarFichero(Fichero({"A", "", "B"}), 0));
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 3);  // a blank line counts unless ignored
    inspector.booIgnorarRegistrosEnBlanco = true;
    EXPECT_TRUE(inspector.booProcesarFichero(Fichero({"A", "  ", "B"}), 0));
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 2);

    // Types are trimmed, compared without case and matched as the start of a line, so "abc" and
    // "ABX" are skipped while "A", shorter than the type, is counted.
    inspector.AgregarTipoRegistroIgnorable(" ab ");
    inspector.AgregarTipoRegistroIgnorable("AB");  // twice: nothing changes
    EXPECT_TRUE(inspector.booProcesarFichero(Fichero({"abc", "A", "ABX"}), 0));
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 1);
    inspector.AgregarTipoRegistroExcluyente("");  // an empty type matches every line
    EXPECT_FALSE(inspector.booProcesarFichero(Fichero({"Z"}), 0));
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 0);

    // A file the existence check finds (blanks around the path, the name in another case) is read.
    const QString mayusculas = dir.filePath(QStringLiteral("MAYUS.TXT"));
    EscribirFichero(mayusculas, QStringLiteral("A\nB\n"));
    // Needed before reading on: the empty excluding type set above would stop this file at its
    // first line.
    inspector.Clear();
    EXPECT_TRUE(inspector.booProcesarFichero(QStringLiteral("  ") + dir.filePath(QStringLiteral("mayus.txt")) + u' ', 0));
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 2);

    inspector.Clear();
    EXPECT_FALSE(inspector.booIgnorarRegistrosEnBlanco);
    EXPECT_EQ(inspector.strPrimerRegistroEsperado, "");
    // The line "Z", refused a moment ago, counts again, so Clear also drops the excluding types.
    EXPECT_TRUE(inspector.booProcesarFichero(Fichero({"Z"}), 0));
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 1);
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
