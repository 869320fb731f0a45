#pragma once

#include "transfer/PastedBlock.h"

#include <optional>
#include <string_view>

// Comma-separated text as the Copy button writes it: fields at ',', records at CR LF (or LF, or CR; one empty
// last line dropped), a field in double quotes holding commas, quotes (doubled), CR or LF. Taken only when it
// cannot be meant otherwise: some record has two fields or a number in quotes, every field outside quotes pastes
// as a number or is
// empty, no tab stands outside quotes, and not every line is a number as a whole (a German "1,5" stays one
// cell). Each field then goes through PastedFieldText. Nothing when the text is not such CSV; TooLarge as soon
// as a record or a field lies beyond the room.
//   "1,2.5,-3\r\n\"1,234\",0,7\r\n" -> {{"1", "2.5", "-3"}, {"1234", "0", "7"}}
std::optional<PastedBlock> ReadCsvBlock(std::string_view text, BlockRoom room, const NumberSeparators& separators);
