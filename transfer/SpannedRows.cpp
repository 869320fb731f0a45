/*
 * Lays the cells of a row group onto a grid as their spans cover it. The order of calls is:
 * startRow, then place for each cell of that row, and appendTo once at the end.
 */
#include "transfer/SpannedRows.h"

#include <algorithm>

SpannedRows::SpannedRows(int cols)
    : m_cols(cols)
    , m_coveredBelow(std::size_t(std::max(cols, 0)), 0)
{
}

void SpannedRows::startRow()
{
    std::vector<Place>& row = m_rows.emplace_back();
    for (int col = 0; col < m_cols; ++col) {
        // A rowspan of 3 stores 2, so the next two rows get this column marked taken.
        int& covered = m_coveredBelow[std::size_t(col)];
        if (covered == 0)
            continue;
        --covered;
        row.resize(std::max(row.size(), std::size_t(col) + 1));
        row[std::size_t(col)].taken = true;
    }
}

bool SpannedRows::place(std::string text, int colspan, int rowspan)
{
    // place needs a startRow before it.
    std::vector<Place>& row = m_rows.back();
    int col = 0;
    while (col < int(row.size()) && row[std::size_t(col)].taken)
        ++col;
    if (col >= m_cols)
        return false;
    // A colspan below 1 counts as 1, and a span is cut at the last column.
    const int end = std::min(m_cols, col + std::max(colspan, 1));
    row.resize(std::max(row.size(), std::size_t(end)));
    row[std::size_t(col)].text = std::move(text);
    for (int c = col; c < end; ++c) {
        row[std::size_t(c)].taken = true;
        int& covered = m_coveredBelow[std::size_t(c)];
        covered = std::max(covered, rowspan - 1);
    }
    m_width = std::max(m_width, col + 1);
    return true;
}

void SpannedRows::appendTo(std::vector<std::vector<std::string>>& rows, int width)
{
    for (std::vector<Place>& places : m_rows) {
        std::size_t last = std::min(places.size(), std::size_t(std::max(width, 0)));
        while (last > 0 && !places[last - 1].taken)
            --last;
        std::vector<std::string>& fields = rows.emplace_back();
        fields.reserve(last);
        // The texts are moved out, so a second appendTo gives empty fields.
        for (std::size_t i = 0; i < last; ++i)
            fields.push_back(std::move(places[i].text));
    }
}
