/*
 * Checks General, a set of helpers for strings, numbers, collections, INI files and processes,
 * partly through the shared object from Global() and partly through temporary ones. Two local
 * functions turn an rt::Collection into plain string lists, so that elements and keys are compared
 * whole and in order. The splitting tests create an rt::ScopedMsgBoxRecorder before calling
 * General, because a failed split shows a message box besides returning false. The folder test
 * steers General through two environment variables and removes them at its end.
 */
#include "General.h"

#include "rtMsgBox.h"
#include "rtStrings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList elementos(const rt::Collection& c)
{
    QStringList lista;
    for (const rt::Variant& v : c)
        lista << v.toString();
    return lista;
}

// Reads the keys by position, which runs from 1 to count() in an rt::Collection, so a loop from 0
// would miss the last key.
QStringList claves(const rt::Collection& c)
{
    QStringList lista;
    for (int i = 1; i <= c.count(); ++i)
        lista << c.keyAt(i);
    return lista;
}

TEST(General, SplitsIntoAKeyedCollection)
{
    rt::ScopedMsgBoxRecorder cajas;
    const General& general = General::Global();
    rt::Collection partes;
    partes.add(QString("viejo"), "VIEJO");
    // The output collection already holds "viejo", and the result must not: a split replaces
    // earlier content instead of adding to it. The blank after the last "A" is trimmed from both
    // the element and its key.
    EXPECT_TRUE(general.booDescomponerCadena("VI|AB|A ", partes, "|", true, true));
    EXPECT_EQ(elementos(partes), QStringList({"VI", "AB", "A"}));
    EXPECT_EQ(claves(partes), QStringList({"VI", "AB", "A"}));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(General, SplittingTable)
{
    rt::ScopedMsgBoxRecorder cajas;
    struct Caso {
        QString texto, separador;
        bool vacias, clave;
        QStringList partes;
    };
    // A blank as separator also splits at tab, CR, LF, NUL and ESC, and without empty parts the
    // pair CR LF makes one cut. A longer separator is matched as a whole, so ",," does not split
    // "a,b". An empty text gives one empty part when empty parts are wanted and none otherwise.
    const Caso casos[] = {
        {"A,,B", ",", false, false, {"A", "B"}},
        {"A,,B", ",", true, false, {"A", "", "B"}},
        {"A,,B", ",", true, true, {"A", "B"}},  // keys never take empty parts
        {QString("a\tb"), " ", false, false, {"a", "b"}},
        {QString("a\r\nb") + QChar(0) + "c" + QChar(27) + "d", " ", false, false, {"a", "b", "c", "d"}},
        {"a,b", ",,", false, false, {"a,b"}},
        {" x , y ,", ",", true, false, {"x", "y", ""}},
        {"", ",", true, false, {""}},
        {"", ",", false, false, {}},
    };
    for (const auto& c : casos) {
        rt::Collection partes;
        EXPECT_TRUE(General().booDescomponerCadena(c.texto, partes, c.separador, c.vacias, c.clave))
            << c.texto.toStdString();
        EXPECT_EQ(elementos(partes), c.partes) << c.texto.toStdString();
    }
    EXPECT_TRUE(cajas->calls().empty());
}

TEST(General, RepeatedKeyIsShownAndFails)
{
    rt::ScopedMsgBoxRecorder cajas;
    rt::Collection partes;
    // Keys ignore case, so "X" collides with the key of "x". The call returns false but does not
    // stop there: "y" is still added, and a caller that gets false holds a partly filled
    // collection.
    EXPECT_FALSE(General().booDescomponerCadena("x,X,y", partes, ",", false, true));
    // Must be an ASSERT, since the lines below read the first recorded call and need it to exist.
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "Agregar Parte");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    EXPECT_EQ(cajas->calls()[0].prompt, "Esta clave ya está asociada con un elemento de esta colección");
    // The part that failed is dropped; the following part stands on its own.
    EXPECT_EQ(elementos(partes), QStringList({"x", "y"}));
}

// Looking up a key must not create an entry for it. The second element has no key, and the empty
// key must not match it.
TEST(General, KeyExistsLeavesTheCollectionAsItWas)
{
    rt::Collection c;
    c.add(QString("uno"), "VI");
    c.add(QString("dos"));
    const General& general = General::Global();
    EXPECT_TRUE(general.booExisteClave(c, "vi"));
    EXPECT_FALSE(general.booExisteClave(c, "VX"));
    EXPECT_FALSE(general.booExisteClave(c, ""));
    EXPECT_EQ(c.count(), 2);
    EXPECT_FALSE(c.contains("VX"));
    EXPECT_EQ(c.item(1).toString(), "uno");
    EXPECT_EQ(c.item(2).toString(), "dos");
}

TEST(General, DelegatedFunctions)
{
    const General& general = General::Global();
    EXPECT_TRUE(general.booBetween(5, 5, 5));
    EXPECT_FALSE(general.booBetween(6, 1, 5));
    EXPECT_FALSE(general.booBetween(0, 1, 5));
    EXPECT_EQ(general.strAlinCadenaDer("123", 5, "0"), "00123");
    EXPECT_EQ(general.strAlinCadenaIzq("12", 4), "12  ");
    // Five fill characters are needed for a width of 7; the odd one goes to the left, giving three
    // before and two after.
    EXPECT_EQ(general.strAlinCadenaCen("AB", 7, "*"), "***AB**");
    // The zeros go between the sign and the digits, so the text still reads as -12.
    EXPECT_EQ(general.strAlinNumeroDer("-12", 5), "-0012");
    EXPECT_EQ(general.strAlinNumeroIzq("7", 3), "700");
    // Halves are rounded upwards, not away from zero: 2.5 gives 3, but -2.5 gives -2.
    EXPECT_EQ(general.dblRound(2.5), 3);
    EXPECT_EQ(general.dblRound(-2.5), -2);
    EXPECT_EQ(general.dblRound(0.5, 400), 0);  // overflow
    EXPECT_DOUBLE_EQ(general.dblTruncar(2.567, 2), 2.56);
    EXPECT_EQ(general.dblMax(1, 2), 2);
    EXPECT_EQ(general.dblMin(1, 2), 1);
    // The raw value counts ten-thousandths: 23450 is 2.3450, and two decimals make it 2.35, raw
    // 23500.
    EXPECT_EQ(general.curRound(rt::Currency::fromRaw(23450), 2), rt::Currency::fromRaw(23500));
    EXPECT_TRUE(general.booStrVacio("  "));
    EXPECT_EQ(general.strAddBS(" /srv/Datos "), "/srv/Datos/");
    // With false as the fourth argument "x" also matches "X", and the 2 lets both places be
    // replaced. Without these arguments the next call replaces just the first match.
    EXPECT_EQ(general.strSustituirString("aXbXc", "x", "-", false, 2), "a-b-c");
    EXPECT_EQ(general.strSustituirString("aXbXc", "X", "-"), "a-bXc");
    QStringList partes;
    // The text has four parts if the empty one after the last comma is counted and two if no empty
    // part is; the expected result is 3.
    EXPECT_EQ(general.intTrocear("a,,b,", ",", partes), 3);
    EXPECT_TRUE(general.strGetShortFileName(" ").isEmpty());
    EXPECT_EQ(general.strAnsiToOem(QString::fromUtf8("ñ")).size(), 1);
    EXPECT_EQ(general.strOemToAnsi(general.strAnsiToOem(QString::fromUtf8("Ñu"))), QString::fromUtf8("Ñu"));
    EXPECT_EQ(general.strGetComputerName(), general.strGetComputerName());
    EXPECT_TRUE(general.strGetTempPath().endsWith(u'/'));

    // Clearing leaves the collection usable, as the next add shows, whereas lngBorrarColeccion
    // also resets the caller's pointer. A caller must not use the pointer after that.
    rt::CollectionPtr c = rt::Collection::create();
    c->add(QString("a"));
    EXPECT_EQ(general.lngClearColeccion(c), 1);
    c->add(QString("b"));
    EXPECT_EQ(general.lngBorrarColeccion(c), 1);
    EXPECT_FALSE(c);
}

TEST(General, IniAndFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Set after the ASSERT, so that a failed folder leaves no variables behind, and before the
    // first call that asks for the folders.
    qputenv("KQ_WINDOWS_DIR", dir.path().toUtf8());
    qputenv("KQ_SYSTEM_DIR", dir.filePath("system32").toUtf8());
    const General& general = General::Global();
    EXPECT_EQ(general.strGetWindowsDirectory(), dir.path());
    EXPECT_EQ(general.strGetSystemDirectory(), dir.filePath("system32"));
    // A file name without a folder lies in the "Windows" folder.
    EXPECT_EQ(general.INI_intEscribirString("ZRA.INI", "Opciones", "Idioma", "E"), 1);
    EXPECT_TRUE(general.booExisteFile(dir.filePath("ZRA.INI")));
    // File name, section and entry are all written in another case than when stored, and the value
    // must still be found.
    EXPECT_EQ(general.INI_strLeerString("zra.ini", "OPCIONES", "idioma", "C"), "E");
    EXPECT_EQ(general.INI_strLeerString("zra.ini", "Opciones", "Falta", "C"), "C");
    QStringList entradas;
    EXPECT_EQ(general.INI_intLeerSeccion("ZRA.INI", "Opciones", entradas), 1);
    EXPECT_EQ(entradas, QStringList({"Idioma"}));
    // The temporary folder is deleted when the test ends, so the variables must not go on pointing
    // to it in later tests.
    qunsetenv("KQ_WINDOWS_DIR");
    qunsetenv("KQ_SYSTEM_DIR");
}

TEST(General, NoWindowIsFoundForAProcess)
{
    const General& general = General::Global();
    const auto propio = static_cast<std::int32_t>(QCoreApplication::applicationPid());
    EXPECT_EQ(general.lngGetWinHandle(propio), 0);
    EXPECT_FALSE(general.booIsAppRunning(propio));
}

TEST(General, PauseBlocksForTheTimeGiven)
{
    QElapsedTimer reloj;
    reloj.start();
    General::Global().Parar(30);
    // The limit lies a little under the 30 ms asked for, to allow for the coarseness of timers.
    EXPECT_GE(reloj.elapsed(), 25);
    General::Global().Parar(-5);  // no pause
}

}  // namespace
