/*
 * Item handlers are wrapped so that each runs only while itemsLive holds, checked when the item
 * fires rather than when it was added. The key-press and mouse-release overrides set m_choosing
 * around QMenu's own handling, since a chosen item hides the menu before its triggered signal
 * arrives. Keyboard opening activates the first usable item. A focus-in helper sends assistive
 * technology a fresh focus event after a popup closes.
 */
#include "platform/widgets/PopupMenu.h"

#include "platform/window/ErrorReport.h"
#include "platform/window/Form.h"

#include <QAccessible>
#include <QAction>
#include <QFocusEvent>

#include <algorithm>
#include <utility>

PopupMenu::PopupMenu(QWidget* parent)
    : QMenu(parent)
{
}

QAction* PopupMenu::addItem(const QString& text, bool enabled, std::function<void()> handler)
{
    QAction* action = addAction(text);
    action->setEnabled(enabled);
    // The handler is moved into the connection, so each action owns its own copy.
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
        if (itemsLive())
            RunGuarded(handler);
    });
    return action;
}

PopupMenu* PopupMenu::addSubmenu(const QString& text, bool enabled)
{
    auto* submenu = new PopupMenu(this);
    submenu->setTitle(text);
    addMenu(submenu)->setEnabled(enabled);
    return submenu;
}

void PopupMenu::open(const QPoint& at, bool fromKeyboard)
{
    popup(at);
    if (!fromKeyboard)
        return;
    // A disabled item cannot be the active one.
    const QList<QAction*> items = actions();
    const auto first = std::find_if(items.cbegin(), items.cend(),
                                    [](const QAction* item) { return item->isEnabled() && !item->isSeparator(); });
    if (first != items.cend())
        setActiveAction(*first);
}

bool PopupMenu::itemsLive() const
{
    // During a choice isVisible is already false, so m_choosing alone keeps the item live.
    return (isVisible() || m_choosing) && !ModalBoxOver(this);
}

void PopupMenu::keyPressEvent(QKeyEvent* event)
{
    // The previous value is restored rather than reset to false, so an outer choice stays in
    // force.
    const bool wasChoosing = std::exchange(m_choosing, true);
    QMenu::keyPressEvent(event);
    m_choosing = wasChoosing;
}

void PopupMenu::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasChoosing = std::exchange(m_choosing, true);
    QMenu::mouseReleaseEvent(event);
    m_choosing = wasChoosing;
}

void AnnounceFocusBackFromMenu(QWidget* control, const QFocusEvent* event)
{
    // Only a return from a popup needs this, and only while an assistive client is listening.
    if (event->reason() != Qt::PopupFocusReason || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
