// Page 110A of the program database, filled with a worked return, printed on the virtual
// printer "PDF" over a background, and the same page written in file mode.
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "F_PROCESADOR_DOC.h"
#include "InstalledPrinters.h"
#include "QtPrinterDirectory.h"
#include "daoEngine.h"
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a command-line tool and gives back its standard output read as UTF-8. A run longer than 30
// seconds records a failure but does not stop the test, so the text that comes back may then be
// incomplete.
QString poppler(const QString& herramienta, const QStringList& argumentos)
{
    QProcess proceso;
    proceso.start(herramienta, argumentos);
    EXPECT_TRUE(proceso.waitForFinished(30000));
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// Both tests draw their values from this one fixture, so the printed page and the written file are
// checked against the same fields and the same data.
class PaginaRealTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the system printers are put in use and removed again in TearDown, so the
        // setting does not leak into other tests of the process.
        qputenv("KQ_PDF_DIR", QFile::encodeName(dir.filePath("pdf")));
        printer::useSystemPrinters();
        QDir(dir.path()).mkpath("_WMF");
        // The size is A4 at 150 dots per inch (210 mm / 25.4 x 150 = 1240). It differs from the
        // size of the bars below, which is how the printing test tells the two images apart inside
        // the PDF.
        QImage fondo(1240, 1754, QImage::Format_RGB32);
        fondo.fill(QColor(250, 250, 235));
        ASSERT_TRUE(fondo.save(dir.filePath("_WMF/M110_C.PNG")));
        QImage barras(120, 40, QImage::Format_RGB32);
        barras.fill(Qt::black);
        // The format is named because Qt cannot work it out from a ".tmp" extension.
        ASSERT_TRUE(barras.save(dir.filePath("ZRA1.tmp"), "BMP"));
        dtb = dao::Engine::instance().openDatabase(PROGRAM_DB, false, true);
        ASSERT_TRUE(pi.booIniciar(dtb, "C", "110", dir.filePath("_WMF"), "KQM11007", 1, 0, 0, "QT_DEFIMP_DOCUMENTOS",
                                  "QT_DEFIMP_PAGINAS", "QT_DEFIMP_CAMPOS", "QT_DEFIMP_LISTAS", "QT_MENSAJES_PROIMP"));
        // Values are stored under "K_" plus the field's counter, the key that valores() rebuilds
        // from lngContador: 112 becomes "K_112" and holds "1.000,00". The accented text is read as
        // UTF-8.
        for (const auto& [contador, valor] : std::initializer_list<std::pair<int, const char*>>{
                 {1, "12345678Z"}, {2, "GARCIA LOPEZ JUAN"}, {3, "CL"}, {4, "NAGUSIA"}, {5, "12"}, {8, "3"},
                 {9, "IZ"}, {10, "20001"}, {11, "DONOSTIA"}, {12, "GIPUZKOA"}, {13, "20"}, {14, "943000000"},
                 {15, "1"}, {16, "6471"}, {161, "2008"}, {237, "3er trimestre"}, {220, "Ejemplar para la Administración"},
                 {101, "3"}, {112, "1.000,00"}, {123, "150,00"}, {134, "3"}, {135, "1.000,00"}, {136, "150,00"},
                 {139, "150,00"}, {201, "DONOSTIA"}, {236, "15 de Octubre de 2008"}})
            datos.add(QString::fromUtf8(valor), "K_" + QString::number(contador));
        // This entry is the path of an image, not text to print.
        datos.add(dir.filePath("ZRA1.tmp"), "K_221");
    }
    void TearDown() override
    {
        printer::setPrinterDirectory(nullptr);
        qunsetenv("KQ_PDF_DIR");
    }
    // The page's values that print: (field, fitted value).
    std::vector<std::pair<clsCampoImpresionPtr, QString>> valores()
    {
        // A field without an entry in the data counts as blank and is left out, as is one whose
        // fitted value is all spaces. The order of the page's field collection is kept, and the
        // file mode test relies on it when it pairs lines with values.
        std::vector<std::pair<clsCampoImpresionPtr, QString>> lista;
        for (const rt::Variant& item : *pi.colCamposPagina("110A")) {
            const auto campo = item.as<clsCampoImpresion>();
            const QString valor = datos.contains("K_" + QString::number(campo->lngContador)) ? campo->strValor(datos) : "";
            if (!valor.trimmed().isEmpty())
                lista.emplace_back(campo, valor);
        }
        return lista;
    }
    rt::ScopedMsgBoxRecorder boxes;
    QTemporaryDir dir;
    dao::DatabasePtr dtb;
    ClsProcesadorImpresion pi;
    rt::Collection datos;
};

TEST_F(PaginaRealTest, PrintsOnThePdfPrinterOverTheBackground)
{
    const auto pagina = pi.objPagina("110A");
    ASSERT_TRUE(B_PRINTER::booInicializarImpresora("PDF", pagina->lngOrientacion()));
    // The background goes first and the values after it, so that they lie on top. The document has
    // to be ended before the PDF is looked for on disk.
    B_PRINTER::Impresora_ImprimirPreimpreso(pagina->strFicheroPreimpreso(pi));
    for (const auto& [campo, valor] : valores())
        B_PRINTER::Impresora_ImprimirValor(pi, campo->lngPx, campo->lngPy, campo->strTipo, valor);
    B_PRINTER::Impresora_FinDocumento(pi);
    EXPECT_TRUE(boxes->calls().empty()) << boxes->calls()[0].prompt.toStdString();
    const QString pdf = printer::currentPrinter().outputFile();
    ASSERT_TRUE(QFile::exists(pdf));
    // The "-" makes pdftotext write to standard output, which is where poppler() reads.
    const QString texto = poppler("pdftotext", {"-layout", pdf, "-"});
    for (const char* esperado : {"12345678Z", "GARCIA LOPEZ JUAN", "NAGUSIA", "1.000,00", "150,00",
                                 "Ejemplar para la Administración", "15 de Octubre de 2008"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    const QString imagenes = poppler("pdfimages", {"-list", pdf});
    // The blanks around the numbers keep them from matching inside a longer one: 11240 would not
    // pass for 1240.
    EXPECT_TRUE(imagenes.contains(QRegularExpression("\\s1240\\s+1754\\s"))) << imagenes.toStdString();
    EXPECT_TRUE(imagenes.contains(QRegularExpression("\\s120\\s+40\\s"))) << imagenes.toStdString();
}

TEST_F(PaginaRealTest, FileModeGivesTheSameValues)
{
    // The folder for the document is created before the writer is started on it.
    QDir(dir.path()).mkpath("P0001");
    F_PROCESADOR_DOC escritor;
    ASSERT_TRUE(escritor.booIniciarDOC(dir.filePath("P0001"), "A", "", 2, &pi));
    const auto pagina = pi.objPagina("110A");
    ASSERT_TRUE(escritor.booCargarPreimpreso(pagina->strFicheroPreimpreso(pi), pagina->strNumHoja,
                                             pagina->strDescripcion, pagina->strOrientacion, pagina->strEspecial));
    const auto lista = valores();
    for (const auto& [campo, valor] : lista)
        ASSERT_TRUE(escritor.booImprimirValor(campo->lngPx, campo->lngPy, valor, campo->strTipo, false));
    escritor.FinDocumento();
    QFile f(escritor.strFicheroDOC());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is decoded from code page 1252 so that accented values compare equal. Skipping
    // empty parts drops the piece left after a closing line break.
    const QStringList lineas = rt::fromCp1252(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // Two lines come before the fields, the second being the page line, and then one line per
    // value: 20 values would make 22 lines.
    ASSERT_EQ(lineas.size(), 2 + static_cast<int>(lista.size()));
    EXPECT_TRUE(lineas[1].startsWith("PAG: COD_PAGINA='M110_C' "));
    for (size_t i = 0; i < lista.size(); ++i) {
        const auto& [campo, valor] = lista[i];
        // An image field is written with the name of a numbered file in the document's folder
        // instead of the path it was given. Text fields carry their value unchanged.
        const QString esperado = campo->strTipo == "BMP" ? dir.filePath("P0001/T0000001.tmp") : valor;
        // The last two texts go in through a single arg call, so a "%" followed by a digit inside
        // a value is not taken for a placeholder.
        EXPECT_EQ(lineas[2 + int(i)], QStringLiteral("CAM: PX='%1' PY='%2' VALOR='%3' TIPO='%4'")
                                          .arg(campo->lngPx)
                                          .arg(campo->lngPy)
                                          .arg(esperado, campo->strTipo));
    }
    EXPECT_TRUE(boxes->calls().empty());
    escritor.Cerrar();
}

}  // namespace
