#pragma once

#include "arithmetic/Extended.h"

#include <optional>
#include <string>
#include <vector>

// One cell as it leaves for another program: the text it shows and, for a number, its value.
struct CopiedCell
{
    std::string text;
    std::optional<Extended> value;
};

using CopiedRows = std::vector<std::vector<CopiedCell>>;

// The full value a sheet is given for a cell (FullValueTextForDoubles), or empty where a sheet's double cannot
// hold it: beyond the double range, or nonzero below its smallest subnormal, a sheet would read another number.
std::string SheetValueText(const std::optional<Extended>& value);

// A block of cells in the two forms spreadsheets paste: tab-separated lines, and an HTML table whose cells
// show their texts and carry their full values (FullValueText) where spreadsheets read them, so a sheet gets
// the number itself, not a rounded text to convert.
struct CopiedBlock
{
    std::string text; // a row a line, ended by LF; cells separated by tabs
    std::string html; // UTF-8; one <table>
};

//   {{"1,000.5" = 1000.5, "x"}} -> text "1,000.5\tx\n",
//   html ... <td sdval="1000.5" sdnum="1033;0;General" x:num="1000.5">1,000.5</td><td>x</td> ...
// A value beyond the double range, or nonzero below its smallest subnormal, has no value attributes: a sheet would
// read it as another number.
CopiedBlock WriteCopiedBlock(const CopiedRows& rows);

// What the Copy button offers: `text` is the export CSV of the shown texts (ExportText), unchanged; `csv` the
// same text for programs that ask for text/csv; `html` the table of WriteCopiedBlock, with the full values.
struct ExportOffer
{
    std::string text;
    std::string csv;
    std::string html;
};
ExportOffer WriteExportOffer(const CopiedRows& rows);
