// The keys, the wheel and the pointer on a grid: moving the current cell, opening the editor, asking for the
// menu, undo and redo.
#include "platform/grid/StringGrid.h"

#include "platform/grid/GridDragScroll.h"
#include "platform/grid/GridInplaceEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

// One notch of a standard wheel reports 120 in angleDelta. wheelEvent moves one row per whole step
// and keeps the rest, so small touchpad deltas add up: three events of 40 make one step.
constexpr int WheelStep = 120;

// True only for non-empty text in which every UTF-16 unit is at least 32 and not 127. Text holding
// any control character therefore never opens the editor, while an accented letter passes.
bool isTypedText(const QString& text)
{
    if (text.isEmpty())
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 32 && c.unicode() != 127; });
}

} // namespace

// Maps a navigation key to a move of the current cell and/or the view origin, and returns whether
// the key was one it handles. Any other key returns false, so keyPressEvent can go on to its own
// shortcuts. Ctrl+Up or Ctrl+Down scrolls the view by one row without moving the current cell,
// while Ctrl+Left or Ctrl+Right moves both by a page of columns.
bool StringGrid::navigate(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    // The targets are computed in 64 bits so a page step cannot overflow int. They may land below
    // zero or past the last cell: Up at row 0 passes row -1 to moveCurrent.
    const qint64 col = m_col;
    const qint64 row = m_row;
    // A page is the count of fully visible rows below the top row, at least one. With rows 10 to
    // 29 fully visible the page is 19, so PageDown from row 12 sets the origin to 29 and moves to
    // row 31.
    const int rowPage = int(std::max<qint64>(1, lastFullyVisibleRow() - m_topRow));
    const int colPage = int(std::max<qint64>(1, lastFullyVisibleCol() - m_leftCol));
    switch (key) {
    case Qt::Key_Up:
        if (ctrl)
            setOrigin(m_leftCol, qint64(m_topRow) - 1);
        else
            moveCurrent(col, row - 1);
        return true;
    case Qt::Key_Down:
        if (ctrl)
            setOrigin(m_leftCol, qint64(m_topRow) + 1);
        else
            moveCurrent(col, row + 1);
        return true;
    case Qt::Key_Left:
        if (ctrl) {
            setOrigin(qint64(m_leftCol) - colPage, m_topRow);
            moveCurrent(col - colPage, row);
        } else {
            moveCurrent(col - 1, row);
        }
        return true;
    case Qt::Key_Right:
        if (ctrl) {
            setOrigin(qint64(m_leftCol) + colPage, m_topRow);
            moveCurrent(col + colPage, row);
        } else {
            moveCurrent(col + 1, row);
        }
        return true;
    case Qt::Key_Home:
        // Home goes to column 0 of the same row, and Ctrl+Home to the first cell. End goes to the
        // last shown column, and with Ctrl also to the last shown row.
        moveCurrent(0, ctrl ? 0 : row);
        return true;
    case Qt::Key_End:
        moveCurrent(m_shownCounts.cols - 1, ctrl ? m_shownCounts.rows - 1 : row);
        return true;
    case Qt::Key_PageUp:
        // Ctrl+PageUp and Ctrl+PageDown leave the view where it is and jump to its top row or its
        // last fully visible row, in the same column.
        if (ctrl) {
            moveCurrent(col, m_topRow);
        } else {
            setOrigin(m_leftCol, qint64(m_topRow) - rowPage);
            moveCurrent(col, row - rowPage);
        }
        return true;
    case Qt::Key_PageDown:
        if (ctrl) {
            moveCurrent(col, lastFullyVisibleRow());
        } else {
            setOrigin(m_leftCol, qint64(m_topRow) + rowPage);
            moveCurrent(col, row + rowPage);
        }
        return true;
    default:
        return false;
    }
}

void StringGrid::takeFocus(Qt::FocusReason reason)
{
    // While the editor is open it, not the grid, receives the focus, so the caret stays where
    // typing goes.
    if (m_editorOpen)
        m_editor->setFocus(reason);
    else
        setFocus(reason);
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    // While the editor is open, every key is forwarded to it unchanged and the grid handles none
    // itself.
    if (m_editorOpen) {
        QCoreApplication::sendEvent(m_editor, event);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (navigate(event->key(), modifiers)) {
        event->accept();
        return;
    }
    // Plain means no Ctrl, Alt or Meta. Shift and the keypad flag still count as plain, so
    // Shift+letter starts an edit with the capital letter.
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Only the keypad flag is dropped, so each shortcut compares an exact modifier set:
    // Ctrl+Shift+Z is redo, while Ctrl+Alt+Z matches none of them and is ignored.
    const Qt::KeyboardModifiers chord = modifiers & ~Qt::KeypadModifier;
    // The Menu key, or Shift+F10, asks for the context menu at the bottom-left corner of the
    // current cell, mapped to screen coordinates.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && chord == Qt::ShiftModifier)) {
        emit contextMenuRequested(viewport()->mapToGlobal(cellRect(m_col, m_row).bottomLeft()));
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Z && chord == (Qt::ControlModifier | Qt::ShiftModifier))
        || (event->key() == Qt::Key_Y && chord == Qt::ControlModifier)) {
        emit redoRequested();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Z && chord == Qt::ControlModifier) {
        emit undoRequested();
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return opens the editor with the whole text selected, and F2 opens it with the caret at
        // the end.
        openEditor(true);
        event->accept();
        return;
    case Qt::Key_F2:
        openEditor(false);
        event->accept();
        return;
    case Qt::Key_Backspace:
        // On an editable grid, Backspace opens the editor with everything selected and deletes the
        // selection, leaving the cell empty. On a read-only grid the key is still consumed.
        if (plain && m_editable) {
            openEditor(true);
            m_editor->backspace();
        }
        event->accept();
        return;
    // These keys are consumed without any effect, so they do not reach the parent widget.
    case Qt::Key_Delete:
    case Qt::Key_Escape:
    case Qt::Key_Insert:
        event->accept();
        return;
    default:
        break;
    }
    // Typed text replaces the cell: openEditor selects everything and the insert overwrites the
    // selection. A read-only grid still accepts the key.
    if (plain && isTypedText(event->text())) {
        if (m_editable) {
            openEditor(true);
            m_editor->insert(TypedText(*event));
        }
        event->accept();
        return;
    }
    // Any other key goes on to the parent widget.
    event->ignore();
}

void StringGrid::wheelEvent(QWheelEvent* event)
{
    // A positive delta moves the current cell up one row per WheelStep, and the remainder keeps
    // its sign. For example, -50 then -80 sums to -130, moves down once and leaves -10.
    m_wheelRemainder += event->angleDelta().y();
    while (m_wheelRemainder >= WheelStep) {
        m_wheelRemainder -= WheelStep;
        navigate(Qt::Key_Up, Qt::NoModifier);
    }
    while (m_wheelRemainder <= -WheelStep) {
        m_wheelRemainder += WheelStep;
        navigate(Qt::Key_Down, Qt::NoModifier);
    }
    event->accept();
}

void StringGrid::focusInEvent(QFocusEvent*)
{
    // The base class would repaint the whole grid; only the current cell changes its look.
    if (m_editorOpen)
        m_editor->setFocus(Qt::OtherFocusReason);
    updateCell(m_col, m_row);
    announceFocusIn();
}

void StringGrid::focusOutEvent(QFocusEvent*)
{
    // Only the current cell's look depends on the focus, so only that cell is repainted.
    updateCell(m_col, m_row);
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    // The focus is taken first, so a right click still focuses the grid before the menu request,
    // and an open editor keeps the focus.
    takeFocus(Qt::MouseFocusReason);
    // The menu opens at the pointer only while no editor is open. Only a left press is located in
    // a cell; any other button gets a default CellHit.
    if (event->button() == Qt::RightButton && !m_editorOpen) {
        emit contextMenuRequested(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    const CellHit hit = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : CellHit{};
    if (!hit.inside) {
        if (m_editorOpen)
            m_editor->selectAll();
        event->accept();
        return;
    }
    // A press on the current cell opens the editor. A press on another cell only makes it current
    // and records the press, so a quick second press there does not open it.
    if (hit.col == m_col && hit.row == m_row) {
        // The second press of a double-click that made this cell current does not open the editor.
        const bool secondOfDouble =
            hit.col == m_lastPressCol && hit.row == m_lastPressRow
            && event->timestamp() - m_lastPressTime < ulong(QApplication::doubleClickInterval());
        if (m_editable && !secondOfDouble)
            openEditor(true);
        // Forgetting the press means a third press on this cell opens the editor however soon it
        // comes.
        m_lastPressCol = -1;
    } else {
        moveCurrent(hit.col, hit.row);
        m_lastPressCol = hit.col;
        m_lastPressRow = hit.row;
        m_lastPressTime = event->timestamp();
    }
    // Only a read-only grid starts m_drag.
    if (!m_editable)
        m_drag->start();
    event->accept();
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Usually the press of this click has already made the cell current; a double-click never opens
    // the editor, whichever way it arrives.
    takeFocus(Qt::MouseFocusReason);
    const CellHit hit = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : CellHit{};
    if (hit.inside && (hit.col != m_col || hit.row != m_row))
        moveCurrent(hit.col, hit.row);
    event->accept();
}

void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Moves are passed on only while the left button is held.
    if (event->buttons() & Qt::LeftButton)
        m_drag->moveTo(event->position().toPoint());
    event->accept();
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag->stop();
    event->accept();
}

// Moves the current cell toward pos, and returns true when pos lies beyond the fully visible cells
// on any side. Inside, the cell under the point becomes current. Beyond an edge, that axis stays
// put unless step is true, in which case it moves one cell toward the pointer. With a 64-pixel
// column pitch, x = 130 picks m_leftCol + 2, and x = -5 with step picks m_col - 1.
bool StringGrid::dragTo(const QPoint& pos, bool step)
{
    // Edges of the fully visible cells only, so a partly visible last column or row counts as
    // beyond the edge.
    const qint64 visibleRight = (lastFullyVisibleCol() - m_leftCol + 1) * ColPitch;
    const qint64 visibleBottom = (lastFullyVisibleRow() - m_topRow + 1) * RowPitch;
    const int dx = pos.x() < 0 ? -1 : (pos.x() >= visibleRight ? 1 : 0);
    const int dy = pos.y() < 0 ? -1 : (pos.y() >= visibleBottom ? 1 : 0);
    const qint64 col = dx == 0 ? qint64(m_leftCol) + pos.x() / ColPitch : qint64(m_col) + (step ? dx : 0);
    const qint64 row = dy == 0 ? qint64(m_topRow) + pos.y() / RowPitch : qint64(m_row) + (step ? dy : 0);
    moveCurrent(col, row);
    return dx != 0 || dy != 0;
}
