/*
 * Checks the helpers that find the parent of a folder path, choose the database path for a program
 * folder and copy a file. The parent cases work on text alone, and the database path is built from
 * that same kind of parent folder. The developer and copy cases need real files, so they create
 * them in temporary folders that vanish with the test.
 */
#include "Principal.h"
#include "ZRG_FIC_Programa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CarpetaPadre, LaCarpetaQueContieneLaUltimaParte)
{
    // Both separators count on any platform, even mixed in one path. Trailing ones are dropped,
    // however many, before the last part is cut, so "TARMEX\\" and "TARMEX" have the same parent.
    // With nothing left in front the result is empty, as for "/TARMEX".
    const struct {
        const char* ruta;
        const char* padre;
    } casos[] = {
        {"", ""},
        {"C:\\APPS\\PROG\\TARMEX", "C:\\APPS\\PROG"},
        {"C:\\APPS\\PROG\\TARMEX\\", "C:\\APPS\\PROG"},
        {"C:\\APPS\\PROG\\TARMEX\\\\", "C:\\APPS\\PROG"},
        {"C:\\TARMEX", "C:"},
        {"C:\\", ""},
        {"TARMEX", ""},
        {"/opt/orvanda/TARMEX", "/opt/orvanda"},
        {"/opt/orvanda/TARMEX/", "/opt/orvanda"},
        {"/opt\\orvanda/TARMEX", "/opt\\orvanda"},
        {"/TARMEX", ""},
        {"/", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ZRG_FIC::strCarpetaPadre(c.ruta), QString(c.padre)) << c.ruta;
}

TEST(RutaBaseDatos, LaBaseEstaEnLaCarpetaPadreDelPrograma)
{
    EXPECT_EQ(Principal::strRutaBaseDatos("/opt/orvanda/TARMEX", "KQM11007", ""), "/opt/orvanda/RALVOR07.MDB");
    // A program at the root: the bare file name.
    EXPECT_EQ(Principal::strRutaBaseDatos("/TARMEX", "KQM11007", ""), "RALVOR07.MDB");
}

// The developer's database: only under a folder that begins with the build's developer
// prefix, in any letter case, and only when the program's INI exists.
TEST(RutaBaseDatos, ElPrefijoDeDesarrolloLeeLaBaseDelIniDelPrograma)
{
    QTemporaryDir dir;
    // The prefix is a beginning of text, not a whole folder name: without regard to case it
    // matches both "/desarrollo" and "/Desa2". The folder "/otra/DESA" holds the same letters, but
    // not where the prefix has them.
    const QString prefijo = dir.path() + "/DESA";
    const QString desarrollo = dir.path() + "/desarrollo/TARMEX";
    const QString otra = dir.path() + "/otra/DESA/TARMEX";
    const QString sinClave = dir.path() + "/Desa2/TARMEX";
    for (const QString& carpeta : {desarrollo, otra, sinClave})
        ASSERT_TRUE(QDir().mkpath(carpeta));
    const auto escribir = [](const QString& ruta, const QByteArray& texto) {
        QFile f(ruta);
        // ASSERT_TRUE returns from the lambda only, so the test itself would go on after a failed
        // open.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    escribir(desarrollo + "/KQM11007.ini", "[Configuracion]\r\nBdDesarrollo=/datos/prueba.mdb\r\n");
    escribir(otra + "/KQM11007.ini", "[Configuracion]\r\nBdDesarrollo=/datos/prueba.mdb\r\n");
    escribir(sinClave + "/KQM11007.ini", "[Configuracion]\r\n");

    EXPECT_EQ(Principal::strRutaBaseDatos(desarrollo, "KQM11007", prefijo), "/datos/prueba.mdb");
    EXPECT_EQ(Principal::strRutaBaseDatos(otra, "KQM11007", prefijo), dir.path() + "/otra/DESA/RALVOR07.MDB");
    // An INI without the BdDesarrollo key gives an empty path, not the usual database.
    EXPECT_EQ(Principal::strRutaBaseDatos(sinClave, "KQM11007", prefijo), "");
    // Without the INI the database stays where it always is.
    EXPECT_EQ(Principal::strRutaBaseDatos(desarrollo, "OTRO", prefijo), dir.path() + "/desarrollo/RALVOR07.MDB");
    // A release build has no prefix.
    EXPECT_EQ(Principal::strRutaBaseDatos(desarrollo, "KQM11007", ""), dir.path() + "/desarrollo/RALVOR07.MDB");
}

TEST(RealizarCopia, CopiaSalvoCuandoOrigenYDestinoSonElMismoTexto)
{
    QTemporaryDir dir;
    const QString origen = dir.filePath("origen.txt");
    QFile f(origen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("uno");
    // Closing writes out the buffered bytes, which the copy needs to find on disk.
    f.close();
    EXPECT_TRUE(Principal::booRealizarCopia(origen, dir.filePath("copia.txt")));
    EXPECT_TRUE(QFile::exists(dir.filePath("copia.txt")));
    EXPECT_TRUE(Principal::booRealizarCopia(origen, origen));
    // The three bytes of "uno" must survive a copy of the file onto itself.
    EXPECT_EQ(QFileInfo(origen).size(), 3);
}

}  // namespace
