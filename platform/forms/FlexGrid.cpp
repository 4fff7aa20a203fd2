#include "FlexGrid.h"

#include "Control.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace forms {

namespace {

constexpr int SubscriptOutOfRange = 381;

Qt::Alignment qtAlignment(int code, const QString& text)
{
    if (code == FlexGrid::General)
        return Qt::AlignVCenter | (rt::parseRegionalNumber(text) ? Qt::AlignRight : Qt::AlignLeft);
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    const int known = std::clamp(code, 0, 8);
    return horizontal[known / 3] | vertical[known % 3];
}

// Negative for a before b, as the sort order compares two cells.
int compareCells(const QString& a, const QString& b, int order)
{
    switch (order) {
    case FlexGrid::SortNumericAscending:
    case FlexGrid::SortNumericDescending: {
        const double x = rt::parseRegionalNumber(a).value_or(0);
        const double y = rt::parseRegionalNumber(b).value_or(0);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case FlexGrid::SortStringNoCaseAscending:
    case FlexGrid::SortStringNoCaseDescending:
        return rt::StrComp(a, b, rt::Compare::Text);
    case FlexGrid::SortStringAscending:
    case FlexGrid::SortStringDescending:
        return rt::StrComp(a, b);
    default: {
        // Generic: numbers by value, before texts; texts as they are.
        const auto x = rt::parseRegionalNumber(a);
        const auto y = rt::parseRegionalNumber(b);
        if (x && y)
            return *x < *y ? -1 : (*x > *y ? 1 : 0);
        if (x || y)
            return x ? -1 : 1;
        return rt::StrComp(a, b);
    }
    }
}

[[noreturn]] void raiseGridError(int number)
{
    switch (number) {
    case FlexGrid::InvalidRow: rt::raise(number, QStringLiteral("Valor de fila no válido"));
    case FlexGrid::InvalidColumn: rt::raise(number, QStringLiteral("Valor de columna no válido"));
    case FlexGrid::CannotRemoveLastRow: rt::raise(number, QStringLiteral("No se puede quitar la última fila no fija"));
    default: rt::raise(SubscriptOutOfRange, QStringLiteral("Subíndice fuera del intervalo"));
    }
}

// In a row one line of text high, top, centre and bottom alignment put the text on the
// same line, as the grid pads its cells: every cell of the row stands at one height.
class OneLineRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->rect.height() < 2 * option->fontMetrics.lineSpacing())
            option->displayAlignment = (option->displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    }
};

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(1, 1, parent), m_alignments(2, General)
{
    setItemDelegate(new OneLineRows(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Moving the current cell never scrolls the view; only setTopRow does.
    setAutoScroll(false);
    setHorizontalHeaderItem(0, new QTableWidgetItem);
    setVerticalHeaderItem(0, new QTableWidgetItem);
    setColWidth(0, -1);
    setColWidth(1, -1);
    connect(this, &QTableWidget::currentCellChanged, this, [this] { takeUserSelection(); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this] { emit dblClick(); });
    showSelection();
}

void FlexGrid::setRows(int rows)
{
    if (rows < m_fixedRows)
        raiseGridError(InvalidRow);
    setRowCount(rows - m_fixedRows);
    for (int r = 0; r < rowCount(); ++r) {
        if (!verticalHeaderItem(r))
            setVerticalHeaderItem(r, new QTableWidgetItem);
    }
    for (int c = m_fixedCols; c < cols(); ++c)
        applyAlignment(c);
    m_row = std::min(m_row, rows - 1);
    m_rowSel = std::min(m_rowSel, rows - 1);
    showSelection();
}

void FlexGrid::setCols(int cols)
{
    if (cols < m_fixedCols)
        raiseGridError(InvalidColumn);
    const int before = this->cols();
    setColumnCount(cols - m_fixedCols);
    m_alignments.resize(cols, General);
    for (int c = before; c < cols; ++c) {
        if (c >= m_fixedCols && !horizontalHeaderItem(c - m_fixedCols))
            setHorizontalHeaderItem(c - m_fixedCols, new QTableWidgetItem);
        setColWidth(c, -1);
    }
    m_col = std::min(m_col, cols - 1);
    m_colSel = std::min(m_colSel, cols - 1);
    showSelection();
}

void FlexGrid::setFixedRows(int fixedRows)
{
    if (fixedRows < 0 || fixedRows > 1 || fixedRows > rows())
        raiseGridError(InvalidRow);
    if (fixedRows == m_fixedRows)
        return;
    const int total = rows();
    if (fixedRows == 1) {
        // The first row becomes the header.
        for (int c = m_fixedCols; c < cols(); ++c)
            horizontalHeaderItem(c - m_fixedCols)->setText(textMatrix(0, c));
        m_corner = m_fixedCols ? verticalHeaderItem(0)->text() : QString();
        removeRow(0);
    } else {
        insertRow(0);
        setVerticalHeaderItem(0, new QTableWidgetItem(m_corner));
        for (int c = m_fixedCols; c < cols(); ++c)
            setItem(0, c - m_fixedCols, new QTableWidgetItem(horizontalHeaderItem(c - m_fixedCols)->text()));
    }
    m_fixedRows = fixedRows;
    horizontalHeader()->setVisible(fixedRows == 1);
    Q_ASSERT(rows() == total);
    for (int c = m_fixedCols; c < cols(); ++c)
        applyAlignment(c);
    showSelection();
}

void FlexGrid::setFixedCols(int fixedCols)
{
    if (fixedCols < 0 || fixedCols > 1 || fixedCols > cols())
        raiseGridError(InvalidColumn);
    if (fixedCols == m_fixedCols)
        return;
    std::vector<int> widths;
    for (int c = 0; c < cols(); ++c)
        widths.push_back(colWidth(c));
    if (fixedCols == 1) {
        for (int r = 0; r < rows(); ++r) {
            const QString first = textMatrix(r, 0);
            if (r < m_fixedRows)
                m_corner = first;
            else
                verticalHeaderItem(r - m_fixedRows)->setText(first);
        }
        removeColumn(0);
    } else {
        insertColumn(0);
        setHorizontalHeaderItem(0, new QTableWidgetItem(m_corner));
        for (int r = m_fixedRows; r < rows(); ++r)
            setItem(r - m_fixedRows, 0, new QTableWidgetItem(verticalHeaderItem(r - m_fixedRows)->text()));
    }
    m_fixedCols = fixedCols;
    verticalHeader()->setVisible(fixedCols == 1);
    for (int c = 0; c < cols(); ++c) {
        setColWidth(c, widths[c]);
        applyAlignment(c);
    }
    showSelection();
}

QString FlexGrid::textMatrix(int row, int col) const
{
    checkRow(row, SubscriptOutOfRange);
    checkCol(col, SubscriptOutOfRange);
    const QTableWidgetItem* item = cellItem(row, col);
    if (row < m_fixedRows && col < m_fixedCols)
        return m_corner;
    return item ? item->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkRow(row, SubscriptOutOfRange);
    checkCol(col, SubscriptOutOfRange);
    if (row < m_fixedRows && col < m_fixedCols) {
        m_corner = text;
        return;
    }
    QTableWidgetItem* item = cellItem(row, col, true);
    item->setText(text);
    if (row >= m_fixedRows && col >= m_fixedCols)
        item->setTextAlignment(qtAlignment(m_alignments[col], text));
}

void FlexGrid::clearAll()
{
    for (int r = 0; r < rows(); ++r) {
        for (int c = 0; c < cols(); ++c)
            setTextMatrix(r, c, QString());
    }
}

void FlexGrid::addItem(const QString& line, int index)
{
    if (index == -1)
        index = rows();
    if (index < m_fixedRows || index > rows())
        raiseGridError(SubscriptOutOfRange);
    insertRow(index - m_fixedRows);
    setVerticalHeaderItem(index - m_fixedRows, new QTableWidgetItem);
    const QStringList texts = line.split(QLatin1Char('\t'));
    for (int c = 0; c < cols(); ++c)
        setTextMatrix(index, c, c < texts.size() ? texts[c] : QString());
    showSelection();
}

void FlexGrid::removeItem(int index)
{
    if (index < 0 || index >= rows())
        raiseGridError(SubscriptOutOfRange);
    if (rows() - m_fixedRows <= 1)
        raiseGridError(CannotRemoveLastRow);
    if (index < m_fixedRows)
        raiseGridError(InvalidRow);
    removeRow(index - m_fixedRows);
    m_row = std::min(m_row, rows() - 1);
    m_rowSel = std::min(m_rowSel, rows() - 1);
    showSelection();
}

void FlexGrid::setRow(int row)
{
    checkRow(row, InvalidRow);
    m_row = m_rowSel = row;
    showSelection();
}

void FlexGrid::setCol(int col)
{
    checkCol(col, InvalidColumn);
    m_col = m_colSel = col;
    showSelection();
}

void FlexGrid::setRowSel(int row)
{
    checkRow(row, InvalidRow);
    m_rowSel = row;
    showSelection();
}

void FlexGrid::setColSel(int col)
{
    checkCol(col, InvalidColumn);
    m_colSel = col;
    showSelection();
}

int FlexGrid::topRow() const
{
    const int top = rowAt(0);
    return (top < 0 ? 0 : top) + m_fixedRows;
}

void FlexGrid::setTopRow(int row)
{
    checkRow(row, InvalidRow);
    if (row < m_fixedRows)
        raiseGridError(InvalidRow);
    verticalScrollBar()->setValue(row - m_fixedRows);
    scrollTo(model()->index(row - m_fixedRows, 0), QAbstractItemView::PositionAtTop);
}

bool FlexGrid::rowIsVisible(int row) const
{
    checkRow(row, InvalidRow);
    if (row < m_fixedRows)
        return horizontalHeader()->isVisible();
    const int tableRow = row - m_fixedRows;
    const int top = rowViewportPosition(tableRow);
    return top >= 0 && top + rowHeight(tableRow) <= viewport()->height();
}

int FlexGrid::colWidth(int col) const
{
    checkCol(col, SubscriptOutOfRange);
    const int pixels = col < m_fixedCols ? verticalHeader()->width() : columnWidth(col - m_fixedCols);
    const bool hidden = col < m_fixedCols ? !verticalHeader()->isVisible() : isColumnHidden(col - m_fixedCols);
    return hidden ? 0 : pixels * TwipsPerPixel;
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCol(col, SubscriptOutOfRange);
    if (twips < 0)
        twips = DefaultColumnWidth;
    const int pixels = int(std::lround(twips / double(TwipsPerPixel)));
    if (col < m_fixedCols) {
        verticalHeader()->setVisible(twips > 0);
        verticalHeader()->setFixedWidth(pixels);
        return;
    }
    setColumnHidden(col - m_fixedCols, twips == 0);
    if (twips > 0)
        setColumnWidth(col - m_fixedCols, pixels);
}

int FlexGrid::colAlignment(int col) const
{
    checkCol(col, SubscriptOutOfRange);
    return m_alignments[col];
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    checkCol(col, SubscriptOutOfRange);
    if (alignment < LeftTop || alignment > General)
        rt::raise(380, QStringLiteral("El valor de la propiedad ColAlignment no es válido."));
    m_alignments[col] = alignment;
    applyAlignment(col);
}

void FlexGrid::sort(int order)
{
    if (order <= SortNone || order > SortStringDescending)
        return;
    const int first = std::max(std::min(m_row, m_rowSel), m_fixedRows);
    const int last = std::max(m_row, m_rowSel);
    const int keyFirst = std::min(m_col, m_colSel);
    const int keyLast = std::max(m_col, m_colSel);
    if (last <= first)
        return;
    std::vector<QStringList> lines;
    for (int r = first; r <= last; ++r) {
        QStringList line;
        for (int c = 0; c < cols(); ++c)
            line.append(textMatrix(r, c));
        lines.push_back(line);
    }
    const bool descending = order % 2 == 0;
    std::stable_sort(lines.begin(), lines.end(), [&](const QStringList& a, const QStringList& b) {
        for (int c = keyFirst; c <= keyLast; ++c) {
            const int result = compareCells(a[c], b[c], order);
            if (result != 0)
                return descending ? result > 0 : result < 0;
        }
        return false;
    });
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < cols(); ++c)
            setTextMatrix(r, c, lines[r - first][c]);
    }
}

void FlexGrid::checkRow(int row, int error) const
{
    if (row < 0 || row >= rows())
        raiseGridError(error);
}

void FlexGrid::checkCol(int col, int error) const
{
    if (col < 0 || col >= cols())
        raiseGridError(error);
}

QTableWidgetItem* FlexGrid::cellItem(int row, int col, bool create)
{
    if (row < m_fixedRows)
        return horizontalHeaderItem(col - m_fixedCols);
    if (col < m_fixedCols)
        return verticalHeaderItem(row - m_fixedRows);
    QTableWidgetItem* cell = item(row - m_fixedRows, col - m_fixedCols);
    if (!cell && create) {
        cell = new QTableWidgetItem;
        setItem(row - m_fixedRows, col - m_fixedCols, cell);
    }
    return cell;
}

const QTableWidgetItem* FlexGrid::cellItem(int row, int col) const
{
    return const_cast<FlexGrid*>(this)->cellItem(row, col, false);
}

void FlexGrid::applyAlignment(int col)
{
    if (col < m_fixedCols)
        return;
    for (int r = m_fixedRows; r < rows(); ++r) {
        if (QTableWidgetItem* cell = cellItem(r, col, true))
            cell->setTextAlignment(qtAlignment(m_alignments[col], cell->text()));
    }
}

// The selected cells below and right of the fixed ones are highlighted; the current cell
// stays where it is (the view does not scroll to it).
void FlexGrid::showSelection()
{
    m_showing = true;
    const QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    QItemSelection selection;
    const int top = std::max(std::min(m_row, m_rowSel), m_fixedRows) - m_fixedRows;
    const int bottom = std::max(m_row, m_rowSel) - m_fixedRows;
    const int left = std::max(std::min(m_col, m_colSel), m_fixedCols) - m_fixedCols;
    const int right = std::max(m_col, m_colSel) - m_fixedCols;
    if (top <= bottom && left <= right && bottom >= 0 && right >= 0)
        selection.select(model()->index(top, left), model()->index(bottom, right));
    selectionModel()->select(selection, flags);
    if (m_row >= m_fixedRows && m_col >= m_fixedCols)
        selectionModel()->setCurrentIndex(model()->index(m_row - m_fixedRows, m_col - m_fixedCols),
                                          QItemSelectionModel::NoUpdate);
    m_showing = false;
    emit selChange();
}

// A cell the user clicks becomes current and the whole selection.
void FlexGrid::takeUserSelection()
{
    if (m_showing || currentRow() < 0 || currentColumn() < 0)
        return;
    m_row = m_rowSel = currentRow() + m_fixedRows;
    m_col = m_colSel = currentColumn() + m_fixedCols;
    showSelection();
}

}  // namespace forms
