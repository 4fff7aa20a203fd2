/*
 * Checks the ZIP class by packing files, extracting them again and comparing names, contents and
 * the list it keeps. That list has two roles: AddFile fills it with the files to pack,
 * booComprimir empties it, and booDescomprimir refills it with the extracted names, which
 * strArchivo turns into paths. Failures must leave neither an archive nor listed names. Archives
 * with unusual member names are made directly with libzip.
 */
#include "FicherosPrueba.h"
#include "clsCompresorZip.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Turns the list into plain strings, so that a test can compare names and order in one step.
QStringList Nombres(const rt::Collection& col)
{
    QStringList nombres;
    for (const rt::Variant& v : col)
        nombres << v.toString();
    return nombres;
}

// An archive made outside the class, with whatever member names a test needs.
void ArchivoAjeno(const QString& ruta, const QList<std::pair<QByteArray, QByteArray>>& miembros)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [nombre, contenido] : miembros) {
        // The last argument 0 leaves the buffer with the caller, and libzip reads it as late as
        // zip_close, so the contents must stay alive until then; they belong to the argument list
        // and do.
        zip_source_t* s = zip_source_buffer(z, contenido.constData(), static_cast<zip_uint64_t>(contenido.size()), 0);
        ASSERT_GE(zip_file_add(z, nombre.constData(), s, 0), 0);
    }
    // The archive is written to disk here, so this is where write errors show.
    ASSERT_EQ(zip_close(z), 0);
}

class CompresorZip : public ::testing::Test {
protected:
    QString Ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
    // Creates the folder on the first call; repeating the call does no harm, as mkpath accepts a
    // folder that exists.
    QString Destino()
    {
        QDir().mkpath(Ruta("destino"));
        return Ruta("destino");
    }

    QTemporaryDir carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    clsCompresorZip zip;
};

TEST_F(CompresorZip, RoundTripStoresEachFileUnderItsOwnName)
{
    Escribir(Ruta("uno/Datos.TXT"), "primero\r\n");
    Escribir(Ruta("dos/tres/otro.bin"), QByteArray(70000, '\x7f'));
    zip.AddFile(Ruta("uno/Datos.TXT"));
    // A blank name is counted in the list, hence the 3 below, but is passed over when packing; the
    // archive ends up with two members.
    zip.AddFile("   ");
    zip.AddFile(" " + Ruta("dos/tres/otro.bin") + " ");
    EXPECT_EQ(zip.colFiles()->count(), 3);
    ASSERT_TRUE(zip.booComprimir(Ruta("paquete.zip")));
    EXPECT_EQ(zip.colFiles()->count(), 0);

    ASSERT_TRUE(zip.booDescomprimir(Ruta("paquete.zip"), Destino()));
    EXPECT_EQ(Nombres(*zip.colFiles()), QStringList({"Datos.TXT", "otro.bin"}));
    EXPECT_EQ(zip.strArchivo(1), Ruta("destino/Datos.TXT"));
    EXPECT_EQ(Leer(zip.strArchivo(1)), "primero\r\n");
    EXPECT_EQ(Leer(zip.strArchivo(2)), QByteArray(70000, '\x7f'));
    // Positions start at 1, and with two files extracted anything outside 1 to 2 gives an empty
    // string.
    for (int n : {0, -1, 3})
        EXPECT_EQ(zip.strArchivo(n), "") << n;
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(CompresorZip, AMissingFileFailsAndLeavesNoArchive)
{
    // An older file already stands at the target path, and a failed run must remove it too, so
    // that nobody takes it for the new archive.
    Escribir(Ruta("paquete.zip"), "archivo anterior");
    Escribir(Ruta("esta.txt"), "x");
    zip.AddFile(Ruta("esta.txt"));
    zip.AddFile(Ruta("no_esta.txt"));
    EXPECT_FALSE(zip.booComprimir(Ruta("paquete.zip")));
    EXPECT_FALSE(QFileInfo::exists(Ruta("paquete.zip")));
    // The list was handed over and emptied: a second run has nothing to archive.
    EXPECT_FALSE(zip.booComprimir(Ruta("paquete.zip")));
    EXPECT_FALSE(QFileInfo::exists(Ruta("paquete.zip")));
}

TEST_F(CompresorZip, AnExistingArchiveIsReplacedNotAddedTo)
{
    Escribir(Ruta("a.txt"), "a");
    Escribir(Ruta("b.txt"), "b");
    zip.AddFile(Ruta("a.txt"));
    ASSERT_TRUE(zip.booComprimir(Ruta("paquete.zip")));
    // The same path twice is no conflict: the file is stored once. Only b.txt comes out, since the
    // second run replaces the archive that held a.txt.
    zip.AddFile(Ruta("b.txt"));
    zip.AddFile(Ruta("b.txt"));
    ASSERT_TRUE(zip.booComprimir(Ruta("paquete.zip")));
    ASSERT_TRUE(zip.booDescomprimir(Ruta("paquete.zip"), Destino()));
    EXPECT_EQ(Nombres(*zip.colFiles()), QStringList({"b.txt"}));
}

TEST_F(CompresorZip, TwoFilesUnderOneNameFailAndLeaveNoArchive)
{
    Escribir(Ruta("paquete.zip"), "archivo anterior");
    Escribir(Ruta("uno/Datos.txt"), "primero");
    // Folders are not stored and names are compared without regard to case, so these two different
    // files would claim one name. The run fails rather than dropping one of them.
    Escribir(Ruta("dos/DATOS.TXT"), "segundo");
    zip.AddFile(Ruta("uno/Datos.txt"));
    zip.AddFile(Ruta("dos/DATOS.TXT"));
    EXPECT_FALSE(zip.booComprimir(Ruta("paquete.zip")));
    EXPECT_FALSE(QFileInfo::exists(Ruta("paquete.zip")));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(CompresorZip, APasswordIsNeededOnBothSides)
{
    Escribir(Ruta("secreto.txt"), "datos del declarante");
    // The password stays with the object after packing, which is why the same instance can extract
    // further down without setting it again.
    zip.setStrPassword("clave");
    zip.AddFile(Ruta("secreto.txt"));
    ASSERT_TRUE(zip.booComprimir(Ruta("paquete.zip")));
    EXPECT_FALSE(Leer(Ruta("paquete.zip")).contains("datos del declarante"));

    clsCompresorZip sinClave;
    EXPECT_FALSE(sinClave.booDescomprimir(Ruta("paquete.zip"), Destino()));
    // The member could not be read without the password, so it must not be listed either.
    EXPECT_EQ(sinClave.colFiles()->count(), 0);
    EXPECT_EQ(sinClave.strArchivo(1), "");

    ASSERT_TRUE(zip.booDescomprimir(Ruta("paquete.zip"), Destino()));
    EXPECT_EQ(Leer(zip.strArchivo(1)), "datos del declarante");
}

TEST_F(CompresorZip, MembersWithFoldersLandInsideTheDestination)
{
    // Only the last part of a member name is used, with slash and backslash both taken as
    // separators: "../fuera.txt" becomes fuera.txt inside the destination. "carpeta/" and
    // "otra/.." have no file name left and are skipped, so six members give four files.
    ArchivoAjeno(Ruta("ajeno.zip"), {{"../fuera.txt", "1"}, {"a/b/dentro.txt", "2"}, {"/tmp/raiz.txt", "3"},
                                     {"c\\d\\barras.txt", "4"}, {"carpeta/", ""}, {"otra/..", ""}});
    ASSERT_TRUE(zip.booDescomprimir(Ruta("ajeno.zip"), Destino()));
    // Folder entries name no file: they are neither extracted nor listed, so every item
    // names a file inside the destination.
    EXPECT_EQ(Nombres(*zip.colFiles()), QStringList({"fuera.txt", "dentro.txt", "raiz.txt", "barras.txt"}));
    EXPECT_EQ(zip.strArchivo(5), "");
    EXPECT_EQ(Leer(Ruta("destino/fuera.txt")), "1");
    EXPECT_EQ(Leer(Ruta("destino/dentro.txt")), "2");
    EXPECT_EQ(Leer(Ruta("destino/raiz.txt")), "3");
    EXPECT_EQ(Leer(Ruta("destino/barras.txt")), "4");
    EXPECT_FALSE(QFileInfo::exists(Ruta("fuera.txt")));
    EXPECT_EQ(QDir(Ruta("destino")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 4);
}

TEST_F(CompresorZip, AnArchiveWithoutItemsExtractsNothing)
{
    // The smallest valid ZIP is an end-of-central-directory record alone: the 4-byte signature and
    // 18 zero bytes, which declare no members and no comment.
    Escribir(Ruta("vacio.zip"), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    ASSERT_TRUE(zip.booDescomprimir(Ruta("vacio.zip"), Destino()));
    EXPECT_EQ(zip.colFiles()->count(), 0);
    EXPECT_EQ(zip.strArchivo(1), "");
}

TEST_F(CompresorZip, ADamagedArchiveFailsAndListsNothing)
{
    Escribir(Ruta("a.txt"), "a");
    zip.AddFile(Ruta("a.txt"));
    ASSERT_TRUE(zip.booComprimir(Ruta("paquete.zip")));
    // A successful extraction comes first so that the list holds a name; the failures below must
    // clear it, not just leave an empty list empty.
    ASSERT_TRUE(zip.booDescomprimir(Ruta("paquete.zip"), Destino()));
    QByteArray danado = Leer(Ruta("paquete.zip"));
    // The directory of a ZIP lies at its end, so cutting the file in half removes it.
    danado.truncate(danado.size() / 2);
    Escribir(Ruta("danado.zip"), danado);
    for (const QString& archivo : {Ruta("danado.zip"), Ruta("no_existe.zip")}) {
        EXPECT_FALSE(zip.booDescomprimir(archivo, Destino()));
        EXPECT_EQ(zip.colFiles()->count(), 0);
        EXPECT_EQ(zip.strArchivo(1), "");
    }
    EXPECT_TRUE(cajas->calls().empty());
}

}  // namespace
