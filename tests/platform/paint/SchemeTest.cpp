// How a palette is told apart, and what the design's fixed colours become in it.
#include "platform/paint/Scheme.h"

#include "tests/support/SchemePalettes.h"

#include <gtest/gtest.h>

namespace {

// Starts from the light palette and replaces only Window and WindowText, so the kind found rests
// on those two colours alone.
QPalette windowAndText(QRgb window, QRgb text)
{
    QPalette palette = SchemePalette("light");
    palette.setColor(QPalette::Window, QColor(window));
    palette.setColor(QPalette::WindowText, QColor(text));
    return palette;
}

} // namespace

TEST(Scheme, IsToldFromThePalettesColoursAlone)
{
    const struct
    {
        QPalette palette;
        SchemeKind kind;
        const char* what;
    } rows[] = {
        {SchemePalette("light"), SchemeKind::Light, "the default"},
        {SchemePalette("adwaita-dark"), SchemeKind::Dark, "adwaita-dark"},
        {SchemePalette("darker"), SchemeKind::Dark, "darker"},
        {SchemePalette("black-on-white"), SchemeKind::HighContrast, "black on white"},
        {SchemePalette("white-on-black"), SchemeKind::HighContrast, "white on black"},
        {scheme_palettes::twoColours(0xff000000, 0xffffff00), SchemeKind::HighContrast, "yellow on black"},
        {scheme_palettes::twoColours(0xffffffff, 0xff404040), SchemeKind::Light, "grey on white is not enough"},
        {windowAndText(0xff202020, 0xff909090), SchemeKind::Dark, "dim text on a dark window"},
        {windowAndText(0xffd0d0d0, 0xff303030), SchemeKind::Light, "light grey window"},
    };
    // Each row pairs a palette with the kind expected from it; the last four show that two colours
    // make high contrast only when they differ enough, and that the window's lightness decides
    // dark against light even under mid-grey text.
    for (const auto& row : rows)
        EXPECT_EQ(SchemeOf(row.palette), row.kind) << row.what;
}

TEST(Scheme, FixedColoursStayInALightSchemeAndKeepTheirHueInADarkOne)
{
    const QPalette light = SchemePalette("light");
    const QPalette dark = SchemePalette("adwaita-dark");
    const QColor lavender(232, 232, 255);
    const QColor moneyGreen(192, 220, 192);
    // In the light scheme each fixed colour comes back unchanged for every use.
    for (const QColor& fixed : {lavender, moneyGreen, QColor(0, 0, 255)})
        for (const FixedUse use : {FixedUse::Surface, FixedUse::Text, FixedUse::Line})
            EXPECT_EQ(SchemeColor(light, fixed, use, {Qt::white}), fixed);

    // In the dark scheme surfaces keep their HSL hue but turn dark, lightness below 96 of 255, and
    // the lavender window and the green bar keep their order of lightness.
    const QColor window = SchemeColor(dark, lavender, FixedUse::Surface);
    const QColor bar = SchemeColor(dark, moneyGreen, FixedUse::Surface);
    EXPECT_EQ(window.hslHue(), lavender.hslHue());
    EXPECT_EQ(bar.hslHue(), moneyGreen.hslHue());
    // Dark, and the bar stands apart from the window as it does in the design.
    EXPECT_LT(window.lightness(), 96);
    EXPECT_GT(bar.lightness(), window.lightness());
    // The bar must stay readable under the scheme's own window text.
    EXPECT_GE(ContrastRatio(bar, dark.color(QPalette::WindowText)), 4.5);
    // A text of its own, and a line, on that window.
    const QColor link = SchemeColor(dark, QColor(0, 0, 255), FixedUse::Link, {window});
    EXPECT_GE(ContrastRatio(link, window), 4.5);
    EXPECT_GT(link.blue(), link.red()) << "still blue";
    // A light grey line needs a contrast of only 3 to the window, less than the 4.5 asked of text
    // and links.
    EXPECT_GE(ContrastRatio(SchemeColor(dark, QColor(192, 192, 192), FixedUse::Line, {window}), window), 3.0);
}

TEST(Scheme, HighContrastUsesTheSchemesOwnColours)
{
    // In high contrast, surfaces and button faces take the window colour, black, and text takes
    // the text colour, yellow; a link takes the palette's link colour while that reads on black.
    QPalette palette = scheme_palettes::twoColours(0xff000000, 0xffffff00);
    palette.setColor(QPalette::Link, QColor(0, 255, 255));
    const QColor black(Qt::black);
    EXPECT_EQ(SchemeColor(palette, QColor(192, 220, 192), FixedUse::Surface), black);
    EXPECT_EQ(SchemeColor(palette, QColor(255, 255, 255), FixedUse::ButtonFace), black);
    EXPECT_EQ(SchemeColor(palette, QColor(128, 128, 128), FixedUse::Text, {black}), QColor(255, 255, 0));
    EXPECT_EQ(SchemeColor(palette, QColor(0, 0, 255), FixedUse::Link, {black}), QColor(0, 255, 255));
    // A link colour that does not read gives way to the text colour.
    palette.setColor(QPalette::Link, QColor(0, 0, 160));
    EXPECT_EQ(SchemeColor(palette, QColor(0, 0, 255), FixedUse::Link, {black}), QColor(255, 255, 0));
    // A system colour drawn as a frame shows in the text colour.
    EXPECT_EQ(SchemeColor(palette, clBtnFace, FixedUse::Line), QColor(255, 255, 0));
}
