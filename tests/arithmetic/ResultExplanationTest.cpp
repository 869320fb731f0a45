/*
 * Checks ExplainResultCell, which turns lists of factor texts and a result value into "result = a
 * × b + …" followed by a "Full value:" line. The first test covers wrapping onto new lines and the
 * shortening of a very long factor. The second test walks a table of separator settings and
 * values: it checks when "≈" replaces "=", and how the shown value and the full value each use the
 * separators. Separators are global state, so that test saves them first and restores them at the
 * end.
 */
#include "arithmetic/ResultExplanation.h"

#include "arithmetic/FullValue.h"
#include "arithmetic/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

TEST(ResultExplanation, ALongSumWrapsBeforeTheTermThatWouldPassTheLineWidthAndALongFactorIsShortened)
{
    const std::vector<std::string> a(4, "-1,234,567.1234567");
    // The 40-digit factor comes out as its first 15 and last 12 digits around an ellipsis, with
    // its ".25" kept.
    const std::vector<std::string> b{"0.5", "2", std::string(40, '1') + ".25", "1e3"};
    // The first line holds two terms; the third would pass the line width, so it begins a new line
    // with "+".
    EXPECT_EQ(ExplainResultCell(a, b, 1.5L, false),
              "1.5 = -1,234,567.1234567 \u00D7 0.5 + -1,234,567.1234567 \u00D7 2\n"
              "+ -1,234,567.1234567 \u00D7 111111111111111\u2026111111111111.25\n"
              "+ -1,234,567.1234567 \u00D7 1e3\n"
              "Full value: 1.5");
}

TEST(ResultExplanation, ARoundedResultSaysSoAndTheFullValueTakesTheSeparatorsOfTheResults)
{
    const NumberSeparators saved = CurrentNumberSeparators();
    // The neighbour above the value nearest to 0.3: shown as 0.3, yet not 0.3.
    const Extended pointThree = std::nextafter(0.3L, 1.0L);
    const std::string pointThreeFull = FullValueText(pointThree);
    // That row's expected text is built from FullValueText itself, so this line pins that it at
    // least starts as 0.3 does.
    ASSERT_EQ(pointThreeFull.substr(0, 5), "0.300");
    const struct
    {
        NumberSeparators separators;
        Extended value;
        std::string expected;
    } rows[] = {
        {{U'.', U','}, 1.5L, "1.5 = 1 \u00D7 1\nFull value: 1.5"},
        {{U'.', U','}, 58.0L, "58 = 1 \u00D7 1\nFull value: 58"},
        {{U'.', U','}, pointThree, "0.3 \u2248 1 \u00D7 1\nFull value: " + pointThreeFull},
        {{U'.', U','}, 1000.246913578L, "1,000.246914 \u2248 1 \u00D7 1\nFull value: 1000.246913578"},
        {{U'.', U','}, 1e25L, "1E25 = 1 \u00D7 1\nFull value: 1e+25"},
        {{U'.', U','}, 1.5e25L, "1.5E25 = 1 \u00D7 1\nFull value: 1.5e+25"},
        {{U'.', U','}, -0.0L, "0 = 1 \u00D7 1\nFull value: -0"},
        {{U',', U'.'}, 1234567.89L, "1.234.567,89 = 1 \u00D7 1\nFull value: 1234567,89"},
        {{U',', 0}, 0.1234567L, "0,123457 \u2248 1 \u00D7 1\nFull value: 0,1234567"},
        {{U'\u066B', U'\u066C'}, 3003.369L, "3\u066C003\u066B369 = 1 \u00D7 1\nFull value: 3003\u066B369"},
    };
    // Each row sets its separators before explaining, because both the shown value and the full
    // value read them.
    for (const auto& row : rows) {
        SetNumberSeparators(row.separators);
        EXPECT_EQ(ExplainResultCell({"1"}, {"1"}, row.value, false), row.expected) << row.expected;
    }
    SetNumberSeparators(saved);
}
