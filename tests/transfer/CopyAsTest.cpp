// Copy As: each notation written as its programs read it, and every form Quorlin copies read back as the same
// cells in the three locales.
#include "transfer/CopyAs.h"
#include "arithmetic/ExportText.h"
#include "arithmetic/FullValue.h"
#include "transfer/GnumericClipboard.h"
#include "transfer/PasteReader.h"
#include "transfer/PastedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A cell as the grid holds a result: its shown text together with its value.
CopiedCell number(const char* text, Extended value)
{
    return {text, value};
}

// A cell with shown text and no value, which code notations write as a quoted string.
CopiedCell text(const char* shown)
{
    return {shown, std::nullopt};
}

// The shown texts equal the values' own digits, so each notation writes the same thing whether it
// takes the text or the value.
const CopiedRows Plain{{number("1", 1), number("2.5", 2.5L)}, {number("-3", -3), number("4", 4)}};

} // namespace

TEST(CopyAs, EachNotationWritesThePlainMatrixAsItsProgramsDo)
{
    // LaTeX ends each row but the last with \\, and Markdown puts an empty header row and
    // right-aligned rules above the data. MATLAB separates rows with ";", NumPy wraps nested lists
    // in np.array, and Wolfram nests braces.
    const std::pair<Notation, const char*> cases[] = {
        {Notation::Latex, "\\begin{bmatrix}\n1 & 2.5 \\\\\n-3 & 4\n\\end{bmatrix}\n"},
        {Notation::Markdown, "|  |  |\n|--:|--:|\n| 1 | 2.5 |\n| -3 | 4 |\n"},
        {Notation::Matlab, "[1 2.5; -3 4]"},
        {Notation::NumPy, "np.array([[1, 2.5], [-3, 4]])"},
        {Notation::Wolfram, "{{1, 2.5}, {-3, 4}}"},
    };
    for (const auto& [notation, written] : cases)
        EXPECT_EQ(WriteNotation(notation, Plain), written);
}

TEST(CopyAs, CodeCarriesFullValuesAndQuotesEveryOtherCell)
{
    const Extended third = 1.0L / 3.0L;
    const Extended huge = 1e4000L;
    const Extended infinity = std::numeric_limits<Extended>::infinity();
    struct Case
    {
        CopiedRows rows;
        const char* matlab;
        const char* numpy;
        const char* wolfram;
    };
    // Code writes the full value, with 20 significant digits for 1/3, and not the rounded or
    // grouped shown text. Once a row holds a text, MATLAB switches to a cell array with doubled
    // quotes and char(10) spliced in for a newline, and NumPy adds dtype=object. A value beyond
    // double, such as 1e4000, turns into its shown text in MATLAB and NumPy but stays a number
    // (1.*^4000) in Wolfram. NumPy marks 2^64 as a float with ".0", and each language uses its own
    // names for infinities and NaN.
    const Case cases[] = {
        {{{number("0.333333", third), number("1,000.246914", 1000.246913578L)}},
         "[0.33333333333333333334 1000.246913578]",
         "np.array([[0.33333333333333333334, 1000.246913578]])",
         "{{0.33333333333333333334, 1000.246913578}}"},
        {{{text("it's"), text("a\"b\\c")}},
         "{'it''s', 'a\"b\\c'}",
         "np.array([['it\\'s', 'a\"b\\\\c']], dtype=object)",
         "{{\"it's\", \"a\\\"b\\\\c\"}}"},
        {{{text("a\nb"), text("")}},
         "{['a' char(10) 'b'], ''}",
         "np.array([['a\\nb', '']], dtype=object)",
         "{{\"a\\nb\", \"\"}}"},
        // A value no double holds stays text where the language's numbers are doubles.
        {{{number("1E4000", huge), number("1", 1)}},
         "{'1E4000', 1}",
         "np.array([['1E4000', 1]], dtype=object)",
         "{{1.*^4000, 1}}"},
        {{{number("1E-20", 1e-20L), number("2^64", 18446744073709551616.0L)}},
         "[1e-20 18446744073709551616]",
         "np.array([[1e-20, 18446744073709551616.0]])",
         "{{1.*^-20, 18446744073709551616}}"},
        {{{number("INF", infinity), number("-INF", -infinity), number("NAN", std::nan(""))}},
         "[Inf -Inf NaN]",
         "np.array([[np.inf, -np.inf, np.nan]])",
         "{{Infinity, -Infinity, Indeterminate}}"},
    };
    // Each case is checked in all three code notations, since each has its own quoting and number
    // rules.
    for (const Case& c : cases) {
        EXPECT_EQ(WriteNotation(Notation::Matlab, c.rows), c.matlab);
        EXPECT_EQ(WriteNotation(Notation::NumPy, c.rows), c.numpy);
        EXPECT_EQ(WriteNotation(Notation::Wolfram, c.rows), c.wolfram);
    }
}

TEST(CopyAs, DocumentsShowTheTextsWithTheirGroupingAndEscapes)
{
    // The same value 1000.5 is grouped three ways: with a comma, a point and a narrow no-break
    // space. Document notations write the shown text and not the value.
    const CopiedRows rows{{number("1,000.5", 1000.5L), number("1.000,5", 1000.5L), number("1\u202F000,5", 1000.5L)},
                          {text("50% & $x_1$"), text("a|b\\c"), text("{~^}")}};
    // LaTeX braces every comma as {,} and writes the narrow space as \, so that neither adds space
    // in math mode. Texts go inside \text{}, where TeX's special characters are escaped and "|" is
    // left as it is.
    EXPECT_EQ(WriteNotation(Notation::Latex, rows),
              "\\begin{bmatrix}\n1{,}000.5 & 1.000{,}5 & 1\\,000{,}5 \\\\\n"
              "\\text{50\\% \\& \\$x\\_1\\$} & \\text{a|b\\textbackslash{}c} & "
              "\\text{\\{\\textasciitilde{}\\textasciicircum{}\\}}\n\\end{bmatrix}\n");
    // Markdown keeps numbers as shown. It backslash-escapes "|", "\" and "_", writes "&" as &amp;,
    // and leaves braces, "~" and "^" alone.
    EXPECT_EQ(WriteNotation(Notation::Markdown, rows),
              "|  |  |  |\n|--:|--:|--:|\n| 1,000.5 | 1.000,5 | 1\u202F000,5 |\n"
              "| 50% &amp; $x\\_1$ | a\\|b\\\\c | {~^} |\n");
}

TEST(CopyAs, EveryCopiedFormPastesBackAsTheSameCellsInEachLocale)
{
    // Cells as the grids hold them: typed entries, results with their values, texts that are no number.
    struct Locale
    {
        NumberSeparators separators;
        CopiedRows rows;
    };
    // The three locales are point decimal with comma grouping, comma decimal with point grouping,
    // and comma decimal with narrow no-break space grouping. Each holds a value that double can't
    // hold, or a very small one, and texts with characters special to some notation.
    const Locale locales[] = {
        {{U'.', U','},
         {{number("1,000.246914", 1000.246913578L), number("-0.5", -0.5L), text("x, \"y\" | z")},
          {number("1E500", 1e500L), text(""), number("0.333333", 1.0L / 3.0L)}}},
        {{U',', U'.'},
         {{number("1.000,246914", 1000.246913578L), number("1,5", 1.5L), text("a;b & {c}")},
          {number("-1E-20", -1e-20L), text("it's"), number("12", 12)}}},
        {{U',', U'\u202F'},
         {{number("1\u202F000,246914", 1000.246913578L), number("-2,25", -2.25L), text("\u2212 wait")},
          {number("7", 7), text("\\end{bmatrix}"), number("1E4000", 1e4000L)}}},
    };
    for (const Locale& locale : locales) {
        const NumberSeparators& separators = locale.separators;
        // Each form is read back through the same entry point, with an optional HTML part, into a
        // 20 by 20 room.
        const auto pasted = [&](std::string_view text, std::string_view html = {}) {
            return ReadPastedBlock(text, html, {20, 20}, separators).rows;
        };
        // Shown texts come back as a paste of them; code and the sheets' forms bring full values where the
        // reader holds them. The Copy button's CSV holds the result's numbers and empty cells only.
        std::vector<std::vector<std::string>> shown, sheet, doubles, wolfram, csvCells;
        // This is the Copy button's CSV input: the shown text of each cell that has a value, and
        // empty for texts.
        std::vector<std::vector<std::string>> exported;
        for (const std::vector<CopiedCell>& row : locale.rows) {
            for (auto* rows : {&shown, &sheet, &doubles, &wolfram, &csvCells, &exported})
                rows->emplace_back();
            for (const CopiedCell& cell : row) {
                // Reading back the shown text runs through the pasted-field rules, so grouping is
                // dropped there, for example "1,000.246914" becomes "1000.246914".
                const std::string asShown = PastedFieldText(cell.text, separators);
                const std::string full = cell.value ? FullValueText(*cell.value) : std::string();
                // This decides whether MATLAB, NumPy and the sheet forms carry the full value or
                // fall back to the shown text.
                const bool holds = cell.value && HoldsAsDouble(*cell.value);
                shown.back().push_back(asShown);
                // The sheet forms carry full values only where a double holds them, matching the
                // attributes the HTML writer leaves out.
                sheet.back().push_back(holds ? FullValueFieldText(full, separators) : asShown);
                doubles.back().push_back(holds ? CodeNumberFieldText(full, separators) : asShown);
                // Wolfram carries every value, even 1E4000, because its numbers are not limited to
                // doubles.
                wolfram.back().push_back(cell.value ? CodeNumberFieldText(full, separators) : asShown);
                exported.back().push_back(cell.value ? cell.text : "");
                // The CSV paste gives the numbers as shown and empty cells where the grid had
                // texts.
                csvCells.back().push_back(cell.value ? asShown : "");
            }
        }
        const CopiedBlock copied = WriteCopiedBlock(locale.rows);
        SCOPED_TRACE(locale.rows[0][0].text);
        // Plain text and the document notations give the shown cells, HTML and Gnumeric give the
        // sheet cells, and MATLAB and NumPy give the doubles.
        EXPECT_EQ(pasted(copied.text), shown);
        EXPECT_EQ(pasted("", copied.html), sheet);
        EXPECT_EQ(pasted(ExportText(exported)), csvCells);
        EXPECT_EQ(pasted(WriteNotation(Notation::Latex, locale.rows)), shown);
        EXPECT_EQ(pasted(WriteNotation(Notation::Markdown, locale.rows)), shown);
        EXPECT_EQ(pasted(WriteNotation(Notation::Matlab, locale.rows)), doubles);
        EXPECT_EQ(pasted(WriteNotation(Notation::NumPy, locale.rows)), doubles);
        EXPECT_EQ(pasted(WriteNotation(Notation::Wolfram, locale.rows)), wolfram);
        // Only the third form, the Gnumeric XML, is filled here, and the first two are left empty.
        EXPECT_EQ(ReadPastedForms({"", "", WriteGnumericClipboard(locale.rows)}, {20, 20}, separators).rows, sheet);
    }
}
