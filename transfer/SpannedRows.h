#pragma once

#include <string>
#include <vector>

// The rows of one row group of a table as a sheet shows them: each cell at the first column its row leaves free,
// a spanning cell covering the columns right of it and the rows below it within the group, covered places empty.
//   row 1: a (2 columns), b (2 rows); row 2: c -> {{"a", "", "b"}, {"c", "", ""}}
class SpannedRows
{
public:
    // `cols`: the columns a cell may start in.
    explicit SpannedRows(int cols);

    void startRow();
    // Places a cell in the current row; false when the row has no free column left for it.
    bool place(std::string text, int colspan, int rowspan);
    // One more than the rightmost column a cell starts in.
    int width() const { return m_width; }
    // Appends the rows, each up to its last placed or covered column before `width`.
    void appendTo(std::vector<std::vector<std::string>>& rows, int width);

private:
    struct Place
    {
        bool taken = false;
        std::string text;
    };

    int m_cols;
    int m_width = 0;
    std::vector<std::vector<Place>> m_rows;
    std::vector<int> m_coveredBelow; // per column: the rows below the current one that a cell covers
};
