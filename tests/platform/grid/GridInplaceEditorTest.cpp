/*
 * Tests the grid's in-place text editor by sending real key, mouse, input-method and context-menu
 * events, then checking the editor's text and the grid cell, which must match after every change.
 * Most tests first call openWith, which writes cell (0, 0) and presses F2. The menu helpers open
 * the popup, read its items and click one, and RunActions plays a table of keys and typing.
 * TearDown clears the system clipboard so that one test's copies never reach the next. Tests that
 * build a FakeClipboard count its reads and decide when, or whether, a read is answered.
 */
#include "tests/platform/grid/StringGridTestSupport.h"

#include "arithmetic/NumberText.h"
#include "platform/paint/ColorValue.h"
#include "tests/support/AccessibilityRecorder.h"
#include "tests/support/FakeClipboard.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTextCharFormat>

#include <vector>

namespace {

// Adds editor, menu and clipboard helpers on top of StringGridFixture, which provides m_grid,
// press, type, resize and focused.
class GridInplaceEditorTest : public StringGridFixture
{
protected:
    GridInplaceEditor* editor() const { return m_grid->inplaceEditor(); }

    // Opens the editor on cell (0, 0) holding `text`, the caret after its last character.
    void openWith(const QString& text)
    {
        // F2 opens the current cell, so this helper works only while (0, 0) is current; the text
        // must be set before opening so the editor starts with it.
        m_grid->setCell(0, 0, text);
        press(Qt::Key_F2);
        // An ASSERT here returns only from this helper, not from the test that called it.
        ASSERT_TRUE(m_grid->editorOpen());
        ASSERT_TRUE(editor()->hasFocus());
    }

    // Shows the editor's menu as a right click would; the menu is a popup, so this returns at once.
    QMenu* openMenu()
    {
        // Sent straight to the editor with the Mouse reason, at local (3, 3) and the matching
        // global point, so no window routing is involved.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), editor()->mapToGlobal(QPoint(3, 3)));
        QCoreApplication::sendEvent(editor(), &event);
        // qWaitFor keeps processing events until the popup shows or its timeout passes; callers
        // check the result for null.
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            return nullptr;
        QCoreApplication::processEvents(); // the clipboard's answer, which enables Paste
        // Yields null if the active popup is some widget other than a QMenu.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Each item's text without its shortcut, and whether it is enabled; separators left out.
    static std::vector<std::pair<QString, bool>> itemsOf(const QMenu* menu)
    {
        std::vector<std::pair<QString, bool>> items;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                items.emplace_back(action->text().section(QLatin1Char('\t'), 0, 0), action->isEnabled());
        return items;
    }

    // Uses the same tab-stripped text as itemsOf, & included, and returns the first match or null
    // when no item has that text.
    static QAction* itemOf(const QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0) == text)
                return action;
        return nullptr;
    }

    // Triggers an item as a click on it does, and waits for the menu to go and the editor to have the
    // focus back.
    void choose(QMenu* menu, const QString& text)
    {
        QAction* action = itemOf(menu, text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        // Clicks the middle of the item's rectangle, so the item is triggered the way a user's
        // click triggers it, not by calling trigger().
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor()->hasFocus(); }));
    }

    void TearDown() override
    {
        // Runs before the base TearDown, while the application and its clipboard still exist.
        QGuiApplication::clipboard()->clear();
        StringGridFixture::TearDown();
    }
};

// Default modifiers let a table write a plain key as {Qt::Key_Home}.
struct Key
{
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

TEST_F(GridInplaceEditorTest, CaretSelectionAndDeletionKeysFollowTheTable)
{
    // One row per key sequence: the starting text, the keys, the text typed afterwards, and the
    // result both the cell and the editor must hold.
    struct Case
    {
        const char* name;
        const char16_t* text;
        std::vector<Key> keys;
        const char16_t* typedAfter;
        const char16_t* expected;
    };
    // Worked example: "12 34 56" starts with the caret at 8, Ctrl+Left moves it to 6 at the start
    // of "56", and "x" typed there gives "12 34 x56". In the Shift+Home row, Left puts the caret
    // at 2, Shift+Home selects "ab", and Delete leaves "c". The emoji rows use a character that
    // takes two UTF-16 units, which must move and delete as one.
    const Case cases[] = {
        {"Ctrl+Left goes to the start of the word",
         u"12 34 56",
         {{Qt::Key_Left, Qt::ControlModifier}},
         u"x",
         u"12 34 x56"},
        {"Ctrl+Right goes to the start of the next word",
         u"ab cd",
         {{Qt::Key_Home}, {Qt::Key_Right, Qt::ControlModifier}},
         u"x",
         u"ab xcd"},
        {"Ctrl+Shift+Left selects a word that typing replaces",
         u"12 34",
         {{Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier}},
         u"9",
         u"12 9"},
        {"Right collapses a selection to its end",
         u"abc",
         {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Right}},
         u"x",
         u"abcx"},
        {"Left collapses a selection to its start",
         u"abc",
         {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Left}},
         u"x",
         u"xabc"},
        {"Shift+Home selects back to the start",
         u"abc",
         {{Qt::Key_Left}, {Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_Delete}},
         u"",
         u"c"},
        {"Delete removes the character after the caret", u"abc", {{Qt::Key_Home}, {Qt::Key_Delete}}, u"", u"bc"},
        {"Ctrl+Backspace deletes the word before the caret",
         u"12 34",
         {{Qt::Key_Backspace, Qt::ControlModifier}},
         u"",
         u"12 "},
        {"Ctrl+Delete deletes the word after the caret",
         u"12 34",
         {{Qt::Key_Home}, {Qt::Key_Delete, Qt::ControlModifier}},
         u"",
         u"34"},
        {"Backspace removes a character beyond the basic plane whole",
         u"a\U0001F600",
         {{Qt::Key_Backspace}},
         u"",
         u"a"},
        {"Left steps over a character beyond the basic plane", u"\U0001F600", {{Qt::Key_Left}}, u"x", u"x\U0001F600"},
        {"Insert alone and Escape change nothing", u"ab", {{Qt::Key_Insert}, {Qt::Key_Escape}}, u"c", u"abc"},
        {"Ctrl with a letter types nothing", u"ab", {{Qt::Key_B, Qt::ControlModifier}}, u"", u"ab"},
    };
    // Every case reuses cell (0, 0); the Return at the end closes the editor, so the next openWith
    // opens it fresh with that case's text.
    for (const Case& c : cases) {
        openWith(QString::fromUtf16(c.text));
        for (const Key& key : c.keys)
            press(key.key, key.modifiers);
        type(QString::fromUtf16(c.typedAfter));
        EXPECT_EQ(m_grid->cell(0, 0), QString::fromUtf16(c.expected)) << c.name;
        // Checked on both sides because each edit must reach the cell at once, not only when the
        // editor closes.
        EXPECT_EQ(editor()->text(), QString::fromUtf16(c.expected)) << c.name;
        press(Qt::Key_Return);
    }
}

TEST_F(GridInplaceEditorTest, TheOtherClipboardKeysCutCopyAndPasteToo)
{
    openWith(QStringLiteral("abc"));
    // With the caret at the end of "abc", this selects "c".
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_Delete, Qt::ShiftModifier); // cut "c"
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("c"));
    press(Qt::Key_Home);
    press(Qt::Key_Insert, Qt::ShiftModifier); // paste
    QCoreApplication::processEvents();        // the clipboard's answer
    // The paste went in at the caret after Home, so "c" joined "ab" at the front.
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("cab"));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Insert, Qt::ControlModifier); // copy
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("cab"));
    // A copy puts the text on the clipboard and leaves the cell as it was.
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("cab"));
}

TEST_F(GridInplaceEditorTest, CaretKeysCrossAMegabyteTextAndEveryChangeReachesTheCell)
{
    // 1 << 20 is 1,048,576 characters; the cell holds one more after the "x".
    const QString big(1 << 20, QLatin1Char('5'));
    openWith(big);
    press(Qt::Key_Home);
    type(QStringLiteral("x"));
    EXPECT_EQ(m_grid->cell(0, 0).size(), big.size() + 1);
    EXPECT_TRUE(m_grid->cell(0, 0).startsWith(QStringLiteral("x5")));
    // The caret sits just after "x" at 1, so Shift+End selects exactly the original megabyte.
    press(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(editor()->selectedText(), big);
    // Cutting the selection leaves only "x", and the clipboard receives the full text.
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("x"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), big);
}

TEST_F(GridInplaceEditorTest, AClickPlacesTheCaretAndADoubleClickSelectsAWord)
{
    openWith(QStringLiteral("12 34"));
    // Clicking at x = 1, at the left edge, puts the caret before the first character.
    QTest::mouseClick(editor(), Qt::LeftButton, Qt::NoModifier, QPoint(1, editor()->height() / 2));
    type(QStringLiteral("x"));
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("x12 34"));
    // A double click near the right edge lands in "34" and selects that word.
    QTest::mouseDClick(editor(), Qt::LeftButton, Qt::NoModifier, QPoint(editor()->width() - 3, editor()->height() / 2));
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("34"));
    // Clicks on the editor stay with it: the grid underneath would take a right click for one on its cell.
    QTest::mouseClick(editor(), Qt::RightButton, Qt::NoModifier, QPoint(3, editor()->height() / 2));
    EXPECT_TRUE(m_grid->editorOpen());
    // The right click left the selection made by the double click in place.
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("34"));
}

TEST_F(GridInplaceEditorTest, AnInputMethodCommitReplacesWhatItNames)
{
    openWith(QStringLiteral("ab"));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u00e9"), -1, 1); // replaces the "b" before the caret
    QCoreApplication::sendEvent(editor(), &commit);
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("a\u00e9"));
    // Queried through QWidget, the interface an input method uses.
    const QWidget* asWidget = editor();
    EXPECT_EQ(asWidget->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("a\u00e9"));
    // The caret ends after the committed character: "a" plus one character gives 2.
    EXPECT_EQ(asWidget->inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
}

// Underscores stay below the baseline and the digit rises above it: whether ink shows above the baseline
// tells which end of the text the box shows.
TEST_F(GridInplaceEditorTest, ALongTextScrollsSoThatTheCaretStaysInTheBox)
{
    // The caret ends after the final "8", so the box scrolls to show the text's right end, where
    // the digit is.
    openWith(QString(40, QLatin1Char('_')) + QStringLiteral("8"));
    const auto inkAboveBaseline = [this] {
        // grab() renders the editor as it is now, so the image shows the current scroll position.
        const QImage image = editor()->grab().toImage();
        const QColor base = ResolveColor(clWindow);
        const int baseline = 2 + editor()->fontMetrics().ascent() - 2;
        int pixels = 0;
        // Columns clear of a caret at either edge.
        for (int y = 0; y < baseline; ++y)
            for (int x = 5; x < image.width() - 4; ++x)
                pixels += image.pixelColor(x, y) != base;
        return pixels;
    };
    EXPECT_GT(inkAboveBaseline(), 0);
    press(Qt::Key_Home);
    // Home scrolls back to the underscores, which put no ink above the baseline.
    EXPECT_EQ(inkAboveBaseline(), 0);
    press(Qt::Key_End);
    EXPECT_GT(inkAboveBaseline(), 0);
}

// An action on the open editor: keys pressed, then text typed, then what the editor and the cell hold.
struct EditAction
{
    const char* name;
    std::vector<Key> keys;
    const char16_t* typed;
    const char16_t* expected;
};

// Keys and text go to whatever widget has the focus, as real input would, and not to the editor
// directly. After each action both the editor and the cell must hold the expected text, and a
// failure is labelled with the action's name.
void RunActions(const StringGrid* grid, const std::vector<EditAction>& actions)
{
    for (const EditAction& action : actions) {
        for (const Key& key : action.keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key.key), key.modifiers);
        QCoreApplication::processEvents(); // a paste's answer, before anything is typed
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf16(action.typed));
        EXPECT_EQ(grid->inplaceEditor()->text(), QString::fromUtf16(action.expected)) << action.name;
        EXPECT_EQ(grid->cell(0, 0), QString::fromUtf16(action.expected)) << action.name;
    }
}

// Ctrl+Shift+Z, the redo chord used throughout.
constexpr Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

TEST_F(GridInplaceEditorTest, UndoAndRedoKeysStepThroughTheEditsAndTheCellFollows)
{
    openWith(QStringLiteral("12"));
    // Worked example for the grouping: after "two deletions" turns "12345" into "123", one Ctrl+Z
    // gives back only the last deletion, "1234". Typing "a" after Home and "bc" after End form
    // separate groups, so undo removes "bc" first and then "a".
    RunActions(m_grid,
               {
                   {"typed characters", {}, u"345", u"12345"},
                   {"Ctrl+Z undoes the typed characters as one step", {{Qt::Key_Z, Qt::ControlModifier}}, u"", u"12"},
                   {"nothing more to undo", {{Qt::Key_Z, Qt::ControlModifier}}, u"", u"12"},
                   {"Ctrl+Shift+Z redoes", {{Qt::Key_Z, CtrlShift}}, u"", u"12345"},
                   {"nothing more to redo", {{Qt::Key_Z, CtrlShift}}, u"", u"12345"},
                   {"Ctrl+Z again", {{Qt::Key_Z, Qt::ControlModifier}}, u"", u"12"},
                   {"Ctrl+Y redoes too", {{Qt::Key_Y, Qt::ControlModifier}}, u"", u"12345"},
                   {"two deletions", {{Qt::Key_Backspace}, {Qt::Key_Backspace}}, u"", u"123"},
                   {"each deletion is a step", {{Qt::Key_Z, Qt::ControlModifier}}, u"", u"1234"},
                   {"a caret move ends a group", {{Qt::Key_Home}}, u"a", u"a1234"},
                   {"more typing at the end", {{Qt::Key_End}}, u"bc", u"a1234bc"},
                   {"undo takes back only the last group", {{Qt::Key_Z, Qt::ControlModifier}}, u"", u"a1234"},
                   {"and then the one before", {{Qt::Key_Z, Qt::ControlModifier}}, u"", u"1234"},
                   {"a new edit ends what could be redone",
                    {{Qt::Key_End}, {Qt::Key_Backspace}, {Qt::Key_Y, Qt::ControlModifier}},
                    u"",
                    u"123"},
                   {"Escape never undoes", {{Qt::Key_Escape}}, u"", u"123"},
               });
    // Escape, the last action, left the editor open as well as its text unchanged.
    EXPECT_TRUE(m_grid->editorOpen());
}

TEST_F(GridInplaceEditorTest, UndoRestoresTheCaretAndTheSelection)
{
    openWith(QStringLiteral("1234"));
    // From the end of "1234": Left puts the caret at 3, then two Shift+Left presses select "23"
    // and leave the caret at 1.
    press(Qt::Key_Left);
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_Left, Qt::ShiftModifier);
    type(QStringLiteral("x"));
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1x4"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1234"));
    // Undo restores the selection along with the text: "23" is selected again and the caret is
    // back at its start.
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("23"));
    EXPECT_EQ(editor()->cursorPosition(), 1);
    press(Qt::Key_Z, CtrlShift);
    EXPECT_FALSE(editor()->hasSelectedText());
    // Redo leaves no selection, with the caret after "x" at 2.
    EXPECT_EQ(editor()->cursorPosition(), 2);
    type(QStringLiteral("y")); // a redo ends the group too: this is a step of its own
    press(Qt::Key_Z, Qt::ControlModifier);
    // Undo takes back only the "y", so the result is the redone text, not "1234".
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1x4"));
}

// The character that opens the editor replaces the text; that replacement and the characters typed after
// it are one step, which brings the old text back, all of it selected as it was.
TEST_F(GridInplaceEditorTest, TheHistoryStartsWithEachOpeningOfTheEditor)
{
    m_grid->setCell(0, 0, QStringLiteral("123"));
    // Typing on a closed cell opens the editor, and the first character replaces the cell's text.
    type(QStringLiteral("56"));
    ASSERT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("56"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("123"));
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("123"));
    press(Qt::Key_Z, CtrlShift);
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("56"));
    press(Qt::Key_Return);
    ASSERT_FALSE(m_grid->editorOpen());

    press(Qt::Key_F2);
    // A fresh F2 opening starts an empty history, so this undo finds nothing to take back.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("56")) << "the last opening's edits are not undone";
    press(Qt::Key_Return);

    press(Qt::Key_Backspace); // opens the editor and empties the cell
    ASSERT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->cell(0, 0), QString());
    press(Qt::Key_Z, Qt::ControlModifier);
    // Undo brings back the text the cell held before Backspace opened the editor.
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("56"));
}

TEST_F(GridInplaceEditorTest, APasteAndACutAreStepsOfTheirOwn)
{
    // Set before opening, so the paste below takes "xy".
    QGuiApplication::clipboard()->setText(QStringLiteral("xy"));
    openWith(QStringLiteral("ab"));
    RunActions(m_grid,
               {
                   {"typed", {}, u"c", u"abc"},
                   {"pasted", {{Qt::Key_V, Qt::ControlModifier}}, u"", u"abcxy"},
                   {"typed after the paste", {}, u"z", u"abcxyz"},
                   {"undo takes back what followed the paste", {{Qt::Key_Z, Qt::ControlModifier}}, u"", u"abcxy"},
                   {"then the paste", {{Qt::Key_Z, Qt::ControlModifier}}, u"", u"abc"},
                   {"then the typing before it", {{Qt::Key_Z, Qt::ControlModifier}}, u"", u"ab"},
                   {"cut", {{Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_X, Qt::ControlModifier}}, u"", u""},
                   {"undo of the cut", {{Qt::Key_Z, Qt::ControlModifier}}, u"", u"ab"},
               });
    // Undoing the cut restores the text and its selection but leaves the clipboard holding the cut
    // "ab".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ab"));
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("ab"));
}

TEST_F(GridInplaceEditorTest, UndoAndRedoRestoreAMegabyteTextExactly)
{
    QString big(1 << 20, Qt::Uninitialized);
    // Digits 0 to 9 repeat, so a restore that shifted or dropped a character would not compare
    // equal.
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = QLatin1Char(char('0' + i % 10));
    openWith(big);
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("x"));
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("x"));
    press(Qt::Key_Z, Qt::ControlModifier);
    // EXPECT_TRUE on == keeps a failure from printing both megabyte strings, which EXPECT_EQ would
    // print.
    EXPECT_TRUE(m_grid->cell(0, 0) == big);
    EXPECT_TRUE(editor()->text() == big);
    EXPECT_EQ(editor()->selectedText().size(), big.size());

    press(Qt::Key_Home);
    for (int i = 0; i < 20; ++i)
        press(Qt::Key_Right);
    type(QStringLiteral("ab"));
    press(Qt::Key_Delete);
    // "ab" went in at 20, and Delete then removed the original character at 20, so the tail starts
    // at 21.
    EXPECT_TRUE(m_grid->cell(0, 0) == big.left(20) + QStringLiteral("ab") + big.mid(21));
    press(Qt::Key_Z, Qt::ControlModifier);
    // Two undos: the first takes back the Delete and the second the typed "ab".
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(m_grid->cell(0, 0) == big);
    press(Qt::Key_Y, Qt::ControlModifier);
    // Ctrl+Y redoes only the typing, so the character at 20 is present again.
    EXPECT_TRUE(m_grid->cell(0, 0) == big.left(20) + QStringLiteral("ab") + big.mid(20));
}

TEST_F(GridInplaceEditorTest, TheContextMenuOffersWhatAppliesAndKeepsTheEditorOpen)
{
    QGuiApplication::clipboard()->clear();
    // A 3 x 3 grid with the editor on (1, 1), so the test can tell that the grid keeps that cell
    // current while the menu is up.
    resize(3, 3);
    m_grid->setCurrentCell(1, 1);
    m_grid->setCell(1, 1, QStringLiteral("abc"));
    press(Qt::Key_F2);
    ASSERT_TRUE(m_grid->editorOpen());
    using Items = std::vector<std::pair<QString, bool>>;
    const auto item = [](const char* text, bool enabled) { return std::pair(QString::fromLatin1(text), enabled); };

    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Fresh editor, empty clipboard, no selection and no history, so only Select All is enabled.
    EXPECT_EQ(itemsOf(menu),
              (Items{item("&Undo", false), item("&Redo", false), item("Cu&t", false), item("&Copy", false),
                     item("&Paste", false), item("Delete", false), item("Select All", true)}));
    // The Undo item shows the platform's undo shortcut in native form after a tab.
    const QString undoKeys = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
    EXPECT_TRUE(itemOf(menu, QStringLiteral("&Undo"))->text().endsWith(QLatin1Char('\t') + undoKeys));
    // The menu took the focus (a PopupFocusReason focus-out); the grid keeps its cell and its open editor.
    EXPECT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->col(), 1);
    EXPECT_EQ(m_grid->row(), 1);
    choose(menu, QStringLiteral("Select All"));
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("abc"));

    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // With everything selected, Cut, Copy and Delete are enabled, and Select All is off. Paste is
    // still off because the clipboard is empty.
    EXPECT_EQ(itemsOf(menu), (Items{item("&Undo", false), item("&Redo", false), item("Cu&t", true), item("&Copy", true),
                                    item("&Paste", false), item("Delete", true), item("Select All", false)}));
    choose(menu, QStringLiteral("Cu&t"));
    EXPECT_EQ(m_grid->cell(1, 1), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));

    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // After the cut the text is empty, so Undo is on. Paste is on because the clipboard now holds
    // "abc", and with no text, Select All is off.
    EXPECT_EQ(itemsOf(menu),
              (Items{item("&Undo", true), item("&Redo", false), item("Cu&t", false), item("&Copy", false),
                     item("&Paste", true), item("Delete", false), item("Select All", false)}));
    choose(menu, QStringLiteral("&Undo"));
    EXPECT_EQ(m_grid->cell(1, 1), QStringLiteral("abc"));

    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // The undo restored "abc" with its selection, so Redo is now on and Delete has something to
    // delete.
    EXPECT_TRUE(itemOf(menu, QStringLiteral("&Redo"))->isEnabled());
    choose(menu, QStringLiteral("Delete"));
    EXPECT_EQ(m_grid->cell(1, 1), QString());

    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    choose(menu, QStringLiteral("&Paste"));
    QCoreApplication::processEvents(); // the clipboard's answer
    // Paste puts the clipboard's "abc" back into the emptied cell, and the grid keeps (1, 1)
    // current with its editor open.
    EXPECT_EQ(m_grid->cell(1, 1), QStringLiteral("abc"));
    EXPECT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->col(), 1);
    EXPECT_EQ(m_grid->row(), 1);
}

// Through the window, as the platform delivers it: the right press becomes a context-menu event.
TEST_F(GridInplaceEditorTest, ARightClickOnTheEditorShowsItsMenuAndChangesNothing)
{
    openWith(QStringLiteral("12 34"));
    press(Qt::Key_Left, Qt::ShiftModifier);
    // The click goes through the window handle, so the point is mapped from editor coordinates to
    // window coordinates.
    const QPoint at = editor()->mapTo(m_window.get(), QPoint(3, editor()->height() / 2));
    QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The menu belongs to the editor, not to the grid underneath.
    EXPECT_EQ(menu->parentWidget(), editor());
    EXPECT_TRUE(m_grid->editorOpen());
    // The right press kept the "4" selected by Shift+Left.
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("4"));
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor()->hasFocus(); }));
    EXPECT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("12 34"));
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("4"));
}

TEST_F(GridInplaceEditorTest, ClosingTheEditorClosesItsMenu)
{
    openWith(QStringLiteral("abc"));
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Return goes to the editor while its popup is up; the editor must close, and the popup must
    // disappear with it.
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_FALSE(m_grid->editorOpen());
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
}

TEST_F(GridInplaceEditorTest, SelectingOffersThePrimarySelectionAndAMiddleClickPastesIt)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only platforms with a primary selection can run the rest of this test.
    if (!clipboard->supportsSelection())
        GTEST_SKIP() << "this platform has no primary selection";
    openWith(QStringLiteral("12 34"));
    QTest::mouseDClick(editor(), Qt::LeftButton, Qt::NoModifier, QPoint(editor()->width() - 3, editor()->height() / 2));
    // Selecting alone, with no copy, offers the text as the primary selection.
    EXPECT_EQ(clipboard->text(QClipboard::Selection), QStringLiteral("34"));
    press(Qt::Key_End);
    press(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text(QClipboard::Selection), QStringLiteral("12 34"));
    press(Qt::Key_End);
    QTest::mouseClick(editor(), Qt::MiddleButton, Qt::NoModifier, QPoint(1, editor()->height() / 2));
    QCoreApplication::processEvents(); // the selection's answer
    // The middle click at the left edge inserts the selection at position 0, before the existing
    // "12 34". The caret then lands after the pasted text, at 5.
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("12 3412 34"));
    EXPECT_EQ(editor()->cursorPosition(), 5);
    // The middle-click paste is a single undo step.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("12 34"));
    clipboard->clear(QClipboard::Selection);
}

TEST_F(GridInplaceEditorTest, CharacterKeysGoOverWholeGraphemes)
{
    // An e with a combining accent, then a thumbs-up with a skin tone: two characters to a reader.
    const QString accented = QString::fromUtf16(u"e\u0301");
    const QString thumbsUp = QString::fromUtf16(u"\U0001F44D\U0001F3FD");
    // In UTF-16 the text is 1 + 2 + 4 = 7 units long.
    openWith(QStringLiteral("1") + accented + thumbsUp);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    // The two Left presses step over the 4-unit thumbs-up and then the 2-unit accented e, landing
    // at 1.
    EXPECT_EQ(editor()->cursorPosition(), 1);
    press(Qt::Key_Right, Qt::ShiftModifier);
    // Shift+Right selects both units of the accented e as one character.
    EXPECT_EQ(editor()->selectedText(), accented);
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    press(Qt::Key_Delete);
    // From 1, Delete removes the whole accented e.
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1") + thumbsUp);
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    // Backspace from the end removes all four units of the thumbs-up with its tone.
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1"));
}

TEST_F(GridInplaceEditorTest, APasteTakesTheClipboardTextUpToItsFirstLineBreak)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    openWith(QString());
    // Each form of line break ends the pasted text: "5\n", "5\r\n" and "5\r6" all give "5".
    for (const QString& copied : {QStringLiteral("5\n"), QStringLiteral("5\r\n"), QStringLiteral("5\r6")}) {
        clipboard->setText(copied);
        // Ctrl+A selects the previous paste, so each paste replaces it rather than adding to it.
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents(); // the clipboard's answer
        EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("5")) << copied.toStdString();
    }
    if (clipboard->supportsSelection()) {
        clipboard->setText(QStringLiteral("7\r\n8"), QClipboard::Selection);
        // The middle click near the right edge inserts after the "5"; only "7", the text before
        // the line break, goes in.
        QTest::mouseClick(editor(), Qt::MiddleButton, Qt::NoModifier, QPoint(editor()->width() - 2, 4));
        QCoreApplication::processEvents();
        EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("57"));
        clipboard->clear(QClipboard::Selection);
    }
}

// While a read is under way the editor takes keys as ever and further pastes ask nothing more: each gets
// the one read's answer, or nothing with it when the owner never answers.
TEST_F(GridInplaceEditorTest, PastesDuringAReadAskNothingMoreAndTypingGoesOn)
{
    FakeClipboard clipboard;
    // slow holds each read until answer() is called, so the pastes below all arrive while a read
    // is still under way.
    clipboard.slow = true;
    clipboard.content.text = "5";
    for (const bool answers : {true, false}) {
        clipboard.silent = !answers;
        clipboard.reads = 0;
        openWith(QStringLiteral("1"));
        // Twenty pastes, but only the first one starts a read.
        for (int i = 0; i < 20; ++i)
            press(Qt::Key_V, Qt::ControlModifier);
        type(QStringLiteral("z"));
        // The "z" typed during the read goes in at once; the paste has added nothing yet.
        EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1z"));
        EXPECT_EQ(clipboard.reads, 1);
        clipboard.answer();
        // When answered, each of the 20 waiting pastes inserts the one answer, "5", at the caret
        // after "1z". A silent owner adds nothing.
        EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1z") + QString(answers ? 20 : 0, QLatin1Char('5')));
        // Return closes the editor before the next round, and reads is reset at the top of the
        // loop.
        press(Qt::Key_Return);
    }
}

// An answer that comes after the editor has closed goes nowhere, not into the cell opened next.
TEST_F(GridInplaceEditorTest, APasteAnsweredAfterTheEditorClosedChangesNothing)
{
    FakeClipboard clipboard;
    clipboard.slow = true;
    clipboard.content.text = "5";
    resize(2, 1);
    openWith(QStringLiteral("1"));
    // The read is still under way when Return closes this editor.
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Return);
    m_grid->setCurrentCell(1, 0);
    // A new editor opens on (1, 0) before the old read is answered.
    press(Qt::Key_F2);
    ASSERT_TRUE(m_grid->editorOpen());
    clipboard.answer();
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(m_grid->cell(1, 0), QString());
}

// The keypad's decimal key types the separator numbers are read with, whatever the keyboard layout puts on
// it, in an open editor or one it opens; Shift+F10 opens the editor's own menu, as the Menu key does.
TEST_F(GridInplaceEditorTest, TheKeypadsDecimalKeyTypesTheDecimalSeparatorAndShiftF10OpensTheMenu)
{
    struct Case
    {
        const char* name;
        NumberSeparators separators;
        // Cases with open false exercise the grid's own key handling, which opens the editor with
        // the typed character.
        bool open; // the editor is open on "1"; else the cell holding "1" is current, its editor closed
        Key key;
        const char16_t* text; // what the key event carries
        const char16_t* expected;
        bool menu;
    };
    // The first separator is the decimal one: with a comma, the keypad key types ","; with {}, the
    // defaults give ".".
    const NumberSeparators comma{U',', U'.'};
    const NumberSeparators arabic{U'\u066B', U'\u066C'};
    constexpr Qt::KeyboardModifiers Pad = Qt::KeypadModifier;
    const Case cases[] = {
        {"keypad period, decimal comma", comma, true, {Qt::Key_Period, Pad}, u".", u"1,", false},
        {"keypad comma, decimal point", {}, true, {Qt::Key_Comma, Pad}, u",", u"1.", false},
        {"the keypad's decimal text", comma, true, {Qt::Key_unknown, Pad}, u".", u"1,", false},
        {"a separator beyond ASCII", arabic, true, {Qt::Key_Period, Pad}, u".", u"1\u066B", false},
        {"the main period stays a period", comma, true, {Qt::Key_Period}, u".", u"1.", false},
        {"Ctrl with the keypad's key", comma, true, {Qt::Key_Period, Pad | Qt::ControlModifier}, u".", u"1", false},
        {"a closed cell opens on the separator", comma, false, {Qt::Key_Period, Pad}, u".", u",", false},
        {"Shift+F10", {}, true, {Qt::Key_F10, Qt::ShiftModifier}, u"", u"1", true},
        {"F10 alone", {}, true, {Qt::Key_F10}, u"", u"1", false},
    };
    for (const Case& c : cases) {
        // The separators are set for each case and reset after the loop, so later tests read
        // numbers with the defaults.
        SetNumberSeparators(c.separators);
        if (c.open) {
            openWith(QStringLiteral("1"));
        } else {
            m_grid->setCell(0, 0, QStringLiteral("1"));
            ASSERT_FALSE(m_grid->editorOpen());
        }
        // The event carries its text explicitly; the Key_unknown row shows that the keypad
        // modifier with "." text is enough.
        QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key(c.key.key), QString::fromUtf16(c.text), c.key.modifiers);
        EXPECT_EQ(m_grid->cell(0, 0), QString::fromUtf16(c.expected)) << c.name;
        const QWidget* menu = QApplication::activePopupWidget();
        // Only the Shift+F10 row may leave a popup open.
        EXPECT_EQ(menu != nullptr, c.menu) << c.name;
        if (menu) {
            EXPECT_EQ(menu->parentWidget(), editor()) << c.name;
            // Opened from the keyboard, it starts on its first enabled item, which a screen reader then
            // speaks: with nothing to undo, cut or paste yet, Select All.
            const QAction* active = qobject_cast<const QMenu*>(menu)->activeAction();
            EXPECT_TRUE(active && active->text().startsWith(QStringLiteral("Select All"))) << c.name;
            // Created after the menu is shown, so it counts only the focus events caused by
            // closing the menu.
            const AccessibilityRecorder recorder;
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
            EXPECT_TRUE(m_grid->editorOpen()) << c.name;
            // A screen reader is told the editor has the focus again, not left on the menu that has gone.
            EXPECT_EQ(recorder.count(QAccessible::Focus, editor()->accessibleName()), 1) << c.name;
        }
        // Return closes whichever editor is open, including one that the key itself opened.
        press(Qt::Key_Return);
    }
    SetNumberSeparators({});
}

// What an input method composes shows at the caret, underlined, before it becomes part of the text.
TEST_F(GridInplaceEditorTest, TextBeingComposedIsDrawnAtTheCaretUnderlined)
{
    openWith(QStringLiteral("1"));
    // The row of the text's baseline in the editor's image.
    const int baseline = 2 + editor()->fontMetrics().ascent();
    // Ink above the baseline, and lines of ink below it, between the caret before the composed text and
    // the caret after it: where the composed text shows, and nowhere else.
    const auto ink = [this, baseline](bool below) {
        const QImage image = editor()->grab().toImage();
        const QColor base = ResolveColor(clWindow);
        const QFontMetrics metrics = editor()->fontMetrics();
        // The stretch runs from just after the caret behind "1" to just before the caret behind
        // "188", inset by one pixel on each side.
        const int left = 2 + metrics.horizontalAdvance(QStringLiteral("1")) + 1;
        const int right = 2 + metrics.horizontalAdvance(QStringLiteral("188")) - 1;
        int pixels = 0;
        // Above, rows from the top to two rows above the baseline; below, rows from just under the
        // baseline to the bottom.
        for (int y = below ? baseline + 1 : 0; y < (below ? image.height() : baseline - 1); ++y) {
            int row = 0;
            for (int x = left; x < right; ++x)
                row += image.pixelColor(x, y) != base;
            // Below the baseline only a line under (nearly) all of the stretch counts.
            pixels += !below || row >= right - left - 2 ? row : 0;
        }
        return pixels;
    };
    // Nothing is drawn in that stretch before anything is composed.
    ASSERT_EQ(ink(false), 0);
    ASSERT_EQ(ink(true), 0);

    QTextCharFormat underline;
    underline.setFontUnderline(true);
    // The composed "88" is underlined across both characters, with the caret placed after them.
    QInputMethodEvent composing(QStringLiteral("88"), {{QInputMethodEvent::TextFormat, 0, 2, underline},
                                                       {QInputMethodEvent::Cursor, 2, 1, {}}});
    QCoreApplication::sendEvent(editor(), &composing);
    EXPECT_EQ(editor()->preeditText(), QStringLiteral("88"));
    // Composed text lives only in the editor's preedit and does not reach the cell.
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1")) << "composed text is not yet typed";
    EXPECT_GT(ink(false), 0) << "the composed digits are drawn";
    EXPECT_GT(ink(true), 0) << "and underlined";

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("88"));
    QCoreApplication::sendEvent(editor(), &commit);
    EXPECT_EQ(editor()->preeditText(), QString());
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("188"));
    // The committed digits are drawn in the same place, but without the underline, so no line
    // shows below the baseline.
    EXPECT_EQ(ink(true), 0) << "typed text is not underlined";
}

} // namespace

// Every way in reads the clipboard through the door, never Qt's clipboard beside it ("99" here): an owner
// that never answers pastes nothing and leaves the menu's Paste disabled. Copy writes through it too.
TEST_F(GridInplaceEditorTest, EveryPasteAsksTheClipboardDoorAndANeverAnsweringOwnerPastesNothing)
{
    // If any paste below read Qt's clipboard, "99" would show up in the cell.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    FakeClipboard clipboard;
    // silent means the fake never answers its reads.
    clipboard.silent = true;
    openWith(QStringLiteral("1"));
    // Each read answered before the next is asked.
    press(Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    press(Qt::Key_Insert, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QTest::mouseClick(editor(), Qt::MiddleButton, Qt::NoModifier, QPoint(1, 4));
    QCoreApplication::processEvents();
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(itemOf(menu, QStringLiteral("&Paste"))->isEnabled());
    // Closing the menu, without choosing an item, leaves the cell untouched.
    menu->close();
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1"));
    // Four reads: Ctrl+V, Shift+Insert, the middle click, and the menu asking whether Paste
    // applies.
    EXPECT_EQ(clipboard.reads, 4);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    // Ctrl+A and Ctrl+C write the selected "1" through the fake clipboard as well.
    EXPECT_EQ(clipboard.content.text, "1");
}
