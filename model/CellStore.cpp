/*
 * Stores cell texts in a flat vector for rows and columns below DenseSize, at index row *
 * DenseSize + col, and in a hash keyed by the packed row and column for every other cell. set()
 * never leaves an empty text in the hash, and m_filled counts the filled vector slots so empty()
 * and the scans can skip the vector.
 */
#include "model/CellStore.h"

#include <utility>

namespace {

// Returned by reference for any far cell the hash lacks, so text() builds no string.
const std::string NoText;

} // namespace

CellStore::CellStore()
    : m_dense(std::size_t(DenseSize) * DenseSize)
{
}

bool CellStore::isDense(MatrixCell cell)
{
    return cell.row >= 0 && cell.col >= 0 && cell.row < DenseSize && cell.col < DenseSize;
}

std::uint64_t CellStore::keyOf(MatrixCell cell)
{
    // Row in the high 32 bits, column in the low: (1, 2) gives 0x100000002; cellOf splits it back,
    // negative values included.
    return (std::uint64_t(std::uint32_t(cell.row)) << 32) | std::uint32_t(cell.col);
}

MatrixCell CellStore::cellOf(std::uint64_t key)
{
    return {int(key >> 32), int(key & 0xFFFFFFFFu)};
}

const std::string& CellStore::text(MatrixCell cell) const
{
    if (isDense(cell))
        return m_dense[std::size_t(cell.row) * DenseSize + std::size_t(cell.col)];
    const auto stored = m_far.find(keyOf(cell));
    return stored == m_far.end() ? NoText : stored->second;
}

bool CellStore::set(MatrixCell cell, std::string text)
{
    if (isDense(cell)) {
        std::string& stored = m_dense[std::size_t(cell.row) * DenseSize + std::size_t(cell.col)];
        if (stored == text)
            return false;
        // Adds the change in filledness: empty to "a" adds 1, "a" to empty takes 1, "a" to "b"
        // adds 0.
        m_filled += int(!text.empty()) - int(!stored.empty());
        stored = std::move(text);
        return true;
    }
    if (text.empty())
        return m_far.erase(keyOf(cell)) != 0;
    const auto [stored, inserted] = m_far.try_emplace(keyOf(cell));
    if (!inserted && stored->second == text)
        return false;
    stored->second = std::move(text);
    return true;
}

void CellStore::forEach(const std::function<void(MatrixCell, std::string&)>& visit)
{
    // Skips the vector when no dense cell is filled; index 43 is cell (2, 3). A visitor that moves
    // a dense text away leaves m_filled counting it, so MatrixModel::clear calls clear() right
    // after.
    for (int i = 0; m_filled > 0 && i < int(m_dense.size()); ++i) {
        if (!m_dense[std::size_t(i)].empty())
            visit({i / DenseSize, i % DenseSize}, m_dense[std::size_t(i)]);
    }
    for (auto& [key, text] : m_far)
        visit(cellOf(key), text);
}

void CellStore::clear()
{
    for (std::string& text : m_dense)
        text.clear();
    m_filled = 0;
    m_far.clear();
}

std::vector<MatrixCell> CellStore::dropIf(const std::function<bool(MatrixCell)>& drop)
{
    std::vector<MatrixCell> dropped;
    // m_filled falls with each drop, so the loop ends once the last filled dense cell is gone.
    for (int i = 0; m_filled > 0 && i < int(m_dense.size()); ++i) {
        std::string& text = m_dense[std::size_t(i)];
        const MatrixCell cell{i / DenseSize, i % DenseSize};
        if (!text.empty() && drop(cell)) {
            text.clear();
            --m_filled;
            dropped.push_back(cell);
        }
    }
    for (auto stored = m_far.begin(); stored != m_far.end();) {
        if (drop(cellOf(stored->first))) {
            dropped.push_back(cellOf(stored->first));
            stored = m_far.erase(stored);
        } else {
            ++stored;
        }
    }
    return dropped;
}
