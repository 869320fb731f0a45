// Blocks read from the clipboard's tab-separated text and HTML, within the room left at the current cell.
#include "transfer/PastedBlock.h"
#include "transfer/HtmlTable.h"
#include "transfer/PasteReader.h"
#include "transfer/PastedField.h"

#include "tests/support/BlockText.h"

#include <gtest/gtest.h>

namespace {

// The first separator is the decimal one and the second the grouping one, so "1,234.5" reads as
// 1234.5.
const NumberSeparators Point{U'.', U','};
const NumberSeparators Comma{U',', U'.'};
// A room of 20 rows by 20 columns. The overflow cases check that 20 fits and 21 is refused, and
// {1, 20} leaves room for a single row.
const BlockRoom Whole{20, 20};

// Builds a table whose same row is repeated the given number of times, to test the row limit.
std::string htmlRows(const std::string& row, int times)
{
    return "<table>" + Repeated("<tr>" + row + "</tr>", times) + "</table>";
}

} // namespace

TEST(PastedField, DropsBlanksAndGroupsAndReadsPercentagesByMovingTheSeparator)
{
    struct Case
    {
        const NumberSeparators& separators;
        const char* pasted;
        const char* stored;
    };
    // Blanks at either end are trimmed, including tab and no-break space, while inner ones stay.
    // Grouping is dropped, and a percentage moves the decimal separator two places left in the
    // text, so a 30-digit number keeps every digit: "1,234.5%" becomes 12.345. A space or a narrow
    // no-break space may come before "%". A lone "%", an exponent form and a non-number stay
    // exactly as pasted.
    const Case cases[] = {
        {Point, " \t a b\u00A0", "a b"},
        {Point, "1,234.5", "1234.5"},
        {Point, "12.5%", "0.125"},
        {Point, "50%", "0.5"},
        {Point, "100%", "1"},
        {Point, "0.5%", "0.005"},
        {Point, "-3%", "-0.03"},
        {Point, "1,234.5%", "12.345"},
        {Point, "123456789012345678901234567890%", "1234567890123456789012345678.9"},
        {Point, " 7 % ", "0.07"},
        {Comma, "1.234,5%", "12,345"},
        {Comma, "12,5\u202F%", "0,125"},
        {Point, "%", "%"},
        {Point, "1e3%", "1e3%"},
        {Point, "x%", "x%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PastedFieldText(c.pasted, c.separators), c.stored) << c.pasted;
}

TEST(PastedBlock, TabSeparatedLinesFitTheRoomOrAreRefusedWhereTheyStopFitting)
{
    struct Case
    {
        std::string pasted;
        BlockRoom room;
        std::string read;
    };
    // Twenty-one columns, one more than the room allows.
    const std::string twentyOne = Repeated("7\t", 20) + "7";
    // In ShownBlock, "|" parts cells, "/" parts rows, "empty" means no rows and "too large" means
    // refused. "\r\n", "\n" and "\r" each end a line, so "1\r2\r\r" has an empty third row, while
    // a lone "\n" is one empty row and "" is none. A trailing tab is dropped only when every line
    // has one, so "7\t" twenty times then "\n7\t" fits in 20 columns.
    const Case cases[] = {
        {"1\t2\r\n3\n", Whole, "1|2/3"},
        {"1\r2\r\r", Whole, "1/2/"},
        {"", Whole, "empty"},
        {"\n", Whole, ""},
        {"1\t\n2\t3\t\n", Whole, "1/2|3"}, // a tab ending every line adds no column
        {"1\t\n2\t3\n", Whole, "1|/2|3"},  // but not when one line lacks it
        {"\t\n\t\n", Whole, "/"},          // a tab alone on every line
        {" 1,234.5\t25%\n", Whole, "1234.5|0.25"},
        {Repeated("7\n", 20), Whole, Repeated("7/", 19) + "7"},
        {Repeated("7\n", 21), Whole, "too large"},  // overflow at the last line
        {Repeated("7\n", 2), {1, 20}, "too large"}, // at the first line of a lower cell
        {twentyOne + "\n", Whole, "too large"},     // in width, on the first line
        {"7\n" + twentyOne, Whole, "too large"},    // in width, on the last line
        {twentyOne + "\t\n" + twentyOne + "\t", Whole, "too large"},
        {Repeated("7\t", 20) + "\n7\t", Whole, "7" + Repeated("|7", 19) + "/7"}, // the closing tab is no 21st column
        {Repeated("7\t", 20) + "\n7", Whole, "too large"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownBlock(ReadTabSeparatedBlock(c.pasted, c.room, Point)), c.read) << c.pasted;
}

TEST(PastedBlock, HtmlTablesGiveFullValuesWhereTheyCarryThem)
{
    struct Case
    {
        std::string html;
        const NumberSeparators& separators;
        std::string read;
    };
    // sdval or a valued x:num replaces the shown text, and a bare x:num falls back to the shown
    // text without grouping. A non-numeric sdval is ignored, so " 50% " reads as a pasted field,
    // 0.5, and th counts as a cell. Only the first table is read, surrounding markup and script
    // content are skipped, and unclosed td and tr close at the next tag or at the end. A huge
    // colspan on a row's last cell adds nothing here, and a 100000-row table is refused rather
    // than read whole.
    const Case cases[] = {
        {"<table><tr><td sdval=\"3.14159265\" sdnum=\"1033;0;0.00\">3.14</td><td>x &amp; y</td></tr></table>", Point,
         "3.14159265|x & y"},
        {"<table><tr><td sdval=\"3.14159265\" sdnum=\"1033;0;0.00\">3,14</td></tr></table>", Comma, "3,14159265"},
        {"<table><tr><td x:num=\"0.125\">12.5%</td><td x:num>1,234.5</td><td x:num=\"-1.5E-20\">0</td></tr></table>",
         Point, "0.125|1234.5|-1.5E-20"},
        {"<table><tr><td sdval=\"abc\"> 50% </td><th>1,5</th></tr></table>", Point, "0.5|1,5"},
        {"<html><body><p>before</p><table><tr><td>1<td>2<tr><td>3</table><table><tr><td>9</table>", Point, "1|2/3"},
        {"<table><tr><td>a<table><tr><td>b</td><td>c</td></tr></table></td><td>d</td></tr></table>", Point,
         "a b c|d"}, // a nested table's cells kept apart
        {"<table><td>1</td><td colspan=\"99999999\">2</td><script>x</script>", Point, "1|2"},
        {"<table><tr><td>1</td><td>2", Point, "1|2"},
        {htmlRows("<td>7</td>", 20), Point, Repeated("7/", 19) + "7"},
        {htmlRows("<td>7</td>", 21), Point, "too large"},
        {htmlRows(Repeated("<td>7</td>", 21), 1), Point, "too large"},
        {"<table><tr>" + Repeated("<td>7", 20) + Repeated("<tr><td>7", 100000), Point, "too large"},
    };
    for (const Case& c : cases) {
        const std::optional<PastedBlock> block = ReadHtmlTable(c.html, Whole, c.separators);
        ASSERT_TRUE(block.has_value()) << c.html.substr(0, 100);
        EXPECT_EQ(ShownBlock(*block), c.read) << c.html.substr(0, 100);
    }
}

TEST(PastedBlock, WithoutATableOrWithBrokenMarkupThePasteFallsBackToTheText)
{
    // Markup with no table, an empty table, a table whose row is empty, broken tags or stray bytes
    // all leave the paste to the tab text.
    for (const std::string& html :
         std::vector<std::string>{"<p>no table</p>", "<table></table>", "<table><tr></tr></table>", "<<<td>>></",
                                  std::string("\0\xff<t", 5)})
        EXPECT_EQ(ShownBlock(ReadPastedBlock("1\t2", html, Whole, Point)), "1|2") << html;
    // When the HTML has a table, it wins over the tab text.
    EXPECT_EQ(ShownBlock(ReadPastedBlock("1\t2", "<table><tr><td>3</td></tr></table>", Whole, Point)), "3");
    // Deep nesting and unclosed elements end without a crash or a hang.
    EXPECT_EQ(ShownBlock(ReadPastedBlock("t", "<table><tr><td>" + Repeated("<div><b>", 100000) + "x", Whole, Point)),
              "x");
}
