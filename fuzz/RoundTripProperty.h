#pragma once

// Every form Quorlin copies, read back by the paste, gives the same cells: a block of cells made from the fuzzer's
// bytes, as grid A holds them (typed texts, a value where the text is a number) or as R does (results and empty
// cells), in the separators of en_US, de_DE or fr_FR.
#include "arithmetic/ExportText.h"
#include "arithmetic/FullValue.h"
#include "arithmetic/Utf8.h"
#include "transfer/CopyAs.h"
#include "transfer/GnumericClipboard.h"
#include "transfer/PasteReader.h"
#include "transfer/PastedField.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace roundtrip {

using Rows = std::vector<std::vector<std::string>>;

// A cell text as a grid may hold it: valid UTF-8, no control characters, no run of blanks (HTML shows a run as
// one blank, as every sheet does).
inline std::string cellText(std::string_view bytes)
{
    std::string text;
    while (!bytes.empty()) {
        const auto [point, length] = DecodeUtf8(bytes);
        bytes.remove_prefix(length);
        if (point < 0x20 || (point >= 0x7F && point < 0xA0) || point == 0xFFFD || (point == ' ' && text.ends_with(' ')))
            continue;
        text += Utf8Of(point);
    }
    return text;
}

inline void fail(const char* form, const Rows& expected, const Rows& read)
{
    std::fprintf(stderr, "%s does not read back as copied\n", form);
    for (const Rows* rows : {&expected, &read}) {
        for (const std::vector<std::string>& row : *rows) {
            for (const std::string& cell : row)
                std::fprintf(stderr, "[%s]", cell.c_str());
            std::fprintf(stderr, "\n");
        }
        std::fprintf(stderr, "--\n");
    }
    std::abort();
}

inline void expectRead(const char* form, const PastedForms& forms, const NumberSeparators& separators,
                       const Rows& expected)
{
    const PastedBlock block = ReadPastedForms(forms, {20, 20}, separators);
    if (block.rows != expected)
        fail(form, expected, block.rows);
}

// The cells of `bytes` (rows at LF, cells at tabs, at most 20 x 20, short rows filled with empty cells) copied in every
// form and pasted back.
inline void check(std::string_view bytes, const NumberSeparators& separators, bool result)
{
    SetNumberSeparators(separators);
    CopiedRows cells;
    std::size_t at = 0;
    while (at <= bytes.size() && cells.size() < 20) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        std::vector<CopiedCell>& row = cells.emplace_back();
        std::string_view line = bytes.substr(at, end - at);
        while (row.size() < 20) {
            const std::size_t tab = std::min(line.find('\t'), line.size());
            std::string text = cellText(line.substr(0, tab));
            Extended value = 0;
            const bool number = TryParseNumber(text, value);
            if (result)
                row.push_back(number ? CopiedCell{FormatResult(value), value} : CopiedCell{"", std::nullopt});
            else
                row.push_back({text, number ? std::optional<Extended>(value) : std::nullopt});
            if (tab == line.size())
                break;
            line.remove_prefix(tab + 1);
        }
        at = end + 1;
    }
    // A grid's block is rectangular: a short row ends in empty cells.
    std::size_t width = 0;
    for (const std::vector<CopiedCell>& row : cells)
        width = std::max(width, row.size());
    for (std::vector<CopiedCell>& row : cells)
        row.resize(width, CopiedCell{"", std::nullopt});

    Rows shown, sheet, gnumeric, doubles, wolfram, texts;
    bool lastColumnEmpty = true;
    for (const std::vector<CopiedCell>& row : cells) {
        for (Rows* rows : {&shown, &sheet, &gnumeric, &doubles, &wolfram, &texts})
            rows->emplace_back();
        lastColumnEmpty = lastColumnEmpty && row.back().text.empty();
        for (const CopiedCell& cell : row) {
            const std::string asShown = PastedFieldText(cell.text, separators);
            const bool holds = cell.value && HoldsAsDouble(*cell.value);
            const std::string full = cell.value ? FullValueText(*cell.value) : std::string();
            const std::string forDoubles = holds ? FullValueTextForDoubles(*cell.value) : std::string();
            shown.back().push_back(asShown);
            sheet.back().push_back(holds ? FullValueFieldText(forDoubles, separators) : asShown);
            gnumeric.back().push_back(holds ? FullValueFieldText(full, separators) : asShown);
            // Code strings hold their texts exactly.
            doubles.back().push_back(holds ? CodeNumberFieldText(forDoubles, separators) : cell.text);
            wolfram.back().push_back(cell.value ? CodeNumberFieldText(full, separators) : cell.text);
            texts.back().push_back(cell.text);
        }
    }

    const CopiedBlock copied = WriteCopiedBlock(cells);
    expectRead("HTML", {"", copied.html, ""}, separators, sheet);
    expectRead("spreadsheet XML", {"", "", WriteGnumericClipboard(cells)}, separators, gnumeric);
    expectRead("LaTeX", {WriteNotation(Notation::Latex, cells), "", ""}, separators, shown);
    expectRead("Markdown", {WriteNotation(Notation::Markdown, cells), "", ""}, separators, shown);
    expectRead("MATLAB", {WriteNotation(Notation::Matlab, cells), "", ""}, separators, doubles);
    expectRead("NumPy", {WriteNotation(Notation::NumPy, cells), "", ""}, separators, doubles);
    expectRead("Wolfram", {WriteNotation(Notation::Wolfram, cells), "", ""}, separators, wolfram);
    if (result) {
        // The Copy button's CSV alone, and Copy Matrix's text alone, as a text editor keeps them. A tab that ends
        // every line adds no column, so a last column left empty is no test of the text.
        // Where every line is one number as a whole (two whole numbers "1,5" in German), the lines are read as the
        // numbers they also are: a German "1,5" is one cell.
        const std::string csv = ExportText(texts);
        Rows numbers;
        for (std::size_t from = 0; from < csv.size(); from = csv.find('\n', from) + 1)
            numbers.push_back({PastedFieldText(csv.substr(from, csv.find('\r', from) - from), separators)});
        if (ReadPastedForms({csv, "", ""}, {20, 20}, separators).rows != numbers)
            expectRead("CSV", {csv, "", ""}, separators, shown);
        if (!lastColumnEmpty)
            expectRead("tab-separated text", {copied.text, "", ""}, separators, shown);
    }
}

} // namespace roundtrip
