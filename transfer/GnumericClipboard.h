#pragma once

#include "transfer/CopiedBlock.h"
#include "transfer/PastedBlock.h"

#include <optional>
#include <string>
#include <string_view>

// The spreadsheet XML that one sheet program puts on the clipboard (application/x-gnumeric): a range of cells,
// each holding its value rather than the text its format shows.

// The cells of that XML as a block in the range's size (cells it leaves out stay empty): a number stored as its
// full value with the current decimal separator (FullValueFieldText), any other value as its text through
// PastedFieldText. Read as it streams; TooLarge at once when the range is larger than the room. Nothing when the
// text is no such range.
//   <gnm:ClipboardRange Cols="2" Rows="1" ...><gnm:Cells><gnm:Cell Row="0" Col="0" ValueType="40">3.14159265
//   </gnm:Cell>... -> {{"3.14159265", ""}}
std::optional<PastedBlock> ReadGnumericClipboard(std::string_view xml, BlockRoom room,
                                                 const NumberSeparators& separators);

// The block as that XML, which the program pastes with full values: a number as its value (FullValueTextForDoubles),
// a value a double cannot hold and every other cell as a string of its text.
std::string WriteGnumericClipboard(const CopiedRows& rows);
