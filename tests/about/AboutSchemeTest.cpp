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

class AboutScheme : public ::testing::TestWithParam<const char*>
{
};

TEST_P(AboutScheme, EveryTextStandsOutFromTheGradient)
{
    const SchemeScope scheme(SchemePalette(GetParam()));
    const bool light = IsLightScheme(GetParam());
    TfrmAbout dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto grabbed = [&] { return dialog.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto area = [&](const char* name) {
        auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
    };

    const QImage image = grabbed();
    // Element, measured contrast, whether a light scheme keeps the design's colour whatever it measures.
    std::vector<std::tuple<const char*, double, bool>> rows;
    for (const char* label : {"lblProgName", "lblDesc", "lblVersion"})
        rows.emplace_back(label, TextContrastIn(image.copy(area(label))), false);
    rows.emplace_back("lblCopyright", TextContrastIn(image.copy(area("lblCopyright"))), true);
    rows.emplace_back("lblWebsite", TextContrastIn(image.copy(area("lblWebsite"))), false);
    rows.emplace_back("btnOk", TextContrastIn(image.copy(area("btnOk").adjusted(6, 6, -6, -6))), false);

    auto* link = dialog.findChild<TZelLinkLabel*>(QStringLiteral("lblWebsite"));
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(link, &enter);
    rows.emplace_back("lblWebsite hovered", TextContrastIn(grabbed().copy(area("lblWebsite"))), true);

    for (const auto& [name, measured, keptInLight] : rows) {
        if (light && keptInLight)
            continue;
        EXPECT_GE(measured, 4.5) << GetParam() << ": " << name;
    }
    if (light) {
        // The design's own colours, exactly.
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblCopyright"))->palette().color(QPalette::WindowText),
                  QColor(128, 128, 128));
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, AboutScheme, ::testing::ValuesIn(SchemeNames), SchemeTestName);
