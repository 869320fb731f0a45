#pragma once

#include "model/CellStore.h"
#include "model/MatrixCell.h"
#include "model/MatrixHistory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A matrix as the user edits it: how many rows and columns it shows, the text of every cell ever written
// (UTF-8; texts outside the counts are kept, so a count that shrinks and grows again brings them back), and
// the history of the user's changes. Those who show or read it subscribe to its changes.
//
// Changes come in two kinds. Counts set from outside (by the dimension editors) and texts written directly
// are no steps of the history. An edit of one cell (from beginEdit to endEdit), a written block
// (writeBlock, a paste with the counts it grew) and clear() are one step each, which undo() takes back and
// redo() takes again.
class MatrixModel
{
public:
    // Why the counts changed: set from outside, or by a step of the history (written, undone or redone).
    enum class CountsCause { Set, Step };

    struct Listener
    {
        // The texts of these cells changed; any of them may lie outside the counts.
        std::function<void(std::span<const MatrixCell>)> textsChanged;
        std::function<void(MatrixCounts before, CountsCause cause)> countsChanged;
    };

    // Keeps a listener subscribed for as long as it lives; the model may go first.
    class Subscription
    {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();
        void reset();

    private:
        friend class MatrixModel;
        struct Registry;
        Subscription(std::weak_ptr<Registry> registry, std::uint64_t id);
        std::weak_ptr<Registry> m_registry;
        std::uint64_t m_id = 0;
    };

    MatrixModel();
    ~MatrixModel();
    MatrixModel(const MatrixModel&) = delete;
    MatrixModel& operator=(const MatrixModel&) = delete;

    [[nodiscard]] Subscription subscribe(Listener listener);

    MatrixCounts counts() const { return m_counts; }
    int rows() const { return m_counts.rows; }
    int cols() const { return m_counts.cols; }
    // Each count is at least 1. Not a step.
    void setCounts(MatrixCounts counts);

    // A cell never written reads as the empty text.
    const std::string& text(int row, int col) const;
    // Whether any cell, inside the counts or outside, holds a text.
    bool holdsTexts() const;
    // Not a step by itself; while the cell is being edited, part of that edit.
    void setText(int row, int col, std::string text);
    // Every stored text replaced by a block of texts (row after row) from the first cell, the other cells
    // emptied, with one notification. Not a step; an open edit ends first.
    void replaceTexts(MatrixCounts block, std::vector<std::string> texts);

    // The editor opened on `cell` (closing any edit still open): what changes the cell until endEdit is one
    // step. With `liveText`, the editor's text is the cell's from now on: every change is announced by
    // liveTextChanged, and the text is fetched only when somebody reads the cell, so a keystroke in a long
    // text costs no conversion.
    void beginEdit(MatrixCell cell, std::function<std::string()> liveText = {});
    // The live text of the edited cell changed.
    void liveTextChanged();
    // The editor closed: one step when the cell's text differs from what it was when the edit began.
    void endEdit();
    std::optional<MatrixCell> editedCell() const;

    // Writes the texts as one step, the counts first growing to at least `atLeast`. False, with nothing
    // changed and no step, when every text is already as given and no count grows.
    bool writeBlock(std::vector<MatrixEntry> texts, MatrixCounts atLeast);
    // Empties every stored text, inside and outside the counts, as one step; the counts stay. False when
    // there was none.
    bool clear();

    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // Puts back the texts of the last step, and the counts it grew where they are still as it left them.
    bool undo();
    // Takes the last undone step again, its counts growing as they did.
    bool redo();
    const MatrixHistory& history() const { return m_history; }

private:
    // Stores the text without telling anyone; returns whether it changed.
    bool store(int row, int col, std::string text);
    void changeCounts(MatrixCounts counts, CountsCause cause);
    void notifyTexts(std::span<const MatrixCell> cells) const;
    void pushStep(MatrixStep step);

    struct Edit
    {
        MatrixCell cell;
        std::string before;
        std::function<std::string()> liveText;
        // The live text has changed since it was last fetched into the store.
        bool stale = false;
    };
    // Fetches the edited cell's live text into the store when it has changed; reading a cell is no change
    // for anyone else, so this is allowed of a const model.
    void fetchLiveText() const;

    MatrixCounts m_counts;
    mutable CellStore m_cells;
    mutable std::optional<Edit> m_edit;
    MatrixHistory m_history;
    std::shared_ptr<Subscription::Registry> m_registry;
};
