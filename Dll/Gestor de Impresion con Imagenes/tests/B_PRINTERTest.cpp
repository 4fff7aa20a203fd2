/*
 * Checks what the print routines send to the printer, without printing. A recording printer stands
 * in for the current one and keeps texts, pictures, page breaks and ended documents in the order
 * they come, while a second recorder collects the message boxes that would otherwise wait for a
 * user. Each test sets the measure or fonts it needs, calls the routines and reads the records
 * back. The last test works on the choice of printer itself, with its own pair of recorded
 * printers.
 */
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "F_IMAGENES.h"
#include "InstalledPrinters.h"
#include "RecordingPrinter.h"
#include "RecordingPrinterDirectory.h"
#include "rtMsgBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A BMP of 2 x 1 white pixels at 96 dpi.
QByteArray bmpBlanco()
{
    QByteArray b = QByteArray::fromHex("424d3e00000000000000360000002800000002000000010000000100180000000000"
                                       "08000000c40e0000c40e00000000000000000000ffffffffffff0000");
    return b;
}

class B_PRINTERTest : public ::testing::Test {
protected:
    // Writes the data to a file in the temporary folder and returns its full path. The file closes
    // when the function returns, so the bytes are on disk before a caller prints it.
    QString fichero(const QString& nombre, const QByteArray& datos)
    {
        QFile f(dir.filePath(nombre));
        f.open(QIODevice::WriteOnly);
        f.write(datos);
        return f.fileName();
    }
    rt::ScopedMsgBoxRecorder boxes;
    printer::ScopedRecordingPrinter impresora;
    ClsProcesadorImpresion pi;
    QTemporaryDir dir;
};

TEST_F(B_PRINTERTest, TextSitsOnALineThatEndsAt171TwipsBelowPY)
{
    struct Caso {
        double alto;
        int py;
        double y;
    };
    for (const Caso& c : {Caso{161, 1000, 1010}, Caso{200, 1000, 971}, Caso{160.5, 1000, 1010},
                          Caso{159.5, 1000, 1012}, Caso{161.5, 500, 510}, Caso{120, 0, 51}}) {
        // The measure holds the current case by reference, so it is set again in each pass, before
        // the print that uses it.
        impresora->setMeasure([&](const QString& linea, const printer::Font&) { return QSizeF(linea.size() * 96, c.alto); });
        B_PRINTER::Impresora_ImprimirValor(pi, 700, c.py, "TXT", "A#B");
        ASSERT_FALSE(impresora->texts().empty());
        const auto& texto = impresora->texts().back();
        EXPECT_EQ(texto.y, c.y) << c.alto;
        EXPECT_EQ(texto.x, 700);
        // A # in the value prints as an apostrophe.
        EXPECT_EQ(texto.text, "A'B");
        EXPECT_EQ(texto.fontName, "Courier New");
        EXPECT_EQ(texto.fontSize, 8);
        EXPECT_TRUE(texto.transparent);
        EXPECT_FALSE(texto.bold);
    }
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(B_PRINTERTest, TypesMarksAndFontFallback)
{
    const QString imagen = fichero("BARRAS.tmp", bmpBlanco());
    impresora->setMeasure([](const QString& linea, const printer::Font&) { return QSizeF(linea.size() * 96, 161); });
    B_PRINTER::Impresora_ImprimirValor(pi, 100, 1000, "MBO", "X#");
    // Printed after the grey 14-point MBO mark to show that neither its colour nor its size
    // carries over to the next value.
    B_PRINTER::Impresora_ImprimirValor(pi, 100, 1200, "NUM", "12");
    // Type and path both carry spaces, and the type is in small letters; the picture must still
    // print. The file ends in .tmp, so its BMP format cannot come from the extension.
    B_PRINTER::Impresora_ImprimirValor(pi, 700, 1000, " bmp ", " " + imagen + " ");
    // A blank path prints nothing and shows no box, unlike the path of a missing file further
    // down.
    B_PRINTER::Impresora_ImprimirValor(pi, 700, 1000, "BMP", "   ");
    ASSERT_EQ(impresora->texts().size(), 2u);
    const auto& marca = impresora->texts()[0];
    EXPECT_EQ(marca.color, printer::rgb(128, 128, 128));
    EXPECT_EQ(marca.fontSize, 14);
    EXPECT_EQ(marca.text, "X'");
    const auto& numero = impresora->texts()[1];
    EXPECT_EQ(numero.color, printer::Black);
    EXPECT_EQ(numero.fontSize, 8);
    EXPECT_EQ(numero.fontName, "Courier New");
    ASSERT_EQ(impresora->pictures().size(), 1u);
    EXPECT_EQ(impresora->pictures()[0].format, printer::Picture::Format::Bmp);
    EXPECT_EQ(marca.y, 1010);
    EXPECT_EQ(impresora->pictures()[0].place.topLeft(), QPointF(700, 1010));
    EXPECT_TRUE(boxes->calls().empty());

    // A printer without the engine's font prints in COURIER at the engine's size.
    impresora->setFonts({"Courier", "Arial"});
    pi.TamañoLetra("10");
    B_PRINTER::Impresora_ImprimirValor(pi, 0, 0, "TXT", "x");
    EXPECT_EQ(impresora->texts().back().fontName, "Courier");
    EXPECT_EQ(impresora->texts().back().fontSize, 10);

    // A picture that does not exist is reported in one box with its full path.
    B_PRINTER::Impresora_ImprimirValor(pi, 0, 0, "BMP", dir.filePath("NO_EXISTE.BMP"));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt, "Imprimir Imagen: '" + dir.filePath("NO_EXISTE.BMP") + "'.");
}

TEST_F(B_PRINTERTest, BackgroundsStampsPagesAndOrientation)
{
    B_PRINTER::Impresora_ImprimirPreimpreso(dir.filePath("M110_C.PNG"));
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].prompt, "Imprimir Preimpreso: No se encuentra: '" + dir.filePath("M110_C.PNG") + "'.");
    B_PRINTER::Impresora_ImprimirPreimpreso(fichero("FONDO.BMP", bmpBlanco()));
    ASSERT_EQ(impresora->pictures().size(), 1u);
    EXPECT_EQ(impresora->pictures()[0].place.topLeft(), QPointF(0, 0));
    EXPECT_EQ(impresora->pictures()[0].op, printer::RasterOp::Copy);

    const F_IMAGENES imagenes;
    const auto sello = imagenes.picEjemplarNoValido();
    ASSERT_TRUE(sello);
    // The stamp's size in twips follows from its pixels at 15 twips each (1440 / 96 dpi): 209 x 15
    // = 3135 and 137 x 15 = 2055, the rectangle expected below.
    EXPECT_EQ(sello->pixelSize(), QSize(209, 137));
    EXPECT_TRUE(imagenes.picEjemplarNoValidoDesarrollo());
    for (const QPoint& en : {QPoint(0, 0), QPoint(4000, 2000), QPoint(4000, 7000)})
        B_PRINTER::Impresora_ImprimirPictureConTransparencia(*sello, en.x(), en.y());
    ASSERT_EQ(impresora->pictures().size(), 4u);
    // Index 3 is the third stamp, because the background printed earlier holds index 0. The And
    // operation leaves what lies under the stamp's white pixels as it was.
    EXPECT_EQ(impresora->pictures()[3].place, QRectF(4000, 7000, 3135, 2055));
    EXPECT_EQ(impresora->pictures()[3].op, printer::RasterOp::And);

    // Only 1 and 2 are orientations; other values are ignored without a box, and the printer stays
    // at 1.
    for (int o : {0, 3, -1})
        B_PRINTER::EstablecerOrientacion(o);
    EXPECT_EQ(impresora->orientation(), 1);
    B_PRINTER::EstablecerOrientacion(2);
    B_PRINTER::EstablecerOrientacion(2);
    EXPECT_EQ(impresora->orientation(), 2);
    B_PRINTER::Impresora_NuevaPagina();
    B_PRINTER::Impresora_FinDocumento(pi);
    EXPECT_EQ(impresora->calls().filter("newPage").size(), 1);
    EXPECT_EQ(impresora->documentsEnded(), 1);
    // The single box is still the one for the missing background.
    EXPECT_EQ(boxes->calls().size(), 1u);
}

// A processor without its texts leaves a refusal of the print server in the system's words.
TEST_F(B_PRINTERTest, RefusedDocumentWithoutTextsKeepsTheSystemWords)
{
    impresora->refuseDocuments("client-error-not-found");
    B_PRINTER::Impresora_NuevaPagina();
    B_PRINTER::Impresora_FinDocumento(pi);
    // One box for both calls, and its title names the end of the document as the step that reports
    // the refusal.
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(boxes->calls()[0].title, "Impresora_FinDocumento");
    EXPECT_EQ(boxes->calls()[0].prompt,
              "Impresora 'Grabadora': el servidor de impresión no ha aceptado el documento (client-error-not-found).");
}

TEST(B_PRINTERSeleccionTest, PrinterSelection)
{
    rt::ScopedMsgBoxRecorder boxes;
    {
        // The inner block limits the life of the two printers: "PDF" can be chosen inside it and
        // fails after it.
        printer::ScopedRecordingPrinters impresoras({"PDF", "Oficina"});
        EXPECT_TRUE(B_PRINTER::booSeleccionarImpresora(""));
        EXPECT_EQ(printer::currentPrinter().deviceName(), "PDF");
        EXPECT_TRUE(B_PRINTER::booSeleccionarImpresora(" oficina "));
        EXPECT_EQ(printer::currentPrinter().deviceName(), "Oficina");
        // An unknown name still returns true and leaves the printer chosen before, so the result
        // does not tell whether the name was found.
        EXPECT_TRUE(B_PRINTER::booSeleccionarImpresora("NINGUNA"));
        EXPECT_EQ(printer::currentPrinter().deviceName(), "Oficina");
        // Starting a printer selects it, sets the orientation and changes the scale to twips, the
        // unit of the positions in these tests.
        ASSERT_TRUE(B_PRINTER::booInicializarImpresora("PDF", 2));
        EXPECT_EQ(printer::currentPrinter().deviceName(), "PDF");
        EXPECT_EQ(printer::currentPrinter().orientation(), 2);
        EXPECT_EQ(printer::currentPrinter().scaleMode(), printer::ScaleTwips);
    }
    EXPECT_FALSE(B_PRINTER::booSeleccionarImpresora("PDF"));
    EXPECT_FALSE(B_PRINTER::booInicializarImpresora("", 1));
    EXPECT_TRUE(boxes->calls().empty());
}

}  // namespace
