#include "platform/grid/GridDragScroll.h"

#include "platform/grid/StringGrid.h"

GridDragScroll::GridDragScroll(StringGrid* grid)
    : QObject(grid)
    , m_grid(grid)
{
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_dragging)
            follow(m_pos, true);
        else
            stop();
    });
}

void GridDragScroll::start(const QPoint& pos)
{
    m_dragging = true;
    m_pos = pos;
}

void GridDragScroll::moveTo(const QPoint& pos)
{
    if (m_dragging)
        follow(pos, false);
}

void GridDragScroll::stop()
{
    m_dragging = false;
    m_timer.stop();
}

void GridDragScroll::follow(const QPoint& pos, bool step)
{
    m_pos = pos;
    StringGrid& grid = *m_grid;
    const qint64 visibleRight = (grid.lastFullyVisibleCol() - grid.m_leftCol + 1) * StringGrid::ColPitch;
    const qint64 visibleBottom = (grid.lastFullyVisibleRow() - grid.m_topRow + 1) * StringGrid::RowPitch;
    const int dx = pos.x() < 0 ? -1 : (pos.x() >= visibleRight ? 1 : 0);
    const int dy = pos.y() < 0 ? -1 : (pos.y() >= visibleBottom ? 1 : 0);
    const qint64 col =
        dx == 0 ? qint64(grid.m_leftCol) + pos.x() / StringGrid::ColPitch : qint64(grid.m_col) + (step ? dx : 0);
    const qint64 row =
        dy == 0 ? qint64(grid.m_topRow) + pos.y() / StringGrid::RowPitch : qint64(grid.m_row) + (step ? dy : 0);
    grid.moveCurrent(col, row);
    if (dx == 0 && dy == 0)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}
