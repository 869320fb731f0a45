/*
 * Lays child widgets out in a box along the group's orientation. When bordered, it reserves a
 * caption bar at the top and places a label in it. Painting and the caption's colour come from the
 * nearest look found up the parent chain, and only the Web style paints anything. Margins depend
 * on the border and the font height, so they are recomputed on border and font changes, while the
 * caption is re-placed on each resize. A horizontal group can swap its box for a layout of equal
 * columns, after which addSpacing and addStretch do nothing.
 */
#include "platform/layout/LayoutGroup.h"

#include "platform/layout/LayoutItem.h"
#include "platform/layout/LayoutLook.h"
#include "platform/paint/Drawing.h"
#include "platform/paint/Scheme.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

// Pixels above and below the caption text: with a 16-pixel font height the bar is 22 pixels high.
constexpr int CaptionBarPadding = 3;

// Places its items side by side with exactly equal widths; the pixels that do not divide evenly stay
// empty at the right end, so the columns never differ by one.
class EqualColumnsLayout : public QLayout
{
public:
    // This layout owns the items it was given and deletes them along with itself.
    ~EqualColumnsLayout() override { qDeleteAll(m_items); }

    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    // QList::value gives nullptr for an index out of range, which marks the end of the items.
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        // An index out of range gives nullptr, which ends a loop that keeps taking index 0.
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    QSize sizeHint() const override { return minimumSize(); }
    // Every column gets the widest item's minimum, so no item is squeezed below its own. For
    // example, minima of 40, 60 and 50 with spacing 6 need 3*60 + 2*6 = 192 pixels plus margins.
    QSize minimumSize() const override
    {
        int widest = 0;
        int tallest = 0;
        for (const QLayoutItem* item : m_items) {
            widest = std::max(widest, item->minimumSize().width());
            tallest = std::max(tallest, item->minimumSize().height());
        }
        const QMargins m = contentsMargins();
        const int n = int(m_items.size());
        return {n * widest + std::max(n - 1, 0) * spacing() + m.left() + m.right(), tallest + m.top() + m.bottom()};
    }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        if (m_items.isEmpty())
            return;
        const QRect area = contentsRect();
        const int n = int(m_items.size());
        // Each column gets the rounded-down share: 200 pixels, 3 items and spacing 6 give
        // (200-12)/3 = 62, leaving 2 pixels blank at the right.
        const int width = std::max((area.width() - (n - 1) * spacing()) / n, 0);
        int x = area.x();
        for (QLayoutItem* item : m_items) {
            item->setGeometry(QRect(x, area.y(), width, area.height()));
            x += width + spacing();
        }
    }

private:
    QList<QLayoutItem*> m_items;
};

// The caption in the bar of a bordered group, in the colour of the group's look.
class CaptionLabel : public QLabel
{
public:
    explicit CaptionLabel(LayoutGroup* group)
        : QLabel(group)
        , m_group(group)
    {
        // Plain text shows markup characters literally, and ignoring the mouse lets presses reach
        // the group beneath.
        setObjectName(QStringLiteral("caption"));
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Draws the text itself, in the look's caption colour, and only under a Web look. With no
    // look, or with another style, the label draws nothing at all.
    void paintEvent(QPaintEvent*) override
    {
        const LayoutLook* look = m_group->effectiveLook();
        if (!look || look->style() != LayoutLook::Style::Web)
            return;
        QPainter painter(this);
        painter.setPen(SchemeColor(look->captionTextColor(), FixedUse::Text));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }

private:
    const LayoutGroup* m_group;
};

} // namespace

LayoutGroup::LayoutGroup(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    // A vertical group stacks top to bottom, and any other runs left to right, with Padding
    // between children.
    auto* box = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    box->setSpacing(Padding);
    m_layout = box;
    // Called once the layout exists, because updateMargins does nothing without one.
    updateMargins();
}

void LayoutGroup::setCaption(const QString& caption)
{
    m_caption = caption;
    if (m_captionLabel)
        m_captionLabel->setText(caption);
    update();
}

void LayoutGroup::setShowBorder(bool on)
{
    m_showBorder = on;
    // The label is created on the first request for a border and afterwards only shown or hidden.
    // A caption set earlier is kept in m_caption and copied in.
    if (on && !m_captionLabel) {
        m_captionLabel = new CaptionLabel(this);
        m_captionLabel->setText(m_caption);
    }
    if (m_captionLabel)
        m_captionLabel->setVisible(on);
    updateMargins();
    update();
}

void LayoutGroup::setLook(LayoutLook* look)
{
    m_look = look;
    update();
}

// Walks from this group up through its parents and returns the first look set on a LayoutGroup, so
// a nested group without a look uses its nearest ancestor's. Widgets that are not groups are
// passed over.
const LayoutLook* LayoutGroup::effectiveLook() const
{
    for (const QWidget* w = this; w; w = w->parentWidget()) {
        if (const auto* group = qobject_cast<const LayoutGroup*>(w); group && group->m_look)
            return group->m_look;
    }
    return nullptr;
}

void LayoutGroup::addChild(QWidget* child, Qt::Alignment alignment, int stretch)
{
    // A box layout takes stretch and alignment. The equal-columns layout ignores both, since every
    // column gets the same width.
    if (auto* box = qobject_cast<QBoxLayout*>(m_layout))
        box->addWidget(child, stretch, alignment);
    else
        m_layout->addWidget(child);
}

void LayoutGroup::addSpacing(int pixels)
{
    if (auto* box = qobject_cast<QBoxLayout*>(m_layout))
        box->addSpacing(pixels);
}

void LayoutGroup::addStretch()
{
    if (auto* box = qobject_cast<QBoxLayout*>(m_layout))
        box->addStretch();
}

void LayoutGroup::setEqualChildWidths()
{
    // Only a horizontal group may switch. The children keep their order, and the old spacing and
    // margins carry over.
    Q_ASSERT(m_orientation == Qt::Horizontal);
    auto* columns = new EqualColumnsLayout;
    columns->setSpacing(m_layout->spacing());
    columns->setContentsMargins(m_layout->contentsMargins());
    // Moves every item of the box, spacers and stretches included, until takeAt returns nullptr.
    while (QLayoutItem* item = m_layout->takeAt(0))
        columns->addItem(item);
    // The old layout goes first, because setLayout does not replace a layout the widget already
    // has.
    delete m_layout;
    m_layout = columns;
    setLayout(columns);
}

// Gives each captioned LayoutItem among the layout's items the widest caption hint, so the
// controls after the captions line up. Spacers, which have no widget, and items without captions
// are skipped.
void LayoutGroup::alignCaptions()
{
    QList<LayoutItem*> items;
    for (int i = 0; i < m_layout->count(); ++i) {
        if (auto* item = qobject_cast<LayoutItem*>(m_layout->itemAt(i)->widget()); item && item->captionLabel())
            items.append(item);
    }
    int widest = 0;
    for (const LayoutItem* item : items)
        widest = std::max(widest, item->captionHintWidth());
    for (LayoutItem* item : items)
        item->setCaptionWidth(widest);
}

int LayoutGroup::captionBarHeight() const
{
    return fontMetrics().height() + 2 * CaptionBarPadding;
}

void LayoutGroup::updateMargins()
{
    if (!m_layout)
        return;
    // A bordered group keeps Padding plus one pixel for the outline at the left, right and bottom,
    // and the whole caption bar plus Padding at the top.
    if (m_showBorder)
        m_layout->setContentsMargins(Padding + 1, captionBarHeight() + Padding, Padding + 1, Padding + 1);
    else
        m_layout->setContentsMargins(0, 0, 0, 0);
}

void LayoutGroup::placeCaption()
{
    // The label fills the bar, inset by Padding on both sides.
    if (m_captionLabel)
        m_captionLabel->setGeometry(QRect(0, 0, width(), captionBarHeight()).adjusted(Padding, 0, -Padding, 0));
}

void LayoutGroup::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new font changes the bar height, so both the margins and the caption's place follow it.
    if (event->type() == QEvent::FontChange) {
        updateMargins();
        placeCaption();
    }
}

void LayoutGroup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCaption();
}

void LayoutGroup::paintEvent(QPaintEvent*)
{
    const LayoutLook* look = effectiveLook();
    if (!look || look->style() != LayoutLook::Style::Web)
        return;
    QPainter painter(this);
    if (!m_showBorder) {
        // Only a group with a look of its own paints its background; others show their parent's.
        if (m_look)
            painter.fillRect(rect(), SchemeColor(look->groupBackground(), FixedUse::Surface));
        return;
    }
    // A bordered group fills itself with the window colour, paints the caption bar over its top,
    // then outlines itself. The rect is shrunk by one because DrawOutline also covers the column
    // and row just past its rectangle.
    painter.fillRect(rect(), ResolveColor(clWindow));
    const QRect bar(0, 0, width(), captionBarHeight());
    painter.fillRect(bar, SchemeColor(look->captionBarColor(), FixedUse::Surface));
    DrawOutline(painter, rect().adjusted(0, 0, -1, -1), SchemeColor(look->frameColor(), FixedUse::Line));
}
