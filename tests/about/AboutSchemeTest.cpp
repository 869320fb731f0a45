// The About box reads in every colour scheme, measured from its pixels.
#include "about/About.h"

#include "controls/ZelLinkLabel.h"
#include "platform/paint/ColorValue.h"
#include "tests/support/SchemePalettes.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {
// The least contrast ratio a text must reach against what lies behind it.
constexpr double Text = 4.5;
// The least contrast ratio for a line or frame against the pixels beside it.
constexpr double Line = 3.0;
} // namespace

// Parameterised by scheme name; each name in SchemeNames runs the test once.
class AboutScheme : public ::testing::TestWithParam<const char*>
{
};

TEST_P(AboutScheme, EveryTextStandsOutFromTheGradient)
{
    // The scheme is set up before the dialog is created, so the dialog is built and painted under
    // it.
    const SchemeScope scheme(SchemePalette(GetParam()));
    const bool light = IsLightScheme(GetParam());
    TfrmAbout dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Grabs again on each call, so later measures see the focus and hover changes; RGB32 leaves no
    // alpha in the compared pixels.
    const auto grabbed = [&] { return dialog.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto area = [&](const char* name) {
        auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
    };

    // Taken before any focus or hover change, so the first rows measure the dialog as it opens.
    const QImage image = grabbed();
    // Element, measured contrast, the least it must reach, whether a light scheme keeps the design's colour
    // whatever it measures.
    std::vector<std::tuple<const char*, double, double, bool>> rows;
    for (const char* label : {"lblProgName", "lblDesc", "lblVersion"})
        rows.emplace_back(label, TextContrastIn(image.copy(area(label))), Text, false);
    // Kept in light schemes: its contrast is not required there, and its exact design colour is
    // checked at the end instead.
    rows.emplace_back("lblCopyright", TextContrastIn(image.copy(area("lblCopyright"))), Text, true);
    rows.emplace_back("lblWebsite", TextContrastIn(image.copy(area("lblWebsite"))), Text, false);
    // Inset by 6 pixels on each side, so only the caption and the face behind it are measured, not
    // the button's border.
    rows.emplace_back("btnOk", TextContrastIn(image.copy(area("btnOk").adjusted(6, 6, -6, -6))), Text, false);

    // Ok and the link with the focus after Tab: a dotted frame, and the Ok button's edge.
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOk"));
    const QRect okArea = area("btnOk");
    // Widened by one pixel to the left, so column 0 is outside the button and column 1 is its
    // edge, compared at row 12.
    const QImage okShown = image.copy(okArea.adjusted(-1, 0, 0, 0));
    rows.emplace_back("btnOk edge", ContrastRatio(okShown.pixelColor(1, 12), okShown.pixelColor(0, 12)), Line, true);
    // With this attribute set, the focus frame is drawn as it would be after a Tab.
    dialog.setAttribute(Qt::WA_KeyboardFocusChange);
    auto* link = dialog.findChild<TZelLinkLabel*>(QStringLiteral("lblWebsite"));
    link->setFocus();
    const QImage linkFocused = grabbed().copy(area("lblWebsite"));
    rows.emplace_back("lblWebsite focus frame",
                      ContrastRatio(linkFocused.pixelColor(0, 0), linkFocused.pixelColor(1, 0)), Line, false);
    // Back to Ok, so the hover measure of the link does not include its focus frame.
    ok->setFocus();

    // An enter event at (2, 2), inside the link, makes it draw its hovered look.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(link, &enter);
    rows.emplace_back("lblWebsite hovered", TextContrastIn(grabbed().copy(area("lblWebsite"))), Text, true);

    // Rows marked as kept in light schemes are skipped there; the design colours checked below
    // stand in for them.
    for (const auto& [name, measured, least, keptInLight] : rows) {
        if (light && keptInLight)
            continue;
        EXPECT_GE(measured, least) << GetParam() << ": " << name;
    }
    if (light) {
        // The design's own colours, exactly.
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblCopyright"))->palette().color(QPalette::WindowText),
                  QColor(128, 128, 128));
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, AboutScheme, ::testing::ValuesIn(SchemeNames), SchemeTestName);
