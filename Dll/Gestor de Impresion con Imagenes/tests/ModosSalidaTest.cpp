/*
 * Checks what a started ClsProcesadorImpresion hands out when asked for a file-mode or a
 * printer-mode copy of itself. The fixture starts one processor on a small definition database,
 * and each test asks it for copies, then looks at their settings, the folders on disk, the
 * recorded message boxes or the recording printers. File-mode copies write into temporary folders
 * whose paths go into a list shared with the processor, so the tests follow that list as copies
 * are finished, closed or released. The folder names come from the random generator, which some
 * tests restart to know the names beforehand.
 */
#include "ClsProcesadorImpresion.h"
#include "DefinicionesPrueba.h"
#include "F_PROCESADOR_DOC.h"
#include "RecordingPrinterDirectory.h"
#include "TemporalPrueba.h"
#include "rtMsgBox.h"
#include "rtConvert.h"
#include "rtRandom.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The processor is declared last and so destroyed first, while the database, the box recorder and
// the temporary folder it was started with still exist.
class ModosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pi.booIniciar(defs.dtb, "C", "D1", defs.carpetaWMF(), "kqm11007", 1, 5, 0, "DOCS", "PAGS",
                                  "CAMPOS", "LISTAS", "MENSAJES"));
        // Forgets whatever the start recorded, because the tests compare the complete list of
        // boxes.
        boxes->clear();
    }
    // The names the folder tries 0 to 1000 take once the generator restarts from its seed.
    static QStringList nombresDeLosIntentos()
    {
        // A negative argument restarts the generator from a fixed seed. It is done before the
        // names are drawn, so that they come from a known state, and again afterwards, so that the
        // code under test draws the same sequence. Each name uses up random numbers, so the tries
        // must be asked for in order from 0.
        rt::Rnd(-1);
        QStringList nombres;
        for (int n = 0; n <= 1000; ++n)
            nombres << QFileInfo(ClsProcesadorImpresion::strNombreCarpetaTemporal("/base", n)).fileName();
        rt::Rnd(-1);
        return nombres;
    }
    TemporalPrueba tmp;
    rt::ScopedMsgBoxRecorder boxes;
    // One document with one page is enough, as these tests draw no page.
    DefinicionesPrueba defs{QStringLiteral("INSERT INTO DOCS VALUES ('D1', 'Uno', 'Bat', '');\n") +
                            filaPagina("D1", "P1", 1)};
    ClsProcesadorImpresion pi;
};

TEST_F(ModosTest, CopiesShareTheDefinitionsAndFoldersButStartWithTheirOwnSettings)
{
    // Each of these values differs from the default expected further down, so a setting carried
    // over to the copy would show.
    pi.setStrImpresora("Laser");
    pi.setLngOrientacion(2);
    pi.TipoLetra("Arial");
    pi.TamañoLetra("11");
    pi.Copias("3");
    pi.strGrupo = "G";
    pi.strIDContenido = "C";
    pi.strSeparadorFicheroCarga = "|";
    const auto copia = pi.objProcesadorImpresion_ModoFichero("A", "REF", true);
    ASSERT_TRUE(copia);
    // The streamed message is evaluated only when the expectation fails, that is when there is at
    // least one call, so the index 0 exists.
    EXPECT_TRUE(boxes->calls().empty()) << boxes->calls()[0].prompt.toStdString();

    // Shared with the processor it was made from: the very same objects.
    EXPECT_EQ(copia->colPaginas(), pi.colPaginas());
    EXPECT_EQ(copia->colPaginasNormales(), pi.colPaginasNormales());
    EXPECT_EQ(copia->colPaginasAnexo(), pi.colPaginasAnexo());
    EXPECT_EQ(copia->objGesMensajes(), pi.objGesMensajes());
    EXPECT_EQ(copia->colCarpetasTemporales(), pi.colCarpetasTemporales());
    EXPECT_EQ(copia->Dtb(), pi.Dtb());
    const std::vector<std::pair<QString, QString>> compartidos{
        {copia->strIdioma(), pi.strIdioma()},
        {copia->strDocumento(), pi.strDocumento()},
        {copia->strCarpetaWMF(), pi.strCarpetaWMF()},
        {copia->strCodigoAplicacion(), pi.strCodigoAplicacion()},
        {copia->strVersionAplicacion(), pi.strVersionAplicacion()},
        {copia->strTablaCampos(), pi.strTablaCampos()}};
    for (const auto& [deLaCopia, delProcesador] : compartidos)
        EXPECT_EQ(deLaCopia, delProcesador);

    // Its own: the defaults of a new processor.
    EXPECT_EQ(copia->strImpresora(), "");
    EXPECT_EQ(copia->lngOrientacion(), 1);
    EXPECT_EQ(copia->strTipoLetra(), "COURIER NEW");
    EXPECT_EQ(copia->dblTamañoLetra(), 8);
    EXPECT_EQ(copia->strGrupo, "");
    EXPECT_EQ(copia->strIDContenido, "");
    EXPECT_EQ(copia->strSeparadorFicheroCarga, "@");
    EXPECT_EQ(copia->lngModo(), ClsProcesadorImpresion::MODO_FICHERO);
    // Making the copy leaves the processor itself without a mode and without a file.
    EXPECT_EQ(pi.lngModo(), ClsProcesadorImpresion::MODO_NINGUNO);
    EXPECT_EQ(pi.strFicheroDOC(), "");
}

TEST_F(ModosTest, FileModeWritesIntoAPrivateFolderNamedByRandomPartAndTry)
{
    const auto copia = pi.objProcesadorImpresion_ModoFichero("I", "R1", false);
    ASSERT_TRUE(copia);
    const QStringList carpetas = tmp.carpetas();
    ASSERT_EQ(carpetas.size(), 1);
    // The name is "P", three random digits and the try number padded to three digits, here 000
    // because the first try succeeds.
    EXPECT_TRUE(QRegularExpression("^P\\d{3}000$").match(carpetas[0]).hasMatch()) << carpetas[0].toStdString();
    // Collections count from 1, so item 1 is the first folder listed.
    EXPECT_EQ(rt::CStr(pi.colCarpetasTemporales()->item(1)), tmp.zra() + "/" + carpetas[0]);
    // The file takes the application code in upper case: "kqm11007" was given to booIniciar.
    EXPECT_EQ(copia->strFicheroDOC(), tmp.zra() + "/" + carpetas[0] + "/KQM11007.TXT");
    // Both levels are checked, the common folder and the new one inside it: only the owner may
    // read, write or enter.
    for (const QString& ruta : {tmp.zra(), tmp.zra() + "/" + carpetas[0]}) {
        struct stat datos {};
        ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &datos), 0);
        EXPECT_EQ(datos.st_mode & 0777, 0700u) << ruta.toStdString();
    }
    copia->FinalizarDocumento();
    // After the end the closed file is still named, and it holds its DOC record.
    EXPECT_TRUE(QFile::exists(copia->strFicheroDOC()));
    QFile f(copia->strFicheroDOC());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // V0105 comes from the version numbers 1 and 5 given to booIniciar, each padded to two digits.
    EXPECT_TRUE(f.readAll().startsWith("DOC: CODIGO_APLICACION='KQM11007' VERSION_APLICACION='V0105'"));
}

TEST_F(ModosTest, AnExistingFolderMakesTheNextTryWithANewRandomPart)
{
    const QStringList nombres = nombresDeLosIntentos();
    EXPECT_TRUE(nombres[0].endsWith("000"));
    EXPECT_TRUE(nombres[1].endsWith("001"));
    EXPECT_TRUE(nombres[1000].endsWith("1000"));
    // The padding to three digits does not cut a longer number: "P", three digits and "1000" make
    // 8 characters.
    EXPECT_EQ(nombres[1000].size(), 8);
    // Takes the name of try 0 in advance, so the copy has to move on to the name of try 1, which
    // has its own random digits.
    QDir().mkpath(tmp.zra() + "/" + nombres[0]);
    const auto copia = pi.objProcesadorImpresion_ModoFichero("", "", true);
    ASSERT_TRUE(copia);
    EXPECT_TRUE(copia->strFicheroDOC().contains("/" + nombres[1] + "/")) << copia->strFicheroDOC().toStdString();
}

TEST_F(ModosTest, NoFreeNameAfterTheThousandthTryFails)
{
    // Occupies the 1001 names of tries 0 to 1000, so that no try finds a free one.
    for (const QString& nombre : nombresDeLosIntentos())
        ASSERT_TRUE(QDir().mkpath(tmp.zra() + "/" + nombre));
    EXPECT_FALSE(pi.objProcesadorImpresion_ModoFichero("", "", true));
    EXPECT_EQ(boxes->prompts(),
              QStringList{"Iniciar impresión a fichero: No se pudo crear la carpeta temporal."});
    // A failed start must not leave an entry in the shared list.
    EXPECT_EQ(pi.colCarpetasTemporales()->count(), 0);
}

TEST_F(ModosTest, AZraFolderThatIsNotThePrivateFolderOfTheUserIsRefused)
{
    QTemporaryDir otra;
    // The common folder is a symbolic link to another directory. It is refused although the target
    // exists and belongs to the same user, and the last expectation checks that nothing was
    // created through the link.
    ASSERT_TRUE(QFile::link(otra.path(), tmp.zra()));
    EXPECT_FALSE(pi.objProcesadorImpresion_ModoFichero("", "", true));
    EXPECT_EQ(boxes->prompts(), QStringList{"No se pudo crear '" + tmp.zra() + "'."});
    EXPECT_TRUE(QDir(otra.path()).isEmpty());
}

TEST_F(ModosTest, AnOpenZraFolderOfTheUserIsClosedToOthers)
{
    // mkpath creates the folder under the process umask, so chmod is needed to open it fully
    // before the copy is asked for.
    ASSERT_TRUE(QDir().mkpath(tmp.zra()));
    ::chmod(QFile::encodeName(tmp.zra()).constData(), 0777);
    ASSERT_TRUE(pi.objProcesadorImpresion_ModoFichero("", "", true));
    struct stat datos {};
    ASSERT_EQ(::stat(QFile::encodeName(tmp.zra()).constData(), &datos), 0);
    EXPECT_EQ(datos.st_mode & 0777, 0700u);
}

TEST_F(ModosTest, DestroyingTheFoldersRemovesThoseOfEveryCopy)
{
    std::vector<std::shared_ptr<ClsProcesadorImpresion>> copias;
    for (int i = 0; i < 3; ++i) {
        copias.push_back(pi.objProcesadorImpresion_ModoFichero("A", "", true));
        ASSERT_TRUE(copias.back());
        copias.back()->FinalizarDocumento();
    }
    copias.clear();  // releasing a copy removes nothing
    EXPECT_EQ(tmp.carpetas().size(), 3);
    EXPECT_EQ(pi.colCarpetasTemporales()->count(), 3);
    // The copies are gone by now, but their paths are still in the list they shared with the
    // processor, so one call removes the three folders. The common parent folder stays.
    pi.DestruirCarpetasTemporales();
    EXPECT_EQ(pi.colCarpetasTemporales()->count(), 0);
    EXPECT_TRUE(tmp.carpetas().isEmpty());
    EXPECT_TRUE(QFileInfo(tmp.zra()).isDir());
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ModosTest, WithoutAFolderListFileModeFailsWithABoxAndLeavesNoFolder)
{
    pi.setColCarpetasTemporales(nullptr);
    EXPECT_FALSE(pi.objProcesadorImpresion_ModoFichero("A", "", true));
    EXPECT_EQ(boxes->titles(), QStringList{"booIniciarDOC_ModoFichero"});
    EXPECT_TRUE(tmp.carpetas().isEmpty());
    // This call has no expectation after it: without a list it simply has to return.
    pi.DestruirCarpetasTemporales();
}

TEST_F(ModosTest, ClosingTheDocumentRemovesItsFolderAndKeepsItListed)
{
    const auto copia = pi.objProcesadorImpresion_ModoFichero("A", "", true);
    ASSERT_TRUE(copia);
    copia->FinalizarDocumento();
    // Closing deletes the folder and clears the file name but leaves the path in the list. The
    // later DestruirCarpetasTemporales therefore meets a folder that no longer exists and must
    // drop the entry without a box.
    copia->Cerrar_DOC();
    EXPECT_TRUE(tmp.carpetas().isEmpty());
    EXPECT_EQ(copia->strFicheroDOC(), "");
    EXPECT_EQ(pi.colCarpetasTemporales()->count(), 1);
    pi.DestruirCarpetasTemporales();
    EXPECT_EQ(pi.colCarpetasTemporales()->count(), 0);
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ModosTest, TheStartedProcessorAndAFileModeCopyLeaveThePrinterAlone)
{
    printer::ScopedRecordingPrinters impresoras({"Laser"});
    // The processor has no output mode, so finishing it must not reach the printer; the empty call
    // list below covers this and the orientation set on the file-mode copy.
    pi.FinalizarDocumento();
    const auto copia = pi.objProcesadorImpresion_ModoFichero("A", "", true);
    ASSERT_TRUE(copia);
    copia->EstablecerOrientacion(2);
    EXPECT_TRUE(impresoras.printer("Laser")->calls().isEmpty());
    EXPECT_EQ(impresoras.printer("Laser")->orientation(), 1);
}

TEST_F(ModosTest, PrinterModeSelectsThePrinterInPortraitAndEndsTheJob)
{
    printer::ScopedRecordingPrinters impresoras({"Laser", "Otra"});
    printer::selectPrinter("Laser");
    // Starts from landscape on another printer, so that both the change of printer and the return
    // to portrait can be seen.
    printer::currentPrinter().setOrientation(2);
    pi.setLngOrientacion(2);
    // The name is trimmed and matched without regard to case: the copy keeps "otra" while the
    // selected device is "Otra".
    const auto copia = pi.objProcesadorImpresion_ModoImpresion(" otra ");
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->lngModo(), ClsProcesadorImpresion::MODO_IMPRESORA);
    EXPECT_EQ(copia->strImpresora(), "otra");
    EXPECT_EQ(printer::currentPrinter().deviceName(), "Otra");
    EXPECT_EQ(printer::currentPrinter().orientation(), 1);
    // -1 leaves the orientation as it is, whereas 2 changes it.
    copia->EstablecerOrientacion(-1);
    EXPECT_EQ(printer::currentPrinter().orientation(), 1);
    copia->EstablecerOrientacion(2);
    EXPECT_EQ(printer::currentPrinter().orientation(), 2);
    printer::currentPrinter().print("x");
    copia->FinalizarDocumento();
    EXPECT_EQ(impresoras.printer("Otra")->documentsEnded(), 1);
    // Printer mode needs no temporary folder, so the list stays empty.
    EXPECT_TRUE(pi.colCarpetasTemporales()->count() == 0);
}

TEST_F(ModosTest, PrinterModeFailsWithoutAnyPrinterInstalled)
{
    printer::ScopedRecordingPrinters ninguna({});
    // Asking for a printer by name gives an empty pointer when the list of printers is empty.
    EXPECT_FALSE(pi.objProcesadorImpresion_ModoImpresion("Laser"));
}

}  // namespace
