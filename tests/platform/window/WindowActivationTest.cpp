/*
 * Checks that a popup menu and its submenu taking the keys and handing them back to the main
 * window send no activation of a non-popup window to assistive tools, while a second window
 * showing does. showActive titles, shows and activates a window, then waits until it is active.
 * The updates recorder keeps the title of each non-popup window whose active state changed.
 */
#include "platform/widgets/PopupMenu.h"
#include "tests/support/AccessibilityUpdates.h"
#include "tests/support/QtPrinters.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A failed ASSERT here returns only from this helper, so the calling test carries on.
void showActive(QWidget& window, const QString& title)
{
    window.setWindowTitle(title);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace

// A screen reader speaks the title of each window it is told was activated.
TEST(WindowActivation, AWindowsOwnMenusTakingAndGivingBackTheKeysAreNoActivationAnotherWindowIs)
{
    QWidget main;
    showActive(main, QStringLiteral("Main"));
    QStringList told;
    // Set up after main is already active, so main's own first activation is not counted.
    const AccessibilityUpdates updates([&told](QAccessibleEvent* event) {
        const auto* window = qobject_cast<const QWidget*>(event->object());
        if (event->type() == QAccessible::StateChanged && window && window->isWindow()
            && window->windowType() != Qt::Popup
            && static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
            told << window->windowTitle();
    });

    auto* menu = new PopupMenu(&main);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    PopupMenu* submenu = menu->addSubmenu(QStringLiteral("More"), true);
    submenu->addItem(QStringLiteral("Item"), true, [] {});
    menu->popup(main.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return QGuiApplication::focusWindow() == menu->windowHandle(); }));
    // The first action is the "More" submenu, so Right opens it.
    menu->setActiveAction(menu->actions().constFirst());
    QTest::keyClick(menu, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([submenu] { return QGuiApplication::focusWindow() == submenu->windowHandle(); }));
    QTest::keyClick(submenu, Qt::Key_Escape);
    QTest::keyClick(menu, Qt::Key_Escape);
    main.activateWindow(); // as the window system gives the keys back once the menus have gone
    ASSERT_TRUE(QTest::qWaitFor([&main] { return QGuiApplication::focusWindow() == main.windowHandle(); }));
    EXPECT_EQ(told, QStringList());

    QWidget other;
    showActive(other, QStringLiteral("Other"));
    EXPECT_TRUE(told.contains(QStringLiteral("Other"))) << told.join(u',').toStdString();
}
