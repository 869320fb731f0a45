#include "platform/window/MessageBox.h"

#include "platform/Seam.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(MessageBoxWindow, TheRealBoxHasATitleAndACloseButtonOnly)
{
    const SeamGuard<MessageBoxService> realBox(nullptr);
    Qt::WindowFlags flags;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = true;
            flags = box->windowFlags();
            box->accept();
        }
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    rescue.start(5000);
    ShowMessageBox({QStringLiteral("Error"), QStringLiteral("Range check error"), MessageIcon::Error, nullptr});
    ASSERT_TRUE(seen);
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    // Decorations of Qt's own (Wayland) follow the hints only when the flags customise them.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(MessageBoxWindow, ItsTextCanBeSelectedAndCtrlCCopiesTheSelectionOrAllOfIt)
{
    const SeamGuard<MessageBoxService> realBox(nullptr);
    FakeClipboard clipboard;
    const QString text = QStringLiteral("0.3 \u2248 0.2 \u00D7 0.5\nFull value: 0.1");
    std::vector<std::optional<std::string>> copied;
    QString failure;
    Qt::TextInteractionFlags flags;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        flags = label->textInteractionFlags();
        // The keys go where the focus is, the OK button, or to the text itself once it has the focus.
        QWidget* focused = box->defaultButton();
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
        copied.push_back(clipboard.content.text);
        label->setSelection(0, 3);
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
        copied.push_back(clipboard.content.text);
        label->setSelection(4, 1);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        copied.push_back(clipboard.content.text);
        // A clipboard that will not take the text: said so in a box over this one, nothing copied.
        clipboard.held = true;
        const MessageBoxRecorder failures;
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
        copied.push_back(clipboard.content.text);
        if (failures.boxes().size() == 1)
            failure = failures.boxes().front().text;
        box->accept();
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    rescue.start(5000);
    ShowMessageBox({QStringLiteral("Result Matrix"), text, MessageIcon::Information, nullptr});
    EXPECT_TRUE(flags & Qt::TextSelectableByMouse);
    EXPECT_TRUE(flags & Qt::TextSelectableByKeyboard);
    ASSERT_EQ(copied.size(), 4u);
    EXPECT_EQ(copied[0], text.toStdString());
    EXPECT_EQ(copied[1], std::string("0.3"));
    EXPECT_EQ(copied[2], std::string("\u2248"));
    EXPECT_EQ(copied[3], std::string("\u2248"));
    EXPECT_EQ(failure, QStringLiteral("Cannot open clipboard."));
}

TEST(MessageBoxWindow, AStrayBoxInATestFailsItInsteadOfBlocking)
{
    ASSERT_NE(Seam<MessageBoxService>::standIn(), nullptr);
    EXPECT_NONFATAL_FAILURE(ShowMessageBox({QStringLiteral("Lost"), QStringLiteral("Nobody reads this")}),
                            "Lost: Nobody reads this");
    // A recorder of the test's own takes the box while it lives.
    const MessageBoxRecorder recorder;
    ShowMessageBox({QStringLiteral("Found"), QStringLiteral("Recorded")});
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes().front().text, QStringLiteral("Recorded"));
}

} // namespace
