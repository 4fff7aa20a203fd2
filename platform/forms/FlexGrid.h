#pragma once
#include <QString>
#include <QTableWidget>

namespace forms {

// The flexible grid the original's windows show, over a Qt table. Rows and columns are
// counted from 0 and include the fixed ones: fixed row 0 is the table's column header and
// fixed column 0 its row header (at most one of each), the other rows and columns are the
// table's cells. Widths are in twips (15 a pixel); width 0 hides a column. Out-of-range
// rows and columns raise rt::Error: 381 for a cell, 30009 / 30010 for the current row or
// column; removing the last row that is not fixed is 30015. Tab and Shift+Tab move the
// focus to the next and previous control and the arrows move from cell to cell; a program
// that wants Tab to move from cell to cell too turns tab key navigation on.
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    // Column alignment codes: 0-2 left, 3-5 centred, 6-8 right (each top, centre, bottom),
    // 9 general (texts left, numbers right).
    enum Alignment {
        LeftTop, LeftCenter, LeftBottom, CenterTop, CenterCenter, CenterBottom,
        RightTop, RightCenter, RightBottom, General
    };
    // Sort orders: generic (numbers by value, then texts), numeric, texts without regard
    // to case, texts exactly; each ascending or descending.
    enum SortOrder {
        SortNone, SortGenericAscending, SortGenericDescending, SortNumericAscending, SortNumericDescending,
        SortStringNoCaseAscending, SortStringNoCaseDescending, SortStringAscending, SortStringDescending
    };

    static constexpr int InvalidRow = 30009;
    static constexpr int InvalidColumn = 30010;
    static constexpr int CannotRemoveLastRow = 30015;
    static constexpr int DefaultColumnWidth = 960;  // twips

    // Two rows and two columns, one of each fixed.
    explicit FlexGrid(QWidget* parent = nullptr);

    int rows() const { return fixedRows() + rowCount(); }
    void setRows(int rows);
    int cols() const { return fixedCols() + columnCount(); }
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int fixedRows);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int fixedCols);

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The current cell's text.
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }
    // Empties every cell, fixed ones included; rows and columns stay.
    void clearAll();

    // Inserts a row at that index (at the end when -1) holding the tab-separated texts
    // from column 0 on. The current row and selection keep their numbers.
    void addItem(const QString& line, int index = -1);
    void removeItem(int index);

    // The current cell and the other corner of the selection, which is highlighted.
    int row() const { return m_row; }
    void setRow(int row);
    int col() const { return m_col; }
    void setCol(int col);
    int rowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int colSel() const { return m_colSel; }
    void setColSel(int col);

    // The first row below the fixed ones that the view shows; setting it scrolls.
    int topRow() const;
    void setTopRow(int row);
    bool rowIsVisible(int row) const;

    int colWidth(int col) const;
    // Twips; 0 hides the column, a negative width takes the default.
    void setColWidth(int col, int twips);
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    // Sorts the rows between row() and rowSel() by the columns between col() and colSel(),
    // the leftmost first.
    void sort(int order);

signals:
    // The current cell or the selection changed.
    void selChange();
    void dblClick();

private:
    void checkRow(int row, int error) const;
    void checkCol(int col, int error) const;
    QTableWidgetItem* cellItem(int row, int col, bool create);
    const QTableWidgetItem* cellItem(int row, int col) const;
    void applyAlignment(int col);
    void showSelection();
    void takeUserSelection();

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    QString m_corner;
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    std::vector<int> m_alignments;  // one for each column, fixed ones included
    bool m_showing = false;         // the wrapper itself is moving the selection
};

}  // namespace forms
