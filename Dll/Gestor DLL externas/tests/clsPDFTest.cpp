/*
 * Drives clsPDF with a scripted encoder in place of the real one, so each refusal can be provoked
 * and each call seen. The fixture writes a small source file, and nuevo() hands out an object
 * already pointed at it. A generation adds a control record to the payload, compresses it, sets up
 * the encoder and writes one image per block; the cases check the result, the error code, the
 * files left behind and the log. The log and the control record depend on settings in ZRA.INI,
 * which some cases write before generating.
 */
#include "EntornoPrueba.h"
#include "clsPDF.h"
#include "rtClock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <map>

namespace {

// An encoder that follows a script: what each setting answers, how many blocks the
// payload needs, which block images fail and where encoding fails.
class EncoderGuionado : public pdf417::Encoder {
public:
    // By default each setting is accepted; a case puts 0 in one of them to have it refused.
    int dimType = 1, rowCol = 1, ecc = 1, dib = 1;
    int bloques = 1;
    int errorEnBloque = 0;         // PDFEncode answers negative at this block (0: never)
    std::map<int, int> imagenes;   // PDFMakeImage's answer by block (0 when absent)
    QStringList llamadas;

    // The comma records the call first and then gives the scripted answer, so a refused call shows
    // in the list too.
    int PDFSetDimType(int type) override { return anotar("PDFSetDimType", type), dimType; }
    int PDFSetRowCol(int rows, int columns) override
    {
        return anotar("PDFSetRowCol", rows, columns), rowCol;
    }
    int PDFSetECCPercent(int percent) override { return anotar("PDFSetECCPercent", percent), ecc; }
    int MPDFEnable() override { return anotar("MPDFEnable"), 1; }
    int MPDFBlockCount(std::int32_t count) override { return anotar("MPDFBlockCount", count), 1; }
    int MakeFilenameObject(pdf417::ObjectRecord& record, int mode, const QString& path) override
    {
        anotar("MakeFilenameObject", mode);
        // The handle repeats the mode, which lets the list of calls show which of the two objects
        // each PDFAbort closes.
        record.handle = mode;
        // Opening the input starts a new run, so one encoder can serve several generations.
        if (mode == pdf417::InputFile)
            m_codificados = 0;
        // Kept for either mode; the path of the latest object opened is where PDFMakeImage writes.
        m_salida = path;
        return 1;
    }
    int PDFEncode(pdf417::ObjectRecord&, int) override
    {
        anotar("PDFEncode");
        // Answers the number of the block just encoded, then 0 when none is left: with two blocks
        // the calls give 1, 2, 0. With errorEnBloque at 2 they give 1 and then -7.
        if (++m_codificados == errorEnBloque)
            return -7;
        return m_codificados <= bloques ? m_codificados : 0;
    }
    std::int32_t MPDFQueryBlockCount() override { return bloques; }
    int PDFAbort(pdf417::ObjectRecord& record) override { return anotar("PDFAbort", record.handle), 1; }
    int PDFOutputAsDIBFile(std::int32_t format, int flags) override
    {
        return anotar("PDFOutputAsDIBFile", format, flags), dib;
    }
    int PDFMakeImage(pdf417::ObjectRecord&, std::int32_t&) override
    {
        anotar("PDFMakeImage");
        // Looks the block up with count first, so that asking does not add an entry to the script.
        const int resultado = imagenes.count(m_codificados) ? imagenes[m_codificados] : 0;
        // The file appears only when the answer is 0, the value for success, so a failed block
        // leaves no image from here.
        if (resultado == 0) {
            QFile f(m_salida);
            if (f.open(QIODevice::WriteOnly))
                f.write("BM");
        }
        return resultado;
    }

private:
    template <class... A>
    void anotar(const char* nombre, A... argumentos)
    {
        // Writes the call as text, such as PDFSetRowCol(38,0), or MPDFEnable() when there are no
        // arguments, so that cases can compare plain strings.
        QStringList partes;
        (partes.append(QString::number(argumentos)), ...);
        llamadas << QString::fromLatin1(nombre) + u'(' + partes.join(u',') + u')';
    }

    int m_codificados = 0;
    QString m_salida;
};

// Refuses each operation, to reach the path where the payload cannot be compressed.
class CompresorFallido : public ICompresor {
public:
    bool bPKWExtract(const QString&, const QString&) override { return false; }
    bool bPKWExtractExacto(const QString&, const QString&, qint64) override { return false; }
    bool bPKWCompress(const QString&, const QString&) override { return false; }
};

class clsPDFTest : public EntornoPrueba {
protected:
    clsPDFTest() { escribir(ruta("ZRAPDF.TXT"), "PDF1101102008 1T12345678ZGARCIA LOPEZ JUAN\r\n"); }

    std::unique_ptr<clsPDF> nuevo()
    {
        // Takes the encoder the fixture holds at that moment; a case that wants a different one
        // must replace it before calling this.
        auto pdf = std::make_unique<clsPDF>(encoder);
        pdf->setStrNF_Origen(ruta("ZRAPDF.TXT"));
        return pdf;
    }
    QStringList log() const
    {
        // The text is read as Latin-1 so that accented words match. A file that ends in a line
        // break gives an empty last entry.
        return QString::fromLatin1(leer(carpetaWindows() + "/Zra.log")).split("\r\n");
    }

    std::shared_ptr<EncoderGuionado> encoder = std::make_shared<EncoderGuionado>();
};

TEST_F(clsPDFTest, NewObjectWithoutSourceDoesNothing)
{
    clsPDF pdf(encoder);
    bool rc = false;
    // With no source the answer is false but rc comes back true and the error code stays 0, so
    // this is told apart from a failure.
    EXPECT_FALSE(pdf.booGenerar(rc));
    EXPECT_TRUE(rc);
    EXPECT_EQ(pdf.intError(), 0);
    EXPECT_FALSE(pdf.booIniciado());
    EXPECT_TRUE(temporales().isEmpty());
    EXPECT_TRUE(encoder->llamadas.isEmpty());
}

TEST_F(clsPDFTest, DefaultsAndSettingsPassedToTheEncoder)
{
    clsPDF defecto(encoder);
    EXPECT_EQ(defecto.intFormato(), 58);
    EXPECT_EQ(defecto.intNum_Maximo_Bloques(), 1);
    EXPECT_TRUE(defecto.booBorrarBMPsCreados);

    auto pdf = nuevo();
    // The format reaches the encoder as the number of rows, with 0 columns.
    pdf->setIntFormato(38);
    pdf->setIntContador(5);
    bool rc = false;
    ASSERT_TRUE(pdf->booGenerar(rc));
    // The counter set above is back at 0 once a generation has run.
    EXPECT_EQ(pdf->intContador(), 0);
    EXPECT_EQ(encoder->llamadas.mid(0, 6),
              QStringList({"PDFSetDimType(0)", "PDFSetRowCol(38,0)", "PDFSetECCPercent(10)", "MPDFEnable()",
                           "MPDFBlockCount(-1)", "MakeFilenameObject(1)"}));
    EXPECT_TRUE(encoder->llamadas.contains("PDFOutputAsDIBFile(6553601,0)"));
    // The two objects are closed in the reverse order of opening.
    EXPECT_EQ(encoder->llamadas.mid(encoder->llamadas.size() - 2), QStringList({"PDFAbort(2)", "PDFAbort(1)"}));
}

TEST_F(clsPDFTest, EncoderRefusalsLeaveTheirCodes)
{
    // Each case scripts the encoder, sets the maximum number of blocks allowed, and gives the
    // error code and block count expected afterwards.
    struct Caso {
        const char* nombre;
        std::function<void(EncoderGuionado&)> guion;
        int maximo;
        int error;
        int bloques;
    } casos[] = {
        {"dimension type", [](EncoderGuionado& e) { e.dimType = 0; }, 1, 10, 0},
        {"rows and columns", [](EncoderGuionado& e) { e.rowCol = 0; }, 1, 20, 0},
        {"error correction", [](EncoderGuionado& e) { e.ecc = 0; }, 1, 30, 0},
        {"too many blocks", [](EncoderGuionado& e) { e.bloques = 2; }, 1, 30, 0},
        {"encoder error", [](EncoderGuionado& e) { e.bloques = 2; e.errorEnBloque = 2; }, 2, 20, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new encoder for each case, so that one script does not leak into the next.
        encoder = std::make_shared<EncoderGuionado>();
        caso.guion(*encoder);
        auto pdf = nuevo();
        pdf->setIntNum_Maximo_Bloques(static_cast<std::int16_t>(caso.maximo));
        bool rc = false;
        EXPECT_FALSE(pdf->booGenerar(rc));
        EXPECT_EQ(pdf->intError(), caso.error);
        EXPECT_EQ(pdf->intNum_Bloques(), caso.bloques);
        EXPECT_FALSE(pdf->booGenerado());
        if (caso.bloques == 0) {
            EXPECT_TRUE(temporales().isEmpty()) << "no image, and the working file is gone";
        }
    }
}

TEST_F(clsPDFTest, EveryBlockImageMustBeWritten)
{
    encoder->bloques = 3;
    // Only the second image fails, yet the whole generation does, while the block count still says
    // 3.
    encoder->imagenes[2] = 5;
    auto pdf = nuevo();
    pdf->setIntNum_Maximo_Bloques(3);
    bool rc = false;
    EXPECT_FALSE(pdf->booGenerar(rc));
    EXPECT_EQ(pdf->intNum_Bloques(), 3);

    // The same object and encoder can generate again after a failure.
    encoder->imagenes.clear();
    ASSERT_TRUE(pdf->booGenerar(rc));
    ASSERT_EQ(pdf->intNum_Bloques(), 3);
    for (std::int16_t i = 1; i <= 3; ++i)
        EXPECT_TRUE(QFile::exists(pdf->strNF_Bloque(i))) << i;
    // Blocks are numbered from 1; a number outside the range gives an empty name.
    EXPECT_EQ(pdf->strNF_Bloque(0), "");
    EXPECT_EQ(pdf->strNF_Bloque(4), "");
    EXPECT_NE(pdf->strNF_Bloque(1), pdf->strNF_Bloque(2));
}

TEST_F(clsPDFTest, ImagesLiveUntilTheNextSourceOrRelease)
{
    auto pdf = nuevo();
    bool rc = false;
    ASSERT_TRUE(pdf->booGenerar(rc));
    const QString imagen = pdf->strNF_Bloque(1);
    ASSERT_TRUE(QFile::exists(imagen));

    // A blank source is ignored: the images and the state of the last generation stay.
    pdf->setStrNF_Origen(QStringLiteral("   "));
    EXPECT_TRUE(QFile::exists(imagen));
    EXPECT_TRUE(pdf->booIniciado());
    EXPECT_TRUE(pdf->booGenerado());

    // Setting a source starts over even when the path is the same, so the images are deleted and
    // the count returns to 0.
    pdf->setStrNF_Origen(ruta("ZRAPDF.TXT"));
    EXPECT_FALSE(QFile::exists(imagen));
    EXPECT_EQ(pdf->intNum_Bloques(), 0);

    ASSERT_TRUE(pdf->booGenerar(rc));
    const QString segunda = pdf->strNF_Bloque(1);
    pdf.reset();
    EXPECT_FALSE(QFile::exists(segunda));
    EXPECT_TRUE(temporales().isEmpty());
}

// The images are removed by the names the object gave them: once the caller has removed
// one, a file whose name differs from it only in case is another file and stays.
TEST_F(clsPDFTest, ReleaseRemovesOnlyItsOwnImages)
{
    auto pdf = nuevo();
    bool rc = false;
    ASSERT_TRUE(pdf->booGenerar(rc));
    const QFileInfo imagen(pdf->strNF_Bloque(1));
    ASSERT_TRUE(QFile::remove(imagen.filePath()));
    const QString ajena = imagen.dir().filePath(imagen.fileName().toLower());
    // Makes sure the name really has a capital letter; otherwise both names would be the same file
    // and the case would prove nothing.
    ASSERT_NE(ajena, imagen.filePath());
    QFile f(ajena);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    pdf.reset();
    EXPECT_TRUE(QFile::exists(ajena));
    QFile::remove(ajena);
}

TEST_F(clsPDFTest, BorrarCanKeepTheImages)
{
    auto pdf = nuevo();
    bool rc = false;
    ASSERT_TRUE(pdf->booGenerar(rc));
    const QString imagen = pdf->strNF_Bloque(1);
    // With the flag off, Borrar forgets the images without deleting them, and the files are left
    // to the caller.
    pdf->booBorrarBMPsCreados = false;
    pdf->Borrar();
    EXPECT_TRUE(QFile::exists(imagen));
    EXPECT_EQ(pdf->intNum_Bloques(), 0);
    EXPECT_EQ(pdf->strNF_Bloque(1), "");
}

TEST_F(clsPDFTest, MissingSourceFailsAfterTheRecordBox)
{
    // A small s turns the log on as well as a capital one.
    escribirZraIni("Debug", "s");
    auto pdf = std::make_unique<clsPDF>(encoder);
    pdf->setStrNF_Origen(ruta("falta.txt"));
    bool rc = false;
    EXPECT_FALSE(pdf->booGenerar(rc));
    // The code stays at 0 because the encoder was not reached; the box and the log carry the
    // reason.
    EXPECT_EQ(pdf->intError(), 0);
    EXPECT_EQ(cajas->prompts(), QStringList{"No se encuentra el archivo '" + ruta("falta.txt") + "'."});
    const QStringList lineas = log();
    EXPECT_TRUE(lineas.contains("  Generación del RC: Error"));
    EXPECT_TRUE(lineas.contains("  Error: No se pudo comprimir correctamente el fichero."));
    EXPECT_TRUE(encoder->llamadas.isEmpty());
}

TEST_F(clsPDFTest, CompressionFailureIsLogged)
{
    escribirZraIni("Debug", "S");
    // The second argument makes the compressor, which lets the failing one take the place of the
    // usual one.
    clsPDF pdf(encoder, [] { return std::make_unique<CompresorFallido>(); });
    pdf.setStrNF_Origen(ruta("ZRAPDF.TXT"));
    bool rc = false;
    EXPECT_FALSE(pdf.booGenerar(rc));
    EXPECT_TRUE(log().contains("  Error: No se pudo comprimir correctamente el fichero."));
    EXPECT_TRUE(temporales().filter("PDF").isEmpty()) << "the payload with its record is deleted";
}

TEST_F(clsPDFTest, TheSettingsAreReadAgainForEveryGeneration)
{
    const QString registro = carpetaWindows() + "/Zra.log";
    const QString ini = carpetaWindows() + "/ZRA.INI";
    bool rc = false;
    // Without the settings file, no log; with it, the log; once it is gone, none again.
    ASSERT_TRUE(nuevo()->booGenerar(rc));
    EXPECT_FALSE(QFile::exists(registro));
    escribirZraIni("Debug", "S");
    ASSERT_TRUE(nuevo()->booGenerar(rc));
    EXPECT_TRUE(log().contains("  Tipo de RC: A1"));
    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_TRUE(QFile::remove(registro));
    ASSERT_TRUE(nuevo()->booGenerar(rc));
    EXPECT_FALSE(QFile::exists(registro));
}

TEST_F(clsPDFTest, LogOfASuccessfulRun)
{
    escribirZraIni("Debug", "S");
    // The first line of the log carries the time, so the clock is held still.
    rt::ScopedClock reloj(QDateTime(QDate(2009, 1, 20), QTime(9, 5, 7)));
    auto pdf = nuevo();
    bool rc = false;
    ASSERT_TRUE(pdf->booGenerar(rc));
    const QStringList lineas = log();
    // Stops here if the log is short, before lines are taken by position.
    ASSERT_GE(lineas.size(), 14);
    const qint64 tamano = leer(ruta("ZRAPDF.TXT")).size();
    EXPECT_EQ(lineas.mid(0, 10),
              QStringList({"Proceso de codificación iniciado a las 09:05:07 del día 20/01/2009.", "",
                           "  Generación de registro de control (RC): Sí.", "  Tipo de RC: A1",
                           "  Generación del RC: Ok", "  RC agregado correctamente.",
                           "    Tamaño del fichero original:   " + QString::number(tamano) + " bytes.",
                           "    Tamaño del fichero nuevo:      " + QString::number(tamano + 100) + " bytes.",
                           "    Diferencia:                    100 bytes.", "  Fichero comprimido correctamente."}));
    // The compressed size is not fixed by the case, so only the label is compared.
    EXPECT_TRUE(lineas[10].startsWith("    Tamaño del fichero comprimido: "));
    // The two empty entries are the blank line that closes a run and what follows the last line
    // break.
    EXPECT_EQ(lineas.mid(11), QStringList({"  Funcion SetupEncoder: Ok", "  Funcion Codificación: Ok", "", ""}));
}

TEST_F(clsPDFTest, KindA0AndDebugCopiesInAPrivateFolder)
{
    // The spaces check that the setting is trimmed before it is used.
    escribirZraIni("TipoRC", " A0 ");
    escribirZraIni("CopiaRC", "S");
    auto pdf = nuevo();
    bool rc = false;
    ASSERT_TRUE(pdf->booGenerar(rc));
    const QString carpeta = carpetaWindows() + "/ZRAPDF";
    EXPECT_EQ(leer(carpeta + "/ZRAPDF_SIN_RC.TXT"), leer(ruta("ZRAPDF.TXT")));
    const QByteArray con = leer(carpeta + "/ZRAPDF_CON_RC.TXT");
    // The kind sits at offset 9 of the 100-byte record, and the source follows the record
    // unchanged.
    EXPECT_EQ(con.mid(9, 2), "A0");
    EXPECT_EQ(con.mid(100), leer(ruta("ZRAPDF.TXT")));
    // Neither the group nor other users may read the folder with the copies.
    EXPECT_EQ(QFile::permissions(carpeta) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    // Asking for copies does not turn on the log; that has its own setting.
    EXPECT_FALSE(QFile::exists(carpetaWindows() + "/Zra.log"));
}

}  // namespace
