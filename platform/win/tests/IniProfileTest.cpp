/*
 * Pins down, mostly on raw bytes, how INI files are read and written: matching and trimming of
 * names, quotes, defaults, length limits, cp1252 text, line ends and refused writes. The fixture
 * puts bytes into a file in a temporary directory, the test calls the profile functions on it, and
 * the result is compared as a value or as the bytes left on disk. Further tests use folder and
 * file permissions to steer how a write is done, and the last one changes the file between reads
 * to show that no stale contents are returned.
 */
#include "IniProfile.h"
#include "rtCodePage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace win;

namespace {

// GoogleTest builds a new fixture for each test, so each starts with an empty directory of its
// own.
class IniProfileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("prueba.ini")) const { return m_dir.filePath(name); }

    void writeBytes(const QByteArray& bytes, const QString& name = QStringLiteral("prueba.ini")) const
    {
        QFile file(path(name));
        // WriteOnly truncates, so the earlier contents go but the file itself stays the same one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray bytes(const QString& name = QStringLiteral("prueba.ini")) const
    {
        QFile file(path(name));
        // The marker tells a missing file from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QString read(const QString& section, const QString& key, const QString& def = QStringLiteral("DEF"),
                 int size = 256) const
    {
        QString value;
        // The returned count must be the length of the value after any cut, which each read
        // through this helper checks.
        const int count = getPrivateProfileString(section, key, def, value, size, path());
        EXPECT_EQ(count, value.size());
        return value;
    }

    QTemporaryDir m_dir;
};

TEST_F(IniProfileTest, ReadsWithTheWindowsRules)
{
    // Converted to cp1252 because that is how the file is decoded. The text holds traps on
    // purpose: a key before the first section, a repeated key, a repeated section and a line that
    // ends in a lone LF.
    writeBytes(rt::toCp1252(QStringLiteral(
        "; cabecera\r\n"
        "suelta=fuera de sección\r\n"
        "[Opciones]\r\n"
        "Idioma=E\r\n"
        "  Con Blancos   =   valor con blancos   \r\n"
        "Vacia=\r\n"
        "Blancos=    \r\n"
        "Comillas=\" entre comillas \"\r\n"
        "Simples='x'\r\n"
        "Desparejas=\"abc'\r\n"
        "Interior=a\"b\"c\r\n"
        ";Comentada=1\r\n"
        "Doble=primera\r\n"
        "doble=segunda\r\n"
        "SinIgual\r\n"
        "Igual=a=b\r\n"
        "[ Módulos de impresión ]\r\n"
        "Clave=ñandú\n"
        "[Opciones]\r\n"
        "Otra=segunda sección\r\n")));

    struct Case {
        const char* section;
        const char* key;
        // "DEF" is the default of read() and means that the key was not found; an empty string
        // means that it was found without a value.
        const char* expected;
    };
    // Quotes go only as an equal pair round the whole value, and blanks inside them stay; "abc'
    // keeps both of its marks. The first of two equal keys counts, and so does the first of two
    // equal sections: "Otra" stands in the second [Opciones] and gives the default. "Igual=a=b" is
    // split at its first "=".
    const Case cases[] = {
        {"Opciones", "Idioma", "E"},
        {"OPCIONES", "idioma", "E"},
        {"  Opciones ", " Idioma  ", "E"},
        {"Opciones", "Con Blancos", "valor con blancos"},
        {"Opciones", "con blancos", "valor con blancos"},
        {"Opciones", "Vacia", ""},
        {"Opciones", "Blancos", ""},
        {"Opciones", "Comillas", " entre comillas "},
        {"Opciones", "Simples", "x"},
        {"Opciones", "Desparejas", "\"abc'"},
        {"Opciones", "Interior", "a\"b\"c"},
        {"Opciones", "Comentada", "DEF"},
        {"Opciones", ";Comentada", "DEF"},
        {"Opciones", "Doble", "primera"},
        {"Opciones", "SinIgual", "DEF"},
        {"Opciones", "Igual", "a=b"},
        {"Opciones", "suelta", "DEF"},
        {"Opciones", "Otra", "DEF"},
        {"Opciones", "Falta", "DEF"},
        {"Falta", "Idioma", "DEF"},
        {"módulos de impresión", "CLAVE", "ñandú"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(QString::fromUtf8(c.section), QString::fromUtf8(c.key)), QString::fromUtf8(c.expected))
            << c.section << " / " << c.key;
}

TEST_F(IniProfileTest, DefaultAndBufferCut)
{
    EXPECT_EQ(read("S", "K", " A  "), " A");  // missing file: the default without trailing blanks
    writeBytes(QByteArray("[S]\r\nLarga=") + QByteArray(300, 'x') + "\r\n");
    // A size of 256 leaves room for 255 characters, as the Windows call keeps one for the
    // terminator.
    EXPECT_EQ(read("S", "Larga").size(), 255);
    EXPECT_EQ(read("S", "Larga", "", 1024).size(), 300);
    // The default is cut by the same rule: size 4 leaves "abc" of "abcdef".
    EXPECT_EQ(read("S", "Falta", "abcdef", 4), "abc");
    EXPECT_EQ(read("S", "Larga", "", 0), "");
}

TEST_F(IniProfileTest, FileNameWithoutFolderLiesInTheWindowsFolder)
{
    qputenv("KQ_WINDOWS_DIR", QFile::encodeName(m_dir.path()));
    // Written by bare name and read back by full path in lower case, which shows both the folder
    // used and the match regardless of case.
    EXPECT_TRUE(writePrivateProfileString("S", "K", QStringLiteral("v"), "ZRA.INI"));
    QString value;
    getPrivateProfileString("S", "K", "", value, 256, m_dir.filePath("zra.ini"));
    EXPECT_EQ(value, "v");
    qunsetenv("KQ_WINDOWS_DIR");
}

TEST_F(IniProfileTest, AFileIsSaidToExistWhereItIsRead)
{
    // A name without a folder, in the Windows folder; another case of the name; a missing file.
    qputenv("KQ_WINDOWS_DIR", QFile::encodeName(m_dir.path()));
    writeBytes("[S]\r\nK=v\r\n", "zra.ini");
    EXPECT_TRUE(profileFileExists("ZRA.INI"));
    EXPECT_TRUE(profileFileExists(m_dir.filePath("ZRA.ini")));
    EXPECT_FALSE(profileFileExists(m_dir.filePath("otro.ini")));
    // The bare name is looked for in the same Windows folder, where no such file exists.
    EXPECT_FALSE(profileFileExists("otro.ini"));
    qunsetenv("KQ_WINDOWS_DIR");
}

TEST_F(IniProfileTest, ExistingFileIsFoundWhateverTheCaseOfItsName)
{
    writeBytes("[S]\r\nK=v\r\n", "Instal.ini");
    QString value;
    getPrivateProfileString("S", "K", "", value, 256, m_dir.filePath("INSTAL.INI"));
    EXPECT_EQ(value, "v");
    EXPECT_TRUE(writePrivateProfileString("S", "K", QStringLiteral("w"), m_dir.filePath("instal.INI")));
    EXPECT_EQ(bytes("Instal.ini"), "[S]\r\nK=w\r\n");
    // On a case-sensitive file system a write that ignored the existing spelling would have made
    // this second file.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("instal.INI")));
}

TEST_F(IniProfileTest, KeyNamesOfASection)
{
    // The header has blanks inside its brackets and another case than the name asked for. The
    // note, the line without "=", the empty line and the keys of the neighbouring sections must
    // stay out of the list.
    writeBytes("[Otra]\r\nZ=9\r\n[ Datos ]\r\n; nota\r\nUno=1\r\n Clave Dos = 2\r\nsin igual\r\n\r\n[Fin]\r\nF=0\r\n");
    EXPECT_EQ(getPrivateProfileKeyNames("datos", path()), QStringList({"Uno", "Clave Dos"}));
    EXPECT_TRUE(getPrivateProfileKeyNames("Falta", path()).isEmpty());
    EXPECT_TRUE(getPrivateProfileKeyNames("Datos", m_dir.filePath("falta.ini")).isEmpty());
}

TEST_F(IniProfileTest, WritesKeepEveryOtherLine)
{
    struct Case {
        const char* name;
        // "<missing>" stands for no file at all, both here and in what bytes() returns.
        QByteArray before;
        const char* section;
        const char* key;
        // An empty optional deletes the key, whereas a null QString is still a value and writes
        // "k=".
        std::optional<QString> value;
        // The whole file is compared, so a change to any other line shows. In the cp1252 case the
        // literal is split after \xF3 because a hexadecimal escape would also swallow the "d" that
        // follows.
        QByteArray after;
    };
    const std::optional<QString> deleted;
    // Replacing changes the first key of that name in the section, while deleting removes them
    // all: k=1 and K=3 go, but k=4 in [B] stays. A replaced line keeps the key's spelling from the
    // file, loses the blanks round it and takes the new value with its leading blank. A new key
    // goes before the empty line that closes its section.
    const Case cases[] = {
        {"creates the file", "<missing>", "S", "K", QStringLiteral("v"), "[S]\r\nK=v\r\n"},
        {"appends a section", "; nota\r\n[A]\r\nx=1\r\n", "B", "K", QStringLiteral("v"),
         "; nota\r\n[A]\r\nx=1\r\n[B]\r\nK=v\r\n"},
        {"appends a key after the last line of its section", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "a", "Nueva",
         QStringLiteral("n"), "[A]\r\nx=1\r\nNueva=n\r\n\r\n[B]\r\ny=2\r\n"},
        {"replaces in place keeping the name", "[A]\r\n  Clave Larga = viejo \r\nz=3\r\n", "A", "clave larga",
         QStringLiteral(" nuevo"), "[A]\r\nClave Larga= nuevo\r\nz=3\r\n"},
        {"replaces the first of two", "[A]\r\nk=1\r\nk=2\r\n", "A", "K", QStringLiteral("9"), "[A]\r\nk=9\r\nk=2\r\n"},
        {"writes an empty value", "[A]\r\nk=1\r\n", "A", "k", QString(), "[A]\r\nk=\r\n"},
        {"null deletes the key", "[A]\r\nk=1\r\nj=2\r\nK=3\r\n[B]\r\nk=4\r\n", "A", "k", deleted,
         "[A]\r\nj=2\r\n[B]\r\nk=4\r\n"},
        {"null for a missing key changes nothing", "[A]\nj=2", "A", "k", deleted, "[A]\nj=2"},
        {"lone LF lines come back as CR LF", "[A]\nj=2", "A", "k", QStringLiteral("1"), "[A]\r\nj=2\r\nk=1\r\n"},
        {"writes cp1252", "<missing>", "Módulos", "Año", QStringLiteral("ñ"), "[M\xF3" "dulos]\r\nA\xF1o=\xF1\r\n"},
    };
    for (const Case& c : cases) {
        // Each case starts afresh, so one that expects no file does not find that of the case
        // before.
        QFile::remove(path());
        if (c.before != "<missing>")
            writeBytes(c.before);
        EXPECT_TRUE(writePrivateProfileString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), c.value, path()))
            << c.name;
        EXPECT_EQ(bytes(), c.after) << c.name;
    }
}

TEST_F(IniProfileTest, WrittenValuesReadBack)
{
    ASSERT_TRUE(writePrivateProfileString("Parametros", "TIPO_ORIGEN", QString(), path()));
    // An empty result rather than "DEF" proves that the key was written.
    EXPECT_EQ(read("Parametros", "TIPO_ORIGEN"), "");
    ASSERT_TRUE(writePrivateProfileString("Parametros", "Ruta", QStringLiteral("C:\\A\\b.txt"), path()));
    EXPECT_EQ(read("PARAMETROS", "ruta"), "C:\\A\\b.txt");
}

TEST_F(IniProfileTest, FailedWritesAreReported)
{
    EXPECT_FALSE(writePrivateProfileString("S", "K", QStringLiteral("v"), m_dir.filePath("falta/x.ini")));
    // A write does not create the missing folder.
    EXPECT_FALSE(QDir(m_dir.filePath("falta")).exists());

    writeBytes("[S]\r\nK=1\r\n");
    // Written as it stands, this value would end its line and add a section [T] to the file.
    EXPECT_FALSE(writePrivateProfileString("S", "K", QStringLiteral("a\r\n[T]\r\nX=1"), path()));
    EXPECT_FALSE(writePrivateProfileString("", "K", QStringLiteral("v"), path()));
    // A key of blanks counts as empty and is refused like the empty section name above.
    EXPECT_FALSE(writePrivateProfileString("S", " ", QStringLiteral("v"), path()));
    EXPECT_EQ(bytes(), "[S]\r\nK=1\r\n");
}

TEST_F(IniProfileTest, ReadOnlyFileIsNotWritten)
{
    // Permission bits do not hold the super-user back, so the refusal could not be seen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user writes read-only files";
    writeBytes("[S]\r\nK=1\r\n");
    QFile::setPermissions(path(), QFile::ReadOwner);
    // The folder is still writable, so replacing the file by a rename would work; the write must
    // respect the file's own permission.
    EXPECT_FALSE(writePrivateProfileString("S", "K", QStringLiteral("2"), path()));
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(bytes(), "[S]\r\nK=1\r\n");
}

TEST_F(IniProfileTest, FileInAFolderThatIsNotWritableIsRewrittenInPlace)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the super-user writes into any folder";
    writeBytes("[S]\r\nK=1\r\n");
    struct stat before {};
    // The inode is noted because rewriting in place keeps it, while putting a new file under the
    // name would change it.
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &before), 0);
    // Without write permission on the folder no file can be created or renamed in it, so a
    // temporary file is ruled out, but existing files can still be opened.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(writePrivateProfileString("S", "K", QStringLiteral("2"), path()));
    EXPECT_TRUE(writePrivateProfileString("S", "L", QStringLiteral("3"), path()));
    // A new file needs an entry in the folder, so here there is nothing to fall back on.
    EXPECT_FALSE(writePrivateProfileString("S", "K", QStringLiteral("4"), path("nuevo.ini")));
    // The temporary directory can delete its files only once the folder is writable again.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(bytes(), "[S]\r\nK=2\r\nL=3\r\n");
}

TEST_F(IniProfileTest, AWriteRemovesWhatAnInterruptedWriteLeft)
{
    writeBytes("[S]\r\nK=1\r\n");
    // The name is built from that of the target file, which is how the leftover can be tied to it;
    // its text breaks off in the middle of a line.
    writeBytes("[S]\r\nK=", QStringLiteral(".prueba.ini.~a1B2c3.tmp"));
    EXPECT_EQ(read("S", "K"), "1");
    // Reading leaves the leftover alone; the write that follows clears it away.
    EXPECT_TRUE(QFile::exists(path(".prueba.ini.~a1B2c3.tmp")));
    EXPECT_TRUE(writePrivateProfileString("S", "K", QStringLiteral("2"), path()));
    EXPECT_FALSE(QFile::exists(path(".prueba.ini.~a1B2c3.tmp")));
    // The Hidden filter is needed because the temporary name starts with a dot and would otherwise
    // be left out of the listing.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"prueba.ini"});
}

}  // namespace

namespace {

// A read finds the file as it is now, also when it was read before: rewritten in place
// with the same size at once, replaced by another file, rewritten after it had settled,
// removed and made again, or changed by another process.
TEST_F(IniProfileTest, EachReadSeesTheFileAsItIsNow)
{
    // ReadWrite does not truncate, so the bytes are overwritten and resize() cuts off what a
    // longer old text would leave.
    const auto rewrite = [&](const QByteArray& text) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));  // in place, the same file
        file.write(text);
        file.resize(text.size());
    };
    writeBytes("[PDF]\r\nDebug=N\r\n");
    EXPECT_EQ(read("PDF", "Debug"), "N");
    // One letter changes, at once and with the same length, so neither the size nor a coarse time
    // stamp is sure to show it.
    rewrite("[PDF]\r\nDebug=S\r\n");
    EXPECT_EQ(read("PDF", "Debug"), "S");
    ASSERT_TRUE(writePrivateProfileString("PDF", "Debug", QStringLiteral("T"), path()));
    EXPECT_EQ(read("PDF", "Debug"), "T");

    ::usleep(1100 * 1000);  // the file has settled: its next read is kept
    EXPECT_EQ(read("PDF", "Debug"), "T");
    EXPECT_EQ(read("PDF", "TipoRC", "A1"), "A1");
    // Size and inode stay the same once more, but now contents kept from the reads above must be
    // given up.
    rewrite("[PDF]\r\nDebug=U\r\n");
    EXPECT_EQ(read("PDF", "Debug"), "U");
    ASSERT_TRUE(QFile::remove(path()));
    EXPECT_EQ(read("PDF", "Debug"), "DEF");
    writeBytes("[PDF]\r\nDebug=V\r\n");
    EXPECT_EQ(read("PDF", "Debug"), "V");
    // The shell receives the path as $0. The text goes to a new file that is then renamed over the
    // old one, so another process puts a different inode under the same name.
    ASSERT_EQ(QProcess::execute("/bin/sh", {"-c", "printf '[PDF]\\r\\nDebug=W\\r\\n' > \"$0.new\" && mv \"$0.new\" \"$0\"",
                                            path()}),
              0);
    EXPECT_EQ(read("PDF", "Debug"), "W");
    EXPECT_EQ(getPrivateProfileKeyNames("PDF", path()), QStringList{"Debug"});
}

}  // namespace
