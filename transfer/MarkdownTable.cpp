/*
 * Reads a Markdown pipe table into a PastedBlock. ReadMarkdownTable looks at the first two
 * non-blank lines to decide whether a delimiter row follows the header or the table is a run of
 * lines starting with '|', then passes every row to forEachCell, which splits it at unescaped
 * pipes, and each cell through shownText and PastedFieldText into a BlockBuilder. A blank line
 * ends the table, and any text after it rejects the whole paste.
 */
#include "transfer/MarkdownTable.h"

#include "transfer/PastedField.h"

#include <utility>

namespace {

// The ASCII punctuation characters, the ones a backslash escape applies to.
bool isPunctuation(char c)
{
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

// Hands each raw cell of a row (between unescaped pipes, the outer ones optional) to `take` until it answers
// false; answers whether every cell was taken.
template <typename Take>
bool forEachCell(std::string_view line, Take take)
{
    line = TrimmedField(line);
    if (line.starts_with('|'))
        line.remove_prefix(1);
    // A trailing pipe is kept when escaped, so "a|b\|" gives the cells "a" and "b\|".
    if (line.ends_with('|') && !line.ends_with("\\|"))
        line.remove_suffix(1);
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A backslash skips the next character, so "\|" stays inside its cell.
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == '|') {
            if (!take(line.substr(start, i - start)))
                return false;
            start = i + 1;
        }
    }
    // The last cell is always handed over, so a line without pipes is one cell.
    return take(line.substr(start));
}

bool isDelimiterRow(std::string_view line)
{
    // A quick test first: some '-' and nothing but pipes, colons, dashes and blanks.
    if (line.find('-') == std::string_view::npos || line.find_first_not_of("|:- \t") != std::string_view::npos)
        return false;
    return forEachCell(line, [](std::string_view cell) {
        std::string_view mark = TrimmedField(cell);
        if (mark.starts_with(':'))
            mark.remove_prefix(1);
        if (mark.ends_with(':'))
            mark.remove_suffix(1);
        // Each cell must be dashes with an optional colon at either end: ":--:" passes, ":" does
        // not.
        return !mark.empty() && mark.find_first_not_of('-') == std::string_view::npos;
    });
}

constexpr std::pair<std::string_view, std::string_view> Replacements[] = {
    {"<br>", "\n"}, {"<br/>", "\n"}, {"<br />", "\n"}, {"<BR>", "\n"},       {"&amp;", "&"},
    {"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""}, {"&nbsp;", "\u00A0"},
};

// What a cell shows: escapes undone, entities as their characters, <br> a line break.
std::string shownText(std::string_view cell)
{
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && isPunctuation(cell[i + 1])) {
            out += cell[++i];
            continue;
        }
        bool replaced = false;
        for (const auto& [written, shows] : Replacements) {
            if (cell.compare(i, written.size(), written) == 0) {
                out += shows;
                // Minus one because the loop adds one; the replacement is not rescanned, so
                // "&amp;lt;" shows "&lt;".
                i += written.size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += cell[i];
    }
    return out;
}

} // namespace

std::optional<PastedBlock> ReadMarkdownTable(std::string_view text, BlockRoom room, const NumberSeparators& separators)
{
    std::size_t at = text.find_first_not_of(" \t\r\n");
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view header = NextLine(text, at);
    // NextLine advances its position, so at ends past the header and afterHeader past the
    // delimiter row.
    std::size_t afterHeader = at;
    const bool delimited = isDelimiterRow(NextLine(text, afterHeader));
    // Without a delimiter row the first line must start with '|'; with one, the header must hold a
    // pipe.
    if (!delimited && !TrimmedField(header).starts_with('|'))
        return std::nullopt;
    if (delimited && header.find('|') == std::string_view::npos)
        return std::nullopt;

    BlockBuilder builder(room);
    const auto addRow = [&](std::string_view line) {
        return builder.startRow() && forEachCell(line, [&](std::string_view cell) {
                   return builder.addField(PastedFieldText(shownText(cell), separators));
               });
    };
    if (delimited) {
        bool number = false;
        bool word = false;
        int cells = 0;
        // The header is stored only when some cell is a number and none is other text; blank cells
        // count as neither, so the blank header of "|  |  |" is left out.
        forEachCell(header, [&](std::string_view cell) {
            const std::string stored = PastedFieldText(shownText(cell), separators);
            number = number || IsPastedNumber(stored, separators);
            word = word || (!stored.empty() && !IsPastedNumber(stored, separators));
            // Stops once there are more cells than room.cols.
            return ++cells <= room.cols;
        });
        if (number && !word && !addRow(header))
            return builder.take();
        at = afterHeader;
    } else {
        // Without a delimiter row the header line is read again as an ordinary row.
        at = text.find_first_not_of(" \t\r\n");
    }
    while (at < text.size()) {
        const std::string_view line = NextLine(text, at);
        if (TrimmedField(line).empty()) {
            // The table ends at a blank line, and nothing may follow it.
            if (text.find_first_not_of(" \t\r\n", at) != std::string_view::npos)
                return std::nullopt;
            break;
        }
        // Every body line needs a pipe, and without a delimiter row it must start with one.
        if (line.find('|') == std::string_view::npos || (!delimited && !TrimmedField(line).starts_with('|')))
            return std::nullopt;
        // A refused row returns the builder's block as it stands.
        if (!addRow(line))
            return builder.take();
    }
    return builder.take();
}
