#pragma once

#include <string>

// A cell of a matrix, (row, column) from 0, as in every matrix.
struct MatrixCell
{
    int row = 0;
    int col = 0;
    bool operator==(const MatrixCell&) const = default;
};

// How many rows and columns a matrix shows; each at least 1.
struct MatrixCounts
{
    int rows = 1;
    int cols = 1;
    bool operator==(const MatrixCounts&) const = default;
};

// A text for a cell, as a change hands it over.
struct MatrixEntry
{
    MatrixCell cell;
    std::string text;
};
