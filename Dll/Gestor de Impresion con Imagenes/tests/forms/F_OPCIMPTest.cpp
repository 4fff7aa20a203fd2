/*
 * Tests the dialog that asks which pages to print, how many copies and on which printer. The
 * fixture gives it page bounds, a current page and a printer, calls Form_Load, and then works the
 * real controls, so parsing and checks run as they do for a user. Results are read from the
 * dialog's fields after accepting. The printers come from a recording directory, so the list does
 * not depend on the machine.
 */
#include "F_LISTA_PAGINAS.h"
#include "F_OPCIMP.h"
#include "InstalledPrinters.h"
#include "PaginasPrueba.h"
#include "RecordingPrinterDirectory.h"
#include "rtMsgBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The one message expected for every refused range, whatever the reason.
const QString ErrorRango = QStringLiteral("Rango de páginas incorrecto");

class OpcionesImpresionTest : public ::testing::Test {
protected:
    // Bounds, current page and printer must be set before Form_Load, which uses them to choose the
    // printer and to decide whether accept is enabled. By default the document has pages 1 to 10
    // and is on page 3.
    void cargar(F_OPCIMP& frm, int p_lngMin = 1, int p_lngMax = 10, int p_lngActual = 3, const QString& p_strImpresora = {})
    {
        frm.objGestorMensajes = motor.pi.objGesMensajes();
        frm.lngPaginaMin = p_lngMin;
        frm.lngPaginaMax = p_lngMax;
        frm.lngPaginaActual = p_lngActual;
        frm.strImpresora = p_strImpresora;
        frm.Form_Load();
    }
    // Accept with an option (0 current, 1 all, 2 list), the range and the copies text.
    void aceptar(F_OPCIMP& frm, int p_intOpcion, const QString& p_strRango = {}, const QString& p_strCopias = "1")
    {
        control<QRadioButton>(&frm, "optOpciones", p_intOpcion)->click();
        control<QLineEdit>(&frm, "txtRango")->setText(p_strRango);
        control<QLineEdit>(&frm, "txtCopias")->setText(p_strCopias);
        control<QPushButton>(&frm, "cmd", 0)->click();
    }
    static QList<int> paginas(const F_OPCIMP& frm)
    {
        // Copied as it stands, without sorting or removing repeats, because the range test checks
        // both.
        QList<int> lista;
        for (const rt::Variant& v : *frm.colPaginas)
            lista << v.toLong();
        return lista;
    }
    rt::ScopedMsgBoxRecorder boxes;
    // "Laser" is first in the list on purpose: it is the one expected when the requested printer
    // is not found.
    printer::ScopedRecordingPrinters impresoras{{"Laser", "PDF"}};
    MotorPrueba motor;
    PaginasPrueba fichero;
};

TEST_F(OpcionesImpresionTest, PageRangesOverTenPages)
{
    // Pages keep the order typed, and repeats stay: "1, 5, 4-8" prints page 5 twice. Halves round
    // to the even number, so 2.5 is 2, 3.5 is 4 and "2.5-3.5" covers 2 to 4. A comma at the end is
    // accepted, but an empty item in the middle is not. Descending ranges, open ends, trailing
    // letters and pages outside 1 to 10 are refused. The last case does not fit in 32 bits and is
    // refused like any other page that is too high.
    const struct {
        const char* rango;
        QList<int> paginas;  // empty: refused
    } casos[] = {
        {"1, 5, 4-8", {1, 5, 4, 5, 6, 7, 8}},
        {"2 - 4", {2, 3, 4}},
        {" 3 ,7", {3, 7}},
        {"1,", {1}},
        {"9-10", {9, 10}},
        {"2.5", {2}},
        {"3.5", {4}},
        {"2.5-3.5", {2, 3, 4}},
        {"8-4", {}},
        {"0", {}},
        {"11", {}},
        {"4-", {}},
        {"-4", {}},
        {"4-6-8", {}},
        {"1,,3", {}},
        {"uno", {}},
        {"2x", {}},
        {"", {}},
        {",", {}},
        {"99999999999", {}},
    };
    for (const auto& caso : casos) {
        boxes->clear();
        // A new dialog for each case, so that no pages or result carry over from the one before.
        F_OPCIMP frm;
        cargar(frm);
        aceptar(frm, 2, QString::fromLatin1(caso.rango));
        const bool aceptado = !caso.paginas.isEmpty();
        EXPECT_EQ(frm.booAceptar, aceptado) << caso.rango;
        EXPECT_EQ(paginas(frm), caso.paginas) << caso.rango;
        EXPECT_EQ(boxes->prompts(), aceptado ? QStringList() : QStringList({ErrorRango})) << caso.rango;
        // A refusal does not finish the dialog, and a QDialog that has not been finished reports
        // Rejected.
        EXPECT_EQ(frm.result(), aceptado ? QDialog::Accepted : QDialog::Rejected) << caso.rango;
    }
}

TEST_F(OpcionesImpresionTest, CopiesAreTheLeadingNumberRoundedHalfToEven)
{
    // Unlike the page range, this text is never refused: no leading number means 0 copies, and 0
    // is accepted. Blanks between digits are skipped, so " 1 2" is 12, and 2.5 gives 2 while 3.5
    // gives 4.
    const struct {
        const char* texto;
        int copias;
    } casos[] = {{"1", 1}, {"3 copias", 3}, {"abc", 0}, {"", 0}, {"2.5", 2}, {"3.5", 4}, {" 1 2", 12}, {"0", 0}};
    for (const auto& caso : casos) {
        F_OPCIMP frm;
        cargar(frm);
        aceptar(frm, 1, {}, QString::fromLatin1(caso.texto));
        EXPECT_TRUE(frm.booAceptar) << caso.texto;
        EXPECT_EQ(frm.lngCopias, caso.copias) << caso.texto;
    }
}

TEST_F(OpcionesImpresionTest, CurrentAndAllPages)
{
    F_OPCIMP todas;
    cargar(todas);
    aceptar(todas, 1);
    EXPECT_EQ(paginas(todas), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    F_OPCIMP actual;
    cargar(actual);
    aceptar(actual, 0);
    EXPECT_EQ(paginas(actual), QList<int>({3}));
    F_OPCIMP ninguna;
    // With current page 0 there is nothing to print, but the dialog still accepts: the list is
    // empty, no message appears and the printer is filled in.
    cargar(ninguna, 1, 10, 0);
    aceptar(ninguna, 0);
    EXPECT_TRUE(ninguna.booAceptar);
    EXPECT_TRUE(paginas(ninguna).isEmpty());
    EXPECT_EQ(ninguna.strImpresora, "Laser");
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(OpcionesImpresionTest, PrinterPreselection)
{
    // Selects the second printer so that the cases can be told apart. An empty request takes this
    // selected printer, a name matches whatever its case or outer blanks, and an unknown name
    // falls back to the first in the list, "Laser", and not to the selected one.
    printer::selectPrinter("PDF");
    const struct {
        const char* preseleccion;
        const char* elegida;
    } casos[] = {{"", "PDF"}, {" laser ", "Laser"}, {"Ninguna", "Laser"}, {"pdf", "PDF"}};
    for (const auto& caso : casos) {
        F_OPCIMP frm;
        cargar(frm, 1, 10, 1, QString::fromLatin1(caso.preseleccion));
        auto* lista = control<QComboBox>(&frm, "cboImpresoras");
        EXPECT_EQ(lista->count(), 2);
        EXPECT_EQ(lista->currentText(), caso.elegida) << caso.preseleccion;
        EXPECT_TRUE(control<QPushButton>(&frm, "cmd", 0)->isEnabled());
        aceptar(frm, 0);
        EXPECT_EQ(frm.strImpresora, caso.elegida);
    }
}

TEST_F(OpcionesImpresionTest, AcceptStaysDisabledWithoutPrintersOrWithBadBounds)
{
    {
        // Stands in for the fixture's printers until the end of this block, leaving the list
        // empty.
        printer::ScopedRecordingPrinters ninguna{QStringList()};
        F_OPCIMP frm;
        cargar(frm);
        EXPECT_EQ(control<QComboBox>(&frm, "cboImpresoras")->count(), 0);
        EXPECT_FALSE(control<QPushButton>(&frm, "cmd", 0)->isEnabled());
    }
    printer::ScopedRecordingPrinters otras{{"Laser"}};
    // A first page below 1 or a last page before the first keeps accept disabled. The 2 to 2 case
    // further down shows that a single page is a valid range.
    for (const auto& [min, max] : {std::pair{0, 5}, std::pair{3, 2}, std::pair{-1, 4}}) {
        F_OPCIMP frm;
        cargar(frm, min, max);
        EXPECT_FALSE(control<QPushButton>(&frm, "cmd", 0)->isEnabled()) << min << " " << max;
    }
    F_OPCIMP bien;
    cargar(bien, 2, 2);
    EXPECT_TRUE(control<QPushButton>(&bien, "cmd", 0)->isEnabled());
}

TEST_F(OpcionesImpresionTest, TheRangeControlsFollowTheThirdOptionAndCancelAcceptsNothing)
{
    F_OPCIMP frm;
    cargar(frm);
    EXPECT_TRUE(control<QRadioButton>(&frm, "optOpciones", 0)->isChecked());
    // Reads the state of the box, its label and its button again at each call, so the three are
    // compared together after every click.
    const auto rango = [&] {
        return QList<bool>{control<QLineEdit>(&frm, "txtRango")->isEnabled(),
                           control<QLabel>(&frm, "lblRango")->isEnabled(),
                           control<QToolButton>(&frm, "cmdRango")->isEnabled()};
    };
    EXPECT_EQ(rango(), QList<bool>({false, false, false}));
    control<QRadioButton>(&frm, "optOpciones", 2)->click();
    EXPECT_EQ(rango(), QList<bool>({true, true, true}));
    // Checks the way back too: leaving the third option disables the range controls again.
    control<QRadioButton>(&frm, "optOpciones", 1)->click();
    EXPECT_EQ(rango(), QList<bool>({false, false, false}));
    EXPECT_EQ(frm.windowTitle(), "Opciones de impresión de BORRADORES");
    for (const QString& texto : textosVentana(&frm))
        EXPECT_FALSE(texto.endsWith(" _")) << texto.toStdString();
    EXPECT_EQ(control<QToolButton>(&frm, "cmdRango")->toolTip(), "Seleccionar de la lista");
    control<QPushButton>(&frm, "cmd", 1)->click();
    EXPECT_FALSE(frm.booAceptar);
    EXPECT_EQ(frm.result(), QDialog::Rejected);
}

TEST_F(OpcionesImpresionTest, TicksInThePageListFillTheRangeBox)
{
    rt::CollectionPtr doc;
    F_OPCIMP frm;
    // The page index feeds the list that cmdRango opens, and it is set before the dialog is
    // loaded.
    frm.colPaginasDocumento = B_FUN_IMAGEN::colCargarIndicePaginas(fichero.escribir(8), doc);
    cargar(frm, 1, 8);
    auto* txtRango = control<QLineEdit>(&frm, "txtRango");
    // The first pass ticks positions 7, 2 and 3 and accepts, which writes them in ascending order.
    // The second unticks them and cancels, so the text from the first pass must stay.
    for (const bool aceptar : {true, false}) {
        // Registered before cmdRango_Click, which opens the list and continues only after it is
        // closed. The flag is captured by value because the function runs later, from inside that
        // call.
        alAbrirse<F_LISTA_PAGINAS>([aceptar](F_LISTA_PAGINAS* lista) {
            EXPECT_TRUE(lista->booModoSeleccion);
            EXPECT_EQ(lista->lvPaginas()->topLevelItemCount(), 8);
            for (int fila : {6, 1, 2})
                lista->lvPaginas()->topLevelItem(fila)->setCheckState(0, aceptar ? Qt::Checked : Qt::Unchecked);
            control<QPushButton>(lista, "cmd", aceptar ? 0 : 1)->click();
        });
        frm.cmdRango_Click();
        EXPECT_EQ(txtRango->text(), "2, 3, 7");
    }
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

}  // namespace
