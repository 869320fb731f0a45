/*
 * Tests of the About dialog: its version text, fixed size and window flags, where each component
 * sits and how its labels shrink to fit, the gradient panel and its rendered pixels, the website
 * link, which controls take the focus, and how the dialog closes and where it is placed on each
 * showing. Tests that need the dialog modal go through showModalAndThen, which runs their checks
 * from a zero-delay timer inside the dialog's own loop. A second timer closes the dialog with
 * result -1 after ten seconds, so a dialog that stays open fails the test instead of hanging it.
 */
#include "about/About.h"

#include "controls/ZelGradPanel.h"
#include "controls/ZelLinkLabel.h"
#include "platform/paint/PixelFont.h"
#include "platform/window/Form.h"
#include "tests/support/UrlOpenRecorder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Set as the palette's Dark and Light colours in the rendering test, where the etched line's
// pixels are compared with them exactly.
constexpr QRgb ShadowColor = qRgb(128, 128, 129);
constexpr QRgb HighlightColor = qRgb(255, 255, 254);

// Finds a child by object name; a missing one fails the test without stopping it, and null is
// returned.
template <typename T = QWidget>
T* part(const TfrmAbout& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Runs `whileShown` inside the dialog's modal loop, then lets it close. A second timer ends the loop
// should the first fail to close the dialog, so that a fault fails the test instead of hanging it.
void showModalAndThen(TfrmAbout& dialog, QWidget* over, const std::function<void()>& whileShown)
{
    // Set only when the timer fires, which proves the checks ran while the dialog was shown.
    bool ran = false;
    // A zero-delay timer fires only once events are processed, that is, inside the loop ShowModal
    // runs.
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(dialog.isModal());
        whileShown();
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, &dialog, [&] {
        ADD_FAILURE() << "the dialog did not close";
        // Ends the modal loop with result -1, so ShowModal returns and the test goes on.
        dialog.done(-1);
    });
    rescue.start(10000);
    // Blocks until the dialog is closed, by the checks or by the rescue timer.
    dialog.ShowModal(over);
    EXPECT_TRUE(ran);
    // After ShowModal returns, the dialog must no longer be visible.
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

// Only the first three fields appear; the fourth is left out whatever its value, and the largest
// values are printed in full.
TEST(VersionText, JoinsMajorMinorAndReleaseLeavingOutTheBuild)
{
    struct Case
    {
        FileVersion version;
        const char* text;
    };
    const std::vector<Case> cases = {
        {{1, 5, 0, 0}, "1.5.0"},
        {{2, 10, 3, 7}, "2.10.3"},
        {{0, 0, 0, 0}, "0.0.0"},
        {{65535, 65535, 65535, 65535}, "65535.65535.65535"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionText(c.version), QLatin1String(c.text));
}

TEST(About, ShowsTheBuildsVersion)
{
    TfrmAbout dialog;
    QLabel* version = part<QLabel>(dialog, "lblVersion");
    EXPECT_EQ(version->text(), QStringLiteral("Version 1.5.0"));
    // The label is sized to its text, neither wider nor narrower.
    EXPECT_EQ(version->size(), version->sizeHint());
}

TEST(About, IsAFixedDialogWithACloseBoxOnly)
{
    TfrmAbout dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
    // Minimum and maximum both equal the size, so the user cannot resize it.
    EXPECT_EQ(dialog.size(), QSize(364, 197));
    EXPECT_EQ(dialog.minimumSize(), QSize(364, 197));
    EXPECT_EQ(dialog.maximumSize(), QSize(364, 197));
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog.font().family(), QStringLiteral("System"));
    EXPECT_EQ(dialog.font().pixelSize(), 13);
}

TEST(About, ComponentsSitWhereTheFormPutsThem)
{
    TfrmAbout dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    struct Fixed
    {
        const char* name;
        QRect geometry;
    };
    // Geometries are in the dialog's coordinates; the panel fills the whole 364 x 197 client.
    for (const Fixed& c : std::vector<Fixed>{{"pnlBase", {0, 0, 364, 197}},
                                             {"imgLogo", {10, 10, 100, 128}},
                                             {"bvlLine", {10, 150, 344, 3}},
                                             {"btnOk", {137, 163, 90, 25}}})
        EXPECT_EQ(part(dialog, c.name)->geometry(), c.geometry) << c.name;

    struct Label
    {
        const char* name;
        QPoint topLeft;
        const char* text;
        const char* face;
        int pixels;
        QColor color;
    };
    const std::vector<Label> labels = {
        {"lblProgName", {125, 10}, "Quorlin", "Times New Roman", 35, Qt::black},
        {"lblDesc", {125, 55}, "Finite Mathematics Matrix Calculator", "MS Sans Serif", 13, Qt::black},
        {"lblVersion", {125, 70}, "Version 1.5.0", "MS Sans Serif", 13, Qt::black},
        {"lblWebsite", {125, 95}, "Zelmoor Software", "MS Sans Serif", 13, QColor(0, 0, 255)},
    };
    for (const Label& c : labels) {
        QLabel* label = part<QLabel>(dialog, c.name);
        EXPECT_EQ(label->pos(), c.topLeft) << c.name;
        EXPECT_EQ(label->size(), label->sizeHint()) << c.name;
        EXPECT_EQ(label->text(), QLatin1String(c.text)) << c.name;
        EXPECT_EQ(label->font().family(), QLatin1String(c.face)) << c.name;
        // The size the form gives, unless the face the machine shows in its place would run past the
        // dialog's right margin at that size.
        QLabel designed(QLatin1String(c.text));
        designed.setFont(PixelFont(QLatin1String(c.face), c.pixels));
        if (c.topLeft.x() + designed.sizeHint().width() <= 354) {
            EXPECT_EQ(label->font().pixelSize(), c.pixels) << c.name;
        } else {
            EXPECT_LT(label->font().pixelSize(), c.pixels) << c.name;
            EXPECT_LE(label->x() + label->width(), 354) << c.name;
        }
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.color) << c.name;
        EXPECT_FALSE(label->autoFillBackground()) << c.name;
    }

    QLabel* copyright = part<QLabel>(dialog, "lblCopyright");
    EXPECT_EQ(copyright->x() + copyright->width(), 354);
    EXPECT_EQ(copyright->y(), 125);
    EXPECT_EQ(copyright->size(), copyright->sizeHint());
    EXPECT_EQ(copyright->font().pixelSize(), 11);
    EXPECT_EQ(copyright->palette().color(QPalette::WindowText), QColor(128, 128, 128));
}

TEST(About, PanelIsTheWhiteToLavenderGradientWithoutFrames)
{
    TfrmAbout dialog;
    auto* panel = part<TZelGradPanel>(dialog, "pnlBase");
    EXPECT_EQ(panel->BeginColor(), clWhite);
    EXPECT_EQ(panel->EndColor(), RgbColor(232, 232, 255));
    // The stored integer of (232, 232, 255): 255 * 65536 + 232 * 256 + 232 = 16771304, so the
    // first component sits in the lowest byte.
    EXPECT_EQ(panel->EndColor(), 16771304);
    EXPECT_EQ(panel->BevelOuter(), bvNone);
    EXPECT_EQ(panel->BevelInner(), bvNone);
    EXPECT_EQ(panel->BorderWidth(), 0);
    EXPECT_TRUE(panel->Caption().isEmpty());
}

TEST(About, WebsiteLinkOpensTheMakersSiteAndTheDialogStaysOpen)
{
    const UrlOpenRecorder opener;
    TfrmAbout dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* link = part<TZelLinkLabel>(dialog, "lblWebsite");
    // On hover the link's font is red and underlined.
    EXPECT_EQ(link->FontActive().color, clRed);
    EXPECT_TRUE(link->FontActive().font.underline());
    // The click is at (4, 4), inside the link; the recorder collects the address that is opened.
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    ASSERT_EQ(opener.urls().size(), 1u);
    EXPECT_EQ(opener.urls().front(), QStringLiteral("http://www.zelmoor.example/"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(About, CopyrightKeepsItsRightEdgeForANoticeOfAnyLength)
{
    TfrmAbout dialog;
    QLabel* copyright = part<QLabel>(dialog, "lblCopyright");
    // A short notice, a long one and an empty one: after fitting, each keeps its right edge at 354
    // and its natural width.
    for (const QString& notice :
         {QStringLiteral("(c)"), QStringLiteral("Copyright 2009 Zelmoor & Partners, all rights reserved"), QString()}) {
        copyright->setText(notice);
        FitLabelToText(*copyright);
        EXPECT_EQ(copyright->x() + copyright->width(), 354) << notice.toStdString();
        EXPECT_EQ(copyright->width(), copyright->sizeHint().width()) << notice.toStdString();
    }
}

TEST(About, ATextThatWouldRunPastTheDialogIsShownSmallerUntilItFitsAndOneThatFitsKeepsItsFont)
{
    const QString description = QStringLiteral("Finite Mathematics Matrix Calculator");
    const struct
    {
        int pixels;
        Qt::Alignment alignment;
        int left;  // of the label as placed
        int right; // the limit it must keep within
    } rows[] = {
        {13, Qt::AlignLeft, 125, 354},  {30, Qt::AlignLeft, 125, 354}, {13, Qt::AlignLeft, 125, 300},
        {30, Qt::AlignRight, 125, 354}, {9, Qt::AlignRight, 125, 354},
    };
    for (const auto& row : rows) {
        QLabel label(description);
        label.setAlignment(row.alignment);
        label.setFont(PixelFont(QStringLiteral("MS Sans Serif"), row.pixels));
        // Placed 10 pixels wide from the edge its alignment anchors (the right limit for
        // right-aligned rows), so fitting has to resize it.
        label.setGeometry(row.alignment & Qt::AlignRight ? QRect(row.right - 10, 0, 10, 16)
                                                         : QRect(row.left, 0, 10, 16));
        // The width the text wants at the row's size, before any fitting.
        const int natural = label.sizeHint().width();
        FitLabelWithin(label, 125, row.right);
        // Whether the natural width fits from the anchored edge: left-aligned, 125 + natural must
        // be at most the limit; right-aligned, the limit - natural must be at least 125.
        const bool fitted =
            (row.alignment & Qt::AlignRight ? row.right - natural >= 125 : row.left + natural <= row.right);
        if (fitted)
            EXPECT_EQ(label.font().pixelSize(), row.pixels) << row.pixels << " " << row.right;
        else
            EXPECT_LT(label.font().pixelSize(), row.pixels) << row.pixels << " " << row.right;
        // Fitted or shrunk, the label ends up within 125 and the row's limit, at its natural
        // width.
        EXPECT_GE(label.x(), 125) << row.pixels << " " << row.right;
        EXPECT_LE(label.x() + label.width(), row.right) << row.pixels << " " << row.right;
        EXPECT_EQ(label.width(), label.sizeHint().width());
    }
}

TEST(About, AmpersandsInTheCopyrightAreShownAsTheyAre)
{
    TfrmAbout dialog;
    QLabel* copyright = part<QLabel>(dialog, "lblCopyright");
    copyright->setText(QStringLiteral("A&&B"));
    // Widths come from the size hint after each setText; the doubled text must measure wider.
    const int doubled = copyright->sizeHint().width();
    copyright->setText(QStringLiteral("A&B"));
    EXPECT_GT(doubled, copyright->sizeHint().width()); // both ampersands take room
}

TEST(About, OkAndTheLinkAreTheOnlyControlsThatTakeTheFocus)
{
    TfrmAbout dialog;
    auto* ok = part<QPushButton>(dialog, "btnOk");
    auto* link = part<QWidget>(dialog, "lblWebsite");
    // Every other child, labels and panels included, must refuse the focus.
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child != ok && child != link) {
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
        }
    }
    EXPECT_NE(ok->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(link->focusPolicy(), Qt::TabFocus); // Tab only: a click opens the site, it does not focus
    EXPECT_TRUE(ok->isDefault());
    // The ampersand marks O as the button's mnemonic.
    EXPECT_EQ(ok->text(), QStringLiteral("&Ok"));

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    // Once the window is active, the first focus lands on Ok.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(ok->hasFocus());
}

TEST(About, EnterEscAndTheCloseBoxCloseTheDialogWithoutDestroyingIt)
{
    struct Case
    {
        const char* how;
        std::function<void(TfrmAbout&)> close;
        int result;
    };
    // Enter, keypad Enter, Esc and Ok all accept; only the close box rejects.
    const std::vector<Case> cases = {
        {"Enter", [](TfrmAbout& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted},
        {"keypad Enter", [](TfrmAbout& d) { QTest::keyClick(&d, Qt::Key_Enter, Qt::KeypadModifier); },
         QDialog::Accepted},
        {"Esc", [](TfrmAbout& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Accepted},
        {"close box", [](TfrmAbout& d) { d.close(); }, QDialog::Rejected},
        {"Ok",
         [](TfrmAbout& d) { QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton); },
         QDialog::Accepted},
    };
    QWidget over;
    over.setGeometry(100, 100, 600, 400);
    // Held by a QPointer, so the dialog being deleted on close would show as a null pointer.
    auto dialog = std::make_unique<TfrmAbout>();
    const QPointer<TfrmAbout> alive(dialog.get());
    // The same dialog is shown once per case, so each case also checks that it opens again after
    // closing.
    for (const Case& c : cases) {
        showModalAndThen(*dialog, &over, [&] {
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
            c.close(*dialog);
        });
        EXPECT_EQ(dialog->result(), c.result) << c.how;
        EXPECT_FALSE(alive.isNull()) << c.how;
    }
}

TEST(About, FirstShowingCentresOnTheMainWindowAndLaterOnesKeepWhereItWasLeft)
{
    QWidget over;
    over.setGeometry(120, 90, 725, 401);
    over.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&over));
    // The desktop's top-left corner, the limit CentredPosition keeps the dialog within.
    const QPoint desktop = over.screen()->virtualGeometry().topLeft();

    TfrmAbout dialog;
    QPoint first;
    showModalAndThen(dialog, &over, [&] {
        first = dialog.frameGeometry().topLeft();
        EXPECT_EQ(first, CentredPosition(dialog.frameGeometry().size(), over.frameGeometry(), desktop));
        // Moved by (37, -21) during the first showing; the second showing must open at the moved
        // position.
        dialog.move(first + QPoint(37, -21));
        dialog.accept();
    });
    over.move(300, 200); // the main window moving afterwards does not matter any more
    QPoint second;
    showModalAndThen(dialog, &over, [&] {
        second = dialog.frameGeometry().topLeft();
        dialog.accept();
    });
    EXPECT_EQ(second, first + QPoint(37, -21));
}

TEST(About, CentringNeverGoesAboveOrLeftOfTheDesktop)
{
    QWidget over;
    // A 100 x 60 window at the origin: centring the wider dialog on it gives a negative left, at
    // most (100 - 364) / 2 = -132, so the position is held at the desktop's corner.
    over.setGeometry(0, 0, 100, 60);
    const QPoint desktop = QGuiApplication::primaryScreen()->virtualGeometry().topLeft();
    TfrmAbout dialog;
    showModalAndThen(dialog, &over, [&] {
        EXPECT_EQ(dialog.frameGeometry().topLeft(), desktop);
        dialog.accept();
    });
}

TEST(About, RendersTheGradientThroughTheLogoAndTheEtchedLine)
{
    // The application palette is saved here and restored after the dialog has gone.
    const QPalette saved = QApplication::palette();
    QPalette colors = saved;
    colors.setColor(QPalette::Light, QColor(HighlightColor));
    colors.setColor(QPalette::Dark, QColor(ShadowColor));
    QApplication::setPalette(colors);
    {
        TfrmAbout dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The table the panel paints its bands from, white to (232, 232, 255); the last entry is
        // at index 254.
        const TZelGradPanel::ColorTable table = GradientColorTable(qRgb(255, 255, 255), qRgb(232, 232, 255));
        // Column 105 lies in band 73 of 364; the logo's white ground there shows the gradient.
        EXPECT_EQ(QColor(image.pixel(105, 12)), QColor(table[73]));
        EXPECT_NE(QColor(table[73]), QColor(Qt::white));
        EXPECT_EQ(QColor(image.pixel(10 + 8, 10 + 60)), QColor(Qt::black)); // the left bracket
        // The etched line: shadow over highlight from x = 10 to 353, gradient either side.
        for (const int x : {10, 200, 353}) {
            EXPECT_EQ(QColor(image.pixel(x, 151)), QColor(ShadowColor)) << x;
            EXPECT_EQ(QColor(image.pixel(x, 152)), QColor(HighlightColor)) << x;
            // The row above the line, and the columns either side of it below, are not the shadow
            // colour.
            EXPECT_NE(QColor(image.pixel(x, 150)), QColor(ShadowColor)) << x;
        }
        EXPECT_NE(QColor(image.pixel(9, 151)), QColor(ShadowColor));
        EXPECT_NE(QColor(image.pixel(354, 151)), QColor(ShadowColor));
        // The last column is the end colour.
        EXPECT_EQ(QColor(image.pixel(363, 0)), QColor(table[254]));
    }
    QApplication::setPalette(saved);
}
