// The list of stored documents over the documents' database: the kinds, the NIF filter,
// the two orders, the columns of each language, the requirements' width and the listing.
#include "EntornoDocumentos.h"
#include "DialogoPrueba.h"
#include "F_LISTA_DA.h"
#include "FlexGrid.h"
#include "RecordingPrinter.h"
#include "ScreenFonts.h"
#include "TestApplication.h"
#include "Control.h"

#include <QKeyEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

using namespace PRINCIPAL;

// Abrir sets m_lista and m_grid, and the other helpers read them, so a test must call it before
// Boton, Nifs or Nombres.
class ListaDocumentos : public EntornoDocumentos {
protected:
    void SetUp() override
    {
        EntornoDocumentos::SetUp();
        ASSERT_TRUE(booInicializarSesion(false, "REP", "C"));
    }
    // Three appeals: numbers 1 to 3, two of one appellant.
    void TresRecursos()
    {
        // The data makes the two orders differ. By name the numbers run 2, 3, 1 (Agirre, Mendia,
        // Zubiri); by NIF number 2 comes first and the two rows of 12345678Z follow.
        Ejecutar("INSERT INTO RECURSO (SECUENCIA, REC_NIF, REC_NOMBRE, CONCEPTO, EJERCICIO, PERIODO) VALUES "
                 "(1, '12345678Z', 'Zubiri Ane', 'Modelo 110', 2008, '2'), "
                 "(2, '00000000T', 'Agirre Jon', 'Modelo 111', 2008, '5'), "
                 "(3, '12345678Z', 'Mendia Ane', 'Modelo 110', 2007, '3')");
    }
    // The list of that kind ("REQ", "REC", "REP"), shown and loaded.
    void Abrir(const char* p_strClase, const QString& p_strNif = {}, const char* p_strIdioma = "C")
    {
        const QString clase = QString::fromLatin1(p_strClase);
        // A repeated call replaces the window and destroys the former one. The old m_grid is
        // dangling from here until it is looked up again below, so keep no pointer to the grid or
        // its buttons across two calls.
        m_lista = std::make_unique<F_LISTA_DA>();
        // The kind travels as three flags, of which just one is true for each of the three known
        // texts.
        m_lista->Inicializar(clase == "REC", clase == "REQ", clase == "REP", p_strNif, "Recurso de reposición",
                             p_strIdioma);
        m_lista->show();
        m_grid = m_lista->findChild<forms::FlexGrid*>("grdLista");
        ASSERT_TRUE(m_grid);
        DialogoPrueba::capturar(m_lista.get(), QStringLiteral("F_LISTA_%1_%2").arg(clase, p_strIdioma));
    }
    // The buttons share one object name and differ by their index property: 0 prints the listing,
    // 1 changes the order, 2 chooses the selected document and 3 leaves. Returns null when no
    // button has that index.
    QPushButton* Boton(int i) const
    {
        for (auto* boton : m_lista->findChildren<QPushButton*>("cmd"))
            if (boton->property(forms::IndexProperty).toInt() == i)
                return boton;
        return nullptr;
    }
    // The NIF column, row by row.
    QStringList Nifs() const
    {
        QStringList nifs;
        for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r)
            nifs << m_grid->textMatrix(r, 0);
        return nifs;
    }
    // The name column without its header rows. A list with no documents still has one blank row,
    // so the result is then a single empty text and not an empty list.
    QStringList Nombres() const
    {
        QStringList nombres;
        for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r)
            nombres << m_grid->textMatrix(r, 1).trimmed();
        return nombres;
    }

    std::unique_ptr<F_LISTA_DA> m_lista;
    forms::FlexGrid* m_grid = nullptr;
};

TEST_F(ListaDocumentos, AnEmptyListOffersOnlySalirWhichChoosesNothing)
{
    Abrir("REP");
    for (int i : {0, 1, 2})
        EXPECT_FALSE(Boton(i)->isEnabled()) << i;
    EXPECT_TRUE(Boton(3)->isEnabled());
    // click() on a disabled button does nothing, whereas cmd_Click(0) on the next line enters the
    // handler regardless of that state. Neither may choose a document or raise a message.
    Boton(2)->click();
    m_lista->cmd_Click(0);
    // "Salir" is no cancel button: Esc leaves the list open.
    QApplication::setActiveWindow(m_lista.get());
    Boton(3)->setFocus();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &esc);
    EXPECT_TRUE(m_lista->isVisible());
    m_lista->cmd_Click(3);
    // Zero is what the caller reads when no document was chosen.
    EXPECT_EQ(m_lista->lngSecuencia(), 0);
    EXPECT_FALSE(m_lista->isVisible());
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// Tab in the grid goes on to a button and Shift+Tab comes back to the grid.
TEST_F(ListaDocumentos, TabLeavesTheGridForTheButtonsAndShiftTabComesBack)
{
    TresRecursos();
    Abrir("REC");
    QApplication::setActiveWindow(m_lista.get());
    m_grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_grid, Qt::Key_Tab);
    auto* siguiente = qobject_cast<QPushButton*>(QApplication::focusWidget());
    // Checks the type and the window together: the focus must have landed on a button of this
    // list, not on one belonging to another window.
    ASSERT_TRUE(siguiente && siguiente->window() == m_lista.get());
    QTest::keyClick(siguiente, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), m_grid);
}

TEST_F(ListaDocumentos, TheNifFilterListsOnlyThatNifsDocumentsAndIsQuotedAsAValue)
{
    TresRecursos();
    // A filter of blanks counts as no filter. The last one would match every row if it were pasted
    // into the query unquoted; taken as a value it matches none, which leaves the single blank
    // row.
    const struct {
        const char* nif;
        QStringList nombres;
    } casos[] = {{"", {"Agirre Jon", "Mendia Ane", "Zubiri Ane"}},
                 {"  ", {"Agirre Jon", "Mendia Ane", "Zubiri Ane"}},
                 {"12345678Z", {"Mendia Ane", "Zubiri Ane"}},
                 {"99999999R", {""}},
                 {"x' OR '1'='1", {""}}};
    for (const auto& caso : casos) {
        Abrir("REP", QString::fromLatin1(caso.nif));
        EXPECT_EQ(Nombres(), caso.nombres) << caso.nif;
        // An empty first name stands for an empty list, and then there is nothing for the choosing
        // button to act on.
        EXPECT_EQ(Boton(2)->isEnabled(), !caso.nombres.value(0).isEmpty()) << caso.nif;
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

TEST_F(ListaDocumentos, ModificarOrADoubleClickChoosesTheSelectedRowFirstTheFirst)
{
    TresRecursos();
    Abrir("REP");
    // No row has been selected yet, so the first in name order is taken: Agirre Jon, whose number
    // is 2.
    m_lista->cmd_Click(2);
    EXPECT_EQ(m_lista->lngSecuencia(), 2);
    Abrir("REP");
    m_grid->setRow(3);
    // Called directly so that the list takes note of the new row before the double click. Row 3 in
    // name order is Zubiri Ane, number 1.
    m_lista->grdLista_SelChange();
    m_lista->grdLista_DblClick();
    EXPECT_EQ(m_lista->lngSecuencia(), 1);
    EXPECT_FALSE(m_lista->isVisible());
}

TEST_F(ListaDocumentos, SortingTwiceReturnsToTheNameOrderKeepingTheChosenDocument)
{
    TresRecursos();
    Abrir("REP");
    // The caption goes with the order in force: text 3 while sorted by name, text 4 while sorted
    // by NIF.
    EXPECT_EQ(Boton(1)->text(), goMensajes->strMensaje("PAN", 3, "C"));
    m_grid->setRow(2);  // Mendia Ane, number 3
    m_lista->grdLista_SelChange();
    m_lista->cmd_Click(1);
    EXPECT_EQ(Nifs(), QStringList({"00000000T", "12345678Z", "12345678Z"}));
    EXPECT_EQ(Boton(1)->text(), goMensajes->strMensaje("PAN", 4, "C"));
    // Two rows share this NIF, so their order between themselves is left open. The chosen document
    // is looked up through the selected row instead of at a fixed position.
    EXPECT_EQ(m_grid->textMatrix(m_grid->rowSel(), 1).trimmed(), "Mendia Ane");
    m_lista->cmd_Click(1);
    EXPECT_EQ(Nombres(), QStringList({"Agirre Jon", "Mendia Ane", "Zubiri Ane"}));
    EXPECT_EQ(Boton(1)->text(), goMensajes->strMensaje("PAN", 3, "C"));
    // Back in name order Mendia Ane is again the second row, and it must have been scrolled into
    // view as well as selected.
    EXPECT_EQ(m_grid->rowSel(), 2);
    EXPECT_TRUE(m_grid->rowIsVisible(2));
    m_lista->cmd_Click(2);
    // The result is the number of the document, 3, and not the position of its row, 2.
    EXPECT_EQ(m_lista->lngSecuencia(), 3);
}

TEST_F(ListaDocumentos, ColumnsFollowTheLanguageAndTheRequirementsListIsWider)
{
    Ejecutar("INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF, CON_NOMBRE, EJERCICIO, PERIODO) VALUES "
             "(4, '12345678Z', 'Zubiri Ane', 2008, '2')");
    Ejecutar("INSERT INTO RECTIFICACION (SECUENCIA, CON_NIF, CON_NOMBRE, EJERCICIO, PERIODO) VALUES "
             "(6, '12345678Z', 'Zubiri Ane', 2008, '2')");
    // Widths are in twips, and 0 hides a column. Column 4 holds the period in Spanish and column 5
    // in Basque, so one of the two is hidden in each language; only the requirements also show
    // column 6, and they widen the window by the same 1500.
    const struct {
        const char* clase;
        const char* idioma;
        int anchoCas, anchoEus, anchoSecuencia, anchoExtra;
        const char* periodo;
    } casos[] = {{"REC", "C", 1700, 0, 0, 0, "Primer trimestre"},
                 {"REC", "E", 0, 1700, 0, 0, "Lehen hiruhilekoa"},
                 {"REQ", "C", 1700, 0, 1500, 1500, "Primer trimestre"},
                 {"REQ", "E", 0, 1700, 1500, 1500, "Lehen hiruhilekoa"}};
    for (const auto& caso : casos) {
        Abrir(caso.clase, {}, caso.idioma);
        const QString clave = QStringLiteral("%1 %2").arg(caso.clase, caso.idioma);
        // Widths come back in whole pixels.
        EXPECT_NEAR(m_grid->colWidth(4), caso.anchoCas, 14) << clave.toStdString();
        EXPECT_NEAR(m_grid->colWidth(5), caso.anchoEus, 14) << clave.toStdString();
        EXPECT_NEAR(m_grid->colWidth(6), caso.anchoSecuencia, 14) << clave.toStdString();
        EXPECT_EQ(m_grid->colWidth(7), 0);
        EXPECT_EQ(m_grid->colAlignment(6), 7);
        EXPECT_EQ(m_grid->textMatrix(1, QString(caso.idioma) == "C" ? 4 : 5).trimmed(), caso.periodo);
        EXPECT_EQ(m_grid->textMatrix(0, 0), QString(caso.idioma) == "C" ? "NIF" : "IFZ");
        // Converted on its own and then added, so the window, the grid and buttons 2 and 3 must
        // all grow or move by the same number of pixels. Button 1 stays in place.
        const int extra = caso.anchoExtra / forms::TwipsPerPixel;
        EXPECT_EQ(m_lista->width(), 9135 / forms::TwipsPerPixel + extra) << clave.toStdString();
        EXPECT_EQ(m_grid->width(), 8985 / forms::TwipsPerPixel + extra);
        EXPECT_EQ(Boton(2)->x(), 6585 / forms::TwipsPerPixel + extra);
        EXPECT_EQ(Boton(3)->x(), 7800 / forms::TwipsPerPixel + extra);
        EXPECT_EQ(Boton(1)->x(), 1820 / forms::TwipsPerPixel);
        for (auto* boton : m_lista->findChildren<QPushButton*>())
            EXPECT_FALSE(boton->text().endsWith('_')) << boton->text().toStdString();
        EXPECT_FALSE(m_lista->windowTitle().endsWith('_'));
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

// With the screen fonts of the program a NIF of nine characters shows whole in its
// column of 1000 twips.
TEST_F(ListaDocumentos, ANineCharacterNifFitsItsColumn)
{
    forms::useInstalledScreenFonts();
    TresRecursos();
    Abrir("REP");
    QStyleOptionViewItem opcion;
    opcion.initFrom(m_grid->viewport());
    // Qt insets the text of an item by this margin plus one pixel on each side, hence the doubling
    // below; one further pixel is held back from the column.
    const int margen = m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &opcion, m_grid) + 1;
    const QFontMetrics medidas(m_grid->font());
    const int disponible = m_grid->columnWidth(0) - 2 * margen - 1;
    EXPECT_LE(medidas.horizontalAdvance(m_grid->textMatrix(1, 0)), disponible) << m_grid->textMatrix(1, 0).toStdString();
}

TEST_F(ListaDocumentos, TheListingIsPrintedInLandscapeWithItsTitleAndCount)
{
    TresRecursos();
    const struct {
        const char* idioma;
        const char* titulo;
        const char* cuenta;
    } casos[] = {{"C", "RECURSOS DE REPOSICIÓN", "NÚMERO DE RECURSOS: 3"},
                 {"E", "BERRAZTERTZEKO ERREKURTSOAK", "ERREKURTSO KOPURUA: 3"}};
    for (const auto& caso : casos) {
        Abrir("REP", {}, caso.idioma);
        // A known title set beforehand lets the end of the pass check that printing leaves the
        // application title as it was.
        rt::setApplicationTitle("Orvanda");
        // Created anew for each language, so the count of finished documents and the recorded
        // texts belong to this listing alone.
        printer::ScopedRecordingPrinter impresora;
        m_lista->cmd_Click(0);
        EXPECT_EQ(impresora->documentsEnded(), 1);
        QStringList lineas;
        for (const auto& texto : impresora->texts()) {
            lineas << texto.text.trimmed();
            EXPECT_EQ(texto.orientation, printer::Landscape);
            EXPECT_EQ(texto.fontSize, 7);
        }
        EXPECT_TRUE(lineas.contains(QString::fromUtf8(caso.titulo))) << lineas.join("\n").toStdString();
        EXPECT_TRUE(lineas.contains(QString::fromUtf8(caso.cuenta))) << lineas.join("\n").toStdString();
        const QString todo = lineas.join("\n");
        EXPECT_TRUE(todo.contains("Zubiri Ane") && todo.contains("Agirre Jon"));
        // The hidden columns are not printed: the number of the document nor the other language.
        EXPECT_FALSE(todo.contains(QString(caso.idioma) == "C" ? "Lehen" : "Segundo"));
        EXPECT_EQ(rt::applicationTitle(), "Orvanda");
        m_lista->cmd_Click(3);
    }
    EXPECT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
}

}  // namespace
