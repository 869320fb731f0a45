#pragma once

#include "transfer/PastedBlock.h"

#include <string>
#include <vector>

// A pasted block as one line: "a|b/c" for rows {a, b} and {c}; "too large" and "empty" for those outcomes.
inline std::string ShownBlock(const PastedBlock& block)
{
    if (block.fit == PastedBlock::Fit::TooLarge)
        return block.rows.empty() ? "too large" : "too large, with rows";
    if (block.fit == PastedBlock::Fit::Empty)
        return "empty";
    std::string out;
    for (const std::vector<std::string>& row : block.rows) {
        if (&row != &block.rows.front())
            out += '/';
        for (std::size_t i = 0; i < row.size(); ++i)
            out += (i ? "|" : "") + row[i];
    }
    return out;
}

inline std::string Repeated(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}
