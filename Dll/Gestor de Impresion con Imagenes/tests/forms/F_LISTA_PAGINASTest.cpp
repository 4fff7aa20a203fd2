/*
 * Tests the dialog that lists a document's pages in its two modes: picking one highlighted row or
 * ticking several. The fixture writes a page file, loads its index and hands it to the dialog
 * before Form_Load fills the rows. Tests then change rows, press accept or cancel, and read the
 * result from the dialog's fields. What comes back is a position in the list, counted from 1, and
 * not the sheet number printed on the page.
 */
#include "F_LISTA_PAGINAS.h"
#include "PaginasPrueba.h"
#include "rtMsgBox.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class ListaPaginasTest : public ::testing::Test {
protected:
    // An index of pages whose sheet numbers are 7, 8, 9... described "Hoja n".
    rt::CollectionPtr indice(int p_intPaginas)
    {
        std::vector<PaginaPrueba> paginas(p_intPaginas);
        for (int i = 0; i < p_intPaginas; ++i) {
            // Sheet numbers start at 7 so that they never equal the position: row 2 has sheet 8. A
            // result that mixed up the two would show.
            paginas[i].hoja = QString::number(i + 7);
            paginas[i].descripcion = QStringLiteral("Hoja %1").arg(i + 1);
        }
        rt::CollectionPtr doc;
        return B_FUN_IMAGEN::colCargarIndicePaginas(fichero.escribir(paginas), doc);
    }
    // The dialog loaded and shown, its rows filled.
    void abrir(F_LISTA_PAGINAS& frm, rt::CollectionPtr p_colPaginas, bool p_booSeleccion, int p_lngPagina = 0)
    {
        // All the inputs are set before Form_Load, which fills the rows and applies the
        // preselection.
        frm.objGesMensajes = motor.pi.objGesMensajes();
        frm.colPaginas = std::move(p_colPaginas);
        frm.booModoSeleccion = p_booSeleccion;
        frm.lngPaginaSeleccionada = p_lngPagina;
        frm.Form_Load();
        frm.show();
    }
    QStringList seleccionadas(const F_LISTA_PAGINAS& frm) const
    {
        QStringList filas;
        // Column 0 holds the position, so the rows are named by position and not by sheet number.
        for (QTreeWidgetItem* item : frm.lvPaginas()->selectedItems())
            filas << item->text(0);
        return filas;
    }
    rt::ScopedMsgBoxRecorder boxes;
    PaginasPrueba fichero;
    MotorPrueba motor;
};

TEST_F(ListaPaginasTest, RowsArePositionsWithSheetAndDescriptionUnderTheMessageTitles)
{
    F_LISTA_PAGINAS frm;
    abrir(frm, indice(3), false);
    QTreeWidget* lista = frm.lvPaginas();
    ASSERT_EQ(lista->topLevelItemCount(), 3);
    EXPECT_EQ(lista->headerItem()->text(0), "Pos.");
    EXPECT_EQ(lista->headerItem()->text(1), "Pág.");
    EXPECT_EQ(lista->headerItem()->text(2), "Descripción");
    EXPECT_EQ(lista->topLevelItem(1)->text(0), "2");
    EXPECT_EQ(lista->topLevelItem(1)->text(1), "8");
    EXPECT_EQ(lista->topLevelItem(1)->text(2), "Hoja 2");
    EXPECT_EQ(frm.windowTitle(), "Lista de páginas");
    // An invalid value for the check state means that the row has no tick box at all in single
    // pick, which is different from an unticked one.
    EXPECT_EQ(lista->topLevelItem(0)->data(0, Qt::CheckStateRole), QVariant());
    for (const QString& texto : textosVentana(&frm))
        EXPECT_FALSE(texto.endsWith(" _")) << texto.toStdString();

    F_LISTA_PAGINAS otro;
    otro.strTituloAlternativo = "Seleccionar";
    abrir(otro, indice(1), false);
    EXPECT_EQ(otro.windowTitle(), "Seleccionar");
    EXPECT_TRUE(boxes->calls().empty()) << boxes->prompts().join("|").toStdString();
}

TEST_F(ListaPaginasTest, PreselectionInSinglePick)
{
    // Page 0 means no wish and falls back to the first row, while 4 and -1 are outside the three
    // rows and highlight nothing.
    const struct {
        int pagina;
        QStringList esperadas;
    } casos[] = {{0, {"1"}}, {2, {"2"}}, {3, {"3"}}, {4, {}}, {-1, {}}};
    for (const auto& caso : casos) {
        F_LISTA_PAGINAS frm;
        abrir(frm, indice(3), false, caso.pagina);
        EXPECT_EQ(seleccionadas(frm), caso.esperadas) << caso.pagina;
    }
    // In tick mode the requested page 2 is not highlighted.
    F_LISTA_PAGINAS seleccion;
    abrir(seleccion, indice(3), true, 2);
    EXPECT_TRUE(seleccionadas(seleccion).isEmpty());
}

TEST_F(ListaPaginasTest, SinglePickGivesTheFirstHighlightedRow)
{
    F_LISTA_PAGINAS frm;
    abrir(frm, indice(4), false, 1);
    QTreeWidget* lista = frm.lvPaginas();
    // Clears the preselected row. Then position 4 is highlighted before position 2, and the result
    // is 2: the order of the list decides, not the order of selection.
    lista->clearSelection();
    lista->topLevelItem(3)->setSelected(true);
    lista->topLevelItem(1)->setSelected(true);
    frm.cmd_Click(0);
    EXPECT_TRUE(frm.booAceptar);
    EXPECT_EQ(frm.lngPaginaSeleccionada, 2);
    EXPECT_EQ(frm.result(), QDialog::Accepted);
}

TEST_F(ListaPaginasTest, SelectionGivesTheTickedPositionsAscendingAndIgnoresHighlightedRows)
{
    F_LISTA_PAGINAS frm;
    abrir(frm, indice(8), true);
    QTreeWidget* lista = frm.lvPaginas();
    // Ticked out of order on purpose. Rows count from 0 and positions from 1, so 6, 1 and 2 come
    // back as 2, 3 and 7.
    for (int fila : {6, 1, 2})
        lista->topLevelItem(fila)->setCheckState(0, Qt::Checked);
    // Highlights position 5, which must not appear in the result.
    lista->topLevelItem(4)->setSelected(true);
    frm.cmd_Click(0);
    ASSERT_TRUE(frm.booAceptar);
    QList<int> posiciones;
    for (const rt::Variant& v : *frm.colPaginasSeleccionadas)
        posiciones << v.toLong();
    EXPECT_EQ(posiciones, QList<int>({2, 3, 7}));
    EXPECT_TRUE(boxes->calls().empty());
}

TEST_F(ListaPaginasTest, NoChoiceKeepsTheDialogOpenWithTheModesMessage)
{
    // A null list and an empty one behave alike. The wording of the message depends on the mode
    // alone.
    const struct {
        bool seleccion;
        bool sinLista;
        const char* mensaje;
    } casos[] = {{false, true, "Debe seleccionar una página"},
                 {false, false, "Debe seleccionar una página"},
                 {true, true, "Debe seleccionar alguna página"},
                 {true, false, "Debe seleccionar alguna página"}};
    for (const auto& caso : casos) {
        // The recorder belongs to the fixture and is shared by all the cases, so earlier prompts
        // are dropped first.
        boxes->clear();
        F_LISTA_PAGINAS frm;
        abrir(frm, caso.sinLista ? nullptr : rt::Collection::create(), caso.seleccion);
        EXPECT_EQ(frm.lvPaginas()->topLevelItemCount(), 0);
        frm.cmd_Click(0);
        EXPECT_FALSE(frm.booAceptar);
        EXPECT_TRUE(frm.isVisible());
        EXPECT_EQ(boxes->prompts(), QStringList({caso.mensaje}));
    }
}

TEST_F(ListaPaginasTest, CancelAndTheCloseBoxAcceptNothing)
{
    // Page 2 is preselected, so there is a row that could be taken; closing the window must drop
    // it just as the cancel button does.
    for (const bool cajaCierre : {false, true}) {
        F_LISTA_PAGINAS frm;
        abrir(frm, indice(2), false, 2);
        if (cajaCierre)
            frm.close();
        else
            frm.cmd_Click(1);
        EXPECT_FALSE(frm.booAceptar);
        EXPECT_FALSE(frm.isVisible());
        EXPECT_EQ(frm.result(), QDialog::Rejected);
    }
}

}  // namespace
