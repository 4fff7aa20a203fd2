/*
 * Tests a container that packs several files into one, together with the brace notation its
 * headers use. Appending writes a header and then the file's bytes, and the object keeps an index
 * of names, descriptions, sizes and 1-based data positions; opening rebuilds that index from the
 * headers, and extraction reads through it. A container must be created or opened before files can
 * be appended. The fixture gives each test its own temporary folder, and a recorder catches
 * message boxes so that tests can tell which failures are reported. Several tests compare whole
 * files byte by byte to show that failures leave existing data alone.
 */
#include "B_FICHEROS_ESPECIALES.h"
#include "ColeccionesPrueba.h"
#include "clsFicheroMultiple.h"
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using B_FICHEROS_ESPECIALES::booDescomponerRegistro;
using B_FICHEROS_ESPECIALES::strComponerRegistro;

// Numbers turn into text, an empty item becomes "{}", and an empty list gives an empty text
// without complaint.
TEST(RegistroLlaves, ComposingBracesEachTrimmedItem)
{
    rt::ScopedMsgBoxRecorder cajas;
    EXPECT_EQ(strComponerRegistro(prueba::lista({QStringLiteral(" a "), QString(), QStringLiteral("c")})),
              "{a},{},{c}");
    EXPECT_EQ(strComponerRegistro(prueba::lista({std::int32_t(1234), QStringLiteral("a.txt")})), "{1234},{a.txt}");
    EXPECT_EQ(strComponerRegistro(rt::Collection::create()), "");
    EXPECT_TRUE(cajas->calls().empty());
    // A Null item and a missing collection both give an empty text, the same as an empty list
    // does; the message box is what tells them apart, hence the two titles expected below.
    EXPECT_EQ(strComponerRegistro(prueba::lista({rt::Variant(rt::Null)})), "");
    EXPECT_EQ(strComponerRegistro(nullptr), "");
    EXPECT_EQ(cajas->titles(), QStringList(2, QStringLiteral("Componer Registro")));
}

// An item runs from an opening brace to the next closing one and is trimmed. Text between items is
// skipped, and the list passed in loses its old contents.
TEST(RegistroLlaves, TakingApartSkipsWhatLiesOutsideTheBraces)
{
    struct Caso {
        const char* registro;
        QStringList items;
    } casos[] = {
        {" {a} , {b},x{c} ", {"a", "b", "c"}},
        {"{a},{b", {"a"}},
        {"{a,b}", {"a,b"}},
        {"{a}b}", {"a"}},
        {"{ {x} }", {"{x"}},
        {"{},{ }", {"", ""}},
        {"{1234},{a.txt},{Datos}\r\n", {"1234", "a.txt", "Datos"}},
        {"", {}},
        {"sin llaves", {}},
    };
    rt::ScopedMsgBoxRecorder cajas;
    for (const auto& c : casos) {
        auto items = prueba::lista({QStringLiteral("viejo")});
        EXPECT_TRUE(booDescomponerRegistro(QString::fromLatin1(c.registro), items)) << c.registro;
        EXPECT_EQ(prueba::textos(items), c.items) << c.registro;
    }
    // A missing target list is the one failing input here; records without any item still succeed.
    EXPECT_FALSE(booDescomponerRegistro(QStringLiteral("{a}"), nullptr));
    EXPECT_EQ(cajas->titles(), QStringList{"Descomponer Registro"});
}

// Members are built in the order they are declared, so carpeta has to stand before contenedor,
// whose initialiser calls ruta() and needs the folder's path. Destruction runs backwards, so
// multiple goes before the folder is removed.
class FicheroMultiple : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(carpeta.isValid()); }

    QString ruta(const QString& nombre) const { return QDir(carpeta.path()).filePath(nombre); }
    // Opening with WriteOnly cuts an existing file to nothing, so tests also use this to replace a
    // container's bytes. It checks with EXPECT because ASSERT needs a function that returns void.
    // The file is closed, and its data written out, when fichero leaves scope.
    QString crear(const QString& nombre, const QByteArray& datos) const
    {
        QFile fichero(ruta(nombre));
        EXPECT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(datos);
        return fichero.fileName();
    }
    // A file that cannot be opened gives "<falta>", so that it is not mistaken for an empty one.
    QByteArray contenido(const QString& camino) const
    {
        QFile fichero(camino);
        return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray("<falta>");
    }
    // Values climb by 31 modulo 256: 0, 31, 62 and so on, with byte 9 at 279 - 256 = 23. The seed
    // shifts the whole pattern, so files with different seeds differ from the first byte.
    static QByteArray bytes(int cuenta, int semilla = 0)
    {
        QByteArray datos(cuenta, '\0');
        for (int i = 0; i < cuenta; ++i)
            datos[i] = char((i * 31 + semilla) % 256);
        return datos;
    }

    QTemporaryDir carpeta;
    const QString contenedor = ruta(QStringLiteral("paquete.dat"));
    clsFicheroMultiple multiple;
    rt::ScopedMsgBoxRecorder cajas;
};

TEST_F(FicheroMultiple, AnAppendedFileGetsItsHeaderAndItsIndexEntry)
{
    ASSERT_TRUE(multiple.booCrear(contenedor));
    EXPECT_EQ(multiple.strNombre(), contenedor);
    EXPECT_EQ(multiple.lngItemNumero(), 0);
    const QByteArray datos = bytes(1234);
    // The blanks around the path are trimmed before the file is opened, and the folder part is not
    // stored: the header holds just "a.txt".
    ASSERT_TRUE(multiple.booAgregarFichero(QStringLiteral("  ") + crear(QStringLiteral("a.txt"), datos) + QStringLiteral(" "),
                                           QStringLiteral("Datos")));
    ASSERT_TRUE(multiple.booAgregarFichero(crear(QStringLiteral("año.bin"), "xy"), QStringLiteral("Descripción")));
    EXPECT_TRUE(cajas->calls().empty());

    const QByteArray todo = contenido(contenedor);
    // The header starts with nine digits and a space. The number counts what follows up to the
    // data: 22 characters of braces and commas plus CR and LF make 24, so the data starts after 10
    // + 24 = 34 bytes.
    EXPECT_EQ(todo.left(34), QByteArray("000000024 {1234},{a.txt},{Datos}\r\n"));
    EXPECT_EQ(todo.mid(34, 1234), datos);
    // The second header follows the data directly at 34 + 1234 = 1268. Its text is stored in code
    // page 1252, one byte for each accented letter, so 27 characters plus 2 give 29; in UTF-8 the
    // count would be larger.
    EXPECT_EQ(todo.mid(1268), rt::toCp1252(QStringLiteral("000000029 {2},{año.bin},{Descripción}\r\nxy")));

    ASSERT_EQ(multiple.lngItemNumero(), 2);
    EXPECT_EQ(multiple.strItemNombre(1), "a.txt");
    EXPECT_EQ(multiple.strItemDescripcion(1), "Datos");
    EXPECT_EQ(multiple.lngItemTamaño(1), 1234);
    EXPECT_EQ(multiple.lngItemPosicion(1), 35);
    EXPECT_EQ(multiple.strItemNombre(2), QStringLiteral("año.bin"));
    EXPECT_EQ(multiple.strItemDescripcion(2), QStringLiteral("Descripción"));
    // Positions count from 1: 1268 + 10 + 29 = 1307 bytes come before the data, so it starts at
    // 1308.
    EXPECT_EQ(multiple.lngItemPosicion(2), 1308);
    // Items run from 1 to lngItemNumero(). Outside that range the getters answer with an empty
    // text or 0 and do not fail.
    for (int fuera : {0, 3, -1}) {
        EXPECT_EQ(multiple.strItemNombre(fuera), "");
        EXPECT_EQ(multiple.strItemDescripcion(fuera), "");
        EXPECT_EQ(multiple.lngItemTamaño(fuera), 0);
        EXPECT_EQ(multiple.lngItemPosicion(fuera), 0);
    }

    // A second object reads the index from the file alone and must reach the same positions.
    // Opening and closing must not change a byte.
    clsFicheroMultiple otro;
    ASSERT_TRUE(otro.booAbrir(contenedor));
    EXPECT_EQ(otro.lngItemNumero(), 2);
    EXPECT_EQ(otro.lngItemPosicion(2), 1308);
    otro.Cerrar();
    EXPECT_EQ(otro.strNombre(), "");
    EXPECT_EQ(otro.lngItemNumero(), 0);
    EXPECT_EQ(contenido(contenedor), todo);
}

TEST_F(FicheroMultiple, StoredFilesComeOutWholeWhateverTheirSize)
{
    ASSERT_TRUE(multiple.booCrear(contenedor));
    // The sizes lie just below, on and just above multiples of 5000, with an empty file and a
    // single byte besides, to catch a copy loop that loses or repeats a part at its edges.
    const int tamanos[] = {0, 1, 4999, 5000, 5001, 10000, 10001, 23456};
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(multiple.booAgregarFichero(crear(QStringLiteral("f%1.bin").arg(i), bytes(tamanos[i], i)),
                                               QStringLiteral("n.º %1").arg(i)));
    QDir(carpeta.path()).mkdir(QStringLiteral("salida"));
    QString destino = QStringLiteral(" ") + ruta(QStringLiteral("salida")) + QStringLiteral(" ");
    // Item 0 means all items. The new name is then ignored, since several files cannot share it,
    // and the folder argument comes back trimmed.
    ASSERT_TRUE(multiple.booExtraerFichero(0, destino, QStringLiteral("ignorado.bin")));
    EXPECT_EQ(destino, ruta(QStringLiteral("salida")));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(contenido(ruta(QStringLiteral("salida/f%1.bin").arg(i))), bytes(tamanos[i], i)) << tamanos[i];
    EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("salida/ignorado.bin"))));
    // Hidden files are counted too, so a temporary file left behind by the extraction would show
    // up as a ninth entry.
    EXPECT_EQ(QDir(ruta(QStringLiteral("salida"))).entryList(QDir::Files | QDir::Hidden).size(), 8);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(FicheroMultiple, OneEntryCanBeExtractedUnderANewNameIntoTheContainersFolder)
{
    ASSERT_TRUE(multiple.booCrear(contenedor));
    QDir(carpeta.path()).mkdir(QStringLiteral("origen"));
    ASSERT_TRUE(multiple.booAgregarFichero(crear(QStringLiteral("origen/uno.txt"), "uno"), QString()));
    ASSERT_TRUE(multiple.booAgregarFichero(crear(QStringLiteral("origen/dos.txt"), "dos"), QString()));
    crear(QStringLiteral("copia.txt"), "lo que había");
    // An empty folder stands for the container's own, and the argument is filled in with that
    // path, including the final slash.
    QString destino;
    ASSERT_TRUE(multiple.booExtraerFichero(2, destino, QStringLiteral("copia.txt")));
    EXPECT_EQ(destino, carpeta.path() + u'/');
    EXPECT_EQ(contenido(ruta(QStringLiteral("copia.txt"))), "dos");
    EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("dos.txt"))));
    // The parameter changes the caller's variable, so it is emptied again within the call;
    // otherwise the folder from the previous extraction would be used.
    ASSERT_TRUE(multiple.booExtraerFichero(1, destino = QString(), QString()));
    EXPECT_EQ(contenido(ruta(QStringLiteral("uno.txt"))), "uno");

    // An item number out of range is answered with an information box under the application's
    // title, and the target folder is not created.
    for (int fuera : {3, -1}) {
        cajas->clear();
        destino = QStringLiteral("  ") + ruta(QStringLiteral("nada"));
        EXPECT_FALSE(multiple.booExtraerFichero(fuera, destino, QString()));
        EXPECT_EQ(destino, ruta(QStringLiteral("nada")));  // the folder comes back trimmed all the same
        EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("nada"))));
        ASSERT_EQ(cajas->calls().size(), 1u);
        EXPECT_EQ(cajas->calls()[0].title, rt::applicationTitle());
        EXPECT_EQ(cajas->calls()[0].icon(), rt::vbInformation);
    }
}

// A file of zero bytes is a valid container without items, unlike one of 1 or 12 bytes, which is
// refused further down. Extracting everything from it succeeds because there is nothing to do.
TEST_F(FicheroMultiple, AnEmptyContainerOpensAndExtractsNothing)
{
    crear(QStringLiteral("paquete.dat"), "");
    ASSERT_TRUE(multiple.booAbrir(contenedor));
    EXPECT_EQ(multiple.lngItemNumero(), 0);
    QString destino;
    EXPECT_TRUE(multiple.booExtraerFichero(0, destino, QString()));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(FicheroMultiple, CreatingOverAContainerEmptiesIt)
{
    ASSERT_TRUE(multiple.booCrear(contenedor));
    ASSERT_TRUE(multiple.booAgregarFichero(crear(QStringLiteral("a.txt"), "abc"), QStringLiteral("x")));
    clsFicheroMultiple otro;
    ASSERT_TRUE(otro.booCrear(contenedor));
    EXPECT_EQ(otro.lngItemNumero(), 0);
    EXPECT_EQ(QFileInfo(contenedor).size(), 0);
}

// The header keeps the full text, but reading it back ends an item at the first "}": "{raro}.txt}"
// yields "raro", and "{con } llave}" yields "con" after trimming. The header's length covers the
// uncut text, so the next file is still found where it begins.
TEST_F(FicheroMultiple, ANameOrDescriptionWithABraceIsCutButThePositionsStayRight)
{
    ASSERT_TRUE(multiple.booCrear(contenedor));
    ASSERT_TRUE(multiple.booAgregarFichero(crear(QStringLiteral("raro}.txt"), "12345"), QStringLiteral("con } llave")));
    ASSERT_TRUE(multiple.booAgregarFichero(crear(QStringLiteral("b.txt"), "678"), QStringLiteral("normal")));
    EXPECT_EQ(multiple.strItemNombre(1), "raro");
    EXPECT_EQ(multiple.strItemDescripcion(1), "con");
    EXPECT_EQ(multiple.lngItemTamaño(1), 5);
    EXPECT_EQ(multiple.strItemNombre(2), "b.txt");
    QString destino = ruta(QStringLiteral("fuera"));
    QDir(carpeta.path()).mkdir(QStringLiteral("fuera"));
    ASSERT_TRUE(multiple.booExtraerFichero(2, destino, QString()));
    EXPECT_EQ(contenido(ruta(QStringLiteral("fuera/b.txt"))), "678");
}

TEST_F(FicheroMultiple, FailedAppendsLeaveTheContainerAsItWas)
{
    // No container has been created or opened yet, so the append fails. The source file is created
    // all the same and serves again for the successful append below.
    EXPECT_FALSE(multiple.booAgregarFichero(crear(QStringLiteral("a.txt"), "abc"), QString()));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "Agregar Archivo: '" + ruta(QStringLiteral("a.txt")) + "'.");

    ASSERT_TRUE(multiple.booCrear(contenedor));
    ASSERT_TRUE(multiple.booAgregarFichero(ruta(QStringLiteral("a.txt")), QStringLiteral("uno")));
    const QByteArray antes = contenido(contenedor);
    cajas->clear();
    const QString falta = ruta(QStringLiteral("no-existe.txt"));
    EXPECT_FALSE(multiple.booAgregarFichero(QStringLiteral(" ") + falta, QString()));
    // The title shows the path as it was passed, with its leading blank, although the path is
    // trimmed before use.
    EXPECT_EQ(cajas->titles(), QStringList{"Agregar Archivo: ' " + falta + "'."});
    // A folder is not accepted as a source. Neither failure may leave a header behind, which the
    // comparison with the earlier bytes checks.
    EXPECT_FALSE(multiple.booAgregarFichero(carpeta.path(), QString()));
    EXPECT_EQ(contenido(contenedor), antes);
    EXPECT_EQ(multiple.lngItemNumero(), 1);
}

TEST_F(FicheroMultiple, AnAppendThatCannotCopyTheWholeFileIsTakenBack)
{
    // A kernel file states a size of a whole page and holds a few bytes.
    const QString corto = QStringLiteral("/sys/devices/system/cpu/online");
    QFile prueba(corto);
    // Skips the test where this file is missing or where its stated size does not exceed what can
    // be read, since the copy would then not fall short.
    if (!prueba.open(QIODevice::ReadOnly) || prueba.size() <= prueba.readAll().size())
        GTEST_SKIP() << "no file shorter than its stated size";
    ASSERT_TRUE(multiple.booCrear(contenedor));
    ASSERT_TRUE(multiple.booAgregarFichero(crear(QStringLiteral("a.txt"), "abc"), QStringLiteral("uno")));
    const QByteArray antes = contenido(contenedor);
    EXPECT_FALSE(multiple.booAgregarFichero(corto, QStringLiteral("corto")));
    EXPECT_EQ(cajas->titles(), QStringList{"Agregar Archivo: '" + corto + "'."});
    EXPECT_EQ(contenido(contenedor), antes);
    EXPECT_EQ(multiple.lngItemNumero(), 1);
    // A header or part of the data left at the end would make the container unreadable, so a fresh
    // object must still be able to open it.
    clsFicheroMultiple otro;
    EXPECT_TRUE(otro.booAbrir(contenedor));
}

TEST_F(FicheroMultiple, DamagedContainersAreRefusedAndLeaveTheObjectClosed)
{
    const QByteArray bueno = "000000024 {1234},{a.txt},{Datos}\r\n" + bytes(1234);
    struct Caso {
        const char* nombre;
        QByteArray datos;
        // States whether a message box is expected: the two files too short to hold a complete
        // header are refused silently, the others with one box titled "Cargar".
        bool mensaje;
    } casos[] = {
        {"1 byte", "0", false},
        {"12 bytes", "000000024 {1", false},
        {"data cut short", bueno.left(1000), true},
        {"header length past the end", "999999999 {1},{a},{b}\r\nx", true},
        {"header length too small", "000000001 {1},{a},{b}\r\nx", true},
        {"header length no number", "abcdefghi {1},{a},{b}\r\nx", true},
        {"size that is no number", "000000015 {uno},{a},{b}\r\nx", true},
        {"negative size", "000000014 {-1},{a},{b}\r\nx", true},
        {"two items only", "000000009 {1},{a}\r\nx", true},
        {"trailing bytes", bueno + "0000", true},
        {"second header cut", bueno + "000000024 {1234},{a.txt},{Datos}\r\nabc", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        cajas->clear();
        crear(QStringLiteral("paquete.dat"), c.datos);
        // An intact container is opened first, so the empty name and count below show that a
        // failed opening closes what was open before and does not keep the old index.
        ASSERT_TRUE(multiple.booCrear(ruta(QStringLiteral("bueno.dat"))));
        EXPECT_FALSE(multiple.booAbrir(contenedor));
        EXPECT_EQ(multiple.strNombre(), "");
        EXPECT_EQ(multiple.lngItemNumero(), 0);
        if (c.mensaje) {
            ASSERT_EQ(cajas->calls().size(), 1u);
            EXPECT_EQ(cajas->calls()[0].title, "Cargar");
        } else {
            EXPECT_TRUE(cajas->calls().empty());
        }
        // A refused container must keep its bytes, because the user may still want to rescue the
        // data.
        EXPECT_EQ(contenido(contenedor), c.datos);
    }
    cajas->clear();
    EXPECT_FALSE(multiple.booAbrir(ruta(QStringLiteral("no-existe.dat"))));
    EXPECT_EQ(cajas->titles(), QStringList{"Cargar"});
    // A failed opening must not create the file it looked for.
    EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("no-existe.dat"))));
}

TEST_F(FicheroMultiple, AStoredNameNeverLeadsOutOfTheTargetFolder)
{
    // The lengths are right, 21 + 2 = 23 and 11 + 2 = 13, so opening succeeds and the names are
    // put to the test at extraction.
    const QByteArray datos = "000000023 {3},{../fuera.txt},{}\r\nabc"
                             "000000013 {2},{..},{}\r\nde";
    crear(QStringLiteral("paquete.dat"), datos);
    ASSERT_TRUE(multiple.booAbrir(contenedor));
    ASSERT_EQ(multiple.lngItemNumero(), 2);
    QDir(carpeta.path()).mkdir(QStringLiteral("dentro"));
    QString destino = ruta(QStringLiteral("dentro"));
    // Of "../fuera.txt" just the last part is used, so the file lands inside the chosen folder and
    // not beside it.
    ASSERT_TRUE(multiple.booExtraerFichero(1, destino, QString()));
    EXPECT_EQ(contenido(ruta(QStringLiteral("dentro/fuera.txt"))), "abc");
    EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("fuera.txt"))));
    // With all items requested, the name ".." leaves no usable file name; the extraction fails and
    // the message quotes that name.
    EXPECT_FALSE(multiple.booExtraerFichero(0, destino, QString()));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_TRUE(cajas->calls()[0].prompt.contains(QStringLiteral("'..'")));
}

// The folder is matched part by part to existing ones whatever the letter case, and the file found
// there is overwritten under its present name, so no second "DATOS.TXT" appears next to
// "datos.txt".
TEST_F(FicheroMultiple, ATargetIsFoundLikeAWindowsPathWhateverItsSeparatorsAndLetterCase)
{
    ASSERT_TRUE(multiple.booCrear(contenedor));
    ASSERT_TRUE(multiple.booAgregarFichero(crear(QStringLiteral("DATOS.TXT"), "nuevo"), QString()));
    QDir(carpeta.path()).mkpath(QStringLiteral("Salida/Sub"));
    const QString previo = crear(QStringLiteral("Salida/Sub/datos.txt"), "viejo");
    // The folder as the system writes it: "\" between its parts and another letter case.
    QString destino = carpeta.path() + QStringLiteral("\\salida\\SUB");
    ASSERT_TRUE(multiple.booExtraerFichero(0, destino, QString()));
    EXPECT_TRUE(cajas->calls().empty());
    EXPECT_EQ(contenido(previo), "nuevo");
    EXPECT_EQ(QDir(ruta(QStringLiteral("Salida/Sub"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"datos.txt"});
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // the container and the source
}

TEST_F(FicheroMultiple, AFailedExtractionKeepsTheFileItWouldHaveReplaced)
{
    ASSERT_TRUE(multiple.booCrear(contenedor));
    ASSERT_TRUE(multiple.booAgregarFichero(crear(QStringLiteral("a.txt"), bytes(20000)), QString()));
    QDir(carpeta.path()).mkdir(QStringLiteral("salida"));
    const QString previo = crear(QStringLiteral("salida/a.txt"), "lo que había");
    // The container loses its end after the index was read.
    QFile::resize(contenedor, 15000);
    QString destino = ruta(QStringLiteral("salida"));
    EXPECT_FALSE(multiple.booExtraerFichero(1, destino, QString()));
    EXPECT_EQ(cajas->calls().size(), 1u);
    // The old file must survive whole, so the new data may not be written over it before the copy
    // is complete; the count below shows that the partial copy is cleared away.
    EXPECT_EQ(contenido(previo), "lo que había");
    EXPECT_EQ(QDir(ruta(QStringLiteral("salida"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
