#include "B_FUN_IMAGEN.h"
#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "DefinicionesPrueba.h"
#include "PictureBox.h"
#include "RecordingPrinterDirectory.h"
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A white 24-bit BMP of that size, at 96 dpi.
QByteArray bmp(int ancho, int alto)
{
    // A BMP row is padded to a multiple of 4 bytes: 30 pixels take 90 bytes, stored as 92.
    const int fila = (ancho * 3 + 3) / 4 * 4;
    // The 54 bytes are the 14-byte file header and the 40-byte information header. The fill makes
    // the pixels white but also sets the headers to 0xff, so each header field has to be written
    // below, those holding zero included.
    QByteArray d(54 + fila * alto, '\xff');
    // Writes the lowest byte first, the byte order of BMP fields.
    auto poner = [&](int pos, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            d[pos + i] = char((v >> (8 * i)) & 0xff);
    };
    d[0] = 'B';
    d[1] = 'M';
    poner(2, d.size(), 4);
    poner(6, 0, 4);
    poner(10, 54, 4);
    poner(14, 40, 4);
    poner(18, ancho, 4);
    poner(22, alto, 4);
    poner(26, 1, 2);
    poner(28, 24, 2);
    poner(30, 0, 4);
    poner(34, fila * alto, 4);
    // Resolution is stored in pixels per metre: 96 dpi times 39.37 inches is about 3780.
    poner(38, 3780, 4);
    poner(42, 3780, 4);
    poner(46, 0, 4);
    poner(50, 0, 4);
    return d;
}

// An empty A4 drawing: only its size matters to the tests.
const QByteArray SVG = "<svg xmlns='http://www.w3.org/2000/svg' width='210mm' height='297mm'/>";

// The printers are declared after the processor, so the recording directory goes away before it
// does. Files are written to a temporary directory, and the records carry their full paths.
class MemorizadasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only these two backgrounds exist, so a record naming another file stands for a missing
        // one.
        escribir("HOJA1.SVG", SVG);
        escribir("HOJA3.SVG", SVG);
        ASSERT_TRUE(pi.booIniciar(defs.dtb, "C", "", defs.carpetaWMF(), "DA07", 1, 0, 0, "DOCS", "PAGS", "CAMPOS",
                                  "LISTAS", "MENSAJES"));
        impresora = impresoras.printer("Laser");
    }
    QString ruta(const QString& nombre) const { return dir.filePath(nombre); }
    // Returns void because ASSERT_TRUE can only be used in such a function. A failure leaves this
    // function but not the calling test.
    void escribir(const QString& nombre, const QByteArray& datos)
    {
        QFile f(ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }
    static QString doc() { return "DOC: CODIGO_APLICACION='DA07' VERSION_APLICACION='V0100' TIPO_EJEMPLAR='' REFERENCIA=''"; }
    // The number of values is written as given and not checked against the records that follow,
    // which lets a test declare more values than it supplies. The two-string arg() calls fill
    // their markers in one pass, lowest numbers first.
    QString pag(const char* hoja, int campos, const char* orientacion = "V", const char* especial = "") const
    {
        return QStringLiteral("PAG: COD_PAGINA='%1' PREIMPRESO_WMF='%2' NUM_CAMPOS='%3' ORIENTACION='%4' ESPECIAL='%5'")
            .arg(QString::fromLatin1(hoja), ruta(QString::fromLatin1(hoja) + ".SVG"))
            .arg(campos)
            .arg(QString::fromLatin1(orientacion), QString::fromLatin1(especial));
    }
    static QString cam(int x, int y, const QString& valor, const char* tipo = "TXT")
    {
        return QStringLiteral("CAM: PX='%1' PY='%2' VALOR='%3' TIPO='%4'").arg(x).arg(y).arg(valor, QString::fromLatin1(tipo));
    }
    QString fichero(const QString& nombre, const QStringList& lineas)
    {
        // Each record ends in CR LF, the last one too, and the text is stored in code page 1252.
        escribir(nombre, rt::toCp1252(lineas.join("\r\n") + "\r\n"));
        return ruta(nombre);
    }
    // The page of a one-page file, as the readers give it.
    rt::CollectionPtr pagina(const QStringList& lineas, rt::CollectionPtr& colDOC)
    {
        const QString f = fichero("una.txt", QStringList{doc()} + lineas);
        // Fills colDOC from the DOC record as well as returning the page index, so the caller gets
        // both parts the drawing functions take.
        const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(f, colDOC);
        return B_FUN_IMAGEN::colCargarPagina_PorIndice(f, indice->item(1).as<rt::Collection>());
    }
    QTemporaryDir dir;
    rt::ScopedMsgBoxRecorder boxes;
    DefinicionesPrueba defs{""};
    ClsProcesadorImpresion pi;
    printer::ScopedRecordingPrinters impresoras{{"Laser", "Otra"}};
    std::shared_ptr<printer::RecordingPrinter> impresora;
};

TEST_F(MemorizadasTest, AWholeFilePrintsItsPrintablePagesInOneJob)
{
    // The second page is marked as not printable, with spaces round the word and a text that must
    // not appear. The third has a lower-case orientation.
    const QString f = fichero("doc.txt", {doc(), pag("HOJA1", 1), cam(100, 200, "uno"), pag("HOJA3", 1, "V", " NOIMPRIMIBLE "),
                                          cam(100, 200, "oculto"), pag("HOJA3", 2, "h"), cam(100, 200, "tres"),
                                          cam(300, 200, "L#E")});
    // The last argument tells whether to end the job after the file. With false the calls end in
    // "newPage", and the job stays open until FinImpresionDocFichero.
    EXPECT_TRUE(pi.booImprimir_DocFichero(f, "laser", false));
    EXPECT_EQ(impresora->calls(),
              QStringList({"picture", "text", "newPage", "picture", "text", "text", "newPage"}));
    EXPECT_EQ(impresora->documentsEnded(), 0);
    ASSERT_EQ(impresora->texts().size(), 3u);
    // A # in a value is printed as an apostrophe, the character that encloses values in the
    // records. The index is 2 because the hidden page adds no text.
    EXPECT_EQ(impresora->texts()[2].text, "L'E");
    // Only an upper-case H turns the page.
    EXPECT_EQ(impresora->texts()[1].orientation, 1);
    pi.FinImpresionDocFichero();
    EXPECT_EQ(impresora->documentsEnded(), 1);
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(MemorizadasTest, TwoFilesWithoutEndFormOneJob)
{
    const QString a = fichero("a.txt", {doc(), pag("HOJA1", 1, "H"), cam(1, 2, "a")});
    const QString b = fichero("b.txt", {doc(), pag("HOJA3", 1), cam(1, 2, "b")});
    EXPECT_TRUE(pi.booImprimir_DocFichero(a, "Laser", false));
    EXPECT_EQ(impresora->texts()[0].orientation, 2);
    // The second file goes on in the job the first left open, so a single end is counted, and its
    // page returns from landscape to portrait.
    EXPECT_TRUE(pi.booImprimir_DocFichero(b, "Laser", true));
    EXPECT_EQ(impresora->documentsEnded(), 1);
    EXPECT_EQ(impresora->texts().size(), 2u);
    EXPECT_EQ(impresora->texts()[1].orientation, 1);
}

TEST_F(MemorizadasTest, ASecondDocRecordStopsThePrint)
{
    const QString f = fichero("doc.txt", {doc(), pag("HOJA1", 1), cam(1, 2, "antes"), doc(), pag("HOJA3", 1),
                                          cam(1, 2, "despues")});
    // The result is false, but the page before the second DOC record is already printed, and the
    // job is still ended because the last argument asks for it.
    EXPECT_FALSE(pi.booImprimir_DocFichero(f, "Laser", true));
    EXPECT_EQ(boxes->prompts(), QStringList{"El archivo contiene 2 registros de tipo 'DOC '."});
    ASSERT_EQ(impresora->texts().size(), 1u);
    EXPECT_EQ(impresora->texts()[0].text, "antes");
    EXPECT_EQ(impresora->documentsEnded(), 1);
}

TEST_F(MemorizadasTest, APageWithoutBackgroundOrThatCannotLoadIsLeftOutAndThePrintGoesOn)
{
    // Turns a valid page record into one whose background file does not exist. The HOJA3 record
    // below fails for another reason: it declares 3 values and only one follows.
    QString sinFondo = pag("HOJA1", 1);
    sinFondo.replace("HOJA1.SVG", "FALTA.SVG").replace("COD_PAGINA='HOJA1'", "COD_PAGINA='FALTA'");
    const QString f = fichero("doc.txt", {doc(), sinFondo, cam(1, 2, "no"), pag("HOJA3", 3), cam(1, 2, "corta"),
                                          pag("HOJA1", 1), cam(1, 2, "si")});
    EXPECT_FALSE(pi.booImprimir_DocFichero(f, "Laser", true));
    ASSERT_EQ(boxes->calls().size(), 3u);
    EXPECT_EQ(boxes->calls()[0].prompt, "No se pudo localizar el preimpreso de la página: FALTA'.");
    EXPECT_EQ(boxes->calls()[2].prompt, "Error al cargar la página '" + pag("HOJA3", 3) + "'.");
    // The first "newPage" belongs to the page without a background, which draws nothing but still
    // ends its sheet. The page that cannot be loaded adds no call at all.
    EXPECT_EQ(impresora->calls(), QStringList({"newPage", "picture", "text", "newPage", "endDoc"}));
    EXPECT_EQ(impresora->texts()[0].text, "si");
}

TEST_F(MemorizadasTest, ASecondDocRecordAfterTheLastPageStopsThePrintToo)
{
    // No page follows the second DOC record, so it has to be noticed after the last page has been
    // printed.
    const QString f = fichero("doc.txt", {doc(), pag("HOJA1", 1), cam(1, 2, "antes"), doc()});
    EXPECT_FALSE(pi.booImprimir_DocFichero(f, "Laser", true));
    EXPECT_EQ(boxes->prompts(), QStringList{"El archivo contiene 2 registros de tipo 'DOC '."});
    EXPECT_EQ(impresora->calls(), QStringList({"picture", "text", "newPage", "endDoc"}));
}

TEST_F(MemorizadasTest, ATruncatedFilePrintsItsWholePagesAndReportsTheCutOne)
{
    QByteArray datos = rt::toCp1252(QStringList{doc(), pag("HOJA1", 1), cam(1, 2, "uno"), pag("HOJA3", 2),
                                                cam(1, 2, "dos"), cam(3, 4, "tres")}
                                        .join("\r\n"));
    // Cut inside the last value: the value record lacks its value and type, each reported.
    escribir("cortado.txt", datos.left(datos.size() - 15));
    // The last 15 characters are the 11 of " TIPO='TXT'" and "res'". The record thus ends in
    // "VALOR='t", whose missing closing quote makes the property unreadable.
    pi.booImprimir_DocFichero(ruta("cortado.txt"), "Laser", true);
    EXPECT_EQ(boxes->prompts(), QStringList({"No se encontró la propiedad 'VALOR'.", "No se encontró la propiedad 'TIPO'."}));
    // Cut inside the page's first value: the page has fewer values than it says.
    escribir("cortado.txt", datos.left(datos.size() - 50));
    boxes->clear();
    // The last record has 42 characters and its line break 2, so a cut of 50 also takes "='TXT'"
    // from the record before it. That page declares two values and only one record is left.
    EXPECT_FALSE(pi.booImprimir_DocFichero(ruta("cortado.txt"), "Laser", true));
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_TRUE(boxes->calls()[1].prompt.startsWith("Error al cargar la página 'PAG: COD_PAGINA='HOJA3'"));
    // The printer keeps the texts of both runs: three from the first, with the cut record among
    // them, and only "uno" from the second.
    ASSERT_EQ(impresora->texts().size(), 4u);
    EXPECT_EQ(impresora->texts()[3].text, "uno");
}

TEST_F(MemorizadasTest, APageWhoseValuesAreNoListGivesABoxAndDrawsNothing)
{
    rt::CollectionPtr colDOC;
    const auto p = pagina({pag("HOJA1", 0)}, colDOC);
    ASSERT_TRUE(p);
    // Puts a string where the drawing code expects a collection of values.
    p->remove("CAMPOS");
    p->add(QStringLiteral("x"), "CAMPOS");
    B_Impresion::ImprimirPaginaIndependiente(pi, colDOC, p, "Laser", false, "");
    // Not even the background is drawn: the bad list must be noticed before the first call to the
    // printer.
    EXPECT_TRUE(impresora->calls().isEmpty()) << impresora->calls().join("|").toStdString();
    printer::RecordingPictureBox caja;
    B_FUN_IMAGEN::CargarCamposPic(caja, colDOC, p);
    EXPECT_TRUE(caja.drawn().empty());
    EXPECT_EQ(boxes->titles(), QStringList({"ImprimirPaginaMemorizada", "CargarCamposPic"}));
}

TEST_F(MemorizadasTest, AnInvalidCopyPageIsItsOwnJobWithTheStampUnderTheValues)
{
    rt::CollectionPtr colDOC;
    const auto p = pagina({pag("HOJA1", 1), cam(2000, 3000, "valor")}, colDOC);
    ASSERT_TRUE(p);
    B_Impresion::ImprimirPaginaIndependiente(pi, colDOC, p, "Otra", true, "");
    const auto otra = impresoras.printer("Otra");
    // The background comes first, then three stamp pictures, the stamp's text, and last the page's
    // value, so the value lies over the stamp.
    EXPECT_EQ(otra->calls(), QStringList({"picture", "picture", "picture", "picture", "text", "text", "endDoc"}));
    EXPECT_EQ(otra->texts()[0].text, B_Impresion::TEXTO_EJEMPLAR_NO_VALIDO);
    EXPECT_EQ(otra->texts()[1].text, "valor");
    // Combining with And lets what is already on the page show through the white parts of the
    // stamp.
    EXPECT_EQ(otra->pictures()[3].op, printer::RasterOp::And);
    EXPECT_EQ(otra->pictures()[3].place.topLeft(), QPointF(4000, 7000));

    // A development build stamps the pages printed without the invalid-copy stamp too.
    ClsProcesadorImpresion desarrollo;
    // This processor is started like the fixture's except for the 1 after the version numbers,
    // where SetUp passes 0.
    ASSERT_TRUE(desarrollo.booIniciar(defs.dtb, "C", "", defs.carpetaWMF(), "DA07", 1, 0, 1, "DOCS", "PAGS", "CAMPOS",
                                      "LISTAS", "MENSAJES"));
    B_Impresion::ImprimirPaginaIndependiente(desarrollo, colDOC, p, "Laser", false, "");
    EXPECT_EQ(impresora->calls(), otra->calls());
    B_Impresion::ImprimirPaginaIndependiente(pi, colDOC, p, "Laser", false, "");
    // Skips the 7 calls of the stamped job above, as the recorder goes on adding to the same list.
    EXPECT_EQ(impresora->calls().mid(7), QStringList({"picture", "text", "endDoc"}));
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(MemorizadasTest, ValuesOnAPictureBoxKeepTheFixedPitchOnThePrintersLine)
{
    // The box's 8-point line is 192 twips high: its top at 500 + 10 + (161 - 192), as on paper.
    printer::RecordingPictureBox caja;
    // Each of the nine characters is drawn on its own, with # as an apostrophe. The pitch is 96
    // twips, so the ninth starts at 100 + 8 * 96 = 868.
    B_FUN_IMAGEN::EscribirValorEnPicBox(caja, 100, 500, "L#ESTRADA", "TXT");
    ASSERT_EQ(caja.drawn().size(), 9u);
    EXPECT_EQ(caja.drawn()[0].text, "L");
    EXPECT_EQ(caja.drawn()[1].text, "'");
    EXPECT_EQ(QPointF(caja.drawn()[0].x, caja.drawn()[0].y), QPointF(100, 479));
    EXPECT_EQ(QPointF(caja.drawn()[8].x, caja.drawn()[8].y), QPointF(868, 479));
    EXPECT_EQ(caja.drawn()[8].fontName, "Courier New");
    EXPECT_EQ(caja.drawn()[8].fontSize, 8);
    // The type is recognised in lower case and with spaces round it. A mark is drawn as one piece,
    // which adds one entry to the nine characters.
    B_FUN_IMAGEN::EscribirValorEnPicBox(caja, 10, 50, "Marca", " mbo ");
    ASSERT_EQ(caja.drawn().size(), 10u);
    EXPECT_EQ(caja.drawn()[9].text, "Marca");
    EXPECT_EQ(caja.drawn()[9].fontName, "Impact");
    EXPECT_EQ(caja.drawn()[9].fontSize, 14);
    EXPECT_EQ(caja.drawn()[9].color, printer::rgb(128, 128, 128));
    EXPECT_EQ(caja.drawn()[9].y, 29);  // the line of the print font, not of the mark's
    caja.clear();
    // Clearing the box does not take away what was drawn this way.
    EXPECT_EQ(caja.drawn().size(), 10u);
}

TEST_F(MemorizadasTest, AStampOnAPictureBoxIsKeptWhenTheBoxIsRedrawn)
{
    printer::RecordingPictureBox caja;
    B_Impresion::ImprimirMarcarEjemplarNoValido(pi, B_Impresion::DESTINO_PICTUREBOX, &caja, pi.picEjemplarNoValido());
    caja.clear();
    // Three pictures and one entry for each character of the stamp's text, counted after the box
    // was cleared.
    ASSERT_EQ(caja.drawn().size(), 3u + B_Impresion::TEXTO_EJEMPLAR_NO_VALIDO.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(caja.drawn()[i].picture);
        EXPECT_EQ(caja.drawn()[i].op, printer::RasterOp::And);
        EXPECT_TRUE(caja.drawn()[i].kept);
    }
    EXPECT_EQ(QPointF(caja.drawn()[2].x, caja.drawn()[2].y), QPointF(4000, 7000));
    // The text on the line the printer gives (0, 0): 10 + (161 - 192) twips.
    EXPECT_EQ(QPointF(caja.drawn()[3].x, caja.drawn()[3].y), QPointF(0, -21));
    // 3 is not a known destination, so nothing is added and no box is shown.
    B_Impresion::ImprimirMarcarEjemplarNoValido(pi, 3, &caja, pi.picEjemplarNoValido());
    EXPECT_EQ(caja.drawn().size(), 3u + B_Impresion::TEXTO_EJEMPLAR_NO_VALIDO.size());
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(MemorizadasTest, AStoredPageIsDrawnOnAPictureBoxOverItsBackground)
{
    escribir("FIRMA.BMP", bmp(30, 20));
    rt::CollectionPtr colDOC;
    const auto p = pagina({pag("HOJA1", 3), cam(100, 500, "AB"), cam(700, 800, ruta("FIRMA.BMP"), "BMP"),
                           cam(900, 900, ruta("NO.BMP"), "BMP")},
                          colDOC);
    ASSERT_TRUE(p);
    printer::RecordingPictureBox caja;
    // The path argument is empty, so the background comes from the page's own record.
    ASSERT_TRUE(B_FUN_IMAGEN::booCargarImpresoEnPictureBox(caja, colDOC, "", p, "", false));
    EXPECT_TRUE(caja.autoRedraw());
    // A4 in twips, at 1440 to the inch: 210 / 25.4 * 1440 gives 11906 and 297 / 25.4 * 1440 gives
    // 16838, both rounded. The background is the box's picture and not one of the drawings counted
    // below.
    EXPECT_EQ(caja.size(), QSizeF(11906, 16838));
    ASSERT_EQ(caja.drawn().size(), 3u);  // the missing picture is left out
    EXPECT_EQ(caja.drawn()[1].text, "B");
    // One pitch of 96 twips to the right of the value's start at 100.
    EXPECT_EQ(caja.drawn()[1].x, 196);
    EXPECT_TRUE(caja.drawn()[2].picture);
    EXPECT_EQ(caja.drawn()[2].pixels, QSize(30, 20));
    EXPECT_EQ(QPointF(caja.drawn()[2].x, caja.drawn()[2].y), QPointF(700, 800));
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(MemorizadasTest, IgnoringTheStoredPathTakesThePictureFolder)
{
    rt::CollectionPtr colDOC;
    const auto p = pagina({pag("HOJA1", 0)}, colDOC);
    printer::RecordingPictureBox caja;
    // The last argument makes the function ignore the path stored in the page and the one passed
    // in, although both lead to an existing file. It looks in the given folder under application
    // code, version and file name, which does not exist yet.
    EXPECT_FALSE(B_FUN_IMAGEN::booCargarImpresoEnPictureBox(caja, colDOC, ruta("HOJA1.SVG"), p, dir.path(), true));
    EXPECT_EQ(boxes->prompts(), QStringList{"No se pudo localizar el preimpreso 'DA07/V0100/HOJA1.SVG'."});
    EXPECT_FALSE(caja.picture());
    // escribir does not create folders, so this one has to be there first.
    ASSERT_TRUE(QDir(dir.path()).mkpath("DA07/V0100"));
    escribir("DA07/V0100/HOJA1.SVG", SVG);
    boxes->clear();
    EXPECT_TRUE(B_FUN_IMAGEN::booCargarImpresoEnPictureBox(caja, colDOC, "", p, dir.path(), true));
    EXPECT_TRUE(caja.picture());
    EXPECT_TRUE(boxes->calls().empty());
    // Without a page the picture is the path given.
    EXPECT_FALSE(B_FUN_IMAGEN::booCargarImpresoEnPictureBox(caja, colDOC, ruta("NADA.SVG"), nullptr, "", false));
    EXPECT_EQ(boxes->prompts(), QStringList{"No se encuentra la imagen a cargar: '" + ruta("NADA.SVG") + "'."});
}

}  // namespace
