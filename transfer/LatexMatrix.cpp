/*
 * Reads a LaTeX matrix or array environment, bare or inside math delimiters and \left ... \right,
 * into a PastedBlock. LatexReader walks the text with one cursor, m_at: read() takes the outer
 * delimiters, readBegin checks the environment, and readBody splits cells at '&' and rows at "\\"
 * outside braces, handing each cell to endCell. endCell turns the cell's LaTeX into the text it
 * shows through shownText and withExponent, then adds it to a BlockBuilder whose false answers
 * stop the read. afterGroup and commandAt measure brace groups and command names for both the
 * reader and shownText.
 */
#include "transfer/LatexMatrix.h"

#include "arithmetic/Digit.h"
#include "transfer/PastedField.h"

#include <algorithm>
#include <array>

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The position after the group that opens at `open` ('{' or '['), or npos when it does not close.
std::size_t afterGroup(std::string_view text, std::size_t open)
{
    // Counts nesting of the bracket kind found at `open`, which must hold '{' or '['; the other
    // kind is ignored, so "{a{b}c}" at 0 gives 7.
    const char opening = text[open];
    const char closing = opening == '{' ? '}' : ']';
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        // A backslash skips the character after it, so \{ and \} neither open nor close a group.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == opening) {
            ++depth;
        } else if (text[i] == closing && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// The name of the command at `at` (after its backslash): letters, or one other character.
std::string_view commandAt(std::string_view text, std::size_t at)
{
    // At the backslash of "\alpha2" the name is "alpha", and of "\," it is ","; a backslash that
    // ends the text gives an empty name.
    std::size_t end = at + 1;
    if (end < text.size() && isLetter(text[end])) {
        while (end < text.size() && isLetter(text[end]))
            ++end;
    } else if (end < text.size()) {
        ++end;
    }
    return text.substr(at + 1, end - at - 1);
}

// Stands for a multiplication sign until an exponent is found after it; no cell shows this character.
constexpr char Times = '\x1F';

// What a cell's LaTeX shows, as plain text. In math (`text` false) blanks show nothing.
std::string shownText(std::string_view latex, bool text)
{
    // Walks the cell once, turning commands into what they show and dropping braces.
    std::string out;
    for (std::size_t i = 0; i < latex.size();) {
        const char c = latex[i];
        if (c == '\\') {
            const std::string_view name = commandAt(latex, i);
            std::size_t next = i + 1 + name.size();
            const bool textGroup = name == "text" || name == "textrm" || name == "mbox" || name == "textit"
                                   || name == "textbf" || name == "texttt" || name == "textnormal";
            const bool mathGroup = name == "mathrm" || name == "mathit" || name == "mathbf" || name == "mathsf"
                                   || name == "mathtt" || name == "operatorname";
            // Font and text groups are read recursively; \text and its kin keep blanks as spaces,
            // while \mathrm and its kin drop them like the rest of math.
            if ((textGroup || mathGroup) && next < latex.size() && latex[next] == '{') {
                const std::size_t end = afterGroup(latex, next);
                // An unclosed group leaves the rest of the cell as written.
                if (end == std::string_view::npos)
                    return out + std::string(latex.substr(i));
                // end - next - 2 is the length between the braces: for "{ab}" at next, end is next
                // + 4 and the content is "ab".
                out += shownText(latex.substr(next + 1, end - next - 2), textGroup);
                i = end;
                continue;
            }
            if (name == "textbackslash" || name == "textasciitilde" || name == "textasciicircum") {
                out += name == "textbackslash" ? '\\' : name == "textasciitilde" ? '~' : '^';
                // The empty group that often follows, as in "\textbackslash{}", is consumed too.
                if (latex.compare(next, 2, "{}") == 0)
                    next += 2;
            } else if (name == "cline" && next < latex.size() && latex[next] == '{') {
                // A \cline spec such as {2-3} is skipped whole; min turns an unclosed one's npos
                // into the cell's end.
                next = std::min(afterGroup(latex, next), latex.size());
            } else if (name == "times" || name == "cdot") {
                // Marked rather than shown, so that withExponent can tell a mantissa times a power
                // of ten from a plain product.
                out += Times;
            } else if (name == " " || name == "quad") {
                out += text ? " " : "";
            } else if (name.size() == 1 && std::string_view("#$%&_{}").find(name[0]) != std::string_view::npos) {
                out += name;
            } else if (name == "hline" || name == "hdashline" || name == "," || name == "!" || name == ";"
                       || name == ":" || name == ">" || name == "left" || name == "right") {
                // Rules and thin spaces show no text.
            } else {
                // Any other command is kept as written, so "\alpha" stays "\alpha".
                out += latex.substr(i, next - i);
            }
            i = next;
        } else if (c == '{' || c == '}') {
            ++i;
        } else if (isBlank(c) || c == '~') {
            out += text ? " " : "";
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// "1.5 \times 10^{-3}" as "1.5E-3": how a document writes an exponent.
std::string withExponent(const std::string& text)
{
    // shownText has already dropped braces and math blanks, so "1.5 \times 10^{-3}" arrives as
    // "1.5", Times, "10^-3"; only the first marker is tried, and times > 0 demands a mantissa
    // before it.
    const std::size_t times = text.find(std::string(1, Times) + "10^");
    if (times != std::string::npos && times > 0) {
        // times + 4 skips the marker and "10^", leaving "-3".
        const std::string exponent = text.substr(times + 4);
        const std::size_t sign = exponent.starts_with('-') || exponent.starts_with('+') ? 1 : 0;
        // At least one digit must follow the optional sign, so "10^-" or "10^{n}" keeps the
        // product.
        if (exponent.size() > sign && std::all_of(exponent.begin() + long(sign), exponent.end(), IsDigit))
            return text.substr(0, times) + "E" + exponent;
    }
    // A multiplication sign that starts no exponent shows as one.
    std::string shown;
    // Every marker, not only the one found, becomes U+00D7 in UTF-8.
    for (const char c : text)
        shown += c == Times ? std::string("\u00D7") : std::string(1, c);
    return shown;
}

// Blanks, \hline and the like, and nothing else: no row.
bool isRule(std::string_view latex)
{
    // An empty or all-blank cell counts as a rule too: " \hline \cline{1-2} " and "" both answer
    // true.
    for (std::size_t i = 0; i < latex.size();) {
        if (isBlank(latex[i])) {
            ++i;
            continue;
        }
        if (latex[i] != '\\')
            return false;
        const std::string_view name = commandAt(latex, i);
        if (name != "hline" && name != "hdashline" && name != "cline")
            return false;
        i += 1 + name.size();
        if (name == "cline" && i < latex.size() && latex[i] == '{')
            i = std::min(afterGroup(latex, i), latex.size());
    }
    return true;
}

// The matrix environments readBegin accepts, each also starred; array is handled apart.
constexpr std::array<std::string_view, 7> Environments{"matrix",  "bmatrix", "pmatrix",    "vmatrix",
                                                       "Bmatrix", "Vmatrix", "smallmatrix"};

// Reads one paste with a forward-only cursor and builder, so each instance serves a single read().
class LatexReader
{
public:
    LatexReader(std::string_view text, BlockRoom room, const NumberSeparators& separators)
        : m_text(text)
        , m_builder(room)
        , m_separators(separators)
    {
    }

    std::optional<PastedBlock> read()
    {
        skipBlanks();
        std::string_view closing;
        // "$$" is tried before "$" so a display pair is not taken for an inline one; only the
        // opener found must close the text.
        for (const auto& [open, close] : {std::pair{"$$", "$$"}, {"\\[", "\\]"}, {"\\(", "\\)"}, {"$", "$"}}) {
            if (take(open)) {
                closing = close;
                break;
            }
        }
        skipBlanks();
        // \left is optional, but once taken a \right must follow the environment.
        const bool left = takeDelimiter("\\left");
        skipBlanks();
        std::string environment;
        if (!readBegin(environment))
            return std::nullopt;
        const std::string end = "\\end{" + environment + "}";
        // A false body means either the text ended before \end, giving nothing, or the builder
        // refused a row or cell, in which case its block is returned as it stands.
        if (!readBody(end))
            return m_builder.fits() ? std::nullopt : std::optional(m_builder.take());
        skipBlanks();
        if (left && !takeDelimiter("\\right"))
            return std::nullopt;
        skipBlanks();
        if (!closing.empty() && !take(closing))
            return std::nullopt;
        skipBlanks();
        // Anything but blanks after the closer means the text is more than one matrix.
        if (m_at != m_text.size())
            return std::nullopt;
        return m_builder.take();
    }

private:
    bool take(std::string_view word)
    {
        // Compares at the cursor and advances only on a match.
        if (m_text.compare(m_at, word.size(), word) != 0)
            return false;
        m_at += word.size();
        return true;
    }

    void skipBlanks()
    {
        while (m_at < m_text.size() && isBlank(m_text[m_at]))
            ++m_at;
    }

    // \left[ or \right\} and the like.
    bool takeDelimiter(std::string_view command)
    {
        // The delimiter is one character, as in "\left[" or "\left.", or one command, as in
        // "\left\{"; text ending right after the command fails.
        if (!take(command) || m_at >= m_text.size())
            return false;
        if (m_text[m_at] == '\\')
            m_at += 1 + commandAt(m_text, m_at).size();
        else
            ++m_at;
        return true;
    }

    bool readBegin(std::string& environment)
    {
        if (!take("\\begin{"))
            return false;
        const std::size_t close = m_text.find('}', m_at);
        // The name runs to the first '}' and may be at most 16 characters, more than any accepted
        // environment needs.
        if (close == std::string_view::npos || close - m_at > 16)
            return false;
        environment = std::string(m_text.substr(m_at, close - m_at));
        m_at = close + 1;
        std::string_view name = environment;
        const bool starred = name.ends_with('*');
        if (starred)
            name.remove_suffix(1);
        // array needs its column spec, as in "\begin{array}{rr}", and is accepted only unstarred.
        if (name == "array" && !starred) {
            skipBlanks();
            return m_at < m_text.size() && m_text[m_at] == '{' && skipGroup();
        }
        for (const std::string_view known : Environments) {
            if (name == known) {
                skipBlanks();
                // A starred matrix may carry an alignment group such as "[r]"; it is accepted when
                // absent and must close when present.
                return !starred || m_at >= m_text.size() || m_text[m_at] != '[' || skipGroup();
            }
        }
        return false;
    }

    bool skipGroup()
    {
        // Expects the cursor on '{' or '['; on an unclosed group the cursor stays put.
        const std::size_t end = afterGroup(m_text, m_at);
        if (end == std::string_view::npos)
            return false;
        m_at = end;
        return true;
    }

    // Cells and rows up to `end`; false when the environment does not end or stops fitting.
    bool readBody(std::string_view end)
    {
        // cellStart marks where the current cell began; depth counts braces so '&' and "\\" inside
        // a group split nothing.
        std::size_t cellStart = m_at;
        int depth = 0;
        bool rowOpen = false;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            // A comment runs to the line's end and is skipped; m_comment then stays set, so
            // endCell strips comments from this and every later cell.
            if (c == '%') {
                m_comment = true;
                while (m_at < m_text.size() && m_text[m_at] != '\n')
                    ++m_at;
                continue;
            }
            // The end tag counts only outside braces; the last cell goes through endCell with
            // atEnd so a blank or rule after the last "\\" adds no row.
            if (depth == 0 && c == '\\' && m_text.compare(m_at, end.size(), end) == 0) {
                if (!endCell(cellStart, rowOpen, true))
                    return false;
                m_at += end.size();
                return true;
            }
            if (c == '\\' && m_text.compare(m_at, 2, "\\\\") == 0 && depth == 0) {
                if (!endCell(cellStart, rowOpen, false))
                    return false;
                rowOpen = false;
                m_at += 2;
                skipBlanks();
                // Row spacing such as "\\[2pt]" is skipped; an unclosed one fails the read.
                if (m_at < m_text.size() && m_text[m_at] == '[' && !skipGroup())
                    return false;
                cellStart = m_at;
                continue;
            }
            // Any other backslash skips itself and the next character, so "\&", "\{" and "\%"
            // neither split cells nor change depth.
            if (c == '\\') {
                m_at += 2;
                continue;
            }
            if (c == '{')
                ++depth;
            else if (c == '}')
                --depth;
            else if (c == '&' && depth == 0) {
                if (!endCell(cellStart, rowOpen, false))
                    return false;
                // The next cell joins this row instead of opening one.
                rowOpen = true;
                cellStart = m_at + 1;
            }
            ++m_at;
        }
        // The text ran out before the end tag.
        return false;
    }

    // The cell from `start` to the cursor. What follows the last "\\" is a row unless it is blank or a rule.
    bool endCell(std::size_t start, bool& rowOpen, bool atEnd)
    {
        std::string_view latex = m_text.substr(start, m_at - start);
        if (atEnd && !rowOpen && isRule(latex))
            return true;
        // Cells are read as math, so their blanks vanish.
        std::string shown = shownText(m_comment ? withoutComments(latex) : latex, false);
        // The first cell of a row opens it; a false from the builder is passed up and stops
        // readBody.
        if (!rowOpen && !m_builder.startRow())
            return false;
        rowOpen = true;
        return m_builder.addField(PastedFieldText(withExponent(shown), m_separators));
    }

    std::string withoutComments(std::string_view latex) const
    {
        std::string out;
        // Escaped pairs are copied whole so "\%" survives; an unescaped '%' drops the rest of its
        // line and the line break.
        for (std::size_t i = 0; i < latex.size(); ++i) {
            if (latex[i] == '\\' && i + 1 < latex.size()) {
                out += latex.substr(i++, 2);
            } else if (latex[i] == '%') {
                while (i < latex.size() && latex[i] != '\n')
                    ++i;
            } else {
                out += latex[i];
            }
        }
        return out;
    }

    // Views ReadLatexMatrix's argument, which outlives the reader.
    std::string_view m_text;
    std::size_t m_at = 0;
    // Set at the first comment in the body and never cleared.
    bool m_comment = false;
    BlockBuilder m_builder;
    NumberSeparators m_separators;
};

} // namespace

std::optional<PastedBlock> ReadLatexMatrix(std::string_view text, BlockRoom room, const NumberSeparators& separators)
{
    // A fresh reader per call, since its cursor and builder only move forward.
    return LatexReader(text, room, separators).read();
}
