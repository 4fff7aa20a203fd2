// The barcode payload of the worked return, read back from its picture.
#include "clsQT110Prueba.h"

#include "StormDcl.h"
#include "ZxingReader.h"
#include "rtCodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

// Loads the worked return into the job data and keeps the program's files and its temporary files
// inside the fixture's own directory, where the tests can look for them.
class PDF : public clsQT110Prueba {
protected:
    void SetUp() override
    {
        // Both variables are set, and the temporary directory created, before the base set-up runs
        // any program code. The directory object is a member of the base class and exists from
        // construction, so its path can be used this early.
        qputenv("KQ_PROGRAM_DIR", dir.path().toUtf8());
        qputenv("TMPDIR", (dir.path() + "/tmp").toUtf8());
        QDir().mkpath(dir.path() + "/tmp");
        clsQT110Prueba::SetUp();
        QStringList lineas = DeclaracionEjemplo();
        // Accented letters are put in the name so that the printed and the Internet routes give
        // different records: the first drops the accents and the second keeps them.
        lineas[1].replace("GARCIA LOPEZ JUAN", QStringLiteral("GARCÍA LÓPEZ JUAN"));
        const auto registros = Registros(lineas);
        ASSERT_TRUE(CargarRegistros(registros));
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, and the directory disappears with the
        // fixture; a later test must not be left pointing at it.
        qunsetenv("KQ_PROGRAM_DIR");
        qunsetenv("TMPDIR");
    }
    // Working files whose names begin with _$$; the tests expect none to remain once the record
    // has been written.
    QStringList Temporales() const { return QDir(dir.path() + "/tmp").entryList({"_$$*"}, QDir::Files); }
    QByteArray ZRAPDF() const
    {
        QFile f(dir.filePath("ZRAPDF.TXT"));
        // A file that cannot be opened reads as empty, which then fails the comparison with the
        // record.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    clsPDF codificador;
    // Receives the barcode record under the key "1".
    rt::CollectionPtr colPDF = rt::Collection::create();
};

// The positions are counted from 0. The name keeps its 17 characters when the accents go, so the
// fields behind it do not move.
TEST_F(PDF, ImpresoElRegistroVaEnMayusculasHostYEnOem)
{
    ASSERT_TRUE(Calcular(false));
    ASSERT_TRUE(FicheroPDF(false, codificador, colPDF));
    const QString registro = colPDF->item("1").toString();
    // Stops here on another length, because the offsets below would then point into the wrong
    // fields.
    ASSERT_EQ(registro.size(), 841);
    EXPECT_EQ(registro.mid(0, 6), "PDF110");
    EXPECT_EQ(registro.mid(6, 3), "110");
    EXPECT_EQ(registro.mid(9, 4), "2008");
    EXPECT_EQ(registro.mid(15, 9), "12345678Z");
    EXPECT_EQ(registro.mid(24, 17), "GARCIA LOPEZ JUAN");
    EXPECT_EQ(registro.mid(81, 4), "ZRA ");
    // Box 39 of 150,00 without its point, in a signed field of 14.
    EXPECT_TRUE(registro.mid(104, 14).endsWith("15000")) << registro.mid(104, 14).toStdString();
    // The file holds exactly the record, converted to code page 850, and one line end.
    EXPECT_EQ(ZRAPDF(), rt::toCp850(registro) + "\r\n");
    EXPECT_TRUE(Temporales().isEmpty()) << Temporales().join(",").toStdString();
    const QString imagen = Valor("OTROS", "PDF_BMP_01").toString();
    ASSERT_FALSE(imagen.isEmpty());
    EXPECT_TRUE(QFile::exists(imagen));
    EXPECT_TRUE(cajas->calls().empty()) << cajas->prompts().join(" | ").toStdString();
}

TEST_F(PDF, LaCopiaAnteriorSeSustituyeEnteraSinTocarOtrosFicheros)
{
    ASSERT_TRUE(Calcular(false));
    const QString copia = dir.filePath("ZRAPDF.TXT");
    const QString otro = dir.filePath("otro.txt");
    const QByteArray anterior(2000, 'x');
    // An earlier, longer copy with other rights; a link to another file; a second name of
    // another file: the copy ends up as the record alone, with the working file's rights,
    // and the other file keeps what it held.
    enum class Anterior { Fichero, Enlace, SegundoNombre };
    for (const Anterior caso : {Anterior::Fichero, Anterior::Enlace, Anterior::SegundoNombre}) {
        SCOPED_TRACE(static_cast<int>(caso));
        // Both names are cleared first, since creating a link fails when its name is already
        // taken.
        QFile::remove(copia);
        QFile::remove(otro);
        // In the first case the old content is the copy itself; in the other two it belongs to the
        // other file and the copy is just a way to reach it.
        QFile f(caso == Anterior::Fichero ? copia : otro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anterior);
        f.close();
        // Group and others may read the old file, so the owner-only rights checked below cannot
        // have been inherited from it.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        if (caso == Anterior::Enlace) {
            // This makes a symbolic link, while the call in the next branch makes a hard link,
            // where both names share one content. Writing through either would change the other
            // file.
            ASSERT_TRUE(QFile::link(otro, copia));
        } else if (caso == Anterior::SegundoNombre) {
            ASSERT_EQ(::link(QFile::encodeName(otro).constData(), QFile::encodeName(copia).constData()), 0);
        }
        colPDF = rt::Collection::create();
        ASSERT_TRUE(FicheroPDF(false, codificador, colPDF));
        EXPECT_EQ(ZRAPDF(), rt::toCp850(colPDF->item("1").toString()) + "\r\n");
        // Qt reports the rights of the current user beside those of the owner, so both pairs
        // appear for a file that only its owner may read and write.
        EXPECT_EQ(QFile::permissions(copia), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        EXPECT_FALSE(QFileInfo(copia).isSymLink());
        if (caso != Anterior::Fichero) {
            QFile o(otro);
            ASSERT_TRUE(o.open(QIODevice::ReadOnly));
            EXPECT_EQ(o.readAll(), anterior);
        }
    }
}

// Follows the data backwards: the picture gives the compressed bytes, these are expanded, and the
// result is a control record of 100 bytes followed by the same bytes as the file, line end
// included.
TEST_F(PDF, LaImagenSeLeeDeVueltaComoRegistroDeControlYRegistro)
{
    ASSERT_TRUE(Calcular(false));
    ASSERT_TRUE(FicheroPDF(false, codificador, colPDF));
    const QByteArray comprimido = zxing::decodePdf417(Valor("OTROS", "PDF_BMP_01").toString());
    ASSERT_FALSE(comprimido.isEmpty());
    QByteArray claro;
    ASSERT_EQ(storm::explode(comprimido, claro), 0u);
    // More than 100 bytes are required so that something remains to compare after the control
    // record.
    ASSERT_GT(claro.size(), 100);
    EXPECT_EQ(claro.mid(100), ZRAPDF());
}

// Unlike the printed route, the accents survive and the file is written in code page 1252.
TEST_F(PDF, PorInternetElRegistroQuedaComoSeConstruyo)
{
    ASSERT_TRUE(Calcular(true));
    ASSERT_TRUE(FicheroPDF(true, codificador, colPDF));
    const QString registro = colPDF->item("1").toString();
    EXPECT_EQ(registro.mid(24, 17), QStringLiteral("GARCÍA LÓPEZ JUAN"));
    EXPECT_EQ(registro.mid(146, 8), "INTERNET");
    EXPECT_EQ(ZRAPDF(), rt::toCp1252(registro) + "\r\n");
    EXPECT_TRUE(Temporales().isEmpty());
}

}  // namespace
