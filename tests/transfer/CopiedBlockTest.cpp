// Copied blocks: the tab-separated text, and an HTML table that a reader takes back with full values.
#include "transfer/CopiedBlock.h"
#include "arithmetic/FullValue.h"
#include "transfer/GnumericClipboard.h"
#include "transfer/HtmlTable.h"

#include <gtest/gtest.h>

#include <limits>

// Two rows of two cells, each row with one number that carries a value and one text cell. The tab
// text ends every row with a newline, the last row included, so the empty last cell leaves
// "1,000.246914\t\n".
TEST(CopiedBlock, CarriesEachNumbersFullValueBesideItsEscapedText)
{
    const Extended third = 1.0L / 3.0L;
    const CopiedBlock block = WriteCopiedBlock({{{"0.333333", third}, {"<a & \"b\">", std::nullopt}},
                                                {{"1,000.246914", 1000.246913578L}, {"", std::nullopt}}});
    EXPECT_EQ(block.text, "0.333333\t<a & \"b\">\n1,000.246914\t\n");
    // The full value goes into both the sdval and the x:num attribute, while the cell's body keeps
    // the shown, grouped text.
    EXPECT_NE(block.html.find("<td sdval=\"1000.246913578\" sdnum=\"1033;0;General\" x:num=\"1000.246913578\">"
                              "1,000.246914</td>"),
              std::string::npos)
        << block.html;
    // A text cell gets no value attributes, and its markup characters are written as entities.
    EXPECT_NE(block.html.find("<td>&lt;a &amp; &quot;b&quot;&gt;</td>"), std::string::npos) << block.html;

    // What leaves comes back: the reader gets the full values, and the texts of cells without one.
    const std::optional<PastedBlock> back = ReadHtmlTable(block.html, {20, 20}, {U'.', U','});
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->fit, PastedBlock::Fit::Fits);
    // Numbers come back as their full value text rather than the shown "1,000.246914"; texts come
    // back with their entities undone.
    EXPECT_EQ(back->rows,
              (std::vector<std::vector<std::string>>{{FullValueText(third), "<a & \"b\">"}, {"1000.246913578", ""}}));
}

TEST(CopiedBlock, AValueNoSheetCanHoldGoesAsItsTextAlone)
{
    using Double = std::numeric_limits<double>;
    const Extended tiny = Double::denorm_min();
    struct Case
    {
        Extended value;
        bool carried;
    };
    // Values beyond double's range in either sign, or smaller in size than double's smallest
    // denormal, are not carried. The largest double, that denormal, negative zero and 1.5 are
    // carried.
    const Case cases[] = {
        {-1.1897314953572317648e+4932L, false}, {1e309L, false}, {tiny / 4, false}, {-tiny / 4, false},
        {Extended(Double::max()), true},        {tiny, true},    {-0.0L, true},     {1.5L, true},
    };
    // Both writers must agree for each value. The HTML has sdval and x:num, and the Gnumeric XML
    // has that value type, exactly when the value is carried; otherwise the XML holds the shown
    // text.
    for (const Case& c : cases) {
        const CopiedRows rows{{{"shown", c.value}}};
        const std::string html = WriteCopiedBlock(rows).html;
        const std::string xml = WriteGnumericClipboard(rows);
        SCOPED_TRACE(FullValueText(c.value));
        EXPECT_EQ(html.find("sdval") != std::string::npos, c.carried) << html;
        EXPECT_EQ(html.find("x:num") != std::string::npos, c.carried);
        EXPECT_EQ(xml.find("ValueType=\"40\"") != std::string::npos, c.carried) << xml;
        EXPECT_EQ(xml.find(">shown<") != std::string::npos, !c.carried);
    }
}

TEST(CopiedBlock, TheCopyButtonOffersItsCsvUnchangedBesideTheTable)
{
    const CopiedRows rows{{{"1,234", 1234}, {"6", 6}}, {{"", std::nullopt}, {"-0.5", -0.5L}}};
    const ExportOffer offer = WriteExportOffer(rows);
    EXPECT_EQ(offer.text, "\"1,234\",6\r\n,-0.5\r\n");
    EXPECT_EQ(offer.csv, offer.text);
    EXPECT_EQ(offer.html, WriteCopiedBlock(rows).html);
    EXPECT_NE(offer.html.find("sdval=\"1234\""), std::string::npos);
}
