#pragma once

#include "transfer/PastedBlock.h"

#include <string_view>

// What the clipboard offers of a paste, each empty where it offers none.
struct PastedForms
{
    std::string_view text;     // plain text (UTF-8)
    std::string_view html;     // text/html
    std::string_view gnumeric; // application/x-gnumeric
};

// The block of a paste: the spreadsheet XML when it holds cells (full values; see ReadGnumericClipboard), else
// the first table of the HTML when it has a cell (see ReadHtmlTable), else the text in the first form it is
// taken for (see ReadPastedText).
PastedBlock ReadPastedForms(const PastedForms& forms, BlockRoom room, const NumberSeparators& separators);

// ReadPastedForms of a text and an HTML.
PastedBlock ReadPastedBlock(std::string_view text, std::string_view html, BlockRoom room,
                            const NumberSeparators& separators);
