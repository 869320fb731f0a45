// What assistive technology is told of a window's activation while its own menus come and go.
#include "platform/widgets/PopupMenu.h"
#include "tests/support/AccessibilityUpdates.h"
#include "tests/support/QtPrinters.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The windows told of as activated or deactivated: a screen reader speaks each window it hears activated.
class ActivationRecorder
{
public:
    QStringList told() const { return m_told; }

private:
    QStringList m_told;
    AccessibilityUpdates m_updates{[this](QAccessibleEvent* event) {
        if (event->type() != QAccessible::StateChanged
            || !static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
            return;
        const auto* window = qobject_cast<const QWidget*>(event->object());
        if (window != nullptr && window->isWindow() && window->windowType() != Qt::Popup)
            m_told << window->windowTitle();
    }};
};

std::unique_ptr<QWidget> shownWindow(const QString& title)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(title);
    window->resize(200, 100);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
}

} // namespace

TEST(WindowActivation, AWindowsOwnMenuTakingAndGivingBackTheKeysIsNoActivationAnotherWindowIs)
{
    const std::unique_ptr<QWidget> main = shownWindow(QStringLiteral("Main"));
    ActivationRecorder recorder;

    auto* menu = new PopupMenu(main.get());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    PopupMenu* submenu = menu->addSubmenu(QStringLiteral("More"), true);
    submenu->addItem(QStringLiteral("Item"), true, [] {});
    menu->popup(main->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([menu] { return QGuiApplication::focusWindow() == menu->windowHandle(); }));
    menu->setActiveAction(menu->actions().constFirst());
    QTest::keyClick(menu, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([submenu] { return QGuiApplication::focusWindow() == submenu->windowHandle(); }));
    QTest::keyClick(submenu, Qt::Key_Escape);
    QTest::keyClick(menu, Qt::Key_Escape);
    main->activateWindow(); // as the window system gives the keys back once the menus have gone
    ASSERT_TRUE(QTest::qWaitFor([&main] { return QGuiApplication::focusWindow() == main->windowHandle(); }));
    EXPECT_EQ(recorder.told(), QStringList()) << "the menus' own coming and going";

    const std::unique_ptr<QWidget> other = shownWindow(QStringLiteral("Other"));
    EXPECT_TRUE(recorder.told().contains(QStringLiteral("Other"))) << recorder.told().join(u',').toStdString();
}
