#pragma once

#include <QMenu>

#include <functional>

class QFocusEvent;

// A context menu whose items act only while they can be meant: while the menu shows (or is closing
// because one of them was chosen), and while no modal box stands over the window it pops up from. A screen
// reader can still press an item of a menu that has closed, or press one while a box asks something; such
// presses do nothing. Handlers run guarded: an exception goes to the default error report.
class PopupMenu : public QMenu
{
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent);

    QAction* addItem(const QString& text, bool enabled, std::function<void()> handler);
    // A submenu whose items act by the same rule; disabled, it does not open.
    PopupMenu* addSubmenu(const QString& text, bool enabled);

    // Shows the menu at `at`. Opened from the keyboard, it starts on its first enabled item: a screen reader
    // speaks a menu by its active item, and says nothing of one that has none; the arrows go on from there.
    void open(const QPoint& at, bool fromKeyboard);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool itemsLive() const;

    // Choosing an item hides the menu before the item acts.
    bool m_choosing = false;
};

// For the focus-in of a control whose own menu has closed: the control never stopped being the focus
// widget, so Qt tells assistive technology of no focus change, and a screen reader stays on the menu item
// that has gone. This tells it the control has the focus again.
void AnnounceFocusBackFromMenu(QWidget* control, const QFocusEvent* event);
