/*
 * Runs clsInstalacionCIN against a throwaway folder tree and checks what it leaves on disk and
 * which boxes it shows. The fixture points the temporary and Windows folders into that tree and
 * writes the settings that make the machine a development one. Most cases build app/AYUDA.CIN from
 * app/AYUDA, or make a package by hand, then install it and look at the folder again. An installed
 * package leaves its stamp in app/AYUDA.ini, and that stamp decides whether a later install does
 * anything.
 */
#include "FicherosPrueba.h"
#include "clsCompresorZip.h"
#include "clsInstalacionCIN.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class InstalacionCIN : public ::testing::Test {
protected:
    // The fixture's members are built before this runs, so the folder itself lies in the real
    // temporary folder and only what the code under test creates goes to the redirected one.
    void SetUp() override
    {
        for (const char* sub : {"tmp", "windows", "dev", "app"})
            QDir().mkpath(Ruta(sub));
        qputenv("TMPDIR", Ruta("tmp").toUtf8());
        qputenv("KQ_WINDOWS_DIR", Ruta("windows").toUtf8());
        // The development folder and marker file named here are what booGenerarPaquete_CIN needs:
        // without dev/MARCA.INI it refuses to build. The marker can be empty.
        Escribir(Ruta("windows/ZRA.INI"), ("[INSTALACION]\r\nCarpetaDesarrollo=" + Ruta("dev") +
                                           "\r\nFicheroDesarrollo=MARCA.INI\r\nCarpetaPaquetes=" + Ruta("staging") +
                                           "\r\n")
                                              .toUtf8());
        Escribir(Ruta("dev/MARCA.INI"), "");
        // Three files at three depths, so that the index has to carry an empty, a single and a
        // nested folder.
        Escribir(Ruta("app/AYUDA/leeme.txt"), "raiz");
        Escribir(Ruta("app/AYUDA/imagenes/logo.bmp"), "BM logo");
        Escribir(Ruta("app/AYUDA/imagenes/iconos/a.ico"), "icono");
    }
    void TearDown() override
    {
        // The variables belong to the whole process, so they are cleared before another test can
        // inherit a folder that is about to be deleted.
        qunsetenv("TMPDIR");
        qunsetenv("KQ_WINDOWS_DIR");
    }
    QString Ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
    QString Paquete() const { return Ruta("app/AYUDA.CIN"); }

    // A package made by hand, with the index and the members a test needs.
    void PaqueteAjeno(const QByteArray& indice, const QList<std::pair<QString, QByteArray>>& miembros)
    {
        // The index goes in first under alias 0, the place a built package gives it; the members
        // follow under the names the caller chose, whether or not the index mentions them.
        clsCompresorZip zip;
        Escribir(Ruta("ajeno/A00000.DAT"), indice);
        zip.AddFile(Ruta("ajeno/A00000.DAT"));
        for (const auto& [nombre, contenido] : miembros) {
            Escribir(Ruta("ajeno/" + nombre), contenido);
            zip.AddFile(Ruta("ajeno/" + nombre));
        }
        ASSERT_TRUE(zip.booComprimir(Paquete()));
    }

    // Declared first, so it is destroyed last, after the box recorder and the object under test.
    QTemporaryDir carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    clsInstalacionCIN cin;
};

TEST(InstalacionCINNombres, AliasesAndStamps)
{
    // The number is padded to five digits and grows beyond that instead of being cut: 12 gives
    // A00012 and 123456 gives A123456.
    EXPECT_EQ(clsInstalacionCIN::strNombreAlias(0), "A00000.DAT");
    EXPECT_EQ(clsInstalacionCIN::strNombreAlias(12), "A00012.DAT");
    EXPECT_EQ(clsInstalacionCIN::strNombreAlias(123456), "A123456.DAT");
    // A missing file gets a fixed stamp, the first day of 2000 with size zero, instead of an
    // error.
    EXPECT_EQ(clsInstalacionCIN::strHashPaquete("/no/existe.cin"), "20000101-000000-000000000000");
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("p.cin");
    Escribir(ruta, QByteArray(1234, 'x'));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2008, 3, 4), QTime(5, 6, 7)), QFileDevice::FileModificationTime));
    f.close();
    // The stamp is the modification date, the time and the size padded to twelve digits, so 1234
    // bytes end it with 000000001234. The contents play no part in it.
    EXPECT_EQ(clsInstalacionCIN::strHashPaquete(ruta), "20080304-050607-000000001234");
}

TEST_F(InstalacionCIN, APackageIsBuiltAndInstalledOncePerVersion)
{
    ASSERT_TRUE(cin.booGenerarPaquete_CIN(Paquete()));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "Se va a generar el paquete de instalación '" + Paquete() + "' de la carpeta '" +
                                            Ruta("app/AYUDA") + "'.\r\n¿Desea continuar?");
    // The staging folder may stay behind, but with nothing in it.
    EXPECT_FALSE(QFileInfo::exists(Ruta("staging")) && !QDir(Ruta("staging")).isEmpty());

    clsCompresorZip zip;
    QDir().mkpath(Ruta("mirar"));
    ASSERT_TRUE(zip.booDescomprimir(Paquete(), Ruta("mirar")));
    // Three files and the index.
    EXPECT_EQ(zip.colFiles()->count(), 4);
    // Subfolders are numbered before the files beside them, so the deepest file gets alias 1 and
    // the one at the root gets 3. Folders are written with backslashes, and a root file keeps its
    // separator with an empty last part.
    EXPECT_EQ(Leer(Ruta("mirar/A00000.DAT")), "A00001.DAT | a.ico | imagenes\\iconos\r\n"
                                              "A00002.DAT | logo.bmp | imagenes\r\n"
                                              "A00003.DAT | leeme.txt | \r\n");
    EXPECT_EQ(Leer(Ruta("mirar/A00002.DAT")), "BM logo");

    cajas->clear();
    ASSERT_TRUE(QDir(Ruta("app/AYUDA")).removeRecursively());
    // A file the package does not hold shows that installing replaces the folder instead of
    // merging into it.
    Escribir(Ruta("app/AYUDA/viejo.txt"), "se va");
    ASSERT_TRUE(cin.booInstalarPaquete_CIN(Paquete()));
    EXPECT_EQ(Leer(Ruta("app/AYUDA/imagenes/iconos/a.ico")), "icono");
    EXPECT_EQ(Leer(Ruta("app/AYUDA/leeme.txt")), "raiz");
    EXPECT_FALSE(QFileInfo::exists(Ruta("app/AYUDA/viejo.txt")));
    EXPECT_TRUE(Leer(Ruta("app/AYUDA.ini")).contains("HASH=" + clsInstalacionCIN::strHashPaquete(Paquete()).toLatin1()));
    EXPECT_TRUE(QDir(Ruta("tmp")).isEmpty());
    EXPECT_TRUE(cajas->calls().empty());

    // Unchanged, the package is not installed again.
    Escribir(Ruta("app/AYUDA/leeme.txt"), "cambiado");
    // True here means there was nothing to do: the stamp in AYUDA.ini still matches the package,
    // so the edited file survives.
    EXPECT_TRUE(cin.booInstalarPaquete_CIN(Paquete()));
    cin.GestionarArchivoCIN(Paquete());
    EXPECT_EQ(Leer(Ruta("app/AYUDA/leeme.txt")), "cambiado");
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(InstalacionCIN, OnlyADevelopmentMachineBuildsPackages)
{
    QFile::remove(Ruta("dev/MARCA.INI"));
    EXPECT_FALSE(cin.booGenerarPaquete_CIN(Paquete()));
    cin.GestionarArchivoCIN(Paquete());
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_FALSE(QFileInfo::exists(Paquete()));
}

TEST_F(InstalacionCIN, AnsweringNoLeavesTheOldPackage)
{
    // Answers are used up in order, one for each question. The second build below needs two: yes
    // to building, then no to overwriting.
    cajas->answer(rt::vbNo);
    EXPECT_FALSE(cin.booGenerarPaquete_CIN(Paquete()));
    EXPECT_FALSE(QFileInfo::exists(Paquete()));
    Escribir(Paquete(), "paquete anterior");
    cajas->answer(rt::vbYes);
    cajas->answer(rt::vbNo);
    EXPECT_FALSE(cin.booGenerarPaquete_CIN(Paquete()));
    EXPECT_EQ(cajas->prompts().last(), "Ya existe el archivo '" + Paquete() + "', ¿Desea sobre-escribirlo?");
    EXPECT_EQ(Leer(Paquete()), "paquete anterior");
    EXPECT_TRUE(QDir(Ruta("staging")).isEmpty());
}

TEST_F(InstalacionCIN, AnEmptyFolderGivesAPackageThatRemovesTheFolder)
{
    ASSERT_TRUE(QDir(Ruta("app/AYUDA")).removeRecursively());
    QDir().mkpath(Ruta("app/AYUDA"));
    ASSERT_TRUE(cin.booGenerarPaquete_CIN(Paquete()));
    // Written after the build, so the package knows nothing of it; it goes with the folder all the
    // same.
    Escribir(Ruta("app/AYUDA/otro.txt"), "x");
    ASSERT_TRUE(cin.booInstalarPaquete_CIN(Paquete()));
    EXPECT_FALSE(QFileInfo::exists(Ruta("app/AYUDA")));
}

TEST_F(InstalacionCIN, IndexLinesWithFewerPartsOrBlankLines)
{
    // Blank lines, even those made of spaces, are skipped, and a line with two parts installs into
    // the root. The last line needs two nested folders created.
    PaqueteAjeno("\r\nA00001.DAT | uno.txt\r\n   \r\nA00002.DAT | dos.txt | sub\\mas\r\n",
                 {{"A00001.DAT", "1"}, {"A00002.DAT", "2"}});
    ASSERT_TRUE(cin.booInstalarPaquete_CIN(Paquete()));
    EXPECT_EQ(Leer(Ruta("app/AYUDA/uno.txt")), "1");
    EXPECT_EQ(Leer(Ruta("app/AYUDA/sub/mas/dos.txt")), "2");

    // One part gives no file name to install under, so the install fails. This package has a
    // member fewer, so its stamp differs from the one just installed.
    PaqueteAjeno("A00001.DAT\r\n", {{"A00001.DAT", "1"}});
    EXPECT_FALSE(cin.booInstalarPaquete_CIN(Paquete()));
    EXPECT_EQ(cajas->prompts().last(), "No se pudo instalar correctamente el paquete '" + Paquete() + "'.");
}

TEST_F(InstalacionCIN, IndexLinesThatLeadOutOfThePackageFolderFailTheInstall)
{
    // The lines cover a folder part that climbs, is absolute or names a drive, a file name with
    // either kind of slash, and an alias that is itself a path. Counted from app/AYUDA, the first
    // would put x.txt two levels up and the second in app, which are the two places checked below.
    const QByteArray lineas[] = {"A00001.DAT | x.txt | ..\\..", "A00001.DAT | ../x.txt | ",
                                 "A00001.DAT | x.txt | /tmp",   "A00001.DAT | sub\\x.txt | ",
                                 "../../app/AYUDA/leeme.txt | x.txt | ", "A00001.DAT | x.txt | C:\\"};
    for (const QByteArray& linea : lineas) {
        PaqueteAjeno(linea + "\r\n", {{"A00001.DAT", "1"}});
        cajas->clear();
        EXPECT_FALSE(cin.booInstalarPaquete_CIN(Paquete())) << linea.constData();
        // The whole list is compared, so the general message must be the only box.
        EXPECT_EQ(cajas->prompts(), QStringList({"No se pudo instalar correctamente el paquete '" + Paquete() + "'."}));
        EXPECT_FALSE(QFileInfo::exists(Ruta("x.txt")));
        EXPECT_FALSE(QFileInfo::exists(Ruta("app/x.txt")));
    }
    EXPECT_TRUE(QDir(Ruta("tmp")).isEmpty());
}

TEST_F(InstalacionCIN, AMissingOrDamagedPackageIsReported)
{
    // A missing package gives two boxes, first the precise cause and then the general failure.
    EXPECT_FALSE(cin.booInstalarPaquete_CIN(Ruta("app/NADA.CIN")));
    EXPECT_EQ(cajas->prompts(), QStringList({"No se encontró el paquete de instalación: '" + Ruta("app/NADA.CIN") + "'.",
                                             "No se pudo instalar correctamente el paquete '" + Ruta("app/NADA.CIN") +
                                                 "'."}));
    cajas->clear();
    Escribir(Paquete(), "no es un zip");
    EXPECT_FALSE(cin.booInstalarPaquete_CIN(Paquete()));
    EXPECT_EQ(cajas->prompts().first(), "No se pudo descomprimir el paquete de instalación '" + Paquete() + "'.");
    EXPECT_EQ(Leer(Ruta("app/AYUDA/leeme.txt")), "raiz");  // untouched before the old content goes
    EXPECT_TRUE(QDir(Ruta("tmp")).isEmpty());
}

}  // namespace
