#pragma once

#include "model/MatrixCell.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// The texts of a matrix's cells, the empty ones not stored. The cells of the first DenseSize rows and columns,
// where a matrix's counts stay between the user's actions, are found by their place; any other (a count
// typed far beyond) by a hash.
class CellStore
{
public:
    static constexpr int DenseSize = 20;

    CellStore();

    const std::string& text(MatrixCell cell) const;
    // Returns whether the text changed; an empty text empties the cell.
    bool set(MatrixCell cell, std::string text);
    bool empty() const { return m_filled == 0 && m_far.empty(); }
    // Every cell that holds a text, with the text to take or read.
    void forEach(const std::function<void(MatrixCell, std::string&)>& visit);
    // Empties the cells for which `drop` says so, and returns them.
    std::vector<MatrixCell> dropIf(const std::function<bool(MatrixCell)>& drop);
    void clear();

private:
    static bool isDense(MatrixCell cell);
    static std::uint64_t keyOf(MatrixCell cell);
    static MatrixCell cellOf(std::uint64_t key);

    std::vector<std::string> m_dense;
    int m_filled = 0; // dense cells that hold a text
    std::unordered_map<std::uint64_t, std::string> m_far;
};
