#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class StringGrid;

// A display-only grid follows a pointer dragged with the left button held: the cell under it becomes
// current, and outside the cells the current cell steps towards the pointer on a timer.
class GridDragScroll : public QObject
{
    Q_OBJECT
public:
    // How often the current cell steps towards a pointer dragged outside the cells.
    static constexpr int IntervalMs = 60;

    explicit GridDragScroll(StringGrid* grid);

    bool dragging() const { return m_dragging; }
    void start(const QPoint& pos);
    // The pointer moved to `pos` (viewport coordinates).
    void moveTo(const QPoint& pos);
    void stop();

private:
    void follow(const QPoint& pos, bool step);

    StringGrid* m_grid;
    bool m_dragging = false;
    QPoint m_pos;
    QTimer m_timer;
};
