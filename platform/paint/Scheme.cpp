#include "platform/paint/Scheme.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// The window colour of the design, which a dark scheme's own window colour stands in for.
constexpr double DesignWindowLightness = 232.0 / 255.0 * 0.5 + 1.0 * 0.5; // lavender (232, 232, 255)
constexpr double HighContrastMinimum = 15.0;
// Near enough to black or white to be taken for it.
constexpr double BlackLuminance = 0.01;
constexpr double WhiteLuminance = 0.9;
// A dark surface never goes darker than this or lighter than the point where light text stops reading.
constexpr double DarkestSurface = 0.04;
constexpr double LightestSurface = 0.6;
constexpr double LightnessStep = 0.005;
// A surface gives the scheme's text a little more than a text of our own gets: the scheme's text colour
// is not ours to adjust.
constexpr double SurfaceTextContrast = 5.5;

double luminance(const QColor& color)
{
    // The ratio against black gives the relative luminance back: (L + 0.05) / 0.05.
    return ContrastRatio(color, Qt::black) * 0.05 - 0.05;
}

bool blackOrWhite(const QColor& color)
{
    const double l = luminance(color);
    return l <= BlackLuminance || l >= WhiteLuminance;
}

bool highContrastPair(const QPalette& palette, QPalette::ColorRole background, QPalette::ColorRole text)
{
    const QColor b = palette.color(QPalette::Active, background);
    return blackOrWhite(b) && ContrastRatio(b, palette.color(QPalette::Active, text)) >= HighContrastMinimum;
}

double lightnessOf(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return (std::max({rgb.redF(), rgb.greenF(), rgb.blueF()}) + std::min({rgb.redF(), rgb.greenF(), rgb.blueF()})) / 2;
}

// `color`'s hue and tint (the spread of its channels) at another lightness.
QColor atLightness(const QColor& color, double lightness)
{
    const QColor rgb = color.toRgb();
    const double chroma =
        std::max({rgb.redF(), rgb.greenF(), rgb.blueF()}) - std::min({rgb.redF(), rgb.greenF(), rgb.blueF()});
    lightness = std::clamp(lightness, 0.0, 1.0);
    const double room = 1.0 - std::abs(2 * lightness - 1);
    const double saturation = room <= 0 ? 0 : std::min(chroma / room, 1.0);
    const double hue = rgb.hslHueF() < 0 ? 0 : rgb.hslHueF();
    return QColor::fromHslF(float(hue), float(saturation), float(lightness)).toRgb();
}

double worstContrast(const QColor& color, std::initializer_list<QColor> others)
{
    double worst = 21;
    for (const QColor& other : others)
        worst = std::min(worst, ContrastRatio(color, other));
    return worst;
}

QColor darkSurface(const QPalette& palette, const QColor& fixed, QPalette::ColorRole textRole)
{
    // Mirrored about the design's window colour, onto the scheme's: the lavender becomes a tinted scheme
    // window, a colour darker than it in the design comes out lighter, a lighter one darker.
    const double anchor = lightnessOf(palette.color(QPalette::Active, QPalette::Window));
    double lightness =
        std::clamp(anchor + (DesignWindowLightness - lightnessOf(fixed)), DarkestSurface, LightestSurface);
    const std::initializer_list<QColor> texts{palette.color(QPalette::Active, textRole),
                                              palette.color(QPalette::Active, QPalette::WindowText)};
    QColor surface = atLightness(fixed, lightness);
    while (worstContrast(surface, texts) < SurfaceTextContrast && lightness > 0) {
        lightness -= LightnessStep;
        surface = atLightness(fixed, lightness);
    }
    return surface;
}

QColor darkForeground(const QColor& fixed, std::initializer_list<QColor> drawnOn, double ratio)
{
    return ReadableOnAll(atLightness(fixed, 1.0 - lightnessOf(fixed)), drawnOn, ratio);
}

QColor highContrast(const QPalette& palette, const QColor& fixed, FixedUse use, std::initializer_list<QColor> drawnOn)
{
    Q_UNUSED(fixed);
    switch (use) {
    case FixedUse::Surface:
        return palette.color(QPalette::Active, QPalette::Window);
    case FixedUse::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case FixedUse::Link: {
        const QColor link = palette.color(QPalette::Active, QPalette::Link);
        const QColor window = palette.color(QPalette::Active, QPalette::Window);
        if (worstContrast(link, drawnOn) >= TextContrast && ContrastRatio(link, window) >= TextContrast)
            return link;
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
    case FixedUse::Text:
    case FixedUse::Line:
        break;
    }
    return palette.color(QPalette::Active, QPalette::WindowText);
}

} // namespace

SchemeKind SchemeOf(const QPalette& palette)
{
    if (highContrastPair(palette, QPalette::Window, QPalette::WindowText)
        && highContrastPair(palette, QPalette::Base, QPalette::Text)
        && highContrastPair(palette, QPalette::Button, QPalette::ButtonText))
        return SchemeKind::HighContrast;
    const double window = luminance(palette.color(QPalette::Active, QPalette::Window));
    const double text = luminance(palette.color(QPalette::Active, QPalette::WindowText));
    return window < text ? SchemeKind::Dark : SchemeKind::Light;
}

SchemeKind CurrentScheme()
{
    return SchemeOf(QApplication::palette());
}

QColor SchemeColor(const QPalette& palette, const QColor& fixed, FixedUse use, std::initializer_list<QColor> drawnOn)
{
    switch (SchemeOf(palette)) {
    case SchemeKind::Light:
        return fixed;
    case SchemeKind::HighContrast:
        return highContrast(palette, fixed, use, drawnOn);
    case SchemeKind::Dark:
        break;
    }
    switch (use) {
    case FixedUse::Surface:
        return darkSurface(palette, fixed, QPalette::WindowText);
    case FixedUse::ButtonFace:
        return darkSurface(palette, fixed, QPalette::ButtonText);
    case FixedUse::Text:
    case FixedUse::Link:
        return darkForeground(fixed, drawnOn, TextContrast);
    case FixedUse::Line:
        break;
    }
    return darkForeground(fixed, drawnOn, LineContrast);
}

QColor SchemeColor(const QPalette& palette, TColor fixed, FixedUse use, std::initializer_list<QColor> drawnOn)
{
    if (fixed >= 0)
        return SchemeColor(palette, ResolveColor(fixed), use, drawnOn);
    if (use == FixedUse::Line && SchemeOf(palette) == SchemeKind::HighContrast)
        return palette.color(QPalette::Active, QPalette::WindowText);
    return ResolveColor(fixed);
}

QColor SchemeColor(TColor fixed, FixedUse use, std::initializer_list<QColor> drawnOn)
{
    return SchemeColor(QApplication::palette(), fixed, use, drawnOn);
}

QColor SchemeColor(const QColor& fixed, FixedUse use, std::initializer_list<QColor> drawnOn)
{
    return SchemeColor(QApplication::palette(), fixed, use, drawnOn);
}

QColor ReadableOnAll(const QColor& text, std::span<const QColor> backgrounds, double ratio)
{
    QColor readable = text;
    // Two passes: a shade that the second background asked for may still fall short on the first.
    for (int pass = 0; pass < 2; ++pass)
        for (const QColor& background : backgrounds)
            readable = ReadableOn(readable, background, ratio);
    return readable;
}

namespace {

class SchemeFollower : public QObject
{
public:
    SchemeFollower(QWidget* widget, std::function<void()> apply)
        : QObject(widget)
        , m_widget(widget)
        , m_apply(std::move(apply))
    {
        widget->installEventFilter(this);
        m_apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_widget && !m_applying
            && (type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange)) {
            // Applying sets colours, which reports a palette change of its own.
            m_applying = true;
            m_apply();
            m_applying = false;
            m_widget->update();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_widget;
    std::function<void()> m_apply;
    bool m_applying = false;
};

} // namespace

void FollowScheme(QWidget* widget, std::function<void()> apply)
{
    new SchemeFollower(widget, std::move(apply));
}
