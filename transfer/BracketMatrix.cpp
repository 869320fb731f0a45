/*
 * Reads a matrix written as MATLAB/Octave, NumPy or Wolfram code into a PastedBlock, using one
 * BracketReader per call that walks the text with a single cursor, m_at. read skips any
 * assignment. readMatrix then picks the language from the opening call or bracket and hands off to
 * readList (nested lists or one list) or readRows (MATLAB rows); both feed readCells, which gets
 * each cell from readCell as a token, a quoted string or a MATLAB joined string. Rows reach the
 * BlockBuilder through startRow and cells through addField. Once the builder no longer fits, the
 * row readers return true, so the TooLarge block reaches read as it is.
 */
#include "transfer/BracketMatrix.h"

#include "arithmetic/Digit.h"
#include "arithmetic/Utf8.h"
#include "transfer/PastedField.h"

namespace {

// Set by readMatrix; until then the reader acts as MATLAB, so '...' continuations are skipped even
// before the matrix.
enum class Language { Matlab, Python, Wolfram };

// Line breaks count as blanks only where a row cannot end at them; MATLAB rows pass false.
bool isBlank(char c, bool lineBreaks)
{
    return c == ' ' || c == '\t' || (lineBreaks && (c == '\n' || c == '\r'));
}

bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The '.' lets skipAssignment pass a field name such as x.y.
bool isNamePart(char c)
{
    return isNameStart(c) || IsDigit(c) || c == '.';
}

// Only '[' and '{' reach this; any other character maps to ')'.
char closerOf(char open)
{
    return open == '[' ? ']' : open == '{' ? '}' : ')';
}

class BracketReader
{
public:
    BracketReader(std::string_view text, BlockRoom room, const NumberSeparators& separators)
        : m_text(text)
        , m_builder(room)
        , m_separators(separators)
    {
    }

    // Trailing text matters only when the block fits, since a TooLarge block is returned at once.
    // Otherwise one ';' may follow, as in "A = [1 2];", and anything else left over gives nothing.
    std::optional<PastedBlock> read()
    {
        skipBlanks(true);
        skipAssignment();
        if (!readMatrix())
            return std::nullopt;
        if (!m_builder.fits())
            return m_builder.take();
        skipBlanks(true);
        if (peek() == ';')
            ++m_at;
        skipBlanks(true);
        if (m_at != m_text.size())
            return std::nullopt;
        return m_builder.take();
    }

private:
    // Past the end it yields '\0', which never matches a bracket, quote or blank, so callers peek
    // without an end check.
    char peek(std::size_t ahead = 0) const { return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0'; }
    bool atEnd() const { return m_at >= m_text.size(); }

    // compare clamps its count at the text's end, so a word running past the end never matches and
    // the cursor stays where it is.
    bool take(std::string_view word)
    {
        if (m_text.compare(m_at, word.size(), word) != 0)
            return false;
        m_at += word.size();
        return true;
    }

    // In MATLAB, '...' continues the line: it and the rest of its line, line break included, count
    // as blank, so [1 2 ...\n 3] is one row.
    void skipBlanks(bool lineBreaks)
    {
        while (!atEnd()) {
            if (isBlank(peek(), lineBreaks))
                ++m_at;
            else if (m_language == Language::Matlab && take("..."))
                skipLine();
            else
                break;
        }
    }

    // Consumes one CR or LF after the line; of a CRLF the LF is left.
    void skipLine()
    {
        while (!atEnd() && peek() != '\n' && peek() != '\r')
            ++m_at;
        if (!atEnd())
            ++m_at;
    }

    // "A = " or "x.y = " before the matrix.
    void skipAssignment()
    {
        // Scans on a copy of the cursor, so text that is no assignment, such as a bare name, "A ==
        // B" or a name followed by a line break, leaves the cursor where it was.
        std::size_t at = m_at;
        if (at >= m_text.size() || !isNameStart(m_text[at]))
            return;
        while (at < m_text.size() && isNamePart(m_text[at]))
            ++at;
        while (at < m_text.size() && isBlank(m_text[at], false))
            ++at;
        if (at < m_text.size() && m_text[at] == '=' && m_text.compare(at, 2, "==") != 0) {
            m_at = at + 1;
            skipBlanks(true);
        }
    }

    // The call forms set Python and must hold a list: "np.array([1, 2], dtype=float)" reads the
    // list, then skipToCallEnd passes ", dtype=float)". A bare bracket whose next nonblank
    // character is the same bracket is a list of lists, Python for '[' and Wolfram for '{'. Any
    // other bracket, '{' included, is MATLAB rows, so {1, 'x'; -3, 4} reads as a MATLAB cell
    // array.
    bool readMatrix()
    {
        for (const std::string_view call : {"np.array(", "numpy.array(", "array(", "np.asarray(", "np.matrix("}) {
            if (take(call)) {
                m_language = Language::Python;
                skipBlanks(true);
                if (peek() != '[' || !readList())
                    return false;
                return !m_builder.fits() || skipToCallEnd();
            }
        }
        const char open = peek();
        if (open != '[' && open != '{')
            return false;
        std::size_t next = m_at + 1;
        while (next < m_text.size() && isBlank(m_text[next], true))
            ++next;
        const bool nested = next < m_text.size() && m_text[next] == open;
        if (nested) {
            m_language = open == '[' ? Language::Python : Language::Wolfram;
            return readList();
        }
        m_language = Language::Matlab;
        return readRows();
    }

    // The arguments after the list, up to the call's closing parenthesis (dtype=...).
    bool skipToCallEnd()
    {
        // Brackets opened inside the arguments are counted, so a ')' closing one of them does not
        // end the call. A quoted string is skipped whole, stepping back one so that readString
        // sees its quote. Text ending before the call's ')' gives false.
        int depth = 0;
        while (!atEnd()) {
            const char c = m_text[m_at++];
            if (c == '(' || c == '[')
                ++depth;
            else if ((c == ']' || c == ')') && depth > 0)
                --depth;
            else if (c == ')')
                return true;
            else if (c == '\'' || c == '"') {
                std::string skipped;
                m_at -= 1;
                readString(skipped);
            }
        }
        return false;
    }

    // A list of lists (a row each) or a list of cells (one row), the outer bracket at the cursor.
    bool readList()
    {
        // Inner rows must use the outer bracket's kind: [[1, 2], [3, 4]] gives two rows, each
        // readCells starting on its inner bracket, and between rows one ',' or ';' and any blanks
        // are passed. Without an inner bracket, the cursor goes back to the outer one, whose cells
        // form the single row.
        const std::size_t outer = m_at;
        const char open = m_text[m_at++];
        const char close = closerOf(open);
        skipBlanks(true);
        if (peek() == open) {
            while (peek() == open) {
                if (!m_builder.startRow() || !readCells(close, true))
                    return !m_builder.fits();
                ++m_at;
                skipBlanks(true);
                if (peek() == ',' || peek() == ';')
                    ++m_at;
                skipBlanks(true);
            }
            // The outer list must close right after its last row, or nothing is read.
            return take(std::string_view(&close, 1));
        }
        m_at = outer;
        if (!m_builder.startRow() || !readCells(close, true))
            return !m_builder.fits();
        return take(std::string_view(&close, 1));
    }

    // MATLAB's rows at ';' or line breaks, the bracket at the cursor; empty rows are none.
    bool readRows()
    {
        // Each pass steps over the opening bracket or over the ';' or line break that ended the
        // previous row, so a run of separators, as in [1;;2] or a blank line, adds no row.
        const char close = closerOf(m_text[m_at]);
        while (true) {
            ++m_at;
            skipBlanks(false);
            if (peek() == close) {
                ++m_at;
                return true;
            }
            if (peek() == ';' || peek() == '\n' || peek() == '\r') {
                continue;
            }
            // Steps back one because readCells begins by stepping over its row's opening. For [1
            // 2; 3 4], the first row leaves the cursor on ';' and the second on ']'.
            m_at -= 1;
            if (!m_builder.startRow() || !readCells(close, false))
                return !m_builder.fits();
            if (peek() == close) {
                ++m_at;
                return true;
            }
        }
    }

    // The cells of one row after its opening bracket (at the cursor), up to `close` (or, in MATLAB's rows, the
    // row's end); the cursor ends on what ended the row.
    bool readCells(char close, bool lineBreaksAreBlanks)
    {
        // A comma only separates: a leading comma or ",," gives nothing, while one just before the
        // closer, as in [1, 2,], is passed. Blanks separate cells as well, so "1 -2" is two cells.
        // Reaching the end of the text before the closer gives false.
        ++m_at;
        skipBlanks(lineBreaksAreBlanks);
        bool expectCell = true;
        while (!atEnd()) {
            const char c = peek();
            // In MATLAB rows a ';' or line break also ends the row and is left at the cursor for
            // readRows.
            if (c == close || (!lineBreaksAreBlanks && (c == ';' || c == '\n' || c == '\r')))
                return true;
            if (c == ',') {
                if (expectCell)
                    return false;
                expectCell = true;
                ++m_at;
            } else {
                std::optional<std::string> cell = readCell(close);
                if (!cell)
                    return false;
                if (!m_builder.addField(std::move(*cell)))
                    return false;
                expectCell = false;
            }
            skipBlanks(lineBreaksAreBlanks);
        }
        return false;
    }

    // A bracket inside a row is a cell only as MATLAB's ['a' char(10)] string, so deeper nesting
    // is refused.
    std::optional<std::string> readCell(char close)
    {
        const char c = peek();
        if (c == '[' || c == '{')
            return m_language == Language::Matlab && c == '[' ? readJoinedStrings() : std::nullopt;
        if (c == '\'' || c == '"') {
            std::string text;
            if (!readString(text))
                return std::nullopt;
            return text;
        }
        // A bare token runs to the closer, a ',', a ';' or any blank outside its own brackets, so
        // np.float64(1.5) or f(a, b) stays one token. The row's closer is checked before the
        // depth, so it ends the token; any other unmatched closing bracket gives nothing. In a
        // Python or Wolfram row, a ';' arrives here as an empty token and also gives nothing.
        const std::size_t start = m_at;
        int depth = 0;
        while (!atEnd()) {
            const char d = peek();
            if (depth == 0 && (d == close || d == ',' || d == ';' || isBlank(d, true)))
                break;
            if (d == '(' || d == '[' || d == '{')
                ++depth;
            else if ((d == ')' || d == ']' || d == '}') && --depth < 0)
                return std::nullopt;
            ++m_at;
        }
        if (m_at == start)
            return std::nullopt;
        return storedToken(m_text.substr(start, m_at - start));
    }

    // Tried in order: a code number (a non-empty CodeNumberFieldText), an infinity or NaN name
    // with an optional sign, a number written as a call, and last the token as pasted text. The
    // sign is dropped for NaN, so -nan gives "NAN".
    std::string storedToken(std::string_view token)
    {
        std::string number = CodeNumberFieldText(token, m_separators);
        if (!number.empty())
            return number;
        std::string_view name = token;
        const bool minus = name.starts_with('-');
        if (minus || name.starts_with('+'))
            name.remove_prefix(1);
        for (const std::string_view infinity : {"Inf", "inf", "np.inf", "numpy.inf", "Infinity"}) {
            if (name == infinity)
                return minus ? "-INF" : "INF";
        }
        for (const std::string_view notANumber : {"NaN", "nan", "np.nan", "numpy.nan", "Indeterminate"}) {
            if (name == notANumber)
                return "NAN";
        }
        // A scalar written as a call, as NumPy prints its scalars: np.float64(1.5).
        const std::size_t open = token.find('(');
        // Only the call form counts, with a name first and ')' last: np.float64(1.5) gives 1.5,
        // and quotes around the argument, as in x('2.5'), are dropped.
        if (open != std::string_view::npos && open > 0 && token.ends_with(')') && isNameStart(token[0])) {
            std::string_view inner = TrimmedField(token.substr(open + 1, token.size() - open - 2));
            if (inner.size() >= 2 && (inner.front() == '\'' || inner.front() == '"') && inner.back() == inner.front())
                inner = inner.substr(1, inner.size() - 2);
            number = CodeNumberFieldText(inner, m_separators);
            if (!number.empty())
                return number;
        }
        return PastedFieldText(token, m_separators);
    }

    // MATLAB's ['a' char(10) 'b'].
    std::optional<std::string> readJoinedStrings()
    {
        // Steps over the '['. The pieces are quoted strings and char(n) with a decimal code,
        // joined in order with any blanks between them; any other piece, or a missing ']', gives
        // nothing.
        ++m_at;
        std::string text;
        while (true) {
            skipBlanks(true);
            if (peek() == ']') {
                ++m_at;
                return text;
            }
            if (peek() == '\'' || peek() == '"') {
                if (!readString(text))
                    return std::nullopt;
            } else if (take("char(")) {
                int code = 0;
                const std::size_t start = m_at;
                // Accumulation stops once the code reaches 0x110000, one past the last Unicode
                // code point, so the int cannot overflow; any digits left over then make take(")")
                // fail.
                while (IsDigit(peek()) && code < 0x110000)
                    code = code * 10 + (m_text[m_at++] - '0');
                if (m_at == start || !take(")") || code >= 0x110000)
                    return std::nullopt;
                text += Utf8Of(char32_t(code));
            } else {
                return std::nullopt;
            }
        }
    }

    // A quoted string at the cursor, appended to `text` unescaped.
    bool readString(std::string& text)
    {
        // MATLAB strings escape a quote by doubling it ('it''s'), while Python and Wolfram strings
        // use backslash escapes instead; the other quote kind is plain text. An unclosed string
        // gives false, with what was read already appended.
        const char quote = m_text[m_at++];
        const bool doubling = m_language == Language::Matlab;
        while (!atEnd()) {
            const char c = m_text[m_at++];
            if (c == quote) {
                if (doubling && peek() == quote) {
                    text += quote;
                    ++m_at;
                    continue;
                }
                return true;
            }
            if (c == '\\' && !doubling && !atEnd()) {
                text += escaped();
                continue;
            }
            text += c;
        }
        return false;
    }

    // The character of the escape after a backslash, in Python's or Wolfram's strings.
    std::string escaped()
    {
        const char c = m_text[m_at++];
        switch (c) {
        case 'n':
            return "\n";
        case 'r':
            return "\r";
        case 't':
            return "\t";
        case 'x':
            return hexCharacter(2);
        case 'u':
            return hexCharacter(4);
        case 'U':
            return hexCharacter(8);
        case ':':
            return hexCharacter(4);
        case '.':
            return hexCharacter(2);
        default:
            return std::string(1, c);
        }
    }

    std::string hexCharacter(int digits)
    {
        char32_t point = 0;
        for (int i = 0; i < digits; ++i) {
            const char c = peek();
            const int value = IsDigit(c)               ? c - '0'
                              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                       : -1;
            if (value < 0)
                return std::string();
            point = point * 16 + char32_t(value);
            ++m_at;
        }
        return point > 0x10FFFF ? std::string() : Utf8Of(point);
    }

    std::string_view m_text;
    // The one cursor all the readers move; it indexes m_text, and may stand at its end.
    std::size_t m_at = 0;
    // Rows and cells go in through startRow and addField, and fits tells whether they still lie
    // within the room.
    BlockBuilder m_builder;
    NumberSeparators m_separators;
    Language m_language = Language::Matlab;
};

} // namespace

// A fresh reader per call, so the cursor and the language start over each time.
std::optional<PastedBlock> ReadBracketMatrix(std::string_view text, BlockRoom room, const NumberSeparators& separators)
{
    return BracketReader(text, room, separators).read();
}
