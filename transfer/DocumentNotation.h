#pragma once

#include "transfer/CopiedBlock.h"

#include <string>

// A block of cells for a document: each cell as it shows, grouping and all, escaped so that the document shows
// it as the grid does.

// LaTeX: a bmatrix, cells joined by " & ", rows by " \\" and a line break. A number keeps its grouping in a form
// math mode does not space: a comma as {,}, a blank as \,; any other cell is \text{...} with LaTeX's specials
// escaped, and a line break in it a blank.
//   {{"1,000.5", "x"}, {"-3", "4"}} -> "\begin{bmatrix}\n1{,}000.5 & \text{x} \\\\\n-3 & 4\n\end{bmatrix}\n"
std::string WriteLatex(const CopiedRows& rows);

// Markdown: a pipe table with a blank header row (Markdown requires one) and right-aligned columns; pipes,
// backslashes and the inline markup characters escaped, '&' and '<' as &amp; and &lt;, a line break as <br>.
//   {{"1", "a|b"}} -> "|  |  |\n|--:|--:|\n| 1 | a\|b |\n"
std::string WriteMarkdown(const CopiedRows& rows);
