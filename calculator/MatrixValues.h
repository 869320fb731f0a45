#pragma once

#include "arithmetic/Extended.h"
#include "arithmetic/Product.h"
#include "model/MatrixCell.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MatrixModel;

// The number a cell's text is, by the one rule every cell is read with (Calculate's); nothing for a text that
// is no number:  "1.5" -> 1.5    " 2 " -> 2    "1,000", "x", "" -> nothing  (with '.' and ',')
std::optional<Extended> CellValue(std::string_view text);

// Cell texts of a matrix, row after row.
struct TextMatrix
{
    int rows = 0;
    int cols = 0;
    std::vector<std::string> texts;

    const std::string& at(int row, int col) const
    {
        return texts[std::size_t(row) * std::size_t(cols) + std::size_t(col)];
    }
};

// A matrix's cells inside its counts as Calculate takes them: every one read once, its value and its text,
// and the first one (row by row) that is no number.
struct ParsedMatrix
{
    ExtendedMatrix values;
    TextMatrix texts;
    std::optional<MatrixCell> firstNonNumber;
};
ParsedMatrix ParseMatrix(const MatrixModel& model);
