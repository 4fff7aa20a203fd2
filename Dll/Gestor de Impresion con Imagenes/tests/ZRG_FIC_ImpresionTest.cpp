/*
 * Checks the file helpers of ZRG_FIC and the text helpers of ZRG_STR against real files in a
 * temporary folder. Each test builds its own small tree, calls a helper and then looks at the
 * disk, the returned collection or the message boxes caught by a recorder. Many helpers answer
 * with a bool and show a box on failure, so the tests check both the answer and the box, or that
 * no box appeared. Several cases pin down Windows-like behaviour, such as names found whatever
 * their case and the meaning of *.*.
 */
#include "ZRG_FIC_Impresion.h"
#include "ZRG_STR_Impresion.h"

#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace ZRG_FIC;

namespace {

// Replaces what the file held. ASSERT_TRUE leaves only this helper when it fails, so the calling
// test goes on after a failed write.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList texts(const rt::Collection& list)
{
    QStringList result;
    for (const rt::Variant& item : list)
        result << item.toString();
    return result;
}

class ZRG_FIC_ImpresionTest : public ::testing::Test {
protected:
    // Sets the title that the failed temporary file below is expected to show on its box.
    void SetUp() override { rt::setApplicationTitle("Orvanda"); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // The folder 'a', 'b' and the sub-folder 'S' holding 'c', as the edge cases name them.
    void makeTree() const
    {
        write(path("a"), "a");
        write(path("b"), "b");
        QDir(m_dir.path()).mkdir("S");
        write(path("S/c"), "c");
    }

    QTemporaryDir m_dir;
};

TEST_F(ZRG_FIC_ImpresionTest, TemporaryFilesTakeThePrefix)
{
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    EXPECT_EQ(strDirectorioTemporal(), tmp.path() + u'/');  // the case is kept
    const QString porDefecto = strCrearFicheroTemporal("");
    // The prefix is trimmed and put in upper case, so " zr " gives names beginning with ZR; an
    // empty prefix gives "_$$".
    const QString conPrefijo = strCrearFicheroTemporal(" zr ");
    EXPECT_TRUE(QFileInfo(porDefecto).fileName().startsWith("_$$"));
    EXPECT_TRUE(QFileInfo(conPrefijo).fileName().startsWith("ZR"));
    EXPECT_TRUE(QFileInfo(conPrefijo).fileName().endsWith(".TMP"));
    EXPECT_EQ(QFileInfo(conPrefijo).absolutePath(), tmp.path());
    // The file already exists on disk, empty, when its name is returned.
    EXPECT_EQ(QFileInfo(conPrefijo).size(), 0);

    rt::ScopedMsgBoxRecorder boxes;
    // TMPDIR now names a folder that does not exist: the result is an empty name and one box, not
    // an invented path.
    qputenv("TMPDIR", QFile::encodeName(tmp.filePath("falta")));
    EXPECT_EQ(strCrearFicheroTemporal("ZRA"), "");
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->titles(), QStringList{"Orvanda"});
    EXPECT_EQ(boxes->calls()[0].icon(), rt::vbInformation);
    // The variable belongs to the whole process, so it would otherwise keep naming a missing
    // folder in later tests.
    qunsetenv("TMPDIR");
}

TEST_F(ZRG_FIC_ImpresionTest, ListsFilesFlatOrRecursively)
{
    makeTree();
    // A hidden file, which must not turn up in the listings below.
    write(path(".oculto"), "h");
    rt::Collection list;
    list.add("previo");
    // A flat listing empties the collection first, so "previo" goes, and it returns bare names. An
    // empty pattern matches every visible file.
    EXPECT_TRUE(booObtenerListaArchivos(m_dir.path(), "", list, false, 0, true));
    EXPECT_EQ(texts(list), (QStringList{"a", "b"}));

    rt::Collection recursive;
    recursive.add("previo");
    // A recursive listing adds to what is there, so "previo" stays. It gives full paths, and a
    // sub-folder's files come before those of the folder itself.
    EXPECT_TRUE(booObtenerListaArchivos(m_dir.path(), "*.*", recursive, true, 0, true));
    EXPECT_EQ(texts(recursive), (QStringList{"previo", path("S/c"), path("a"), path("b")}));

    rt::Collection limited;
    // A limit of 1 stops after the first file, while the 0 used above sets no limit.
    EXPECT_TRUE(booObtenerListaArchivos(m_dir.path(), "*.*", limited, false, 1, true));
    EXPECT_EQ(texts(limited), QStringList{"a"});
}

TEST_F(ZRG_FIC_ImpresionTest, PatternsFollowTheWindowsWildcards)
{
    for (const char* name : {"x.TXT", "y.txt", "z.dat", "sin"})
        write(path(name), "");
    // Case is ignored, "*.*" also takes the name without a dot, and "sin.*" matches plain "sin". A
    // usual glob would reject those last two.
    const std::pair<QString, QStringList> cases[] = {
        {"*.txt", {"x.TXT", "y.txt"}},
        {"?.Dat", {"z.dat"}},
        {"*.*", {"sin", "x.TXT", "y.txt", "z.dat"}},
        {"sin.*", {"sin"}},
        {"*", {"sin", "x.TXT", "y.txt", "z.dat"}},
    };
    for (const auto& [pattern, expected] : cases) {
        rt::Collection list;
        EXPECT_TRUE(booObtenerListaArchivos(m_dir.path(), pattern, list, false, 0, true));
        EXPECT_EQ(texts(list), expected) << pattern.toStdString();
    }
}

TEST_F(ZRG_FIC_ImpresionTest, RecursionDoesNotFollowLinkedFolders)
{
    makeTree();
    // The link leads back to the root, so following it would list the same files over and over.
    ASSERT_TRUE(QFile::link(m_dir.path(), path("S/bucle")));
    rt::Collection list;
    EXPECT_TRUE(booObtenerListaArchivos(m_dir.path(), "*.*", list, true, 0, false));
    EXPECT_EQ(texts(list), (QStringList{path("S/c"), path("a"), path("b")}));

    rt::Collection folders;
    folders.add("previo");
    // The folder listing does name the link, although the recursion does not enter it. It also
    // empties the collection first.
    EXPECT_TRUE(booObtenerListaCarpetas(path("S"), folders));
    EXPECT_EQ(texts(folders), QStringList{"bucle"});
}

TEST_F(ZRG_FIC_ImpresionTest, UnreadableFolderFailsWithItsBox)
{
    // The super-user could read the folder despite its rights, and nothing would fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user reads every folder";
    makeTree();
    QFile::setPermissions(path("S"), QFile::WriteOwner);
    rt::ScopedMsgBoxRecorder boxes;
    rt::Collection list;
    EXPECT_FALSE(booObtenerListaArchivos(m_dir.path(), "*.*", list, true, 0, false));
    // The rights are given back so that the fixture can remove the tree when it ends.
    QFile::setPermissions(path("S"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The sub-folders of 'S' cannot be gathered, and then its own files cannot be listed.
    EXPECT_EQ(boxes->titles(), (QStringList{"Funciones generales de ficheros:Obtener lista carpetas",
                                            "Funciones generales de ficheros:Obtener lista archivos"}));
    EXPECT_EQ(boxes->prompts(), (QStringList{"Permiso denegado", "Permiso denegado"}));
}

TEST_F(ZRG_FIC_ImpresionTest, ExtensionsAndBareNames)
{
    // Only a dot after the last separator counts, with either kind of slash, so "C:\A.B\c" has no
    // extension. Outer spaces are dropped and the case is kept.
    const QString extensions[][2] = {{"C:\\A\\b.txt", "txt"}, {"C:\\A.B\\c", ""}, {"b.", ""},
                                     {".txt", "txt"},         {"/a.b/c.Xml ", "Xml"}};
    for (const auto& c : extensions)
        EXPECT_EQ(strExtraerExtension(c[0]), c[1]) << c[0].toStdString();
    // Only the last extension is cut, so b.tar.gz gives b.tar. A name that is all extension gives
    // an empty text, and the space before ".pdf" is trimmed.
    const QString names[][2] = {{"C:\\A\\b.tar.gz", "b.tar"}, {"C:\\A.B\\c", "c"}, {".txt", ""}, {"/x/y z .pdf", "y z"}};
    for (const auto& c : names)
        EXPECT_EQ(strExtraerNombreSinExtension(c[0]), c[1]) << c[0].toStdString();
}

TEST_F(ZRG_FIC_ImpresionTest, DeletesFilesAndFolders)
{
    // A blank name counts as done, whereas a named file that is missing gives false further down.
    EXPECT_TRUE(booBorrarFichero(" "));
    write(path("ro.txt"), "x");
    QFile::setPermissions(path("ro.txt"), QFile::ReadOwner);
    // The file is read-only and its name comes in another case with spaces around it, and still it
    // is found and removed.
    EXPECT_TRUE(booBorrarFichero(" " + path("RO.TXT") + " "));
    EXPECT_FALSE(QFile::exists(path("ro.txt")));
    EXPECT_FALSE(booBorrarFichero(path("falta.txt")));
    EXPECT_FALSE(booQuitarAtributos(path("falta.txt")));
    // The owner's reading and writing are added to the rights a file has, and a file that
    // has them keeps its rights.
    write(path("r.txt"), "x");
    QFile::setPermissions(path("r.txt"), QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_TRUE(booQuitarAtributos(path("r.txt")));
    // Qt reports the current user's rights next to the owner's; the mask takes them out so that
    // only the stored rights are compared.
    EXPECT_EQ(QFile::permissions(path("r.txt")) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QFile::setPermissions(path("r.txt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOther);
    EXPECT_TRUE(booQuitarAtributos(path("r.txt")));
    EXPECT_EQ(QFile::permissions(path("r.txt")) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOther);
    QFile::remove(path("r.txt"));

    makeTree();
    BorrarDirectorio(path("S"));  // not empty: stays, and nothing is shown
    EXPECT_TRUE(QDir(path("S")).exists());
    rt::ScopedMsgBoxRecorder boxes;
    // Deletes the files directly in the folder and does not go down, so S/c stays.
    VaciarCarpeta(m_dir.path());
    EXPECT_FALSE(QFile::exists(path("a")));
    EXPECT_FALSE(QFile::exists(path("b")));
    EXPECT_TRUE(QFile::exists(path("S/c")));
    // S has to be emptied first, since a folder that holds files is not removed. The lower-case
    // name on the next line still finds it.
    VaciarCarpeta(path("S"));
    BorrarDirectorio(path("s"));
    EXPECT_FALSE(QDir(path("S")).exists());
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ZRG_FIC_ImpresionTest, CopiesReplaceTheTarget)
{
    write(path("origen"), "nuevo");
    // The old content is longer than the new, 13 bytes against 5, so an overwrite without
    // truncation would leave a visible tail.
    write(path("destino"), "viejo y largo");
    // A leftover with this name must neither block the copy nor stay behind after it.
    write(path(".destino.~R3st05.tmp"), "restos de una copia interrumpida");
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_TRUE(booCopiarFichero(path("origen"), path("destino")));
    EXPECT_EQ(bytes(path("destino")), "nuevo");
    EXPECT_FALSE(QFile::exists(path(".destino.~R3st05.tmp")));
    // A copy onto itself succeeds and keeps the content; emptying the target before reading would
    // lose it.
    EXPECT_TRUE(booCopiarFichero(path("origen"), path("origen")));
    EXPECT_EQ(bytes(path("origen")), "nuevo");
    EXPECT_TRUE(boxes->calls().empty());

    EXPECT_FALSE(booCopiarFichero(path("falta"), path("destino")));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->prompts()[0], "Origen: " + path("falta") + "\r\nDestino: " + path("destino") +
                                       "\r\nError: No se ha encontrado el archivo");
    EXPECT_EQ(boxes->titles()[0], "Funciones generales de ficheros:booCopiarFichero");
    // The failed copy leaves the earlier target as it was.
    EXPECT_EQ(bytes(path("destino")), "nuevo");
}

TEST_F(ZRG_FIC_ImpresionTest, FailedCopiesAndAppendsGiveTheRunTimeErrorText)
{
    write(path("origen"), "x");
    QDir(m_dir.path()).mkdir("carpeta");
    rt::ScopedMsgBoxRecorder boxes;
    // Two causes are told apart: a target inside a missing folder, and a target that is itself a
    // folder. Only the copy helper puts the two paths in front of the text.
    EXPECT_FALSE(booCopiarFichero(path("origen"), path("falta/destino")));
    EXPECT_FALSE(booCopiarFichero(path("origen"), path("carpeta")));
    EXPECT_FALSE(booAgregarFichero(path("falta/destino"), path("origen")));
    EXPECT_FALSE(booAgregarFichero(path("carpeta"), path("origen")));
    const QString copia = "Origen: " + path("origen") + "\r\nDestino: ";
    EXPECT_EQ(boxes->prompts(),
              (QStringList{copia + path("falta/destino") + "\r\nError: No se ha encontrado la ruta de acceso",
                           copia + path("carpeta") + "\r\nError: Error de acceso a la ruta o el archivo",
                           "No se ha encontrado la ruta de acceso", "Error de acceso a la ruta o el archivo"}));
}

TEST_F(ZRG_FIC_ImpresionTest, AppendsInBlocks)
{
    // The pattern runs through all 256 byte values, zero included, since i * 7 wraps round: i = 37
    // gives 259, stored as 3. Any treatment of the data as text would show.
    QByteArray source(12345, '\0');
    for (int i = 0; i < source.size(); ++i)
        source[i] = static_cast<char>(i * 7);
    write(path("origen"), source);
    write(path("vacio"), "");
    write(path("destino"), "ini");
    rt::ScopedMsgBoxRecorder boxes;
    EXPECT_TRUE(booAgregarFichero(path("destino"), path("origen")));
    EXPECT_EQ(bytes(path("destino")), "ini" + source);
    // An empty source is a success and leaves the target unchanged.
    EXPECT_TRUE(booAgregarFichero(path("destino"), path("vacio")));
    EXPECT_EQ(bytes(path("destino")), "ini" + source);
    // A target that does not exist yet is created.
    EXPECT_TRUE(booAgregarFichero(path("nuevo"), path("origen")));
    EXPECT_EQ(bytes(path("nuevo")), source);
    EXPECT_TRUE(boxes->calls().empty());

    // A missing source is a failure, and neither file is created.
    EXPECT_FALSE(booAgregarFichero(path("otro"), path("falta")));
    EXPECT_FALSE(QFile::exists(path("falta")));
    EXPECT_FALSE(QFile::exists(path("otro")));
    EXPECT_FALSE(booAgregarFichero(path("no/hay/carpeta"), path("origen")));
    EXPECT_EQ(boxes->titles(), (QStringList{"booAgregarFichero", "booAgregarFichero"}));
}

TEST(ZRG_STR_Impresion, DelimitedTextAndQuotes)
{
    using namespace ZRG_STR;
    // Each row is text, opening mark, closing mark and result. Both marks must be present, the
    // first pair wins, and spaces between them are kept.
    const QString delimited[][4] = {
        {"<a>x</a>", "<a>", "</a>", "x"}, {"<a></a>", "<a>", "</a>", ""},   {"<a>x", "<a>", "</a>", ""},
        {"x</a>", "<a>", "</a>", ""},     {"<a>", "<a>", "</a>", ""},       {"p<a> y </a><a>z</a>", "<a>", "</a>", " y "},
    };
    for (const auto& c : delimited)
        EXPECT_EQ(strExtraerTextoDelimitado(c[0], c[1], c[2]), c[3]) << c[0].toStdString();
    // Longer than a signed 16-bit length can hold (32767), and it must come back uncut.
    const QString long_(40000, u'x');
    EXPECT_EQ(strExtraerTextoDelimitado("<a>" + long_ + "</a>", "<a>", "</a>"), long_);

    // Quotes are stripped from the ends first and spaces trimmed afterwards. That is why the quote
    // behind a leading space survives while the one at the end goes.
    const QString quotes[][2] = {{"\"abc\"", "abc"}, {"\"\"abc\"\"", "abc"}, {"\" abc \"", "abc"},
                                 {" \"abc\"", "\"abc"}, {"\"", ""}, {"", ""}};
    for (const auto& c : quotes)
        EXPECT_EQ(strQuitarComillas(c[0]), c[1]) << c[0].toStdString();
}

}  // namespace
