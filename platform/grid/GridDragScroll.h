#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>

// A display-only grid follows a pointer dragged with the left button held: the cell under it becomes
// current, and outside the cells the current cell steps towards the pointer on a timer. This keeps the drag
// and its timer; the grid says where a position takes the current cell.
class GridDragScroll : public QObject
{
    Q_OBJECT
public:
    // How often the current cell steps towards a pointer dragged outside the cells.
    static constexpr int IntervalMs = 60;

    // Makes the cell at `pos` (viewport coordinates) current, or with `step` the next one towards it; returns
    // whether `pos` lies outside the cells, where the stepping goes on.
    using Follow = std::function<bool(const QPoint& pos, bool step)>;

    GridDragScroll(QObject* parent, Follow follow);

    void start();
    // The pointer moved to `pos`.
    void moveTo(const QPoint& pos);
    void stop();

private:
    void follow(const QPoint& pos, bool step);

    Follow m_follow;
    bool m_dragging = false;
    QPoint m_pos;
    QTimer m_timer;
};
