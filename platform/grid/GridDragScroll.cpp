/*
 * Tracks a drag between start and stop: each move hands its position to the Follow callback, and
 * while that reports the pointer outside the cells, a timer repeats the call in step mode.
 */
#include "platform/grid/GridDragScroll.h"

#include <utility>

GridDragScroll::GridDragScroll(QObject* parent, Follow follow)
    : QObject(parent)
    , m_follow(std::move(follow))
{
    m_timer.setInterval(IntervalMs);
    // The timer runs only while a drag lies outside the cells: stop() ends both.
    connect(&m_timer, &QTimer::timeout, this, [this] { this->follow(m_pos, true); });
}

void GridDragScroll::start()
{
    m_dragging = true;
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
    // Kept so that each timer tick steps towards where the pointer last was.
    m_pos = pos;
    if (!m_follow(pos, step))
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}
