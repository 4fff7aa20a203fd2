/*
 * Exercises forms::FlexGrid in two numberings at once: the grid's own, which counts fixed rows and
 * columns, and that of the Qt table beneath, which leaves them out. With one fixed row, grid row 1
 * is therefore Qt row 0. The fixture starts with a header and one empty row; tests that need a
 * known list insert their rows ahead of that empty one and then remove it, because removeItem
 * refuses to take the last plain row. Refused calls are compared by error number, and the drawing,
 * clicking and scrolling tests show the grid first.
 */
#include "FlexGrid.h"
#include "rtError.h"

#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

using forms::FlexGrid;

namespace {

// Gives 0 when the step throws nothing, so a call that wrongly succeeds fails the comparison with
// a nonzero error number. An exception of another type passes through to the test framework.
int errorNumber(const std::function<void()>& step)
{
    try {
        step();
    } catch (const rt::Error& e) {
        return e.number();
    }
    return 0;
}

// A grid as a list window has it: one fixed header row, no fixed column.
class FlexGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With no fixed column, grid and Qt column numbers agree; row numbers still differ by one.
        grid.setFixedCols(0);
        grid.setCols(3);
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(0, c, QStringLiteral("Col%1").arg(c));
    }
    QStringList column(int c) const
    {
        QStringList texts;
        // Starts below the header, so the first text belongs to grid row 1. Empty rows are
        // included as empty texts.
        for (int r = grid.fixedRows(); r < grid.rows(); ++r)
            texts.append(grid.textMatrix(r, c));
        return texts;
    }

    FlexGrid grid;
};

TEST(FlexGrid, StartsWithTwoRowsAndColumnsOneOfEachFixed)
{
    FlexGrid grid;
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    // One text for each kind of place: corner, column header, row header and plain cell. Grid cell
    // (1, 1) must come out as Qt item (0, 0).
    grid.setTextMatrix(0, 0, "esquina");
    grid.setTextMatrix(0, 1, "cabecera");
    grid.setTextMatrix(1, 0, "fila");
    grid.setTextMatrix(1, 1, "celda");
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "cabecera");
    EXPECT_EQ(grid.verticalHeaderItem(0)->text(), "fila");
    EXPECT_EQ(grid.item(0, 0)->text(), "celda");
    // Turning the fixed column into a plain one keeps every text in its place.
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.textMatrix(0, 0), "esquina");
    EXPECT_EQ(grid.textMatrix(0, 1), "cabecera");
    EXPECT_EQ(grid.textMatrix(1, 0), "fila");
    EXPECT_EQ(grid.textMatrix(1, 1), "celda");
    // Fixing them again must move the texts back into the headers, the corner included.
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    EXPECT_EQ(grid.textMatrix(0, 0), "esquina");
    EXPECT_EQ(grid.textMatrix(1, 1), "celda");
}

TEST_F(FlexGridTest, AddedRowsTakeTheirTabSeparatedTextsAndTheLastRowCannotGo)
{
    // Four texts for three columns: the last one has no column to go to. The single text of the
    // next row leaves its other cells empty.
    grid.addItem("a\tb\tc\textra", 1);
    grid.addItem("d", 2);
    // Header, two added rows and the empty starting row, now pushed down to row 3.
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(column(0), QStringList({"a", "d", ""}));
    EXPECT_EQ(column(2), QStringList({"c", "", ""}));
    // Without a row number the new row goes to the end.
    grid.addItem("fin");
    EXPECT_EQ(grid.textMatrix(4, 0), "fin");

    // Rows 1 to 4 hold "a", "d", "" and "fin". Once row 3 is gone, removing row 1 twice takes "a"
    // and then "d", since the rows below move up.
    grid.removeItem(3);
    grid.removeItem(1);
    grid.removeItem(1);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(column(0), QStringList({"fin"}));
    EXPECT_EQ(errorNumber([&] { grid.removeItem(1); }), FlexGrid::CannotRemoveLastRow);
    EXPECT_EQ(grid.rows(), 2);
    // With two rows, 0 would put the new row in the header's place and 3 would leave a gap after
    // the end.
    EXPECT_EQ(errorNumber([&] { grid.addItem("x", 0); }), 381);
    EXPECT_EQ(errorNumber([&] { grid.addItem("x", 3); }), 381);
    // Setting the row count may leave the header alone.
    grid.setRows(1);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 1), "Col1");
    EXPECT_EQ(errorNumber([&] { grid.setRows(0); }), FlexGrid::InvalidRow);
}

TEST_F(FlexGridTest, CellsAndCurrentCellOutOfRangeAreErrors)
{
    // Bad cell coordinates give 381, while a bad current row or column has a number of its own.
    EXPECT_EQ(errorNumber([&] { grid.textMatrix(2, 0); }), 381);
    EXPECT_EQ(errorNumber([&] { grid.setTextMatrix(0, 3, "x"); }), 381);
    EXPECT_EQ(errorNumber([&] { grid.setRow(2); }), FlexGrid::InvalidRow);
    EXPECT_EQ(errorNumber([&] { grid.setCol(-1); }), FlexGrid::InvalidColumn);
    EXPECT_EQ(errorNumber([&] { grid.setColWidth(5, 10); }), 381);
    // Column 0 exists, so here it is the alignment code that is refused, with 380 instead of 381.
    EXPECT_EQ(errorNumber([&] { grid.setColAlignment(0, 10); }), 380);
    // The current cell may lie in the fixed row, and setText then writes the header.
    grid.setRow(0);
    grid.setCol(2);
    grid.setText("cabecera");
    EXPECT_EQ(grid.textMatrix(0, 2), "cabecera");
}

TEST_F(FlexGridTest, WidthsInTwipsAndWidthZeroHidesTheColumn)
{
    grid.setColWidth(0, 1500);
    grid.setColWidth(1, 0);
    EXPECT_EQ(grid.colWidth(0), 1500);
    // Qt's own width is in pixels: 1500 twips at 15 to the pixel make 100.
    EXPECT_EQ(grid.columnWidth(0), 100);
    EXPECT_EQ(grid.colWidth(1), 0);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.colWidth(2), FlexGrid::DefaultColumnWidth);
    // A width above zero brings the hidden column back.
    grid.setColWidth(1, 3000);
    EXPECT_FALSE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.colWidth(1), 3000);
}

TEST_F(FlexGridTest, AlignmentCodesPlaceTheCellTexts)
{
    grid.setTextMatrix(1, 0, "texto");
    grid.setTextMatrix(1, 1, "1.234,56");
    // Code 9 is the one that looks at the content: text goes left and a number such as "1.234,56"
    // goes right. The other codes treat both alike.
    const struct {
        int code;
        Qt::Alignment text;
        Qt::Alignment number;
    } cases[] = {
        {0, Qt::AlignLeft | Qt::AlignTop, Qt::AlignLeft | Qt::AlignTop},
        {1, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter},
        {3, Qt::AlignHCenter | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignTop},
        {4, Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter},
        {7, Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter},
        {8, Qt::AlignRight | Qt::AlignBottom, Qt::AlignRight | Qt::AlignBottom},
        {9, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter},
    };
    for (const auto& c : cases) {
        // The texts are already there, so setting the alignment has to restyle existing items.
        grid.setColAlignment(0, c.code);
        grid.setColAlignment(1, c.code);
        EXPECT_EQ(grid.colAlignment(0), c.code);
        EXPECT_EQ(Qt::Alignment(grid.item(0, 0)->textAlignment()), c.text) << c.code;
        EXPECT_EQ(Qt::Alignment(grid.item(0, 1)->textAlignment()), c.number) << c.code;
    }
    // A row added later takes its column's alignment.
    grid.setColAlignment(0, 7);
    grid.addItem("nuevo");
    // The added row is grid row 2, hence Qt row 1.
    EXPECT_EQ(Qt::Alignment(grid.item(1, 0)->textAlignment()), Qt::AlignRight | Qt::AlignVCenter);
}

// The first pixel row, from the top of the cell, that holds text: pixels far from the
// cell's background.
int firstInkRow(const QImage& image, const QRect& cell)
{
    // The corner pixel stands for the background, so the rectangle must not begin on ink or on a
    // border line. The result is relative to the cell's top, and -1 means that no ink was found.
    const int background = qGray(image.pixel(cell.topLeft()));
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - background) > 100)
                return y - cell.top();
    return -1;
}

TEST(FlexGrid, TheCellsOfARowOneLineHighStandAtOneHeightWhateverTheirVerticalAlignment)
{
    FlexGrid grid;
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setCols(3);
    for (int c = 0; c < 3; ++c) {
        // The same digits in each cell, so a difference in the first ink row can come from the
        // placement alone.
        grid.setTextMatrix(0, c, QStringLiteral("2008"));
        grid.setColWidth(c, 1200);
    }
    grid.setColAlignment(1, FlexGrid::CenterTop);
    grid.setColAlignment(2, FlexGrid::CenterCenter);
    grid.setShowGrid(false);
    grid.resize(300, 200);
    grid.show();
    // The low row has 5 pixels to spare, too little for the alignment to show; the tall one has
    // three spare lines, so centred text must start lower than top-aligned text.
    const int oneLine = grid.fontMetrics().lineSpacing() + 5;
    const int tall = 4 * grid.fontMetrics().lineSpacing();
    for (const int height : {oneLine, tall}) {
        grid.setRowHeight(0, height);
        const QImage image = grid.viewport()->grab().toImage();
        // One pixel is cut from each side to keep the cell's edge out of the measurement.
        const QRect top = grid.visualItemRect(grid.item(0, 1)).adjusted(1, 1, -1, -1);
        const QRect centre = grid.visualItemRect(grid.item(0, 2)).adjusted(1, 1, -1, -1);
        // Without this, two blank cells would both give -1 and pass as equal.
        ASSERT_GE(firstInkRow(image, top), 0);
        if (height == oneLine)
            EXPECT_EQ(firstInkRow(image, top), firstInkRow(image, centre));
        else
            EXPECT_LT(firstInkRow(image, top), firstInkRow(image, centre));
    }
}

TEST_F(FlexGridTest, TheSelectionIsHighlightedWithoutScrolling)
{
    for (int i = 1; i <= 5; ++i)
        grid.addItem(QStringLiteral("%1\tx\ty").arg(i), i);
    grid.removeItem(6);
    // Created after the filling, so that just the four setter calls below are counted.
    QSignalSpy cambios(&grid, &FlexGrid::selChange);
    grid.setCol(0);
    grid.setRow(3);
    grid.setColSel(2);
    grid.setRowSel(3);
    EXPECT_EQ(cambios.count(), 4);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.rowSel(), 3);
    EXPECT_EQ(grid.colSel(), 2);
    // Columns 0 to 2 of grid row 3, which the Qt model numbers 2.
    const auto selected = grid.selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 3);
    for (const auto& index : selected)
        EXPECT_EQ(index.row(), 2);
    EXPECT_EQ(grid.currentRow(), 2);

    // A click on a cell makes it current and the whole selection.
    grid.resize(400, 300);
    grid.show();
    // The click needs a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid, 60000));
    const QRect cell = grid.visualRect(grid.model()->index(0, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.rowSel(), 1);
}

TEST_F(FlexGridTest, TopRowAndRowVisibility)
{
    for (int i = 1; i <= 60; ++i)
        grid.addItem(QString::number(i), i);
    grid.removeItem(61);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid, 60000));
    EXPECT_EQ(grid.topRow(), 1);
    EXPECT_TRUE(grid.rowIsVisible(1));
    EXPECT_FALSE(grid.rowIsVisible(40));
    grid.setRow(40);
    EXPECT_FALSE(grid.rowIsVisible(40));  // selecting does not scroll
    // Twenty rows follow row 40, enough to fill the 200 pixel window, so it can really reach the
    // top.
    grid.setTopRow(40);
    EXPECT_EQ(grid.topRow(), 40);
    EXPECT_TRUE(grid.rowIsVisible(40));
    EXPECT_FALSE(grid.rowIsVisible(1));
    // The fixed header cannot be the first scrolled row.
    EXPECT_EQ(errorNumber([&] { grid.setTopRow(0); }), FlexGrid::InvalidRow);
}

TEST_F(FlexGridTest, SortingOrdersTheSelectedRowsByTheSelectedColumns)
{
    const char* lines[] = {"10\tb\tB", "2\ta\ta", "x\tB\tc", "1,5\ta\tA", "-3\tC\tb"};
    for (int i = 0; i < 5; ++i)
        grid.addItem(QString::fromUtf8(lines[i]), i + 1);
    grid.removeItem(6);
    // Selects all plain rows, then the key columns. Column 0 has different texts, so it identifies
    // the rows afterwards. Each call starts from the order the previous one left, which decides
    // how equal keys come out.
    const auto sortRows = [&](int order, int keyFrom, int keyTo) {
        grid.setRow(1);
        grid.setRowSel(grid.rows() - 1);
        grid.setCol(keyFrom);
        grid.setColSel(keyTo);
        grid.sort(order);
        return column(0);
    };
    // Numbers compare by value, with "1,5" read as one and a half, and come before text.
    EXPECT_EQ(sortRows(FlexGrid::SortGenericAscending, 0, 0), QStringList({"-3", "1,5", "2", "10", "x"}));
    EXPECT_EQ(sortRows(FlexGrid::SortGenericDescending, 0, 0), QStringList({"x", "10", "2", "1,5", "-3"}));
    // Here "x" counts as 0, so it falls between -3 and 1,5.
    EXPECT_EQ(sortRows(FlexGrid::SortNumericAscending, 0, 0), QStringList({"-3", "x", "1,5", "2", "10"}));
    // Texts exactly: capitals first; without regard to case the order of equal keys stays.
    EXPECT_EQ(sortRows(FlexGrid::SortStringAscending, 1, 1), QStringList({"x", "-3", "1,5", "2", "10"}));
    // The rows "1,5" and "2" tie on a/a and keep their order; "10" (b/b) precedes "x" (b/c)
    // through the second key.
    EXPECT_EQ(sortRows(FlexGrid::SortStringNoCaseAscending, 1, 2), QStringList({"1,5", "2", "10", "x", "-3"}));
    // Only the rows between Row and RowSel move.
    grid.setRow(2);
    grid.setRowSel(3);
    grid.setCol(0);
    grid.sort(FlexGrid::SortStringDescending);
    EXPECT_EQ(column(0), QStringList({"1,5", "2", "10", "x", "-3"}));
    // The range may be given upwards. As text "2" is above "10", so descending changes nothing,
    // while ascending swaps the two.
    grid.setRow(3);
    grid.setRowSel(2);
    grid.sort(FlexGrid::SortStringDescending);
    EXPECT_EQ(column(0), QStringList({"1,5", "2", "10", "x", "-3"}));
    grid.sort(FlexGrid::SortStringAscending);
    EXPECT_EQ(column(0), QStringList({"1,5", "10", "2", "x", "-3"}));
}

}  // namespace
