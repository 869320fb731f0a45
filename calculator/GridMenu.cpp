#include "calculator/GridMenu.h"

#include "calculator/ComputedResult.h"
#include "calculator/MatrixTransfer.h"
#include "calculator/SpokenSize.h"
#include "model/MatrixModel.h"
#include "platform/desktop/Clipboard.h"
#include "platform/grid/StringGrid.h"
#include "platform/widgets/PopupMenu.h"
#include "platform/window/Announcer.h"
#include "platform/window/ErrorReport.h"
#include "platform/window/MessageBox.h"

#include "transfer/GnumericClipboard.h"

#include <QGuiApplication>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace {

// Copy As's items, in the menu's order, with their accelerators.
const std::pair<QString, Notation> NotationItems[] = {
    {QStringLiteral("&LaTeX"), Notation::Latex},          {QStringLiteral("Mark&down"), Notation::Markdown},
    {QStringLiteral("&MATLAB/Octave"), Notation::Matlab}, {QStringLiteral("&NumPy"), Notation::NumPy},
    {QStringLiteral("&Wolfram"), Notation::Wolfram},
};

} // namespace

GridMenu::GridMenu(StringGrid* grid, MatrixModel& matrix, const ComputedResult* result)
    : QObject(grid)
    , m_grid(grid)
    , m_matrix(matrix)
    , m_result(result)
{
    connect(grid, &StringGrid::contextMenuRequested, this, &GridMenu::popup);
    if (takesEdits()) {
        connect(grid, &StringGrid::undoRequested, this, [this] { RunGuarded([this] { undo(); }); });
        connect(grid, &StringGrid::redoRequested, this, [this] { RunGuarded([this] { redo(); }); });
    }
}

void GridMenu::popup(const QPoint& at)
{
    // The menu that closed last is kept until another opens: once the focus is back on the grid, a screen
    // reader still asks about the item it was on, and says nothing of the grid when that item has gone.
    if (m_menu)
        m_menu->deleteLater();
    auto* menu = new PopupMenu(m_grid);
    m_menu = menu;
    menu->setObjectName(QStringLiteral("gridMenu"));
    menu->addItem(QStringLiteral("&Copy"), canCopy(), [this] { copyCell(); });
    menu->addItem(QStringLiteral("Copy &Matrix"), canCopy(), [this] { copyMatrix(); });
    PopupMenu* copyAsMenu = menu->addSubmenu(QStringLiteral("Copy &As"), canCopy());
    for (const auto& [name, notation] : NotationItems)
        copyAsMenu->addItem(name, true, [this, notation = notation] { copyAs(notation); });
    if (m_result)
        menu->addItem(QStringLiteral("&Show Calculation"), !currentExplanation().isEmpty(),
                      [this] { showCalculation(); });
    if (takesEdits()) {
        // Enabled when the clipboard says it offers a block, which the menu does not wait for; the block
        // itself is read when Paste is chosen, and pasted when it arrives.
        QAction* pasteAction = menu->addItem(QStringLiteral("&Paste"), false, [this] {
            RequestClipboard(this, ClipboardMode::Clipboard, [this](std::optional<ClipboardContent> content) {
                if (content)
                    RunGuarded([this, &content] { paste(*content); });
            });
        });
        RequestClipboardForms(pasteAction, ClipboardMode::Clipboard,
                              [pasteAction](ClipboardForms offered) { pasteAction->setEnabled(!offered.empty()); });
        menu->addItem(QStringLiteral("&Undo"), m_matrix.canUndo(), [this] { undo(); });
        menu->addItem(QStringLiteral("&Redo"), m_matrix.canRedo(), [this] { redo(); });
        menu->addItem(QStringLiteral("C&lear Matrix"), m_matrix.holdsTexts(), [this] { clearMatrix(); });
    }
    menu->open(at, !(QGuiApplication::mouseButtons() & Qt::RightButton));
}

bool GridMenu::canCopy() const
{
    // A result that is no longer the product of what A and B hold is not exported.
    return !m_result || m_result->upToDate();
}

QString GridMenu::currentExplanation() const
{
    if (!m_result)
        return QString();
    return QString::fromStdString(m_result->explanation(m_grid->row(), m_grid->col()));
}

void GridMenu::showCalculation()
{
    const QString text = currentExplanation();
    if (!text.isEmpty())
        ShowMessageBox({QStringLiteral("Result Matrix"), text, MessageIcon::Information, m_grid->window()});
}

void GridMenu::copyCell()
{
    if (!canCopy())
        return;
    PlaceTextOnClipboard(m_matrix.text(m_grid->row(), m_grid->col()));
    announce(QStringLiteral("%1 row %2 column %3 copied")
                 .arg(m_grid->accessibleName())
                 .arg(m_grid->row() + 1)
                 .arg(m_grid->col() + 1));
}

CopiedRows GridMenu::copiedRows() const
{
    // R's cells carry the values Calculate computed, not what their rounded texts read back as.
    return CopiedRowsOf(m_matrix, m_result ? ValuesOfMatrix(m_result->values()) : ValuesFromTexts(m_matrix));
}

void GridMenu::copyMatrix()
{
    if (!canCopy())
        return;
    const CopiedRows rows = copiedRows();
    const CopiedBlock block = WriteCopiedBlock(rows);
    PlaceOnClipboard({block.text, block.html, {}, WriteGnumericClipboard(rows)});
    announce(m_grid->accessibleName() + QStringLiteral(" copied, ") + SpokenSize(m_matrix.rows(), m_matrix.cols()));
}

void GridMenu::copyAs(Notation notation)
{
    if (!canCopy())
        return;
    PlaceTextOnClipboard(WriteNotation(notation, copiedRows()));
    const auto item = std::find_if(std::begin(NotationItems), std::end(NotationItems),
                                   [notation](const auto& known) { return known.second == notation; });
    announce(m_grid->accessibleName() + QStringLiteral(" copied as ") + QString(item->first).remove(u'&')
             + QStringLiteral(", ") + SpokenSize(m_matrix.rows(), m_matrix.cols()));
}

void GridMenu::paste(const ClipboardContent& content)
{
    if (!takesEdits())
        return;
    switch (PasteBlock(m_matrix, {content.text, content.html, content.sheetXml}, {m_grid->row(), m_grid->col()})) {
    case PasteOutcome::Nothing:
        return;
    case PasteOutcome::TooLarge:
        ShowMessageBox({QStringLiteral("Paste"), QString::fromStdString(PasteTooLargeMessage()), MessageIcon::Warning,
                        m_grid->window()});
        return;
    case PasteOutcome::Changed:
        announce(m_grid->accessibleName() + QStringLiteral(": pasted ") + SpokenSize(m_matrix.rows(), m_matrix.cols()));
        return;
    }
}

void GridMenu::undo()
{
    if (takesEdits() && m_matrix.undo())
        announce(m_grid->accessibleName() + QStringLiteral(": undone"));
}

void GridMenu::redo()
{
    if (takesEdits() && m_matrix.redo())
        announce(m_grid->accessibleName() + QStringLiteral(": redone"));
}

void GridMenu::clearMatrix()
{
    if (!takesEdits())
        return;
    m_matrix.clear();
    announce(m_grid->accessibleName() + QStringLiteral(": cleared"));
}

void GridMenu::announce(const QString& message) const
{
    // The focus stays on the grid, so a screen reader would not otherwise hear what the menu did.
    Announcer::announce(m_grid->window(), message);
}
