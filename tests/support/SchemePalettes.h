#pragma once

#include "platform/paint/ColorValue.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QPalette>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// The colour schemes the program is checked under, by name: the desktop's light default, two dark ones as
// the desktops give them, and high contrast both ways round.
inline const char* const SchemeNames[] = {"light", "adwaita-dark", "darker", "black-on-white", "white-on-black"};

// Whether the design's own fixed colours stay in the scheme, readable or not.
inline bool IsLightScheme(const std::string& name)
{
    return name == "light";
}

namespace scheme_palettes {

// The roles in the order a qt6ct colour file lists them.
inline QPalette fromRoleList(const std::vector<QRgb>& active, const std::vector<QRgb>& disabled)
{
    static const QPalette::ColorRole roles[] = {QPalette::WindowText,     QPalette::Button,
                                                QPalette::Light,          QPalette::Midlight,
                                                QPalette::Dark,           QPalette::Mid,
                                                QPalette::Text,           QPalette::BrightText,
                                                QPalette::ButtonText,     QPalette::Base,
                                                QPalette::Window,         QPalette::Shadow,
                                                QPalette::Highlight,      QPalette::HighlightedText,
                                                QPalette::Link,           QPalette::LinkVisited,
                                                QPalette::AlternateBase,  QPalette::NoRole,
                                                QPalette::ToolTipBase,    QPalette::ToolTipText,
                                                QPalette::PlaceholderText};
    QPalette palette;
    for (std::size_t i = 0; i < std::size(roles) && i < active.size(); ++i) {
        palette.setColor(QPalette::Active, roles[i], QColor::fromRgba(active[i]));
        palette.setColor(QPalette::Inactive, roles[i], QColor::fromRgba(active[i]));
        palette.setColor(QPalette::Disabled, roles[i], QColor::fromRgba(disabled[i]));
    }
    return palette;
}

// A palette of two colours: every ground in `ground`, every text, line and shade in `ink`.
inline QPalette twoColours(QRgb ground, QRgb ink)
{
    QPalette palette;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
                                           QPalette::ToolTipBase, QPalette::Light, QPalette::Midlight})
        palette.setColor(role, QColor(ground));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::BrightText,
          QPalette::Dark, QPalette::Mid, QPalette::Shadow, QPalette::Highlight, QPalette::Link, QPalette::LinkVisited,
          QPalette::PlaceholderText})
        palette.setColor(role, QColor(ink));
    palette.setColor(QPalette::HighlightedText, QColor(ground));
    return palette;
}

} // namespace scheme_palettes

// The palette of a scheme named in SchemeNames; the light one is the palette the program started with.
inline QPalette SchemePalette(const std::string& name)
{
    using namespace scheme_palettes;
    // What Qt's GTK platform theme makes of the desktop's dark GTK theme (read from a running program).
    QPalette adwaitaDark =
        fromRoleList({0xfff0f0f0, 0xff323232, 0xff4b4b4b, 0xff2a2a2a, 0xff212121, 0xff262626, 0xfff0f0f0,
                      0xff4b4b4b, 0xfff0f0f0, 0xff242424, 0xff323232, 0xff191919, 0xff308cc6, 0xfff0f0f0,
                      0xff308cc6, 0xffff00ff, 0xff2b2b2b, 0xff000000, 0xffffffdc, 0xff000000, 0x80f0f0f0},
                     {0xff828282, 0xff323232, 0xff4b4b4b, 0xff2a2a2a, 0xffbebebe, 0xff262626, 0xff828282,
                      0xff4b4b4b, 0xff828282, 0xff323232, 0xff323232, 0xff252525, 0xff919191, 0xfff0f0f0,
                      0xff308cc6, 0xffff00ff, 0xff2b2b2b, 0xff000000, 0xffffffdc, 0xff000000, 0x80f0f0f0});
    // The "darker" colour file of the Qt configuration tool, as it ships.
    QPalette darker =
        fromRoleList({0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xffffffff,
                      0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xfff9f9f9,
                      0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff},
                     {0xff808080, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xff808080,
                      0xffffffff, 0xff808080, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xff808080,
                      0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff});
    static const QPalette started = QApplication::palette();
    if (name == "adwaita-dark")
        return adwaitaDark;
    if (name == "darker")
        return darker;
    if (name == "black-on-white")
        return twoColours(0xffffffff, 0xff000000);
    if (name == "white-on-black")
        return twoColours(0xff000000, 0xffffffff);
    return started;
}

// Sets a scheme's palette for one test and puts the previous one back after it. The windows hear of a
// change of palette through a posted event, as they hear of a change of the desktop's scheme.
class SchemeScope
{
public:
    explicit SchemeScope(const QPalette& palette)
        : m_saved(QApplication::palette())
    {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }
    ~SchemeScope()
    {
        QApplication::setPalette(m_saved);
        QCoreApplication::processEvents();
    }
    SchemeScope(const SchemeScope&) = delete;
    SchemeScope& operator=(const SchemeScope&) = delete;

private:
    QPalette m_saved;
};

// The most common colour of an image (the ground a text is drawn on) and the colour farthest from it in
// contrast (the ink at the heart of its glyphs).
inline std::pair<QColor, QColor> GroundAndInk(const QImage& image)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb ground = counts.firstKey();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts[ground])
            ground = it.key();
    QColor ink(ground);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (ContrastRatio(QColor(it.key()), QColor(ground)) > ContrastRatio(ink, QColor(ground)))
            ink = QColor(it.key());
    return {QColor(ground), ink};
}

// How far the text in `image` stands from its ground.
inline double TextContrastIn(const QImage& image)
{
    const auto [ground, ink] = GroundAndInk(image);
    return ContrastRatio(ground, ink);
}

// A test name made of a scheme's name.
inline std::string SchemeTestName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}
