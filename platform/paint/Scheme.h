#pragma once

#include "platform/paint/ColorValue.h"

#include <QColor>
#include <QPalette>

#include <functional>
#include <initializer_list>
#include <span>

class QWidget;

// What kind of colour scheme the desktop runs, decided from its palette alone (never from a theme's name).
//   Light:         the window colour is lighter than the window text
//   Dark:          the window colour is darker than the window text
//   HighContrast:  the window, base and button colours are black or white and their texts stand at least
//                  15:1 against them (black on white, white on black, yellow on black ...)
enum class SchemeKind { Light, Dark, HighContrast };

SchemeKind SchemeOf(const QPalette& palette);
SchemeKind CurrentScheme();

// What a fixed colour of the design is drawn as; the use decides its counterpart in another scheme.
enum class FixedUse {
    Surface,    // a background carrying the scheme's window text: the window, caption bars, the About ground
    ButtonFace, // a push button's face, under the scheme's button text
    Text,       // a text in a colour of its own, on a fixed surface
    Link,       // a link's text
    Line,       // a line or an edge that must show: grid lines, control borders, button edges
};

// The colour to draw the design's fixed colour `fixed` in under `palette`:
// - light scheme: `fixed` itself, so the design looks exactly as it was drawn;
// - dark scheme: a dark counterpart of the same hue for a surface (as much darker than the scheme's
//   window as the fixed colour is lighter than the window's lavender, and dark enough for the scheme's
//   text), a light one for a text or a line, made readable on every colour of `drawnOn`;
// - high contrast: the scheme's own window, button or text colour (a link keeps the scheme's link colour
//   where that is readable).
// A system colour already follows the scheme and is returned as it resolves; drawn as a line in a
// high-contrast scheme it becomes the window text, so that frames show there.
//   light: (192, 220, 192) as a surface -> (192, 220, 192)
//   dark, window (53, 53, 53) and its text (238, 238, 236): (192, 220, 192) -> (73, 101, 73),
//   the lavender (232, 232, 255) -> (41, 41, 65)
QColor SchemeColor(const QPalette& palette, TColor fixed, FixedUse use, std::initializer_list<QColor> drawnOn = {});
QColor SchemeColor(const QPalette& palette, const QColor& fixed, FixedUse use,
                   std::initializer_list<QColor> drawnOn = {});

// The same under the application's palette now.
QColor SchemeColor(TColor fixed, FixedUse use, std::initializer_list<QColor> drawnOn = {});
QColor SchemeColor(const QColor& fixed, FixedUse use, std::initializer_list<QColor> drawnOn = {});

// `text` made readable at `ratio` on every colour of `backgrounds` (see ReadableOn): a light scheme's
// colour is left as it is whenever it already reads.
QColor ReadableOnAll(const QColor& text, std::span<const QColor> backgrounds, double ratio);
inline QColor ReadableOnAll(const QColor& text, std::initializer_list<QColor> backgrounds, double ratio)
{
    return ReadableOnAll(text, std::span(backgrounds.begin(), backgrounds.size()), ratio);
}

// Calls `apply` now and again whenever the colour scheme or `widget`'s inherited colours change, then
// repaints `widget`: for widgets that hold scheme colours in their palette or paint them.
void FollowScheme(QWidget* widget, std::function<void()> apply);

// The smallest contrast the program gives a text it colours, and a line or edge: the readability
// minimums (4.5:1 and 3:1) with a margin for the blending of glyph and line edges.
inline constexpr double TextContrast = 4.8;
inline constexpr double LineContrast = 3.3;
