#pragma once

#include "transfer/PastedBlock.h"

#include <string_view>

// The forms a pasted text may take, in the order they are tried; the first that the text is taken for wins.
enum class TextForm {
    Latex,        // a LaTeX matrix environment (ReadLatexMatrix)
    Code,         // MATLAB/Octave, NumPy or Wolfram brackets (ReadBracketMatrix)
    Markdown,     // a pipe table (ReadMarkdownTable)
    Csv,          // comma-separated numbers (ReadCsvBlock)
    SpacedLines,  // lines of numbers apart at blanks (ReadSpacedLines)
    TabSeparated, // everything else, as it always was (ReadTabSeparatedBlock)
};

struct PastedText
{
    TextForm form;
    PastedBlock block;
};

// The block of a pasted text in the first form it is taken for. Each reader stops at the first row or cell
// beyond the room, so neither the work nor the memory of a refusal grows with the text.
PastedText ReadPastedText(std::string_view text, BlockRoom room, const NumberSeparators& separators);
