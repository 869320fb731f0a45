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

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Shows the real box and runs `whileOpen` on it once it is up, then closes it; a box that the test left
// open is closed after a while rather than blocking. False when no box came up.
bool ShowRealBox(const MessageBoxRequest& request, const std::function<void(QMessageBox&)>& whileOpen)
{
    const SeamGuard<MessageBoxService> realBox(nullptr);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = true;
            whileOpen(*box);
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
    ShowMessageBox(request);
    return seen;
}

TEST(MessageBoxWindow, TheRealBoxHasATitleAndACloseButtonOnly)
{
    Qt::WindowFlags flags;
    ASSERT_TRUE(ShowRealBox({QStringLiteral("Error"), QStringLiteral("Range check error"), MessageIcon::Error, nullptr},
                            [&](QMessageBox& box) { flags = box.windowFlags(); }));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    // Decorations of Qt's own (Wayland) follow the hints only when the flags customise them.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(MessageBoxWindow, ItsTextCanBeSelectedAndCtrlCCopiesTheSelectionOrAllOfIt)
{
    FakeClipboard clipboard;
    const QString text = QStringLiteral("0.3 \u2248 0.2 \u00D7 0.5\nFull value: 0.1");
    std::vector<std::optional<std::string>> copied;
    QString failure;
    Qt::TextInteractionFlags flags;
    const auto open = [&](QMessageBox& box) {
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        flags = label->textInteractionFlags();
        // The keys go where the focus is, the OK button, or to the text itself once it has the focus.
        const auto copy = [&](QWidget* to) {
            QTest::keyClick(to, Qt::Key_C, Qt::ControlModifier);
            copied.push_back(clipboard.content.text);
        };
        copy(box.defaultButton());
        label->setSelection(0, 3);
        copy(box.defaultButton());
        label->setSelection(4, 1);
        copy(label);
        // A clipboard that will not take the text: said so in a box over this one, nothing copied.
        clipboard.held = true;
        const MessageBoxRecorder failures;
        copy(box.defaultButton());
        if (failures.boxes().size() == 1)
            failure = failures.boxes().front().text;
    };
    ASSERT_TRUE(ShowRealBox({QStringLiteral("Result Matrix"), text, MessageIcon::Information, nullptr}, open));
    EXPECT_TRUE(flags & Qt::TextSelectableByMouse);
    EXPECT_TRUE(flags & Qt::TextSelectableByKeyboard);
    EXPECT_EQ(copied, (std::vector<std::optional<std::string>>{text.toStdString(), "0.3", "\u2248", "\u2248"}));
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
