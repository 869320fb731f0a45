#pragma once

#include "transfer/PastedBlock.h"

#include <optional>
#include <string_view>

// A Markdown pipe table: a header row, a delimiter row (|---|:--:|) and the body rows; or lines that all begin
// with '|'. A row's cells lie between unescaped pipes (the outer pipes optional); a cell is stored as the text
// it shows: backslash escapes undone, <br> as a line break, then PastedFieldText. The header row is a row of
// cells when it holds a number and no other text; a blank header, or one of words, is left out. Nothing when
// the text is not such a table alone; TooLarge as soon as a row or a cell lies beyond the room.
//   "|  |  |\n|--:|--:|\n| 1 | 2.5 |\n| -3 | 4 |\n" -> {{"1", "2.5"}, {"-3", "4"}}
//   "| 1 | 2 |\n|---|---|\n| 3 | 4 |" -> {{"1", "2"}, {"3", "4"}}
std::optional<PastedBlock> ReadMarkdownTable(std::string_view text, BlockRoom room, const NumberSeparators& separators);
