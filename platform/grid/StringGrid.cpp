/*
 * Binds the grid to a MatrixModel through a subscription, and keeps the view in step with it: text
 * changes repaint cells, refresh an editor open on a changed cell and reach assistive technology,
 * while count changes clamp the current cell and relay out. Cells sit at fixed pitches from the
 * view origin (m_leftCol, m_topRow), which the scroll bars mirror. m_shownCounts holds the counts
 * the layout was built for, and every geometry helper reads it rather than the model. A new
 * current cell goes through moveCurrent, which calls closeEditor, repaints the old and new cells,
 * announces the change and scrolls the cell into view.
 */
#include "platform/grid/StringGrid.h"

#include "arithmetic/Utf8.h"
#include "platform/grid/GridDragScroll.h"
#include "platform/grid/GridInplaceEditor.h"

#include <QFont>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr int FontPixelSize = 11;
// The most passes updateScrollBars makes while showing or hiding a bar keeps asking for another
// one.
constexpr int MaxScrollBarPasses = 4;
// Far enough outside any viewport that a cell placed there is never drawn, near enough to fit an int.
constexpr qint64 FarOutside = qint64(1) << 28;
// Of a longer text, a cell's box is given this many bytes from either end: far more than 36 pixels show.
constexpr std::size_t ExcerptBytes = 4096;
// Beyond this many changed cells, one repaint of the view costs less than a region of their rectangles.
constexpr std::size_t ManyCells = 8;

// A string_view need not end in a null, so its length is passed explicitly.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

StringGrid::StringGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_ownModel(std::make_unique<MatrixModel>())
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    QFont gridFont(QStringLiteral("MS Sans Serif"));
    gridFont.setPixelSize(FontPixelSize);
    setFont(gridFont);

    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        // The view moves when the thumb is released, not while it is dragged.
        bar->setTracking(false);
        bar->setSingleStep(1);
        // A press on a bar focuses the grid through Qt's click focus, unless eventFilter prevents it.
        bar->setFocusPolicy(Qt::NoFocus);
    }

    // The editor is a child of the viewport, whose pixel coordinates cellRect also uses.
    m_editor = new GridInplaceEditor(viewport());
    m_editor->hide();
    connect(m_editor, &GridInplaceEditor::gridKeyPressed, this, &StringGrid::onEditorKey);
    connect(m_editor, &GridInplaceEditor::tabPressed, this, &StringGrid::onEditorTab);
    connect(m_editor, &GridInplaceEditor::focusLeft, this, &StringGrid::onEditorFocusLeft);
    connect(m_editor, &GridInplaceEditor::textChanged, this, &StringGrid::onEditorTextChanged);
    m_drag = new GridDragScroll(this, [this](const QPoint& pos, bool step) { return dragTo(pos, step); });

    // m_model starts out null, so this takes the grid's own model, subscribes to it and lays the
    // grid out for its counts.
    setModel(nullptr);
}

StringGrid::~StringGrid()
{
    // The model may outlive the grid: an open edit ends here, while its editor still exists.
    if (m_editorOpen)
        m_model->endEdit();
}

void StringGrid::setModel(MatrixModel* model)
{
    if (!model)
        model = m_ownModel.get();
    if (model == m_model)
        return;
    // closeEditor runs while m_model is still the old matrix.
    closeEditor();
    m_subscription = model->subscribe({
        [this](std::span<const MatrixCell> cells) { onTextsChanged(cells); },
        [this](MatrixCounts, MatrixModel::CountsCause) { onCountsChanged(); },
    });
    m_model = model;
    // The counts are compared against the previous model's, so only a count that differs clamps,
    // relays out and is announced.
    onCountsChanged();
    viewport()->update();
}

void StringGrid::releaseModel()
{
    closeEditor();
    m_subscription.reset();
    m_model = m_ownModel.get();
    // Taking the counts directly, with no countChanged, means nothing is repainted or announced,
    // and the next change is measured against the grid's own model.
    m_shownCounts = m_model->counts();
    m_col = m_row = m_leftCol = m_topRow = 0;
}

void StringGrid::setRowCount(int count)
{
    m_model->setCounts({count, m_model->cols()});
}

void StringGrid::setColCount(int count)
{
    m_model->setCounts({m_model->rows(), count});
}

void StringGrid::onCountsChanged()
{
    const MatrixCounts before = std::exchange(m_shownCounts, m_model->counts());
    if (before.rows != m_shownCounts.rows)
        countChanged(Qt::Vertical, before.rows);
    if (before.cols != m_shownCounts.cols)
        countChanged(Qt::Horizontal, before.cols);
}

void StringGrid::countChanged(Qt::Orientation counted, int oldCount)
{
    const int count = counted == Qt::Vertical ? rowCount() : colCount();
    int& position = counted == Qt::Vertical ? m_row : m_col;
    // For example, rows dropping from 10 to 5 with m_row at 7 close the editor and move the
    // current row to 4.
    const bool clamped = position >= count;
    if (clamped) {
        closeEditor();
        position = count - 1;
    }
    updateScrollBars();
    // This comes after updateScrollBars, so the largest origin already reflects the new counts.
    if (clamped)
        scrollIntoView();
    placeEditor();
    viewport()->update();
    announceCountChange(counted, oldCount, count);
}

QString StringGrid::cell(int col, int row) const
{
    return QString::fromStdString(m_model->text(row, col));
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    m_model->setText(row, col, text.toStdString());
}

void StringGrid::editCell(int col, int row, const QString& text)
{
    // With the editor open on this cell, the text goes into the editor and travels its usual path
    // to the model.
    if (m_editorOpen && col == m_col && row == m_row) {
        m_editor->setText(text);
        return;
    }
    m_model->beginEdit({row, col});
    m_model->setText(row, col, text.toStdString());
    m_model->endEdit();
}

QString StringGrid::cellExcerpt(int col, int row) const
{
    const std::string_view text = m_model->text(row, col);
    // Texts up to 8192 bytes are returned whole.
    if (text.size() <= 2 * ExcerptBytes)
        return fromUtf8(text);
    std::size_t headEnd = ExcerptBytes;
    // Backing up off continuation bytes leaves text[headEnd] a lead byte. If a three-byte
    // character starts at byte 4095, headEnd drops from 4096 to 4095. tailStart moves forward to
    // the next lead byte in the same way.
    while (headEnd > 0 && IsUtf8Continuation(text[headEnd]))
        --headEnd;
    std::size_t tailStart = text.size() - ExcerptBytes;
    while (tailStart < text.size() && IsUtf8Continuation(text[tailStart]))
        ++tailStart;
    return fromUtf8(text.substr(0, headEnd)) + QChar(0x2026) + fromUtf8(text.substr(tailStart));
}

void StringGrid::onTextsChanged(std::span<const MatrixCell> cells)
{
    // Many cells at once (a paste, a clear, a result) repaint the view in one go rather than cell by cell.
    if (cells.size() > ManyCells)
        viewport()->update();
    for (const MatrixCell& changed : cells) {
        // m_editorWriting leaves out the editor's own write, so typing is not overwritten by what
        // it just sent.
        if (m_editorOpen && !m_editorWriting && changed.col == m_col && changed.row == m_row) {
            // Written from elsewhere while the editor is open on it: the editor shows what the cell holds.
            const QString text = cell(m_col, m_row);
            if (m_editor->text() != text) {
                // Blocking the editor's signals keeps this setText from firing textChanged and
                // writing the text back.
                const QSignalBlocker blocker(m_editor);
                m_editor->setText(text);
            }
        }
        if (cells.size() <= ManyCells)
            updateCell(changed.col, changed.row);
        announceCellWritten(changed.col, changed.row);
    }
}

void StringGrid::setEditable(bool on)
{
    if (on == m_editable)
        return;
    if (!on)
        closeEditor();
    m_editable = on;
}

void StringGrid::setCurrentCell(int col, int row)
{
    moveCurrent(col, row);
}

GridInplaceEditor* StringGrid::inplaceEditor() const
{
    return m_editor;
}

QRect StringGrid::cellRect(int col, int row) const
{
    // 64-bit arithmetic keeps large offsets from overflowing. With col 5 and m_leftCol 2, x = 3 ×
    // 41 = 123.
    const qint64 x = (qint64(col) - m_leftCol) * ColPitch;
    const qint64 y = (qint64(row) - m_topRow) * RowPitch;
    return QRect(int(std::clamp(x, -FarOutside, FarOutside)), int(std::clamp(y, -FarOutside, FarOutside)),
                 DefaultColWidth, DefaultRowHeight);
}

int StringGrid::fullColsInView() const
{
    // A viewport 100 pixels wide holds 100 / 41 = 2 full columns, and one narrower than a pitch
    // still counts as 1.
    return std::max(1, viewport()->width() / ColPitch);
}

int StringGrid::fullRowsInView() const
{
    return std::max(1, viewport()->height() / RowPitch);
}

qint64 StringGrid::lastFullyVisibleCol() const
{
    // When fewer columns exist than fit in the view, the last column is the last one shown.
    return std::min<qint64>(qint64(m_shownCounts.cols) - 1, qint64(m_leftCol) + fullColsInView() - 1);
}

qint64 StringGrid::lastFullyVisibleRow() const
{
    return std::min<qint64>(qint64(m_shownCounts.rows) - 1, qint64(m_topRow) + fullRowsInView() - 1);
}

int StringGrid::maxLeftCol() const
{
    // With 10 columns and 4 fitting in the view, the origin stops at 6, so the last page is full.
    return std::max(0, m_shownCounts.cols - fullColsInView());
}

int StringGrid::maxTopRow() const
{
    return std::max(0, m_shownCounts.rows - fullRowsInView());
}

void StringGrid::setOrigin(qint64 leftCol, qint64 topRow)
{
    // Callers may pass sums that fall out of range, so both values are clamped here.
    const int left = int(std::clamp<qint64>(leftCol, 0, maxLeftCol()));
    const int top = int(std::clamp<qint64>(topRow, 0, maxTopRow()));
    if (left == m_leftCol && top == m_topRow)
        return;
    m_leftCol = left;
    m_topRow = top;
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

void StringGrid::scrollIntoView()
{
    qint64 left = m_leftCol;
    qint64 top = m_topRow;
    if (m_col < left)
        left = m_col;
    else if (m_col > lastFullyVisibleCol())
        left = qint64(m_col) - fullColsInView() + 1;
    if (m_row < top)
        top = m_row;
    else if (m_row > lastFullyVisibleRow())
        top = qint64(m_row) - fullRowsInView() + 1;
    setOrigin(left, top);
}

void StringGrid::updateScrollBars()
{
    // Showing or hiding a bar resizes the viewport, which comes back here; settle in a few passes.
    if (m_updatingBars) {
        m_barsAgain = true;
        return;
    }
    m_updatingBars = true;
    for (int pass = 0; pass < MaxScrollBarPasses; ++pass) {
        m_barsAgain = false;
        // The view size may have changed the maximum origin, so the origin is clamped before the
        // bars take it.
        m_leftCol = std::clamp(m_leftCol, 0, maxLeftCol());
        m_topRow = std::clamp(m_topRow, 0, maxTopRow());
        horizontalScrollBar()->setRange(0, maxLeftCol());
        horizontalScrollBar()->setPageStep(fullColsInView());
        horizontalScrollBar()->setValue(m_leftCol);
        verticalScrollBar()->setRange(0, maxTopRow());
        verticalScrollBar()->setPageStep(fullRowsInView());
        verticalScrollBar()->setValue(m_topRow);
        if (!m_barsAgain)
            break;
    }
    m_updatingBars = false;
}

void StringGrid::scrollContentsBy(int, int)
{
    // The setValue calls in updateScrollBars arrive here while the origin is already set, so they
    // are ignored.
    if (m_updatingBars)
        return;
    // The origin counts cells, so it comes from the bar values rather than the pixel deltas.
    const int left = horizontalScrollBar()->value();
    const int top = verticalScrollBar()->value();
    if (left == m_leftCol && top == m_topRow)
        return;
    m_leftCol = left;
    m_topRow = top;
    placeEditor();
    viewport()->update();
}

void StringGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    placeEditor();
}

StringGrid::CellHit StringGrid::cellAt(const QPoint& pos) const
{
    CellHit hit;
    // Division truncates toward zero, so without this check -5 / 41 = 0 would hit the first cell.
    if (pos.x() < 0 || pos.y() < 0)
        return hit;
    // The line after a cell belongs to it.
    const qint64 col = qint64(m_leftCol) + pos.x() / ColPitch;
    // Pixel 81, the line after column 1 (41 to 80), gives 81 / 41 = 1, so it belongs to column 1.
    const qint64 row = qint64(m_topRow) + pos.y() / RowPitch;
    if (col >= m_shownCounts.cols || row >= m_shownCounts.rows)
        return hit;
    hit.inside = true;
    hit.col = int(col);
    hit.row = int(row);
    return hit;
}

void StringGrid::moveCurrent(qint64 col, qint64 row)
{
    // The target is clamped into m_shownCounts, so setCurrentCell(-3, 99) on a 5 × 5 grid lands on
    // column 0, row 4.
    const int newCol = int(std::clamp<qint64>(col, 0, m_shownCounts.cols - 1));
    const int newRow = int(std::clamp<qint64>(row, 0, m_shownCounts.rows - 1));
    if (newCol != m_col || newRow != m_row) {
        // closeEditor runs while m_col and m_row still name the old cell.
        closeEditor();
        updateCell(m_col, m_row);
        m_col = newCol;
        m_row = newRow;
        updateCell(m_col, m_row);
        announceCurrentCell();
    }
    // This runs even when the cell stays the same, so a current cell that was scrolled away comes
    // back into view.
    scrollIntoView();
}
