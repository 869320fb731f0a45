// The in-place editor the grid lays over its current cell: opened, placed, closed, and the keys it hands back.
#include "platform/grid/StringGrid.h"

#include "platform/grid/GridInplaceEditor.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QSignalBlocker>

void StringGrid::openEditor(bool selectAll)
{
    if (!m_editable || m_editorOpen)
        return;
    m_editorOpen = true;
    placeEditor();
    {
        const QSignalBlocker blocker(m_editor);
        m_editor->setText(cell(m_col, m_row));
    }
    beginModelEdit();
    if (selectAll)
        m_editor->selectAll();
    else
        m_editor->end(false);
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
}

void StringGrid::beginModelEdit()
{
    // The editor's text is the cell's from now on; the model fetches it only when the cell is read.
    m_model->beginEdit({m_row, m_col}, [editor = m_editor] { return editor->text().toStdString(); });
}

void StringGrid::closeEditor()
{
    if (!m_editorOpen)
        return;
    m_editorOpen = false;
    m_model->endEdit();
    // Hiding the focused editor would pass the focus to the next control; the grid keeps it.
    if (m_editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_editor->hide();
    updateCell(m_col, m_row);
}

void StringGrid::placeEditor()
{
    if (m_editorOpen)
        m_editor->setGeometry(cellRect(m_col, m_row));
}

void StringGrid::onEditorKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        closeEditor();
    else
        navigate(key, modifiers); // a move to another cell closes the editor; none leaves it open
}

void StringGrid::onEditorTab(bool forward)
{
    closeEditor();
    focusNextPrevChild(forward);
}

void StringGrid::onEditorFocusLeft()
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == this || isScrollBar(focus))
        return;
    closeEditor();
}

void StringGrid::onEditorTextChanged()
{
    if (!m_editorOpen)
        return;
    // A step of the model taken while the editor stayed open (none the user can take) ended its edit; the
    // typing goes on as an edit of its own.
    if (m_model->editedCell() != MatrixCell{m_row, m_col})
        beginModelEdit();
    // The editor is where the change comes from: it need not be shown the cell's text again.
    const QScopedValueRollback writing(m_editorWriting, true);
    m_model->liveTextChanged();
}
