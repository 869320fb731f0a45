#pragma once

#include "model/MatrixCell.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

// One step the user can take back: the texts it changed, each before and after, and the counts it grew.
struct MatrixStep
{
    struct Text
    {
        MatrixCell cell;
        std::string before;
        std::string after;
    };
    std::vector<Text> texts;
    MatrixCounts countsBefore;
    MatrixCounts countsAfter;

    // What the step keeps alive, texts and bookkeeping.
    std::size_t bytes() const;
};

// The steps that can be undone and those that can be redone. It keeps at most MaxSteps steps and at most
// MaxBytes of them together, dropping the oldest first; the newest step always stays, whatever its size.
class MatrixHistory
{
public:
    static constexpr std::size_t MaxSteps = 100;
    static constexpr std::size_t MaxBytes = std::size_t(64) << 20;

    bool canUndo() const { return !m_done.empty(); }
    bool canRedo() const { return !m_undone.empty(); }
    std::size_t undoCount() const { return m_done.size(); }
    std::size_t bytes() const { return m_bytes; }

    // A new step: whatever was undone can no longer be redone.
    void push(MatrixStep step);
    // The step to take back, now redoable; null when there is none.
    const MatrixStep* undo();
    // The step to take again, now undoable; null when there is none.
    const MatrixStep* redo();

private:
    void trim();

    std::deque<MatrixStep> m_done;
    std::vector<MatrixStep> m_undone;
    std::size_t m_bytes = 0;
};
