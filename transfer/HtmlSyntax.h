#pragma once

#include <string_view>

// What HTML counts as white space between words and attributes.
inline bool IsHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The elements that make a table's rows and cells, the table itself included.
inline bool IsTableStructure(std::string_view name)
{
    return name == "table" || name == "tr" || name == "td" || name == "th" || name == "thead" || name == "tbody"
           || name == "tfoot";
}
