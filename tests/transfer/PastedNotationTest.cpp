// Pasted texts in the notations people write matrices in, as their programs print them; what each is taken for,
// and the near-misses that must stay as they always were.
#include "transfer/GnumericClipboard.h"
#include "transfer/HtmlTable.h"
#include "transfer/PastedField.h"
#include "transfer/PastedText.h"

#include "tests/support/BlockText.h"

#include <gtest/gtest.h>

namespace {

const NumberSeparators Point{U'.', U','};
const NumberSeparators Comma{U',', U'.'};
// Comma decimal with the narrow no-break space as grouping.
const NumberSeparators French{U',', U'\u202F'};
const BlockRoom Whole{20, 20};

// Each case gives the form the text should be taken for, besides the block read.
struct Case
{
    std::string pasted;
    const NumberSeparators& separators;
    TextForm form;
    std::string read;
};

// The forms are compared as ints, and both checks print the pasted text on failure.
void expectRead(const Case& c)
{
    const PastedText text = ReadPastedText(c.pasted, Whole, c.separators);
    EXPECT_EQ(int(text.form), int(c.form)) << c.pasted;
    EXPECT_EQ(ShownBlock(text.block), c.read) << c.pasted;
}

} // namespace

TEST(PastedNotation, CodeAsWrittenAndAsItsProgramsPrintIt)
{
    // MATLAB takes spaces or commas between cells and ";" or newlines between rows, joins "..."
    // continuations, and skips "A =" and a trailing ";". Cell arrays undo doubled quotes and
    // splice char(10) as a newline, Inf and NaN are stored as INF and NAN, and U+2212 reads as
    // "-". In the comma locale, code's point becomes the comma ("2,5"). NumPy's repr and print
    // lose padding and the trailing point ("1." becomes 1), and a row wrapped over lines is
    // rejoined. A one-dimensional array is one row, and np.float64 is unwrapped. Wolfram reads *^
    // exponents, drops the `20. precision mark and keeps unknown expressions as text, and "[]" is
    // empty.
    const Case cases[] = {
        {"[1 2.5; -3 4]", Point, TextForm::Code, "1|2.5/-3|4"},
        {"A = [1, 2.5\n     -3, 4];\n", Comma, TextForm::Code, "1|2,5/-3|4"},
        {"[1 2 ...\n 3]", Point, TextForm::Code, "1|2|3"},
        {"{1, 'it''s'; -3, ['a' char(10) 'b']}", Point, TextForm::Code, "1|it's/-3|a\nb"},
        {"[Inf -Inf NaN 1e-20 \u22122]", Point, TextForm::Code, "INF|-INF|NAN|1e-20|-2"},
        {"np.array([[1, 2.5], [-3, 4]])", Comma, TextForm::Code, "1|2,5/-3|4"},
        // NumPy's repr and print, its line breaks and padding included.
        {"array([[ 1. ,  2.5],\n       [-3. ,  4. ]])", Point, TextForm::Code, "1|2.5/-3|4"},
        {"[[ 1.   2.5]\n [-3.   4. ]]", Point, TextForm::Code, "1|2.5/-3|4"},
        {"array([[1.e-20, 1.e+00],\n       [2.e+00, 3.e+00]])", Point, TextForm::Code, "1e-20|1/2|3"},
        {"[[ 0.   1.5  3.\n  4.5]\n [30.  31.5 33.\n  34.5]]", Point, TextForm::Code, "0|1.5|3|4.5/30|31.5|33|34.5"},
        {"array([[1, 'x']], dtype=object)", Point, TextForm::Code, "1|x"},
        {"np.array([[1, 'a\\'b\\n']], dtype=object)", Point, TextForm::Code, "1|a'b\n"},
        {"array([ 1.5, -2. ])", Point, TextForm::Code, "1.5|-2"},
        {"[np.float64(1.5), np.inf, nan]", Point, TextForm::Code, "1.5|INF|NAN"},
        {"{{1, 2.5}, {-3, 4}}", Point, TextForm::Code, "1|2.5/-3|4"},
        {"m = {{1.5*^-20, \"a\\\"b\"}, {2.`20., Infinity}};", Comma, TextForm::Code, "1,5e-20|a\"b/2|INF"},
        {"{{x, Sqrt[2]}}", Point, TextForm::Code, "x|Sqrt[2]"},
        {"[]", Point, TextForm::Code, "empty"},
    };
    for (const Case& c : cases)
        expectRead(c);
}

TEST(PastedNotation, DocumentsAndLinesAsTheirProgramsPrintThem)
{
    const Case cases[] = {
        {"\\begin{bmatrix}\n1{,}000.5 & \\text{x} \\\\\n-3 & 4\n\\end{bmatrix}\n", Point, TextForm::Latex,
         "1000.5|x/-3|4"},
        {"$$\\left[\\begin{array}{c|c} 1 & 2 \\\\ \\hline 3 & 4 \\\\ \\end{array}\\right]$$", Point, TextForm::Latex,
         "1|2/3|4"},
        {"\\[\\begin{pmatrix} 1.5 \\times 10^{-3} & 2 % note\n\\\\[2pt] 1\\,000{,}5 & \\textbackslash{} "
         "\\end{pmatrix}\\]",
         Comma, TextForm::Latex, "1.5E-3|2/1000,5|\\"},
        {"\\begin{Vmatrix*}[r] a & b \\end{Vmatrix*}", Point, TextForm::Latex, "a|b"},
        {"|  |  |\n|--:|--:|\n| 1 &lt; 2 | 2.5 |\n| -3 | a\\|b<br>c |\n", Point, TextForm::Markdown,
         "1 < 2|2.5/-3|a|b\nc"},
        {"| 1 | 2 |\n|---|:---:|\n| 3 | 4 |", Point, TextForm::Markdown, "1|2/3|4"},
        {"x | y\n--|--\n1 | 2", Point, TextForm::Markdown, "1|2"},
        {"| 1 | 2 |\n| 3 | 4 |\n", Point, TextForm::Markdown, "1|2/3|4"},
        {"1,2.5,-3\r\n\"1,234\",,7\r\n", Point, TextForm::Csv, "1|2.5|-3/1234||7"},
        {"\"1,5\",2\r\n\"1.000,25\",\"-3\"\r\n", Comma, TextForm::Csv, "1,5|2/1000,25|-3"},
        {"\"1\u202F000,5\",\"a \"\"b\"\"\r\nc\"\r\n", French, TextForm::Csv, "1000,5|a \"b\"\r\nc"},
        {"A =\n\n   1.0000   2.5000\n  -3.0000   4.0000\n\n", Comma, TextForm::SpacedLines, "1|2,5/-3|4"},
        {" Columns 1 and 2:\n\n   1   2\n   3   4\n\n Column 3:\n\n   5\n   6\n", Point, TextForm::SpacedLines,
         "1|2|5/3|4|6"},
        {"1,5 2\n-3 4,25\n", Comma, TextForm::SpacedLines, "1,5|2/-3|4,25"},
        {"1 2\n3 4", Point, TextForm::SpacedLines, "1|2/3|4"},
        {"1.5\n2.5\n", Comma, TextForm::SpacedLines, "1,5/2,5"},
    };
    for (const Case& c : cases)
        expectRead(c);
}

TEST(PastedNotation, NearMissesKeepTheTabSeparatedReading)
{
    // In the comma locale, "1,5" is one number, while in the point locale it reads as two CSV
    // fields. Unclosed or trailing-text brackets, a lone brace, tabular, an unclosed matrix,
    // prose, a CSV header of words, a spaced line with a non-number, a text with a tab, a Markdown
    // table followed by more text, and an assignment without brackets all stay tab-separated.
    const Case cases[] = {
        {"1,5", Comma, TextForm::TabSeparated, "1,5"}, // a German number, not two fields
        {"1,5\n2,25\n", Comma, TextForm::TabSeparated, "1,5/2,25"},
        {"1,234\n\n", Point, TextForm::TabSeparated, "1234/"},
        {"1,5", Point, TextForm::Csv, "1|5"},
        {"[", Point, TextForm::TabSeparated, "["},
        {"[1 2", Point, TextForm::TabSeparated, "[1 2"},
        {"[1 2] and more", Point, TextForm::TabSeparated, "[1 2] and more"},
        {"{", Point, TextForm::TabSeparated, "{"},
        {"\\begin{tabular}{ll} a & b \\\\ c & d \\end{tabular}", Point, TextForm::TabSeparated,
         "\\begin{tabular}{ll} a & b \\\\ c & d \\end{tabular}"},
        {"\\begin{bmatrix} a & b", Point, TextForm::TabSeparated, "\\begin{bmatrix} a & b"},
        {"Hello, world", Point, TextForm::TabSeparated, "Hello, world"},
        {"x,y\n1,2\n", Point, TextForm::TabSeparated, "x,y/1,2"},
        {"1 2 x\n", Point, TextForm::TabSeparated, "1 2 x"},
        {"1\t2 3\n", Point, TextForm::TabSeparated, "1|2 3"},
        {"| a | b |\n\nmore text", Point, TextForm::TabSeparated, "| a | b |//more text"},
        {"a = b", Point, TextForm::TabSeparated, "a = b"},
    };
    for (const Case& c : cases)
        expectRead(c);
}

TEST(PastedNotation, EveryFormStopsWhereTheBlockNoLongerFits)
{
    const std::string row = Repeated("1 ", 20);
    // Each form, code, LaTeX, Markdown, CSV and spaced lines, goes one past 20 rows or 20 columns.
    // Even unclosed input a million cells long is reported as too large rather than falling back
    // to text, because reading stops at the first row or cell beyond the room.
    const std::vector<std::string> tooLarge = {
        "[" + Repeated("1 ", 21) + "]",
        "[" + Repeated("1;", 21) + "]",
        "np.array([" + Repeated("[1],", 21) + "])",
        "{{" + Repeated("1,", 20) + "1}}",
        "\\begin{matrix}" + Repeated("1 \\\\", 21) + "\\end{matrix}",
        "\\begin{matrix}" + Repeated("1 &", 20) + "1\\end{matrix}",
        "| 1 |\n|---|\n" + Repeated("| 1 |\n", 21),
        Repeated("1,2\r\n", 21),
        Repeated("1,", 20) + "1\r\n",
        Repeated(row + "\n", 21),
        row + "1\n",
        // Never closed, and far larger than the room: refused at the first row or cell beyond it.
        "[" + Repeated("1 ", 1000000),
        Repeated("| 1 |\n", 1000000),
    };
    for (const std::string& text : tooLarge)
        EXPECT_EQ(ShownBlock(ReadPastedText(text, Whole, Point).block), "too large") << text.substr(0, 60);
    // With room for one row, a single row of 20 still fits.
    EXPECT_EQ(ShownBlock(ReadPastedText("[" + Repeated("1 ", 20) + "]", {1, 20}, Point).block),
              "1" + Repeated("|1", 19));
}

TEST(PastedField, CodeNumbersAndTheMinusSign)
{
    // Code numbers are rewritten for the comma locale: "1." becomes 1, ".5" becomes 0,5, *^
    // becomes e, the ` precision mark and a leading "+" are dropped, and U+2212 becomes "-". An
    // empty result means the token is no code number, as with the locale's own comma, "inf", an
    // incomplete exponent, a lone point, two points or hex.
    const std::pair<const char*, const char*> code[] = {
        {"2.5", "2,5"},
        {"1.", "1"},
        {".5", "0,5"},
        {"-1.5e-20", "-1,5e-20"},
        {"1.5*^-20", "1,5e-20"},
        {"1.5`20.", "1,5"},
        {"+3", "3"},
        {"\u22122", "-2"},
        {"1,5", ""},
        {"inf", ""},
        {"1e", ""},
        {".", ""},
        {"1.2.3", ""},
        {"0x10", ""},
    };
    for (const auto& [token, stored] : code)
        EXPECT_EQ(CodeNumberFieldText(token, Comma), stored) << token;
    // U+2212 becomes "-" anywhere in a pasted number, exponent included, but a text that is no
    // number keeps it unchanged.
    const std::pair<const char*, const char*> pasted[] = {
        {"\u22122.5", "-2.5"},
        {"\u22121E\u221220", "-1E-20"},
        {"\u22121,234.5", "-1234.5"},
        {"\u2212 wait", "\u2212 wait"},
    };
    for (const auto& [field, stored] : pasted)
        EXPECT_EQ(PastedFieldText(field, Point), stored) << field;
}

TEST(PastedHtml, CellsAsTheSheetShowsThem)
{
    struct HtmlCase
    {
        std::string html;
        std::string read;
    };
    // Block elements (br, p, div, li) part their texts with a space and inline ones join them, and
    // whitespace is collapsed and trimmed. A nested table folds into its cell as spaced text.
    // colspan pads the row with empty cells, and rowspan leaves empty cells below; rowspan=0
    // reaches the next row here, and a span past the last row adds no rows. A huge colspan
    // followed by a cell is refused. thead comes first and tfoot last in any order, and
    // display:none in any case or hidden drops cells, rows and spans. &#8722; reads as "-". A
    // comma-decimal sdval comes out with the reader's point.
    const HtmlCase cases[] = {
        {"<table><tr><td>1<br>2</td><td><p>3</p><p>4</p></td></tr></table>", "1 2|3 4"},
        {"<table><tr><td><div>5</div>6<ul><li>7</li><li>8</li></ul></td></tr></table>", "5 6 7 8"},
        {"<table><tr><td>1<span>2</span><b>3</b></td><td> a \n  b </td></tr></table>", "123|a b"},
        {"<table><tr><td><table><tr><td>1</td><td>2</td></tr><tr><td>3</td></tr></table></td><td>9</td></tr></table>",
         "1 2 3|9"},
        {"<table><tr><td colspan=2>a</td><td>b</td></tr><tr><td>1</td><td>2</td><td>3</td></tr></table>", "a||b/1|2|3"},
        {"<table><tr><td rowspan=2>a</td><td>b</td></tr><tr><td>c</td></tr></table>", "a|b/|c"},
        {"<table><tr><td rowspan=3 colspan=2>a</td><td>b</td></tr><tr><td>c</td></tr></table>", "a||b/||c"},
        {"<table><tr><td rowspan=0>a</td><td>b</td></tr><tr><td>c</td></tr></table>", "a|b/|c"},
        {"<table><tr><td colspan=\"99999999\">1</td><td>2</td></tr></table>", "too large"},
        {"<table><tfoot><tr><td>f</td></tr></tfoot><tbody><tr><td>b</td></tr></tbody><thead><tr><td>h</td></tr>"
         "</thead></table>",
         "h/b/f"},
        {"<table><tr><td>1</td><thead><td>h</td></thead><td>2</td></table>", "h/1/2"},
        {"<table><tr><td>1</td><td style=\"DISPLAY: None\">x</td><td>2</td></tr>"
         "<tr style=\"display:none\"><td>gone</td></tr><tr hidden><td>gone</td></tr>"
         "<tr><td>3<span style=\"display:none\">99</span>4</td></tr></table>",
         "1|2/34"},
        {"<table><tr><td>\u22121</td><td>&#8722;1E&#8722;20</td></tr></table>", "-1|-1E-20"},
        {"<table><tr><td sdval=\"3,14159265\" sdnum=\"1031;0;#.##0,00\">3,14</td>"
         "<td sdval=\"-1E-020\" sdnum=\"1031;\">0,00</td></tr></table>",
         "3.14159265|-1E-020"},
    };
    for (const HtmlCase& c : cases) {
        const std::optional<PastedBlock> block = ReadHtmlTable(c.html, Whole, Point);
        ASSERT_TRUE(block.has_value()) << c.html;
        EXPECT_EQ(ShownBlock(*block), c.read) << c.html;
    }
}

TEST(PastedHtml, AHundredThousandAttributesOnACellAreReadAsAFew)
{
    std::string attributes;
    for (int i = 0; i < 100000; ++i)
        attributes += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    // A hundred thousand attributes follow sdval on one cell, and a second cell and a comment hold
    // the same. The sdval is still used, and the td inside the comment makes no cell.
    const std::string html = "<table><tr><td sdval=\"2.5\"" + attributes + ">x</td><td" + attributes
                             + ">y</td></tr>"
                               "<!-- <td "
                             + attributes + "> --><tr><td>z</td></tr></table>";
    const std::optional<PastedBlock> block = ReadHtmlTable(html, Whole, Point);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(ShownBlock(*block), "2.5|y/z");
}

TEST(PastedHtml, LongTextsAndDeepNestingReadAsShown)
{
    const std::string longText(5000, 'x');
    const std::string deep = Repeated("<div>", 2000);
    const std::string nestedTables = Repeated("<table><tr><td>", 2000);
    // A 5000-character text is kept whole and only its inner blanks are collapsed. Two thousand
    // nested divs still part a, b and c with spaces, and two thousand nested tables fold into one
    // cell, after which the outer row and table go on.
    const std::pair<std::string, std::string> cases[] = {
        {"<table><tr><td>" + longText + " \n y</td><td>2</td></tr></table>", longText + " y|2"},
        {"<table><tr><td>1<span style=\"display:none\">" + longText + "</span>2</td></tr></table>", "12"},
        {"<table><tr><td>" + deep + "a<div>b</div>c</td><td>d</td></tr><tr><td>e</td></tr></table>", "a b c|d/e"},
        {"<table><tr><td>" + deep + "<table><tr><td>1</td><td>2</td></tr></table></td></tr></table>", "1 2"},
        {"<table><tr><td>" + nestedTables + "1</td><td>2" + Repeated("</td></tr></table>", 2000)
             + "</td><td>3</td></tr><tr><td>4</td></tr></table>",
         "1 2|3/4"},
    };
    for (const auto& [html, read] : cases) {
        const std::optional<PastedBlock> block = ReadHtmlTable(html, Whole, Point);
        ASSERT_TRUE(block.has_value());
        EXPECT_EQ(ShownBlock(*block), read) << html.substr(0, 80);
    }
}

TEST(PastedGnumeric, TheSheetsXmlGivesFullValuesInTheRangesSize)
{
    // As the sheet program put it on the clipboard (styles left out), a formula's value in its attribute.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gnm:ClipboardRange xmlns:gnm=\"http://www.gnumeric.org/v10.dtd\" "
        "xmlns=\"http://www.gnumeric.org/v10.dtd\" Cols=\"3\" Rows=\"3\" BaseCol=\"2\" BaseRow=\"5\" FloatRadix=\"2\" "
        "FloatDigits=\"64\">\n  <gnm:Cells>\n"
        "    <gnm:Cell Row=\"5\" Col=\"2\" ExprID=\"1\" ValueType=\"40\" "
        "Value=\"0.333333333333333333342\">=1/3</gnm:Cell>\n"
        "    <gnm:Cell Row=\"5\" Col=\"3\" ValueType=\"40\">1000.24691357800000002</gnm:Cell>\n"
        "    <gnm:Cell Row=\"6\" Col=\"2\" ValueType=\"40\">-1.23456788999999999996e-05</gnm:Cell>\n"
        "    <gnm:Cell Row=\"6\" Col=\"3\" ValueType=\"60\">1,5</gnm:Cell>\n"
        "    <gnm:Cell Row=\"7\" Col=\"4\" ValueType=\"20\">TRUE</gnm:Cell>\n"
        "  </gnm:Cells>\n</gnm:ClipboardRange>\n";
    const std::optional<PastedBlock> block = ReadGnumericClipboard(xml, Whole, Comma);
    ASSERT_TRUE(block.has_value());
    // Values come out with the locale's comma and shortened, so 1000.24691357800000002 becomes
    // 1000,246913578. The cell "1,5" is kept as its text, and TRUE lands in the third row's third
    // column.
    EXPECT_EQ(ShownBlock(*block), "0,33333333333333333334|1000,246913578|/-1,23456789e-05|1,5|/||TRUE");
    // The range declares three rows, so a room of two is refused even though it holds the listed
    // cells' rows.
    EXPECT_EQ(ShownBlock(*ReadGnumericClipboard(xml, {2, 20}, Comma)), "too large");
    // XML that is not a clipboard range gives no block at all.
    EXPECT_FALSE(ReadGnumericClipboard("<table/>", Whole, Comma).has_value());
}
