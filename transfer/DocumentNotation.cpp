/*
 * Turns copied rows into text for documents. WriteLatex builds a bmatrix: a cell with a value goes
 * through latexNumber after its outer spaces are trimmed, and any other cell goes through
 * latexText. WriteMarkdown builds a pipe table as wide as the longest row, with each cell escaped
 * by markdownCell. The helpers decode one code point at a time with DecodeUtf8 and append to a
 * single output string. Short rows get empty cells in Markdown, but in LaTeX they simply end
 * early.
 */
#include "transfer/DocumentNotation.h"

#include "arithmetic/Utf8.h"

#include <algorithm>

namespace {

// Plain space, no-break space (U+00A0), narrow no-break space (U+202F) and thin space (U+2009)
// count as blanks inside a number; latexNumber writes each of them as \, .
bool isBlankPoint(char32_t point)
{
    return point == ' ' || point == 0xA0 || point == 0x202F || point == 0x2009;
}

// A LaTeX special character written so that it shows as itself, in text mode; empty for an ordinary one.
std::string latexSpecial(char32_t point)
{
    switch (point) {
    case '#':
    case '$':
    case '%':
    case '&':
    case '_':
    case '{':
    case '}':
        // The seven characters escaped with a plain backslash are all ASCII, so char(point) is the
        // character itself.
        return std::string("\\") + char(point);
    case '\\':
        return "\\textbackslash{}";
    case '~':
        return "\\textasciitilde{}";
    case '^':
        return "\\textasciicircum{}";
    default:
        return std::string();
    }
}

// Each code point is rewritten on its own, so grouping survives math mode: "1,000.5" becomes
// "1{,}000.5" and "1 000" becomes "1\,000".
std::string latexNumber(std::string_view text)
{
    std::string out;
    while (!text.empty()) {
        const auto [point, length] = DecodeUtf8(text);
        if (point == ',')
            out += "{,}";
        else if (isBlankPoint(point))
            out += "\\,";
        else if (const std::string special = latexSpecial(point); !special.empty())
            out += special;
        else
            out += text.substr(0, length);
        // Advancing by at least one byte keeps the loop moving even when a decode reports a length
        // of zero.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return out;
}

std::string latexText(std::string_view text)
{
    // An empty cell as an empty group, so that a row of one empty cell still stands as a row.
    if (text.empty())
        return "{}";
    std::string out = "\\text{";
    while (!text.empty()) {
        const auto [point, length] = DecodeUtf8(text);
        if (const std::string special = latexSpecial(point); !special.empty())
            out += special;
        else if (point < 0x20 || point == 0x7F)
            out += ' ';
        else
            out += text.substr(0, length);
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return out + "}";
}

// Only ' ' is trimmed, at both ends; inner blanks and other space characters stay for latexNumber.
// An all-space text gives "".
std::string trimmedOfBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string markdownCell(const std::string& text)
{
    std::string out;
    // Works byte by byte: the bytes of a multi-byte UTF-8 character are all 0x80 or above, so none
    // of them matches an escaped character.
    for (const char c : text) {
        if (c == '\n') {
            out += "<br>";
        } else if (c == '\r' || c == '\t') {
            out += ' ';
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else {
            // Escapes every Markdown reader undoes; '&' and '<' go as entities, which some readers do not escape.
            if (std::string_view("\\|*_`[]>").find(c) != std::string_view::npos)
                out += '\\';
            out += c;
        }
    }
    return out;
}

std::size_t widest(const CopiedRows& rows)
{
    // Starting at 1 means even no rows gives a one-column header and separator.
    std::size_t width = 1;
    for (const std::vector<CopiedCell>& row : rows)
        width = std::max(width, row.size());
    return width;
}

} // namespace

std::string WriteLatex(const CopiedRows& rows)
{
    std::string out = "\\begin{bmatrix}\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const CopiedCell& cell = rows[r][c];
            out += c ? " & " : "";
            out += cell.value ? latexNumber(trimmedOfBlanks(cell.text)) : latexText(cell.text);
        }
        // The row separator goes only between rows; the last row ends with a plain line break
        // before \end{bmatrix}.
        out += r + 1 < rows.size() ? " \\\\\n" : "\n";
    }
    return out + "\\end{bmatrix}\n";
}

std::string WriteMarkdown(const CopiedRows& rows)
{
    const std::size_t width = widest(rows);
    std::string out = "|";
    for (std::size_t c = 0; c < width; ++c)
        out += "  |";
    out += "\n|";
    for (std::size_t c = 0; c < width; ++c)
        out += "--:|";
    out += '\n';
    for (const std::vector<CopiedCell>& row : rows) {
        out += '|';
        for (std::size_t c = 0; c < width; ++c)
            out += " " + (c < row.size() ? markdownCell(row[c].text) : std::string()) + " |";
        out += '\n';
    }
    return out;
}
