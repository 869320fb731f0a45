#pragma once

#include "model/MatrixModel.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <span>

class GridDragScroll;
class GridInplaceEditor;
class QPainter;
class QRegion;
class QWindow;

// A grid of text cells addressed (column, row) from 0, with an in-place editor, showing a MatrixModel: the
// counts and the texts are the model's, and the editor writes through it. The (column, row) order stays
// here, at the grid's edge; the model is addressed (row, column).
class StringGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr int DefaultColWidth = 40;
    static constexpr int DefaultRowHeight = 20;
    static constexpr int GridLineWidth = 1;
    // From one column or row to the next: a cell and the grid line after it.
    static constexpr int ColPitch = DefaultColWidth + GridLineWidth;
    static constexpr int RowPitch = DefaultRowHeight + GridLineWidth;
    // Where a cell's own text starts inside its box, and its editor's text too.
    static constexpr int TextInset = 2;
    // One number for a cell, for hashing: its column in the high half, its row in the low half.
    static constexpr quint64 cellKey(int col, int row) { return (quint64(quint32(col)) << 32) | quint32(row); }

    // The drawing flags of one cell, handed to the cell paint callback.
    struct DrawState
    {
        bool selected = false;
        bool focused = false;
    };

    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    // The matrix shown, which must outlive the grid or be let go of first; until one is set, the grid shows
    // one of its own.
    void setModel(MatrixModel* model);
    // For an owner that goes before the grid, as a window goes before its children: the grid lets go of the
    // matrix and falls back to its own, showing and announcing nothing, since nobody is left to see it.
    void releaseModel();
    MatrixModel& model() const { return *m_model; }

    int rowCount() const { return m_model->rows(); }
    void setRowCount(int count);
    int colCount() const { return m_model->cols(); }
    void setColCount(int count);

    // A cell never written reads as the empty text; texts outside the counts are kept.
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    // As the user's own edit of the cell: one step of the model's history.
    void editCell(int col, int row, const QString& text);
    // What of the cell's text a cell's box can show: a short text whole; of a long one its start and its end
    // around "…", so that drawing it costs what the box shows, not what the cell holds.
    QString cellExcerpt(int col, int row) const;

    // In-place editing (A and B); off for a display-only grid.
    bool editable() const { return m_editable; }
    void setEditable(bool on);

    int col() const { return m_col; }
    int row() const { return m_row; }
    // Makes the cell current (clamped into the counts) and scrolls it into view.
    void setCurrentCell(int col, int row);

    // The view origin: the top-left visible cell.
    int leftCol() const { return m_leftCol; }
    int topRow() const { return m_topRow; }

    // The cell's 40 x 20 rectangle in viewport pixels, whatever the counts. Cells far outside the view
    // get coordinates clamped well outside it.
    QRect cellRect(int col, int row) const;

    bool editorOpen() const { return m_editorOpen; }
    GridInplaceEditor* inplaceEditor() const;

    // Paints a cell over the grid's own text. The canvas's brush is the fill colour and its pen the text
    // colour that the grid chose for the cell, its font the grid's font.
    using CellPainter = std::function<void(QPainter& canvas, StringGrid* sender, int col, int row, const QRect& rect,
                                           StringGrid::DrawState state)>;
    void setCellPainter(CellPainter painter);

    // The tooltip of a cell, asked when the pointer rests on it; an empty text shows none.
    using CellToolTip = std::function<QString(int col, int row)>;
    void setCellToolTip(CellToolTip toolTip);

signals:
    // The context menu key, Shift+F10 or the right button on a grid whose editor is closed: `at` is where
    // the menu belongs, in viewport coordinates.
    void contextMenuRequested(const QPoint& at);
    // Ctrl+Z on a closed cell.
    void undoRequested();
    // Ctrl+Y or Ctrl+Shift+Z on a closed cell.
    void redoRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct CellHit
    {
        bool inside = false;
        int col = 0;
        int row = 0;
    };

    // What the model tells (StringGrid.cpp).
    void onTextsChanged(std::span<const MatrixCell> cells);
    void onCountsChanged();
    void countChanged(Qt::Orientation counted, int oldCount);

    // Painting (StringGridPaint.cpp).
    void paintCells(QPainter& painter, const QRegion& region);
    void paintCell(QPainter& painter, int col, int row, const QRect& rect, bool focused);
    void paintFocusRect(QPainter& painter, const QRect& rect) const;
    bool hasGridFocus() const;
    void updateCell(int col, int row);

    // The view over the cells (StringGrid.cpp). Columns and rows that fit whole in the viewport, at least 1
    // (whatever the counts).
    int fullColsInView() const;
    int fullRowsInView() const;
    qint64 lastFullyVisibleCol() const;
    qint64 lastFullyVisibleRow() const;
    int maxLeftCol() const;
    int maxTopRow() const;
    void setOrigin(qint64 leftCol, qint64 topRow);
    void scrollIntoView();
    void updateScrollBars();
    CellHit cellAt(const QPoint& pos) const;
    void moveCurrent(qint64 col, qint64 row);

    // Keys, the wheel and the pointer (StringGridInput.cpp). Runs one key of the navigation table; returns
    // false for keys that are not in it.
    bool navigate(int key, Qt::KeyboardModifiers modifiers);
    void takeFocus(Qt::FocusReason reason);
    // A drag of a display-only grid reached `pos`: see GridDragScroll::Follow.
    bool dragTo(const QPoint& pos, bool step);

    // Hosting the editor (StringGridEditor.cpp).
    void openEditor(bool selectAll);
    void beginModelEdit();
    void closeEditor();
    void placeEditor();
    void onEditorKey(int key, Qt::KeyboardModifiers modifiers);
    void onEditorTab(bool forward);
    void onEditorFocusLeft();
    void onEditorTextChanged();

    // Where the focus goes (StringGridFocus.cpp).
    bool isScrollBar(const QWidget* widget) const;

    // What the grid tells assistive technology (StringGridAnnounce.cpp); nothing while none listens.
    void announceCountChange(Qt::Orientation counted, int oldCount, int newCount);
    void announceCurrentCell();
    void announceFocusIn();
    void announceCellWritten(int col, int row);
    void sendCellEvent(int col, int row, QAccessible::Event type);

    std::unique_ptr<MatrixModel> m_ownModel;
    MatrixModel* m_model = nullptr;
    MatrixModel::Subscription m_subscription;
    // The counts the grid last laid itself out for, to tell which of them a change of the model moved.
    MatrixCounts m_shownCounts;
    int m_col = 0;
    int m_row = 0;
    int m_leftCol = 0;
    int m_topRow = 0;
    bool m_editable = false;
    bool m_editorOpen = false;
    // The editor's own change is on its way to the model.
    bool m_editorWriting = false;
    CellPainter m_cellPainter;
    CellToolTip m_cellToolTip;
    QPointer<QWindow> m_filteredWindow;
    GridInplaceEditor* m_editor = nullptr;
    GridDragScroll* m_drag = nullptr;
    // The press that last made a cell current, to tell the second press of a double-click.
    ulong m_lastPressTime = 0;
    int m_lastPressCol = -1;
    int m_lastPressRow = -1;
    int m_wheelRemainder = 0;
    bool m_focusPolicyHeld = false;
    Qt::FocusPolicy m_heldFocusPolicy = Qt::StrongFocus;
    bool m_updatingBars = false;
    bool m_barsAgain = false;
    bool m_focusAnnouncementPending = false;
};
