/*
 * Measures each step by its string and vector capacities and keeps a running total, m_bytes, that
 * push adds to and that trim and the discarded redo steps take from.
 */
#include "model/MatrixHistory.h"

#include <utility>

std::size_t MatrixStep::bytes() const
{
    std::size_t total = sizeof(MatrixStep) + texts.capacity() * sizeof(Text);
    for (const Text& text : texts)
        total += text.before.capacity() + text.after.capacity();
    return total;
}

void MatrixHistory::push(MatrixStep step)
{
    for (const MatrixStep& undone : m_undone)
        m_bytes -= undone.bytes();
    m_undone.clear();
    m_bytes += step.bytes();
    m_done.push_back(std::move(step));
    trim();
}

const MatrixStep* MatrixHistory::undo()
{
    if (m_done.empty())
        return nullptr;
    // The returned pointer stays valid only until the history changes again.
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
    return &m_undone.back();
}

const MatrixStep* MatrixHistory::redo()
{
    if (m_undone.empty())
        return nullptr;
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
    return &m_done.back();
}

void MatrixHistory::trim()
{
    // size() > 1 keeps the newest step even past MaxBytes.
    while (m_done.size() > 1 && (m_done.size() > MaxSteps || m_bytes > MaxBytes)) {
        m_bytes -= m_done.front().bytes();
        m_done.pop_front();
    }
}
