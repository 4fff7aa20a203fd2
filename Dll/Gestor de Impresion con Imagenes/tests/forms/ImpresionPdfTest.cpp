// Form 110 of the program database printed in file mode over the print program's own
// backgrounds, then from its page-image file on the virtual printer "PDF".
#include "B_FUN_IMAGEN.h"
#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "ImagePictureBox.h"
#include "InstalledPrinters.h"
#include "QtPrinterDirectory.h"
#include "daoEngine.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One tool not found on the path is enough to answer false, and then SetUp skips the test.
bool hayPoppler()
{
    for (const char* herramienta : {"pdftotext", "pdfinfo", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(herramienta)).isEmpty())
            return false;
    return true;
}

// The arguments go to the tool as a list, with no shell to quote for. If the tool does not start
// or takes over two minutes, the test is marked as failed but goes on with whatever output there
// is, because a function that returns a value cannot use the fatal assertions.
QByteArray poppler(const QString& herramienta, const QStringList& argumentos)
{
    QProcess proceso;
    proceso.start(herramienta, argumentos);
    EXPECT_TRUE(proceso.waitForFinished(120000));
    return proceso.readAllStandardOutput();
}

int paginasPdf(const QString& pdf)
{
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(poppler("pdfinfo", {pdf})));
    // The -1 can never equal an expected page count, so output without a Pages: line fails the
    // comparison.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Pages count from 1. The same number as first and last limits the text to one page, and the final
// dash sends it to standard output.
QString textoPagina(const QString& pdf, int pagina)
{
    const QString n = QString::number(pagina);
    return QString::fromUtf8(poppler("pdftotext", {"-layout", "-f", n, "-l", n, pdf, "-"}));
}

// The page rendered at 72 dpi: one pixel every 20 twips.
QImage imagen(const QString& pdf)
{
    // With no output name the tool writes the picture to standard output. Output that cannot be
    // decoded gives a null image.
    return QImage::fromData(poppler("pdftoppm", {"-r", "72", "-f", "1", "-l", "1", "-png", pdf}));
}

// The page at the screen's scale: 96 dpi, 15 twips a pixel.
QImage imagenComoPantalla(const QString& pdf)
{
    return QImage::fromData(poppler("pdftoppm", {"-r", "96", "-f", "1", "-l", "1", "-png", pdf}));
}

// How much of the pixel a colour's ink covers (0 to 255): the values print in black, the
// form's frame, bands and texts in blue.
int tinta(const QImage& pagina, int x, int y, bool azul)
{
    // A point off the page counts as bare paper, which lets the scans below run one row past an
    // edge and stop there.
    if (!pagina.rect().contains(x, y))
        return 0;
    const QColor c = pagina.pixelColor(x, y);
    // A pixel is blue when its blue exceeds its red by more than 30, and it answers only to the
    // colour asked for. Pure blue has a grey of 39 and so 216 of ink; black gives 255 as black and
    // 0 as blue. White passes as black but with no ink, so it adds nothing.
    return (c.blue() - c.red() > 30) == azul ? 255 - qGray(c.rgb()) : 0;
}

// The mean row of the black ink of that part of the page, each pixel weighted by its ink.
double filaDeTinta(const QImage& pagina, const QRect& zona)
{
    // Pixels with ink of 95 or less, such as the faint edges of letters, are left out. The 0.5
    // takes the middle of each row: equal ink in rows 10 and 11 gives 11.0. Without ink the answer
    // is -1, which no real row can be.
    double peso = 0, suma = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (const int t = tinta(pagina, x, y, false); t > 95) {
                peso += t;
                suma += t * (y + 0.5);
            }
    return peso > 0 ? suma / peso : -1;
}

// The mean rows of the bands' bars of a page of form 110 drawn at 96 dpi, edges and all,
// down the column 5000 twips right of the frame's left line: paper has the printer's
// margins, the screen none.
std::vector<double> barrasDe(const QImage& pagina)
{
    // Looks for the frame's left line at half the page's height, going no further than the middle.
    // Measuring from it makes the column the same on paper and on screen whatever the margin.
    int x = 0;
    while (x < pagina.width() / 2 && tinta(pagina, x, pagina.height() / 2, true) < 95)
        ++x;
    // The integer division gives 313 pixels to the right of the first inked one.
    const int columna = x + 4700 / 15;
    std::vector<double> barras;
    for (int y = 0; y < pagina.height(); ++y) {
        // fin stops one row past the run of ink. On a bare row it equals y, so the run is empty
        // and the outer loop moves on by one.
        int fin = y;
        while (tinta(pagina, columna, fin, true) >= 95)
            ++fin;
        // At 15 twips a pixel a bar takes 10 rows; asking for 9 allows one edge row too faint to
        // count.
        if (fin - y >= 9) {  // a bar is 150 twips high; no text stands so tall
            double peso = 0, suma = 0;
            // Takes in the row before and the row after the run, whose partial ink places the
            // centre of the bar to a fraction of a pixel. For a run at the very top, row -1 simply
            // counts as no ink.
            for (int fila = y - 1; fila <= fin; ++fila) {
                peso += tinta(pagina, columna, fila, true);
                suma += tinta(pagina, columna, fila, true) * (fila + 0.5);
            }
            barras.push_back(suma / peso);
        }
        y = fin;
    }
    return barras;
}

// Starts a real processor on the program database and fills one set of values, which the tests
// print to a page file and then to PDF or to a picture. The values are shared by the copies of a
// test; ejemplar changes only the one that names the copy.
class PdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hayPoppler())
            GTEST_SKIP() << "poppler-utils is not installed";
        // Both variables point into the test's own directory, deleted with it. They are set before
        // the printers and the processor start, so that neither uses the normal folders.
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
        qputenv("KQ_PDF_DIR", QFile::encodeName(dir.filePath("pdf")));
        printer::useSystemPrinters();
        // Opened neither exclusive nor writable, so the tests cannot change the program database.
        dtb = dao::Engine::instance().openDatabase(PROGRAM_DB, false, true);
        ASSERT_TRUE(pi.booIniciar(dtb, "C", "110", FONDOS_WMF, "KQM11007", 1, 0, 0, "QT_DEFIMP_DOCUMENTOS",
                                  "QT_DEFIMP_PAGINAS", "QT_DEFIMP_CAMPOS", "QT_DEFIMP_LISTAS", "QT_MENSAJES_PROIMP"));
        // Every field of the page has its value, as the print program fills them.
        datos = rt::Collection::create();
        // Several fields can share a number, and a collection takes a key only once, so those
        // already present are passed over. The key is "K_" and the field's number, as in K_220.
        for (const rt::Variant& item : *pi.colCamposPagina("110A")) {
            const QString clave = "K_" + QString::number(item.as<clsCampoImpresion>()->lngContador);
            if (!datos->contains(clave))
                datos->add(QString(), clave);
        }
        for (const auto& [contador, valor] : std::initializer_list<std::pair<int, const char*>>{
                 {1, "12345678Z"}, {2, "GARCIA LOPEZ JUAN"}, {4, "NAGUSIA"}, {11, "DONOSTIA"}, {161, "2008"},
                 {112, "1.000,00"}, {123, "150,00"}, {139, "150,00"}, {236, "15 de Octubre de 2008"}}) {
            // An entry is replaced by removing it and adding it again under the same key.
            datos->remove("K_" + QString::number(contador));
            datos->add(QString::fromUtf8(valor), "K_" + QString::number(contador));
        }
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp has skipped the test, so it has to cope with a processor
        // that was not started.
        pi.DestruirCarpetasTemporales();
        printer::setPrinterDirectory(nullptr);
        qunsetenv("KQ_PDF_DIR");
        qunsetenv("TMPDIR");
    }
    // K_220 holds the text that tells one copy from another. The rest of the data stays as SetUp
    // left it, so two calls print two pages that differ in that line alone.
    void ejemplar(ClsProcesadorImpresion& copia, const char* texto)
    {
        datos->remove("K_220");
        datos->add(QString::fromUtf8(texto), "K_220");
        copia.ImprimirPagina(datos, "110A", "Modelo 110", false, nullptr);
    }
    // The path is that of the current printer's latest output, so it must be read before something
    // else is printed.
    QString pdfDe(const QString& fichero)
    {
        EXPECT_TRUE(pi.booImprimir_DocFichero(fichero, "PDF", true));
        return printer::currentPrinter().outputFile();
    }
    rt::ScopedMsgBoxRecorder boxes;
    QTemporaryDir dir;
    dao::DatabasePtr dtb;
    ClsProcesadorImpresion pi;
    rt::CollectionPtr datos;
};

TEST_F(PdfTest, AReturnPrintedToFileAndThenToPdfReadsBackPageByPage)
{
    const auto copia = pi.objProcesadorImpresion_ModoFichero("A", "REF", true);
    ASSERT_TRUE(copia);
    ejemplar(*copia, "Ejemplar para la Administración");
    ejemplar(*copia, "Ejemplar para el interesado");
    // The document is closed before its file is printed. The boxes are checked at this point so
    // that a failure in writing is not taken for one in printing.
    copia->FinalizarDocumento();
    ASSERT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();

    const QString pdf = pdfDe(copia->strFicheroDOC());
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    EXPECT_EQ(paginasPdf(pdf), 2);
    const QString primera = textoPagina(pdf, 1);
    for (const char* esperado : {"12345678Z", "GARCIA LOPEZ JUAN", "Ejemplar para la Administración", "1.000,00",
                                 "15 de Octubre de 2008"})
        EXPECT_TRUE(primera.contains(QString::fromUtf8(esperado))) << esperado << "\n" << primera.toStdString();
    EXPECT_TRUE(textoPagina(pdf, 2).contains("Ejemplar para el interesado"));

    // The NIF (700, 2000) and the name (2000, 2000) stand 1300 twips (65 points) apart on one line.
    const QString cajas = QString::fromUtf8(poppler("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"}));
    const auto posicion = [&](const char* palabra) {
        const auto m = QRegularExpression(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>%1<")
                                              .arg(QString::fromLatin1(palabra)))
                           .match(cajas);
        EXPECT_TRUE(m.hasMatch()) << palabra;
        return QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
    };
    const QPointF nif = posicion("12345678Z");
    const QPointF nombre = posicion("GARCIA");
    // The distance between the two is compared instead of their positions, so the printer's
    // margins cancel out: 2000 - 700 = 1300 twips, and 1300 / 20 = 65 points.
    EXPECT_NEAR(nombre.x() - nif.x(), 65, 1);
    EXPECT_NEAR(nombre.y() - nif.y(), 0, 1);
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(PdfTest, TheInvalidCopyStampLiesUnderTheValues)
{
    const auto copia = pi.objProcesadorImpresion_ModoFichero("B", "", true);
    ejemplar(*copia, "");
    copia->FinalizarDocumento();
    rt::CollectionPtr colDOC;
    const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(copia->strFicheroDOC(), colDOC);
    const auto pagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(copia->strFicheroDOC(), indice->item(1).as<rt::Collection>());
    ASSERT_TRUE(pagina);
    // The same stored page is printed twice and only the stamp flag changes, so a difference
    // between the two pictures comes from the stamp. Each output is rendered before the next
    // print, as the path asked for is that of the latest one.
    B_Impresion::ImprimirPaginaIndependiente(pi, colDOC, pagina, "PDF", false, "");
    const QImage limpia = imagen(printer::currentPrinter().outputFile());
    B_Impresion::ImprimirPaginaIndependiente(pi, colDOC, pagina, "PDF", true, "");
    const QImage sellada = imagen(printer::currentPrinter().outputFile());
    ASSERT_FALSE(limpia.isNull());
    ASSERT_EQ(limpia.size(), sellada.size());
    if (const QString capturas = qEnvironmentVariable("KQ_CAPTURAS"); !capturas.isEmpty())
        sellada.save(capturas + "/ejemplar-no-valido.png");
    EXPECT_TRUE(textoPagina(printer::currentPrinter().outputFile(), 1).contains("Ejemplar no válido para su presentación."));

    // The second stamp, at (4000, 2000) twips, covers the row of values at 2400.
    int oscurasLimpia = 0, oscurasConservadas = 0, selladas = 0;
    // At 20 twips a pixel, (4000, 2000) is pixel (200, 100), and the values at 2400 fall on row
    // 120, inside the area. Pixels darker than 80 before the stamp are taken as value text; those
    // above 235 are bare paper that the stamp should darken.
    for (int y = 100; y < 200; ++y) {
        for (int x = 200; x < 355; ++x) {
            const int antes = qGray(limpia.pixel(x, y));
            const int despues = qGray(sellada.pixel(x, y));
            if (antes < 80) {
                ++oscurasLimpia;
                oscurasConservadas += despues < 80;
            }
            selladas += antes > 235 && despues < 235;
        }
    }
    EXPECT_GT(oscurasLimpia, 20);
    // With 100 dark pixels before, at least 95 must still be dark. A stamp painted over the values
    // would lighten them.
    EXPECT_GE(oscurasConservadas, oscurasLimpia * 95 / 100);  // the values stay on top
    EXPECT_GT(selladas, 50);                                  // the stamp shows where the page was white
}

TEST_F(PdfTest, AStoredPageIsDrawnOnScreenWithTheStampUnderItsValues)
{
    const auto copia = pi.objProcesadorImpresion_ModoFichero("B", "", true);
    ejemplar(*copia, "");
    copia->FinalizarDocumento();
    rt::CollectionPtr colDOC;
    const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(copia->strFicheroDOC(), colDOC);
    const auto pagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(copia->strFicheroDOC(), indice->item(1).as<rt::Collection>());
    printer::ImagePictureBox caja;
    ASSERT_TRUE(B_FUN_IMAGEN::booCargarImpresoEnPictureBox(caja, colDOC, "", pagina, "", false));
    // Taken before the stamp is drawn, as the picture to compare with.
    const QImage sinSello = caja.image();
    // The stamp is drawn after the values, but the AND leaves black pixels black whatever falls on
    // them, so the values still stand out.
    B_Impresion::ImprimirMarcarEjemplarNoValido(pi, B_Impresion::DESTINO_PICTUREBOX, &caja, pi.picEjemplarNoValido());
    caja.clear();  // what was drawn is the box's picture now
    const QImage conSello = caja.image();
    if (const QString capturas = qEnvironmentVariable("KQ_CAPTURAS"); !capturas.isEmpty())
        conSello.save(capturas + "/pagina-en-pantalla.png");
    // An A4 sheet at 96 dots per inch: 210 by 297 mm is 793.7 by 1122.5 pixels, rounded up.
    EXPECT_EQ(conSello.size(), QSize(794, 1123));
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
    // The NIF at (700, 2000) twips: pixels from (46, 130).
    int oscuras = 0;
    for (int y = 130; y < 142; ++y)
        for (int x = 46; x < 100; ++x)
            oscuras += qGray(conSello.pixel(x, y)) < 100;
    EXPECT_GT(oscuras, 20);
    // The second stamp, ANDed with the page at (4000, 2000) twips, darkens what was white.
    int selladas = 0;
    // At 15 twips a pixel, 4000 is 266.7 and 2000 is 133.3, so the area starts at the first whole
    // pixels inside the stamp, (267, 134).
    for (int y = 134; y < 270; ++y)
        for (int x = 267; x < 475; ++x)
            selladas += qGray(sinSello.pixel(x, y)) > 240 && qGray(conSello.pixel(x, y)) < 240;
    EXPECT_GT(selladas, 50);
}

TEST_F(PdfTest, TheScreenDrawsEveryValueOfAPageWhereThePaperPrintsIt)
{
    // A long value with digits and dashes joins those of SetUp, to be measured like the others.
    datos->remove("K_206");
    datos->add(QStringLiteral("2095-0611-21-1234567890"), "K_206");
    const auto copia = pi.objProcesadorImpresion_ModoFichero("A", "", true);
    ejemplar(*copia, "Ejemplar para la Administración");
    copia->FinalizarDocumento();
    rt::CollectionPtr colDOC;
    const auto indice = B_FUN_IMAGEN::colCargarIndicePaginas(copia->strFicheroDOC(), colDOC);
    const auto pagina = B_FUN_IMAGEN::colCargarPagina_PorIndice(copia->strFicheroDOC(), indice->item(1).as<rt::Collection>());
    ASSERT_TRUE(pagina);
    printer::ImagePictureBox caja;
    ASSERT_TRUE(B_FUN_IMAGEN::booCargarImpresoEnPictureBox(caja, colDOC, "", pagina, "", false));
    const QImage pantalla = caja.image();
    B_Impresion::ImprimirPaginaIndependiente(pi, colDOC, pagina, "PDF", false, "");
    const QImage papel = imagenComoPantalla(printer::currentPrinter().outputFile());
    // Both must be at one scale with the same size, or the rows could not be compared pixel by
    // pixel.
    ASSERT_EQ(papel.size(), pantalla.size());
    if (const QString capturas = qEnvironmentVariable("KQ_CAPTURAS"); !capturas.isEmpty()) {
        pantalla.save(capturas + "/valores-en-pantalla.png");
        papel.save(capturas + "/valores-en-papel.png");
    }
    // Each value's ink, in the rows its line can take, at the same height on both once the
    // paper's margins (the same on every side) are taken off: within half a pixel (7,5
    // twips). The margins are measured on the five bands' bars, which the PDF's rendering
    // puts on whole pixels.
    const std::vector<double> barrasPantalla = barrasDe(pantalla), barrasPapel = barrasDe(papel);
    ASSERT_EQ(barrasPantalla.size(), 5u);
    ASSERT_EQ(barrasPapel.size(), barrasPantalla.size());
    // The mean of the differences between matching bars gives the margin with its fraction, which
    // a single bar on whole pixels would not.
    double margen = 0;
    for (std::size_t i = 0; i < barrasPantalla.size(); ++i)
        margen += (barrasPapel[i] - barrasPantalla[i]) / double(barrasPantalla.size());
    // The area to search moves by whole pixels, while the comparison below takes off the unrounded
    // margin, so the rounding does not use up the half pixel of tolerance.
    const QPoint desplazamiento(qRound(margen), qRound(margen));
    int medidos = 0;
    for (const rt::Variant& item : *pagina->item("CAMPOS").as<rt::Collection>()) {
        const auto campo = item.as<rt::Collection>();
        const QString valor = B_FUN_IMAGEN::strPropiedadObjeto(campo, "VALOR");
        // Only texts with something visible are measured; a blank value has no ink to find.
        if (B_FUN_IMAGEN::strPropiedadObjeto(campo, "TIPO") != u"TXT" || valor.trimmed().isEmpty())
            continue;
        const int px = B_FUN_IMAGEN::strPropiedadObjeto(campo, "PX").toInt();
        const int py = B_FUN_IMAGEN::strPropiedadObjeto(campo, "PY").toInt();
        // The area starts 60 twips above the value's position and is 17 rows high, with 96 twips
        // of width for each character. For the NIF at (700, 2000), nine characters long, that is
        // left 46, top 129 and 57 pixels wide.
        const QRect zona(px / 15, (py - 60) / 15, valor.size() * 96 / 15, 260 / 15);
        const double enPantalla = filaDeTinta(pantalla, zona);
        const double enPapel = filaDeTinta(papel, zona.translated(desplazamiento));
        // A value without ink on paper gives -1 and ends the test here, so that two missing values
        // cannot pass as equal.
        ASSERT_GT(enPapel, 0) << valor.toStdString();
        EXPECT_NEAR(enPantalla, enPapel - margen, 0.5) << valor.toStdString() << " at " << px << "," << py;
        ++medidos;
    }
    // Guards against a loop that passes because it found next to nothing to measure.
    EXPECT_GE(medidos, 10);
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(PdfTest, BenchmarkAHundredPageFileToPdf)
{
    const auto copia = pi.objProcesadorImpresion_ModoFichero("A", "", true);
    // The hundred copies are written before the clock starts, so the time is that of printing the
    // finished file to PDF. The page count shows that none was lost on the way.
    for (int i = 1; i <= 100; ++i)
        ejemplar(*copia, "Ejemplar para la Administración");
    copia->FinalizarDocumento();
    QElapsedTimer reloj;
    reloj.start();
    const QString pdf = pdfDe(copia->strFicheroDOC());
    const qint64 ms = reloj.elapsed();
    RecordProperty("milliseconds", static_cast<int>(ms));
    std::cout << "100 pages to PDF: " << ms << " ms\n";
    EXPECT_EQ(paginasPdf(pdf), 100);
    EXPECT_LT(ms, 120000);
}

}  // namespace
