/*
 * Pins down the results of the FuncionesBasicas helpers: alignment, rounding, splitting,
 * replacement, paths, ini files, collections and code pages. Most groups run a table of inputs and
 * expected results through one loop, so a new case is usually one more row. The tests that touch
 * the disk work in a temporary folder of their own, and the environment variables they set are
 * removed again.
 */
#include "FuncionesBasicas.h"

#include "rtCodePage.h"
#include "rtConvert.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace FuncionesBasicas;

namespace {

TEST(FuncionesBasicas, NumberAlignment)
{
    struct Caso {
        const char* numero;
        int ancho;
        const char* relleno;
        bool derecha;
        const char* esperado;
    };
    // The width includes the sign, which stays in front while the filler goes between it and the
    // digits: -12 in 5 gives -0012. A number that is too long loses digits on the left when
    // aligned right (-12345 in 4 gives -345) and on the right when aligned left. Only the first
    // character of the filler counts. An empty filler adds nothing but still lets the number be
    // cut, and a width of 0 or less changes nothing.
    const Caso casos[] = {
        {"-12", 5, "0", true, "-0012"},   {"123456", 4, "0", true, "3456"}, {"7", 3, "0", false, "700"},
        {"7", 3, "*#", true, "**7"},      {"-12345", 4, "0", true, "-345"}, {"+12345", 4, "0", false, "+123"},
        {"12", 2, "0", true, "12"},       {"12", 4, "", true, "12"},        {"-12", 4, "", true, "-12"},
        {"123", -1, "0", true, "123"},    {"-1", 0, "0", true, "-1"},       {"123", 2, "", true, "23"},
        {"", 3, "0", true, "000"},
    };
    for (const auto& c : casos) {
        const QString resultado = c.derecha ? strAlinearNumeroDerecha(c.numero, c.ancho, c.relleno)
                                            : strAlinearNumeroIzquierda(c.numero, c.ancho, c.relleno);
        EXPECT_EQ(resultado, c.esperado) << c.numero << " " << c.ancho;
    }
}

TEST(FuncionesBasicas, TextAlignment)
{
    // When the padding is odd, the right side gets half of it rounded to the even number and the
    // left side the rest: 5 characters split into 3 and 2, but 7 into 3 and 4.
    EXPECT_EQ(strAlinearCadenaCentro("AB", 7, "*"), "***AB**");
    EXPECT_EQ(strAlinearCadenaCentro("AB", 9, "*"), "***AB****");
    EXPECT_EQ(strAlinearCadenaCentro("AB", 8, "*"), "***AB***");
    EXPECT_EQ(strAlinearCadenaCentro("ABC", 4, " "), " ABC");
    EXPECT_EQ(strAlinearCadenaCentro("ABCDEF", 4, " "), "ABCD");
    EXPECT_EQ(strAlinearCadenaCentro("AB", 7, ""), "AB");
    // A text that is too long keeps its end when aligned right and its beginning when aligned
    // left.
    EXPECT_EQ(strAlinearCadenaDerecha("ABCDEF", 4, " "), "CDEF");
    EXPECT_EQ(strAlinearCadenaDerecha("123", 5, "0"), "00123");
    EXPECT_EQ(strAlinearCadenaIzquierda("AB", 4, ".-"), "AB..");
    EXPECT_EQ(strAlinearCadenaIzquierda("ABCDEF", 4, " "), "ABCD");
    EXPECT_EQ(strAlinearCadenaIzquierda("-5", 4, "0"), "-500");  // no sign here
    EXPECT_EQ(strAlinearCadenaIzquierda("AB", -2, " "), "AB");
}

TEST(FuncionesBasicas, GreaterSmallerRoundingAndTruncation)
{
    EXPECT_EQ(dblMayor(2, 3), 3);
    EXPECT_EQ(dblMayor(-1, -2), -1);
    EXPECT_EQ(dblMenor(2, 3), 2);

    struct Redondeo {
        double valor;
        int decimales;
        double esperado;
    };
    // Halves go up, not away from zero: 2.5 gives 3 but -2.5 gives -2. Negative decimals round to
    // the left of the point: 1250 with -2 is 12.5 hundreds, which becomes 13 and gives 1300.
    const Redondeo redondeos[] = {
        {2.5, 0, 3},        {-2.5, 0, -2},       {1.25, 1, 1.3},   {-1.25, 1, -1.2}, {1234.5, -2, 1200},
        {1250, -2, 1300},   {1250, 0, 1250},     {1249, -2, 1200}, {-7, 2, -7},      {2.4, 0, 2},
        {0.125, 2, 0.13},
    };
    for (const auto& r : redondeos) {
        const rt::Variant v = varRedondear(r.valor, r.decimales);
        // The result stays a Double even when it is a whole number.
        ASSERT_EQ(v.type(), rt::VarType::Double) << r.valor;
        EXPECT_DOUBLE_EQ(v.doubleValue(), r.esperado) << r.valor << " " << r.decimales;
    }
    // Ten to the power of 400 is beyond the range of a double; the answer is an empty Variant, not
    // an error.
    EXPECT_TRUE(varRedondear(0.5, 400).isEmpty());

    // The amounts are texts with a decimal comma, and their halves go up as above: -2,345 gives
    // -2,34.
    EXPECT_EQ(curRedondearImporte(rt::CCur(rt::Variant("2,345")), 2), rt::CCur(rt::Variant("2,35")));
    EXPECT_EQ(curRedondearImporte(rt::CCur(rt::Variant("-2,345")), 2), rt::CCur(rt::Variant("-2,34")));
    EXPECT_EQ(curRedondearImporte(rt::CCur(rt::Variant("1250")), -2), rt::Currency::fromLong(1300));
    EXPECT_EQ(curRedondearImporte(rt::CCur(rt::Variant("12,5")), 0), rt::Currency::fromLong(13));
    EXPECT_EQ(curRedondearImporte(rt::CCur(rt::Variant("12,5")), 16), rt::Currency());  // overflow

    EXPECT_DOUBLE_EQ(dblTruncarDecimales(2.567, 2), 2.56);
    // Truncation goes down, not towards zero: -256.7 becomes -257, hence -2.57.
    EXPECT_DOUBLE_EQ(dblTruncarDecimales(-2.567, 2), -2.57);
    EXPECT_DOUBLE_EQ(dblTruncarDecimales(7, 2), 7);
}

TEST(FuncionesBasicas, SplittingALine)
{
    struct Caso {
        QString linea, separador;
        int cuenta;
        QStringList partes;
    };
    // A separator at the end adds no empty part, while one at the start or two in a row do. An
    // empty line counts 0 parts, yet the list receives one empty text.
    const Caso casos[] = {
        {"a,,b,", ",", 3, {"a", "", "b"}},
        {",a", ",", 2, {"", "a"}},
        {"", ",", 0, {""}},
        {"a", ",", 1, {"a"}},
        {"uno--dos--", "--", 2, {"uno", "dos"}},
        {"aXbxc", "x", 2, {"aXb", "c"}},  // exact comparison
        {"a,b", "", 1, {"a,b"}},          // an empty separator ends
        {"", "", 0, {""}},
    };
    for (const auto& c : casos) {
        // The old entries show that the list is replaced and not added to.
        QStringList partes = {"viejo", "otro"};
        EXPECT_EQ(intTrocearLinea(c.linea, c.separador, partes), c.cuenta) << c.linea.toStdString();
        EXPECT_EQ(partes, c.partes) << c.linea.toStdString();
    }
    QStringList partes = {"viejo"};
    // A line this long is refused: the count is 0 as for an empty line, but here the list keeps
    // its old entry.
    EXPECT_EQ(intTrocearLinea(QString(40000, u'a'), ",", partes), 0);
    EXPECT_EQ(partes, QStringList({"viejo"}));
}

TEST(FuncionesBasicas, TextReplacement)
{
    struct Caso {
        QString texto, buscado, reemplazo;
        bool mayusculas;
        int veces;
        QString esperado;
    };
    // True in the fourth column makes the search case-sensitive, and -1 in the fifth means no
    // limit. A counted replacement searches the new text again: a becomes aa, aaa and aaaa in
    // three steps. An unlimited one goes on after the inserted text, so abb becomes cab and the ab
    // formed there is left.
    const Caso casos[] = {
        {"aXbXc", "x", "-", false, 1, "a-bXc"},
        {"aXbXc", "x", "-", false, 2, "a-b-c"},
        {"aXbXc", "x", "-", true, 1, "aXbXc"},
        {"a", "a", "aa", true, 3, "aaaa"},  // a counted replacement matches its own text
        {"aXbXc", "X", "-", true, -1, "a-b-c"},
        {"", "a", "b", true, 1, ""},
        {"abc", "", "x", true, 1, "abc"},
        {"abc", "b", "x", true, 0, "abc"},
        // Unlimited replacements that contain the sought text end.
        {"a", "a", "aa", true, -1, "aa"},
        {"xAx", "a", "AA", false, -1, "xAAx"},
        {"abb", "ab", "ca", true, -1, "cab"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(strReemplazarTexto(c.texto, c.buscado, c.reemplazo, c.mayusculas, c.veces), c.esperado)
            << c.texto.toStdString() << " " << c.veces;
}

TEST(FuncionesBasicas, BlanksAndFolders)
{
    EXPECT_TRUE(booCadenaVacia("   "));
    EXPECT_TRUE(booCadenaVacia(""));
    // Only spaces count as blank; a tab is content.
    EXPECT_FALSE(booCadenaVacia("\t"));
    EXPECT_FALSE(booCadenaVacia(" a "));

    // Paths keep the case of their letters.
    EXPECT_EQ(strConBarraFinal(" /srv/Datos "), "/srv/Datos/");
    EXPECT_EQ(strConBarraFinal("/srv/Datos/"), "/srv/Datos/");
    // Backslashes become slashes, and an ending that is already there is not doubled.
    EXPECT_EQ(strConBarraFinal("Datos\\Sub\\"), "Datos/Sub/");
    EXPECT_EQ(strConBarraFinal(""), "/");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile fichero(dir.filePath("Fichero.txt"));
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.close();
    EXPECT_TRUE(booExisteRuta(dir.path()));
    EXPECT_TRUE(booExisteRuta(dir.filePath("Fichero.txt")));
    // Existing files are found whatever the case of the letters asked for.
    EXPECT_TRUE(booExisteRuta(dir.filePath("FICHERO.TXT")));
    EXPECT_FALSE(booExisteRuta(dir.filePath("falta.txt")));
    EXPECT_FALSE(booExisteRuta("  "));

    EXPECT_TRUE(varNombreCorto("  ").isEmpty());
    // The name comes back spelled as it is on disk; a path that does not exist comes back as it
    // was given.
    EXPECT_EQ(varNombreCorto(dir.filePath("FICHERO.TXT")).toString(), dir.filePath("Fichero.txt"));
    EXPECT_EQ(varNombreCorto(dir.filePath("falta.txt")).toString(), dir.filePath("falta.txt"));

    qputenv("TMPDIR", dir.path().toUtf8());
    EXPECT_EQ(strCarpetaTemporal(), dir.path() + "/");
    qunsetenv("TMPDIR");
    // This variable sets the folder that strCarpetaWindows returns, without the final slash that
    // strCarpetaTemporal adds.
    qputenv("KQ_WINDOWS_DIR", dir.path().toUtf8());
    EXPECT_EQ(strCarpetaWindows(), dir.path());
    qunsetenv("KQ_WINDOWS_DIR");
    EXPECT_FALSE(strNombreEquipo().isEmpty());
}

TEST(FuncionesBasicas, IniProfiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("prueba.ini");
    QStringList claves = {"viejo"};
    // A missing file gives no keys and leaves one empty text in the list, as splitting an empty
    // line does.
    EXPECT_EQ(intLeerSeccionIni(ini, "Datos", claves), 0);
    EXPECT_EQ(claves, QStringList({""}));
    EXPECT_EQ(strLeerCadenaIni(ini, "Datos", "Uno", "defecto"), "defecto");

    // Writing creates the file when it is missing, but not its folder: 1 means written and 0
    // failed.
    EXPECT_EQ(intEscribirCadenaIni(ini, "Datos", "Uno", "1"), 1);
    EXPECT_EQ(intEscribirCadenaIni(ini, "Datos", "Dos", QString(300, u'x')), 1);
    EXPECT_EQ(intEscribirCadenaIni(dir.filePath("falta/x.ini"), "Datos", "Uno", "1"), 0);
    EXPECT_EQ(strLeerCadenaIni(ini, "DATOS", "uno", "defecto"), "1");
    // A value is read back with at most 254 characters, so 300 come back cut.
    EXPECT_EQ(strLeerCadenaIni(ini, "Datos", "Dos", ""), QString(254, u'x'));
    // Section and key names are found in either case, but the keys are listed as written and in
    // file order.
    EXPECT_EQ(intLeerSeccionIni(ini, "datos", claves), 2);
    EXPECT_EQ(claves, QStringList({"Uno", "Dos"}));
}

TEST(FuncionesBasicas, CollectionsAndCodePages)
{
    rt::CollectionPtr coleccion = rt::Collection::create();
    coleccion->add(QString("a"), "k");
    coleccion->add(QString("b"));
    // The result is the number of items removed.
    EXPECT_EQ(lngVaciarColeccion(coleccion), 2);
    EXPECT_EQ(coleccion->count(), 0);
    coleccion->add(QString("c"));
    rt::CollectionPtr otra = coleccion;
    // Both pointers share one collection. Destroying through one empties it for both but resets
    // only the pointer passed, so coleccion can still be used below.
    EXPECT_EQ(lngDestruirColeccion(otra), 1);
    EXPECT_FALSE(otra);
    EXPECT_EQ(coleccion->count(), 0);
    EXPECT_EQ(lngVaciarColeccion(nullptr), 0);
    EXPECT_EQ(lngDestruirColeccion(otra), 0);

    const QString ansi = QString::fromUtf8("Año ÑANDÚ €");
    const QString oem = strConvertirAOem(ansi);
    EXPECT_EQ(oem.size(), ansi.size());
    // Each character of the converted text stands for one byte of code page 850 read as code page
    // 1252, so writing it out as 1252 produces the 850 bytes. The euro sign does not exist in 850
    // and comes back as a question mark.
    EXPECT_EQ(rt::toCp1252(oem), rt::toCp850(ansi));
    EXPECT_EQ(strOemAAnsi(oem), QString::fromUtf8("Año ÑANDÚ ?"));
}

}  // namespace
