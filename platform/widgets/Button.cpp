#include "platform/widgets/Button.h"

#include "platform/paint/ColorValue.h"
#include "platform/paint/Drawing.h"
#include "platform/paint/Scheme.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

struct FaceColors
{
    QColor top;
    QColor bottom;
};

// The faces of the calculator's buttons: resting, under the pointer, held down, and unusable.
constexpr QRgb BorderColor = qRgb(0, 0, 128);
constexpr QRgb DisabledBorderColor = qRgb(172, 168, 153);
const FaceColors RestingFace{QColor(255, 255, 255), QColor(200, 212, 240)};
const FaceColors HoverFace{QColor(255, 244, 204), QColor(255, 208, 145)};
const FaceColors PressedFace{QColor(254, 145, 78), QColor(255, 211, 142)};
const FaceColors DisabledFace{QColor(246, 246, 246), QColor(226, 226, 226)};
constexpr int FocusInset = 3;
// How much fainter than an enabled caption a disabled one must read at least.
constexpr double FaintnessMargin = 1.0;

} // namespace

Button::Button(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setFixedHeight(Height);
    setAutoDefault(false);
    setDefault(false);
    setAttribute(Qt::WA_Hover);
}

void Button::setLook(Look look)
{
    if (m_look == look)
        return;
    m_look = look;
    update();
}

void Button::setHoverColor(const QColor& color)
{
    if (m_hoverColor == color)
        return;
    m_hoverColor = color;
    update();
}

QSize Button::sizeHint() const
{
    return {QPushButton::sizeHint().width(), Height};
}

void Button::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && isEnabled()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    m_hovered = true;
    update();
}

void Button::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    m_hovered = false;
    update();
}

void Button::paintEvent(QPaintEvent*)
{
    if (m_look == Look::Native)
        paintNative();
    else
        paintOffice2003();
}

void Button::paintOffice2003()
{
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    const FaceColors& fixedFace = !isEnabled() ? DisabledFace
                                  : isDown()   ? PressedFace
                                  : m_hovered  ? HoverFace
                                               : RestingFace;
    const FaceColors face{SchemeColor(fixedFace.top, FixedUse::ButtonFace),
                          SchemeColor(fixedFace.bottom, FixedUse::ButtonFace)};
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, face.top);
    gradient.setColorAt(1, face.bottom);
    painter.fillRect(rect(), gradient);
    // The edge shows against the face and against whatever the button stands on.
    const QColor around = palette().color(QPalette::Window);
    const QColor edge = SchemeColor(QColor(isEnabled() ? BorderColor : DisabledBorderColor), FixedUse::Line,
                                    {face.top, face.bottom, around, ResolveColor(clWindow)});
    DrawOutline(painter, frame, edge);

    painter.setFont(font());
    const QColor ink = textColor(face.top, face.bottom);
    painter.setPen(ink);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    // In the caption's colour, which reads on the face.
    if (showsFocus())
        DrawFocusFrame(painter, rect().adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset), ink);
}

bool Button::showsFocus() const
{
    // As the desktop's styles do: once the keyboard has moved the focus in this window.
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

QColor Button::textColor(const QColor& faceTop, const QColor& faceBottom) const
{
    const QColor enabled = palette().color(QPalette::Active, QPalette::ButtonText);
    if (isEnabled())
        return enabled;
    QColor disabled = palette().color(QPalette::Disabled, QPalette::ButtonText);
    if (CurrentScheme() == SchemeKind::Light)
        return disabled;
    // Readable, and still fainter than an enabled button's text: a scheme that gives both one colour gets
    // its text halfway to the face.
    if (ContrastRatio(disabled, faceBottom) >= ContrastRatio(enabled, faceBottom) - FaintnessMargin)
        disabled.setRgbF((enabled.redF() + faceBottom.redF()) / 2, (enabled.greenF() + faceBottom.greenF()) / 2,
                         (enabled.blueF() + faceBottom.blueF()) / 2);
    return ReadableOnAll(disabled, {faceTop, faceBottom}, TextContrast);
}

void Button::paintNative()
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (m_hovered && m_hoverColor.isValid() && isEnabled())
        option.palette.setColor(QPalette::Button, m_hoverColor);
    painter.drawControl(QStyle::CE_PushButton, option);
    if (CurrentScheme() == SchemeKind::Light)
        return;
    // The style's own edge and focus glow are faint on a dark or high-contrast ground: an edge and a
    // dotted focus frame that stand out from the face and from what the button stands on.
    const QColor face = option.palette.color(QPalette::Button);
    const QColor edge =
        ReadableOnAll(palette().color(QPalette::Mid), {face, palette().color(QPalette::Window)}, LineContrast);
    DrawOutline(painter, rect().adjusted(0, 0, -1, -1), edge);
    if (showsFocus())
        DrawFocusFrame(painter, rect().adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset),
                       ReadableOn(palette().color(QPalette::ButtonText), face, TextContrast));
}
