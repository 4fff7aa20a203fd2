/*
 * Drives the document writer through start, pages, values and finish, then compares the text file
 * it leaves, line by line or through the index and page readers of B_FUN_IMAGEN. The fixture
 * supplies a processor started on a test database, a fixed clock so that the date and time in the
 * heading can be compared, and a recorder that keeps each message box. The file is read only after
 * FinDocumento, and Cerrar, where it is called, comes last because it deletes the output folder.
 */
#include "B_FUN_IMAGEN.h"
#include "ClsProcesadorImpresion.h"
#include "DefinicionesPrueba.h"
#include "F_PROCESADOR_DOC.h"
#include "rtClock.h"
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Decodes the whole file as code page 1252 and cuts it at CR LF. A file that ends in CR LF yields
// one empty piece after it, which is dropped: "a\r\nb\r\n" gives two lines, not three.
QStringList lineas(const QString& ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    QStringList resultado = rt::fromCp1252(f.readAll()).split("\r\n");
    if (!resultado.isEmpty() && resultado.back().isEmpty())
        resultado.removeLast();
    return resultado;
}

// Members are built in this order and destroyed in reverse, so doc goes first, while the processor
// whose address it was given still exists.
class EscritorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name and the numbers 1 and 5 come back in the DOC line as 'KQM11007' and 'V0105';
        // the name also gives the file name, in capitals.
        ASSERT_TRUE(pi.booIniciar(defs.dtb, "C", "", defs.carpetaWMF(), "kqm11007", 1, 5, 0, "DOCS", "PAGS",
                                  "CAMPOS", "LISTAS", "MENSAJES"));
        QDir(defs.carpeta()).mkpath("P0001");
        // The group and content id reach the PAG line of a page with a background; the page
        // without one leaves both blank.
        pi.strGrupo = "G1";
        pi.strIDContenido = "C7";
    }
    QString carpeta() const { return defs.carpeta() + "/P0001"; }
    rt::ScopedMsgBoxRecorder boxes;
    rt::ScopedClock reloj{QDateTime(QDate(2008, 4, 20), QTime(9, 5, 7))};
    DefinicionesPrueba defs{""};
    ClsProcesadorImpresion pi;
    F_PROCESADOR_DOC doc;
};

TEST_F(EscritorTest, WritesOnlyPagesThatHoldSomething)
{
    ASSERT_TRUE(doc.booIniciarDOC(carpeta(), "A", "REF1", 2, &pi));
    EXPECT_EQ(doc.strFicheroDOC(), carpeta() + "/KQM11007.TXT");
    doc.NuevaPagina();  // nothing drawn yet: the first page is reused
    ASSERT_TRUE(doc.booCargarPreimpreso("/wmf/M110_C.PNG", "1", "Modelo 110", "V", ""));
    ASSERT_TRUE(doc.booImprimirValor(700, 2000, "B12345678", "TXT", false));
    // Attributes are delimited by apostrophes, so the one in the value becomes a space. CR and LF
    // become one space each, hence the two spaces before SL in the expected line.
    ASSERT_TRUE(doc.booImprimirValor(2000, 2000, "O'BRIEN\r\nSL", "TXT", false));
    ASSERT_TRUE(doc.booImprimirValor(5500, 4400, "3", "NUM", false));
    // Two turns in a row leave a page with nothing on it, and the turn before FinDocumento leaves
    // another. Neither gets a PAG line, so two pages are expected.
    doc.NuevaPagina();
    doc.NuevaPagina();
    ASSERT_TRUE(doc.booImprimirValor(10, 20, "sin fondo", "TXT", false));
    doc.NuevaPagina();
    doc.FinDocumento();
    EXPECT_EQ(lineas(doc.strFicheroDOC()),
              QStringList({"DOC: CODIGO_APLICACION='KQM11007' VERSION_APLICACION='V0105' VERSION_LIBRERIA='1.0.0' "
                           "TIPO_EJEMPLAR='A' REFERENCIA='REF1' FECHA='20/04/2008' HORA='09:05:07'",
                           "PAG: COD_PAGINA='M110_C' PREIMPRESO_WMF='/wmf/M110_C.PNG' NUM_CAMPOS='3' NUM_HOJA='1' "
                           "DESCRIPCION='Modelo 110' GRUPO='G1' ID_CONTENIDO='C7' ORIENTACION='V' ESPECIAL=''",
                           "CAM: PX='700' PY='2000' VALOR='B12345678' TIPO='TXT'",
                           "CAM: PX='2000' PY='2000' VALOR='O BRIEN  SL' TIPO='TXT'",
                           "CAM: PX='5500' PY='4400' VALOR='3' TIPO='NUM'",
                           "PAG: COD_PAGINA='' PREIMPRESO_WMF='' NUM_CAMPOS='1' NUM_HOJA='' DESCRIPCION='' GRUPO='' "
                           "ID_CONTENIDO='' ORIENTACION='' ESPECIAL=''",
                           "CAM: PX='10' PY='20' VALOR='sin fondo' TIPO='TXT'"}));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(EscritorTest, PicturesAreCopiedOnlyForTheExactType)
{
    const QString firma = defs.carpeta() + "/FIRMA.BMP";
    const QString barras = defs.carpeta() + "/ZRA1.tmp";
    for (const QString& ruta : {firma, barras}) {
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        // Each file contains its own path, so the copy can be matched to its source and not just
        // found to exist.
        f.write("BM" + ruta.toUtf8());
    }
    ASSERT_TRUE(doc.booIniciarDOC(carpeta(), "", "", 1, &pi));
    ASSERT_TRUE(doc.booImprimirValor(1, 1, firma, "BMP", false));
    ASSERT_TRUE(doc.booImprimirValor(1, 2, barras, "BMP", false));
    // The type is compared with its case: "bmp" is written as an ordinary value, with the source
    // path and no copy.
    ASSERT_TRUE(doc.booImprimirValor(1, 3, firma, "bmp", false));
    EXPECT_FALSE(doc.booImprimirValor(1, 4, defs.carpeta() + "/NO_EXISTE.BMP", "BMP", false));
    doc.FinDocumento();
    const QStringList texto = lineas(doc.strFicheroDOC());
    // DOC, PAG and three CAM lines: the value whose picture could not be copied leaves no line.
    ASSERT_EQ(texto.size(), 5);
    EXPECT_EQ(texto[2], "CAM: PX='1' PY='1' VALOR='" + carpeta() + "/T0000001.BMP' TIPO='BMP'");
    // Copies are numbered in sequence and keep the extension of their source, here .tmp and not
    // .BMP.
    EXPECT_EQ(texto[3], "CAM: PX='1' PY='2' VALOR='" + carpeta() + "/T0000002.tmp' TIPO='BMP'");
    EXPECT_EQ(texto[4], "CAM: PX='1' PY='3' VALOR='" + firma + "' TIPO='bmp'");
    QFile copia(carpeta() + "/T0000002.tmp");
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), "BM" + barras.toUtf8());
    ASSERT_EQ(boxes->calls().size(), 1u);  // the failed copy

    // Closing removes the output folder with the copies in it, but not the source pictures
    // outside.
    doc.Cerrar();
    EXPECT_FALSE(QDir(carpeta()).exists());
    EXPECT_TRUE(QFile::exists(firma));
}

TEST_F(EscritorTest, AFailedStartLeavesNoPageAndRemovesNothing)
{
    const QString falta = defs.carpeta() + "/NO_EXISTE";
    EXPECT_FALSE(doc.booIniciarDOC(falta, "", "", 1, &pi));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt, "No se encuentra la carpeta '" + falta + "'.");
    // Without a started document there is no current page, so both calls return false and show a
    // box each. Their prompts differ in the capital P.
    EXPECT_FALSE(doc.booImprimirValor(1, 1, "x", "TXT", false));
    EXPECT_FALSE(doc.booCargarPreimpreso("x.png", "", "", "", ""));
    ASSERT_EQ(boxes->calls().size(), 3u);
    EXPECT_EQ(boxes->calls()[1].prompt, "Error de paginación");
    EXPECT_EQ(boxes->calls()[1].title, "booImprimirValor");
    EXPECT_EQ(boxes->calls()[2].prompt, "Error de Paginación");
    // Finishing and closing must also be harmless after the failed start: the parent folder and
    // the database in it have to survive.
    doc.FinDocumento();
    doc.Cerrar();
    EXPECT_TRUE(QDir(defs.carpeta()).exists());
    EXPECT_TRUE(QFile::exists(defs.ruta()));
}

TEST_F(EscritorTest, AValueWithADoubleQuoteReadsBackWhole)
{
    ASSERT_TRUE(doc.booIniciarDOC(carpeta(), "I", "", 2, &pi));
    ASSERT_TRUE(doc.booCargarPreimpreso("M110_C.PNG", "1", "", "V", ""));
    ASSERT_TRUE(doc.booImprimirValor(700, 2000, "TALLERES \"EL PUENTE\" SL", "TXT", false));
    doc.FinDocumento();
    rt::CollectionPtr cabecera;
    const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(doc.strFicheroDOC(), cabecera);
    ASSERT_EQ(indice->count(), 1);
    // Collections count from 1. The index entry locates the page in the file, and the page read
    // from it holds its values under "CAMPOS".
    const auto pagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(doc.strFicheroDOC(), indice->item(1).as<rt::Collection>());
    ASSERT_TRUE(pagina);
    const auto campo = pagina->item("CAMPOS").as<rt::Collection>()->item(1).as<rt::Collection>();
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(campo, "VALOR"), "TALLERES \"EL PUENTE\" SL");
    EXPECT_EQ(B_FUN_IMAGEN::strPropiedadObjeto(campo, "TIPO"), "TXT");
    EXPECT_TRUE(boxes->calls().empty());
}

}  // namespace
