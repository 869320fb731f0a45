#pragma once

#include "platform/desktop/ClipboardContent.h"
#include "transfer/CopiedBlock.h"
#include "transfer/CopyAs.h"

#include <QObject>
#include <QPointer>
#include <QString>

class ComputedResult;
class MatrixModel;
class PopupMenu;
class QPoint;
class StringGrid;

// A grid's context menu: Copy, Copy Matrix and Copy As (LaTeX, Markdown, MATLAB/Octave, NumPy, Wolfram) on
// every grid; on an entry grid also Paste (a block at the current cell in any form it comes in, the counts
// growing to hold it), Undo, Redo and Clear Matrix, each a step of the matrix's history. On the result grid,
// given what the window computed: the copies only while the result is up to date, with the values
// Calculate computed, and Show Calculation. The menu builds and dispatches; what the items read and
// change is the matrix the grid shows.
class GridMenu : public QObject
{
    Q_OBJECT
public:
    // An entry grid's menu, or with `result` the result grid's, which asks it whether R is up to date and how
    // its cells were reached.
    GridMenu(StringGrid* grid, MatrixModel& matrix, const ComputedResult* result = nullptr);

    void copyCell();
    void copyMatrix();
    void copyAs(Notation notation);
    // Pastes the block (the HTML table when the content has one, else its tab-separated text) at the current
    // cell as one step.
    void paste(const ClipboardContent& content);
    void undo();
    void redo();
    void clearMatrix();
    // Shows how the current cell of the result was reached, in a box.
    void showCalculation();

private:
    bool takesEdits() const { return !m_result; }
    bool canCopy() const;
    // The cells inside the counts as they leave, each number with its value.
    CopiedRows copiedRows() const;
    QString currentExplanation() const;
    void popup(const QPoint& at);
    void announce(const QString& message) const;

    StringGrid* m_grid;
    MatrixModel& m_matrix;
    const ComputedResult* m_result;
    QPointer<PopupMenu> m_menu;
};
