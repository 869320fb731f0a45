#pragma once

#include "transfer/PastedBlock.h"

#include <optional>
#include <string_view>

// A LaTeX matrix environment (matrix, bmatrix, pmatrix, vmatrix, Bmatrix, Vmatrix, smallmatrix, their starred
// forms, or array with its column spec), alone or in math delimiters ($, $$, \[, \( or \left ... \right):
// cells at '&', rows at "\\", rules (\hline) and comments left out. A cell is stored as the text it shows:
// {,} as ',', \, and the other spaces between digits dropped, \text{...} and the like as their contents, escaped
// specials (\%, \textbackslash{}) as themselves, "1.5 \times 10^{-3}" as "1.5E-3"; then PastedFieldText. So
// "\begin{bmatrix} 1{,}000.5 & \text{x} \\ -3 & 4 \end{bmatrix}" -> {{"1,000.5" as pasted, "x"}, {"-3", "4"}}.
// Nothing when the text is not one such environment, or has more after it; TooLarge as soon as a row or a cell
// lies beyond the room.
std::optional<PastedBlock> ReadLatexMatrix(std::string_view text, BlockRoom room, const NumberSeparators& separators);
