/*
 * Presents one cell of a StringGrid to Qt accessibility as a table cell, keeping only its column
 * and row and asking the grid for everything else at each call. The cell counts as valid while the
 * grid exists and still reaches that column and row, so an interface that outlives a shrink
 * answers as invalid. Selected and current mean the same here: the grid's current cell.
 */
#include "platform/accessible/GridCellAccessible.h"

#include "platform/accessible/GridHeaderAccessible.h"
#include "platform/grid/GridInplaceEditor.h"
#include "platform/grid/StringGrid.h"

#include <QWidget>

GridCellAccessible::GridCellAccessible(StringGrid* grid, int col, int row)
    : GridPartAccessible(grid)
    , m_col(col)
    , m_row(row)
{
}

GridCellAccessible::~GridCellAccessible() = default;

bool GridCellAccessible::isValid() const
{
    // Indices past the grid's counts, after rows or columns are removed, make the cell invalid.
    return grid() != nullptr && m_col < grid()->colCount() && m_row < grid()->rowCount();
}

QString GridCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
        return {};
    // A screen reader receives C strings, which a NUL would end; it hears the rest of the text after
    // the sign for one. Copy still takes the cell's own text.
    QString text = grid()->cell(m_col, m_row);
    text.replace(QChar(u'\0'), QChar(u'\u2400'));
    return text;
}

void GridCellAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (!isValid() || !grid()->editable() || (t != QAccessible::Name && t != QAccessible::Value))
        return;
    grid()->editCell(m_col, m_row, text);
}

QRect GridCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect local = grid()->cellRect(m_col, m_row);
    // cellRect is in viewport coordinates; only the top-left corner is mapped to the screen, and
    // the size is kept.
    return QRect(grid()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role GridCellAccessible::role() const
{
    return QAccessible::Cell;
}

QAccessible::State GridCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = grid()->focusPolicy() != Qt::NoFocus;
    state.selectable = true;
    const bool current = isCurrent();
    state.selected = current;
    const QWidget* focus = grid()->window()->focusWidget();
    // Focused only when the cell is current and the keyboard focus is on the grid or its in-place
    // editor, so the cell stays focused while it is edited.
    state.focused = current && focus != nullptr && (focus == grid() || focus == grid()->inplaceEditor());
    if (grid()->editable())
        state.editable = true;
    else
        state.readOnly = true;
    if (!grid()->isEnabled())
        state.disabled = true;
    // A cell scrolled wholly out of the viewport is offscreen even while the grid is visible.
    if (!grid()->viewport()->rect().intersects(grid()->cellRect(m_col, m_row)))
        state.offscreen = true;
    if (!grid()->isVisible())
        state.invisible = true;
    return state;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool GridCellAccessible::isSelected() const
{
    return isValid() && isCurrent();
}

QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const
{
    return headerCells(Qt::Horizontal, m_col);
}

QList<QAccessibleInterface*> GridCellAccessible::rowHeaderCells() const
{
    return headerCells(Qt::Vertical, m_row);
}

QList<QAccessibleInterface*> GridCellAccessible::headerCells(Qt::Orientation orientation, int index) const
{
    if (!isValid())
        return {};
    // The header comes from the parent table when it implements GridHeaderSource; otherwise the
    // list is empty.
    const auto* source = dynamic_cast<const GridHeaderSource*>(parent());
    QAccessibleInterface* header = source ? source->headerCell(orientation, index) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

int GridCellAccessible::columnIndex() const
{
    return m_col;
}

int GridCellAccessible::rowIndex() const
{
    return m_row;
}

int GridCellAccessible::columnExtent() const
{
    // Each cell spans one column and one row.
    return 1;
}

int GridCellAccessible::rowExtent() const
{
    return 1;
}

QAccessibleInterface* GridCellAccessible::table() const
{
    return parent();
}

bool GridCellAccessible::isCurrent() const
{
    // No validity check here; isSelected and state check before calling it.
    return grid()->col() == m_col && grid()->row() == m_row;
}
