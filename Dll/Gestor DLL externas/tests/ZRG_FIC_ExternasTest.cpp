/*
 * Exercises the file and string helpers on real folders under the test's own directory. The tests
 * look at the return value, at what is left on disk and at the recorded boxes, because some
 * failures show a box and others just give False. Parameters such as the maximum or the delete
 * flag are kept in named variables for the calls.
 */
#include "EntornoPrueba.h"
#include "ZRG_FIC_Externas.h"
#include "ZRG_STR_Externas.h"
#include "rtMousePointer.h"

namespace {

class ZRG_FIC_ExternasTest : public EntornoPrueba {};

TEST_F(ZRG_FIC_ExternasTest, FolderListHonoursTheMaximumAndIgnoresCase)
{
    // Of these, ".oculta" must never be listed, and neither must the plain file created next.
    for (const char* nombre : {"beta", "Alfa", "gamma", ".oculta"})
        QDir().mkpath(ruta(nombre));
    escribir(ruta("fichero.txt"), "x");
    rt::Collection lista;
    // An old entry shows that the list is refilled, not extended.
    lista.add(QStringLiteral("vieja"));
    std::int32_t maximo = 2;
    ASSERT_TRUE(ZRG_FIC::booObtenerListaCarpetas(ruta(""), lista, maximo));
    ASSERT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.item(1).toString(), "Alfa");
    EXPECT_EQ(lista.item(2).toString(), "beta");
    // A maximum of 0 means no limit, so the three visible folders come back where a maximum of 2
    // stopped after "beta".
    maximo = 0;
    ASSERT_TRUE(ZRG_FIC::booObtenerListaCarpetas(ruta(""), lista, maximo));
    EXPECT_EQ(lista.count(), 3);
    ASSERT_TRUE(ZRG_FIC::booObtenerListaCarpetas(ruta("Alfa"), lista, maximo));
    EXPECT_EQ(lista.count(), 0);
}

TEST_F(ZRG_FIC_ExternasTest, ChangeExtension)
{
    // Only the part behind the last dot is replaced, so "copia.de.datos.mdb" keeps its inner dots.
    // Both arguments are trimmed, a name without an extension gains one, and backslash paths are
    // left as they are.
    struct Caso {
        const char* ruta;
        const char* extension;
        const char* esperado;
    } casos[] = {
        {"nombre.txt", "bmp", "nombre.bmp"},
        {" /a/b/nombre.txt ", " ini ", "/a/b/nombre.ini"},
        {"/a/b/nombre", "zra", "/a/b/nombre.zra"},
        {"C:\\x\\copia.de.datos.mdb", "zra", "C:\\x\\copia.de.datos.zra"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(ZRG_FIC::strCambiarExtension(caso.ruta, caso.extension), caso.esperado) << caso.ruta;
}

TEST_F(ZRG_FIC_ExternasTest, DeleteTreeRemovesEverything)
{
    QDir().mkpath(ruta("arbol/a/a1"));
    QDir().mkpath(ruta("arbol/b"));
    // One file at each level makes the deletion empty every folder before it can remove it.
    for (const char* f : {"arbol/f0", "arbol/a/f1", "arbol/a/a1/f2", "arbol/b/f3"})
        escribir(ruta(f), "x");
    // The pointer starts from a known shape, so the check below can tell that the call leaves it
    // at the default.
    rt::setMousePointer(rt::vbDefault);
    bool booFicheros = true;
    EXPECT_TRUE(ZRG_FIC::booEliminarCarpetaRecursivamente(ruta("arbol"), booFicheros));
    EXPECT_FALSE(QFileInfo::exists(ruta("arbol")));
    EXPECT_EQ(rt::mousePointer(), rt::vbDefault);
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ZRG_FIC_ExternasTest, DeleteTreeWithoutFilesKeepsTheTopFolderAndItsFile)
{
    QDir().mkpath(ruta("arbol/a/a1"));
    escribir(ruta("arbol/f0"), "x");
    escribir(ruta("arbol/a/f1"), "x");
    // With the flag False the files directly in the top folder stay, while the subfolder goes
    // together with its own file. Because f0 remains, the top folder cannot be removed, and the
    // call ends in False with a box.
    bool booFicheros = false;
    EXPECT_FALSE(ZRG_FIC::booEliminarCarpetaRecursivamente(ruta("arbol"), booFicheros));
    EXPECT_FALSE(QFileInfo::exists(ruta("arbol/a")));
    EXPECT_TRUE(QFileInfo::exists(ruta("arbol/f0")));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].prompt, "No se pudo borrar la carpeta '" + ruta("arbol") + "'");
    EXPECT_EQ(cajas->calls()[0].icon(), rt::vbCritical);
}

TEST_F(ZRG_FIC_ExternasTest, DeleteTreeDoesNotFollowALinkedFolder)
{
    QDir().mkpath(ruta("fuera"));
    escribir(ruta("fuera/valioso"), "x");
    QDir().mkpath(ruta("arbol"));
    // The link must go with the tree, but the folder it points to lies outside and has to keep its
    // file.
    ASSERT_TRUE(QFile::link(ruta("fuera"), ruta("arbol/enlace")));
    bool booFicheros = true;
    EXPECT_TRUE(ZRG_FIC::booEliminarCarpetaRecursivamente(ruta("arbol"), booFicheros));
    EXPECT_TRUE(QFileInfo::exists(ruta("fuera/valioso")));
}

TEST_F(ZRG_FIC_ExternasTest, RemoveFolderOnlyWhenEmpty)
{
    QDir().mkpath(ruta("vacia"));
    QDir().mkpath(ruta("llena"));
    escribir(ruta("llena/f"), "x");
    EXPECT_TRUE(ZRG_FIC::booBorrarDirectorio(ruta("vacia")));
    EXPECT_FALSE(ZRG_FIC::booBorrarDirectorio(ruta("llena")));
    // A folder that does not exist gives False like a full one, and neither shows a box.
    EXPECT_FALSE(ZRG_FIC::booBorrarDirectorio(ruta("falta")));
    EXPECT_TRUE(cajas->calls().empty());
}

TEST_F(ZRG_FIC_ExternasTest, ZraIniLiesInTheWindowsFolder)
{
    EXPECT_EQ(ZRG_FIC::strFicheroZraIni(), carpetaWindows() + "/ZRA.INI");
}

TEST_F(ZRG_FIC_ExternasTest, SplitHeadAroundTheHeadLength)
{
    // A file shorter than the head length is not split: 60 bytes give an empty head and all 60 go
    // to the target. With exactly 100 the head takes everything and the target ends up empty.
    struct Caso {
        int tamano;
        int cabecera;   // expected head length
        int resto;      // expected target length
    } casos[] = {{250, 100, 150}, {60, 0, 60}, {99, 0, 99}, {100, 100, 0}, {101, 100, 1}, {0, 0, 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tamano);
        QByteArray datos;
        for (int i = 0; i < caso.tamano; ++i)
            datos.append(char('a' + i % 26));
        escribir(ruta("origen"), datos);
        // The target exists beforehand, so the checks also prove that its old content is gone,
        // even when nothing is written in its place.
        escribir(ruta("destino"), "antes");
        QString cabecera = QStringLiteral("x");
        ASSERT_TRUE(ZRG_FIC::booExtraerCadenaFichero(ruta("origen"), ruta("destino"), 100, cabecera));
        EXPECT_EQ(cabecera, QString::fromLatin1(datos.left(caso.cabecera)));
        EXPECT_EQ(leer(ruta("destino")), datos.mid(caso.cabecera));
        EXPECT_EQ(leer(ruta("destino")).size(), caso.resto);
    }
    QString cabecera;
    // A head length of 0 is allowed and gives an empty head.
    ASSERT_TRUE(ZRG_FIC::booExtraerCadenaFichero(ruta("origen"), ruta("copia"), 0, cabecera));
    EXPECT_TRUE(cabecera.isEmpty());
}

TEST_F(ZRG_FIC_ExternasTest, SplitOfAMissingFileFailsWithItsBox)
{
    QString cabecera;
    EXPECT_FALSE(ZRG_FIC::booExtraerCadenaFichero(ruta("falta"), ruta("destino"), 100, cabecera));
    ASSERT_EQ(cajas->calls().size(), 1u);
    EXPECT_EQ(cajas->calls()[0].title, "booExtraerCadenaFichero");
}

TEST(ZRG_STR_Externas, AllDigits)
{
    rt::ScopedMsgBoxRecorder cajas;
    // An empty text passes, since it holds nothing but digits. Signs, blanks and decimal
    // separators fail, even where the text would be a valid number.
    struct Caso {
        const char* texto;
        bool esperado;
    } casos[] = {{"", true}, {"0123456789", true}, {"12 3", false}, {"-12", false}, {"+1", false},
                 {"1.0", false}, {"1,0", false}, {"12a", false}};
    for (const Caso& caso : casos)
        EXPECT_EQ(ZRG_STR::booTodoDigitos(caso.texto), caso.esperado) << caso.texto;
    // 32768 characters is one more than a signed 16-bit integer can count; such a text is refused
    // with a box although it is all digits. The count of 1 also shows that the cases above raised
    // none.
    EXPECT_FALSE(ZRG_STR::booTodoDigitos(QString(32768, u'1')));
    EXPECT_EQ(cajas->calls().size(), 1u);
}

}  // namespace
