/*
 * Drives a StringGrid through keys, clicks, wheel turns and scroll-bar drags, and checks the
 * current cell, the scroll position, the stored texts, the in-place editor and where the focus
 * goes. resize takes the column count first and the row count second, as the 2 x 3, 3 x 10 and 3 x
 * 50 cases show when they move along rows. Texts are kept per cell apart from the counts, so
 * shrinking hides them and growing shows them again. Table cases reset the current cell before
 * each row, so the scroll offsets they expect depend only on their own start cell.
 */
#include "tests/platform/grid/StringGridTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <limits>
#include <vector>

namespace {

// The largest int, used as both counts to show that the last column and row, at index MaxCount -
// 1, can still be reached, drawn and edited.
constexpr int MaxCount = std::numeric_limits<int>::max();

// An empty subclass so these tests get their own suite name over the shared fixture.
class StringGridTest : public StringGridFixture
{
};

TEST_F(StringGridTest, ANewGridIsOneByOneWithItsOnlyCellCurrentAndEmpty)
{
    // A grid built directly, outside the fixture, shows the defaults; counts of zero or below are
    // then refused and both counts stay at 1.
    StringGrid grid;
    EXPECT_EQ(grid.colCount(), 1);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.cell(0, 0), QString());
    grid.setRowCount(0);
    grid.setColCount(-5);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.colCount(), 1);
}

TEST_F(StringGridTest, TextsOutsideTheCountsComeBackWhenTheGridGrowsAgain)
{
    // Each cell gets its 1-based row-major number, e.g. column 2 of row 1 holds 1 * 3 + 2 + 1 = 6;
    // Return closes the editor before the next cell is chosen.
    resize(3, 3);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            m_grid->setCurrentCell(col, row);
            type(QString::number(row * 3 + col + 1));
            press(Qt::Key_Return);
        }
    }
    // Shrinking to 2 x 2 clamps the current cell from (2, 2) to (1, 1) but keeps the texts of
    // column 2 and row 2 for when the grid grows.
    resize(2, 2);
    EXPECT_EQ(m_grid->col(), 1);
    EXPECT_EQ(m_grid->row(), 1);
    resize(3, 3);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(m_grid->cell(col, row), QString::number(row * 3 + col + 1)) << col << "," << row;
    EXPECT_EQ(m_grid->cell(3, 0), QString()); // never written
}

TEST_F(StringGridTest, ShrinkingPastTheCurrentCellClampsItAndClosesTheEditor)
{
    resize(3, 3);
    // The editor is open on (2, 2) with 9 already stored, so the shrink must close it, leave the
    // focus on the grid and keep the text.
    m_grid->setCurrentCell(2, 2);
    type(QStringLiteral("9"));
    ASSERT_TRUE(m_grid->editorOpen());
    resize(2, 2);
    EXPECT_FALSE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->col(), 1);
    EXPECT_EQ(m_grid->row(), 1);
    EXPECT_EQ(m_grid->cell(2, 2), QStringLiteral("9"));
    EXPECT_TRUE(m_grid->hasFocus());
}

TEST_F(StringGridTest, ResizingThatKeepsTheCurrentCellLeavesTheEditorOpen)
{
    resize(3, 3);
    type(QStringLiteral("4"));
    // Neither the unchanged 3 x 3 nor the growth to 5 x 7 moves the current cell (0, 0), so the
    // editor and its text survive both.
    resize(3, 3); // unchanged counts
    resize(5, 7);
    EXPECT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->inplaceEditor()->text(), QStringLiteral("4"));
}

TEST_F(StringGridTest, TypingACharacterReplacesTheTextAndEscapeNeverUndoesIt)
{
    // Escape neither closes the editor nor brings back 123: the typed text is already in the cell,
    // with nothing kept to roll back to.
    m_grid->setCell(0, 0, QStringLiteral("123"));
    type(QStringLiteral("7"));
    ASSERT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("7")); // stored at once, editor still open
    press(Qt::Key_Escape);
    EXPECT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->inplaceEditor()->text(), QStringLiteral("7"));
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("7"));
}

TEST_F(StringGridTest, OpeningKeysFollowTheirTable)
{
    struct Case
    {
        const char* name;
        int key;
        const char* typedAfter;
        const char* expected;
    };
    // Each row gives the key that opens the editor on 123, what is typed next and the cell text
    // that results; Return then closes the editor without moving to another column.
    const Case cases[] = {
        {"Backspace empties", Qt::Key_Backspace, "", ""},
        {"Enter selects all", Qt::Key_Return, "5", "5"},
        {"F2 puts the caret at the end", Qt::Key_F2, "5", "1235"},
    };
    for (const Case& c : cases) {
        // Reset each round, since every case leaves its own text behind.
        m_grid->setCell(0, 0, QStringLiteral("123"));
        press(c.key);
        ASSERT_TRUE(m_grid->editorOpen()) << c.name;
        type(QString::fromLatin1(c.typedAfter));
        EXPECT_EQ(m_grid->cell(0, 0), QString::fromLatin1(c.expected)) << c.name;
        press(Qt::Key_Return);
        EXPECT_FALSE(m_grid->editorOpen()) << c.name;
        EXPECT_EQ(m_grid->col(), 0) << c.name;
    }
}

TEST_F(StringGridTest, DeleteAndPasteOnAClosedEditorChangeNothing)
{
    // The clipboard holds 99, so any paste that reached the cell would show.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    m_grid->setCell(0, 0, QStringLiteral("123"));
    // With the editor closed, Delete, Ctrl+V, Shift+Insert and Escape neither open it nor touch
    // the stored 123.
    press(Qt::Key_Delete);
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Insert, Qt::ShiftModifier);
    press(Qt::Key_Escape);
    EXPECT_FALSE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("123"));
}

TEST_F(StringGridTest, UpOnTheFirstRowKeepsTheEditorOpenAndDownClosesItAndMoves)
{
    // Two columns by three rows. Up and Page Up on row 0 have nowhere to go, so the editor stays
    // open; Down and Page Down close it and move, Page Down stopping at row 2, the last.
    resize(2, 3);
    type(QStringLiteral("1"));
    press(Qt::Key_Up);
    EXPECT_TRUE(m_grid->editorOpen());
    press(Qt::Key_PageUp);
    EXPECT_TRUE(m_grid->editorOpen());
    press(Qt::Key_Down);
    EXPECT_FALSE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->row(), 1);
    EXPECT_TRUE(m_grid->hasFocus());
    press(Qt::Key_F2);
    press(Qt::Key_PageDown);
    EXPECT_FALSE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->row(), 2);
    // On the last row Down has nowhere to go either, so the editor stays open, as it did for Up on
    // row 0.
    press(Qt::Key_F2);
    press(Qt::Key_Down);
    EXPECT_TRUE(m_grid->editorOpen()); // the last row
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1"));
}

TEST_F(StringGridTest, CaretKeysAndClipboardKeysStayInsideTheEditor)
{
    // With the editor open, Home, Left, Ctrl+Left, Shift+Right, Ctrl+X, End, Right and Ctrl+V all
    // act on the text: a is cut from abc and pasted after bc, giving bca, while the current cell
    // stays (1, 1).
    resize(3, 3);
    m_grid->setCurrentCell(1, 1);
    m_grid->setCell(1, 1, QStringLiteral("abc"));
    press(Qt::Key_F2);
    press(Qt::Key_Home);
    press(Qt::Key_Left);
    press(Qt::Key_Left, Qt::ControlModifier);
    press(Qt::Key_Right, Qt::ShiftModifier); // selects "a"
    press(Qt::Key_X, Qt::ControlModifier);
    press(Qt::Key_End);
    press(Qt::Key_Right);
    press(Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents(); // the clipboard's answer
    press(Qt::Key_Insert);             // alone: nothing
    EXPECT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->col(), 1);
    EXPECT_EQ(m_grid->row(), 1);
    EXPECT_EQ(m_grid->cell(1, 1), QStringLiteral("bca"));
}

// The grid asks for its menu at the current cell (or the pointer) and for an undo only while the editor
// is closed; an open editor keeps its own menu and its own undo.
TEST_F(StringGridTest, MenuAndUndoRequestsComeOnlyFromAClosedCell)
{
    // Menu key and Shift+F10 each ask for a menu, Ctrl+Z asks for one undo, and the right click
    // asks for a menu without moving the current cell from (1, 2).
    resize(3, 3);
    m_grid->setCurrentCell(1, 2);
    std::vector<QPoint> menus;
    int undos = 0;
    QObject::connect(m_grid, &StringGrid::contextMenuRequested, m_grid, [&](const QPoint& at) { menus.push_back(at); });
    QObject::connect(m_grid, &StringGrid::undoRequested, m_grid, [&] { ++undos; });
    press(Qt::Key_Menu);
    press(Qt::Key_F10, Qt::ShiftModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    click(0, 0, Qt::RightButton);
    // A key-opened menu is placed at the bottom-left of the current cell's rectangle in global
    // coordinates; the right click's menu is placed at the pointer, the centre of (0, 0).
    const QPoint atCell = m_grid->viewport()->mapToGlobal(m_grid->cellRect(1, 2).bottomLeft());
    EXPECT_EQ(menus, (std::vector<QPoint>{atCell, atCell, m_grid->viewport()->mapToGlobal(centreOf(0, 0))}));
    EXPECT_EQ(undos, 1);
    EXPECT_EQ(QPoint(m_grid->col(), m_grid->row()), QPoint(1, 2));

    // With the editor open the grid emits neither signal, so the record stays at three menus and
    // one undo.
    press(Qt::Key_F2);
    press(Qt::Key_Menu);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(menus.size(), 3u);
    EXPECT_EQ(undos, 1);
}

TEST_F(StringGridTest, NavigationKeysFollowTheirTable)
{
    // 5 x 5 cells show whole, so a page is 4.
    struct Case
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int startCol, startRow;
        int col, row, leftCol, topRow;
    };
    // The fields after the start cell are the expected current cell and the expected first visible
    // column and row. With five cells visible each way, column 29 needs leftCol 25; Page Down from
    // row 1 lands on row 5 with topRow 4; row 10, shown with topRow 6, goes to row 6 with topRow 2
    // on Page Up, and Ctrl+Page Up stops at the top visible row 6, Ctrl+Page Down from row 1 at
    // the bottom visible row 4.
    const Case cases[] = {
        {"Right", Qt::Key_Right, Qt::NoModifier, 3, 3, 4, 3, 0, 0},
        {"Right at the edge", Qt::Key_Right, Qt::NoModifier, 29, 3, 29, 3, 25, 0},
        {"Up at the edge", Qt::Key_Up, Qt::NoModifier, 3, 0, 3, 0, 0, 0},
        {"Shift adds nothing", Qt::Key_Down, Qt::ShiftModifier, 3, 4, 3, 5, 0, 1},
        {"Home", Qt::Key_Home, Qt::NoModifier, 3, 2, 0, 2, 0, 0},
        {"End", Qt::Key_End, Qt::NoModifier, 3, 2, 29, 2, 25, 0},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, 3, 2, 29, 29, 25, 25},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 29, 29, 0, 0, 0, 0},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, 1, 1, 1, 5, 0, 4},
        {"Page Down near the end", Qt::Key_PageDown, Qt::NoModifier, 1, 28, 1, 29, 0, 25},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, 1, 10, 1, 6, 0, 2},
        {"Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier, 2, 1, 2, 4, 0, 0},
        {"Ctrl+Page Up", Qt::Key_PageUp, Qt::ControlModifier, 2, 10, 2, 6, 0, 6},
        {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, 1, 1, 5, 1, 4, 0},
        {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, 1, 1, 0, 1, 0, 0},
        {"Ctrl+Down scrolls only", Qt::Key_Down, Qt::ControlModifier, 2, 2, 2, 2, 0, 1},
    };
    resize(30, 30);
    for (const Case& c : cases) {
        // Going to (0, 0) first scrolls back to the corner, so each case's view comes only from
        // bringing its start cell into view, not from the case before.
        m_grid->setCurrentCell(0, 0);
        m_grid->setCurrentCell(c.startCol, c.startRow);
        press(c.key, c.modifiers);
        EXPECT_EQ(m_grid->col(), c.col) << c.name;
        EXPECT_EQ(m_grid->row(), c.row) << c.name;
        EXPECT_EQ(m_grid->leftCol(), c.leftCol) << c.name;
        EXPECT_EQ(m_grid->topRow(), c.topRow) << c.name;
        EXPECT_FALSE(m_grid->editorOpen()) << c.name;
    }
}

TEST_F(StringGridTest, TheWheelMovesOneRowPerNotch)
{
    // Three columns by ten rows. Each notch of 120 moves one row, so two notches down reach row 2
    // and one up returns to row 1; deltas are summed, so two half notches of 60 make one step.
    resize(3, 10);
    const QPoint at = centreOf(1, 1);
    auto turn = [&](int delta) {
        // Sent to the viewport with an angle delta alone, the way a mouse wheel without scroll
        // phases reports it.
        QWheelEvent wheel(at, m_grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_grid->viewport(), &wheel);
    };
    turn(-120);
    turn(-120);
    EXPECT_EQ(m_grid->row(), 2);
    turn(120);
    EXPECT_EQ(m_grid->row(), 1);
    turn(60);
    EXPECT_EQ(m_grid->row(), 1); // half a notch
    turn(60);
    EXPECT_EQ(m_grid->row(), 0);
}

TEST_F(StringGridTest, TabAndShiftTabLeaveTheGridAndCloseTheEditor)
{
    // Tab leaves the grid even with the editor open, closing it and keeping what was typed;
    // Shift+Tab does the same towards m_before.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), m_after);
    m_grid->setFocus();
    type(QStringLiteral("8"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), m_after);
    EXPECT_FALSE(m_grid->editorOpen());
    m_grid->setFocus();
    type(QStringLiteral("9"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), m_before);
    EXPECT_FALSE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("9"));
}

TEST_F(StringGridTest, AClickOnAnotherControlClosesTheEditor)
{
    type(QStringLiteral("6"));
    QTest::mouseClick(m_after, Qt::LeftButton);
    EXPECT_EQ(focused(), m_after);
    EXPECT_FALSE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("6"));
}

TEST_F(StringGridTest, AClickOnTheCurrentCellOpensTheEditorEvenWhenItGivesTheFocus)
{
    // The first click moves from (0, 0) to (1, 1) and only takes the focus; the second, on the
    // cell now current, opens the editor with its whole text selected and sized to the cell, even
    // though it also takes the focus back from m_before.
    resize(3, 3);
    m_grid->setCell(1, 1, QStringLiteral("42"));
    m_before->setFocus();
    click(1, 1); // moves
    EXPECT_FALSE(m_grid->editorOpen());
    EXPECT_TRUE(m_grid->hasFocus());
    m_before->setFocus();
    click(1, 1); // QTest spaces clicks apart, so this is no double-click
    ASSERT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->inplaceEditor()->selectedText(), QStringLiteral("42"));
    EXPECT_EQ(m_grid->inplaceEditor()->geometry(), m_grid->cellRect(1, 1));
}

TEST_F(StringGridTest, AClickOnAnotherCellClosesTheEditorAndMovesThere)
{
    // Clicking (2, 1) with the editor open on (0, 0) keeps 5 there, closes the editor and leaves
    // the focus on the grid.
    resize(3, 3);
    type(QStringLiteral("5"));
    click(2, 1);
    EXPECT_FALSE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->col(), 2);
    EXPECT_EQ(m_grid->row(), 1);
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("5"));
    EXPECT_TRUE(m_grid->hasFocus());
}

TEST_F(StringGridTest, ADoubleClickOnACellThatIsNotCurrentDoesNotOpenTheEditor)
{
    resize(3, 3);
    // The window system's sequence: press, release, press, double-click, release, close together.
    QWidget* viewport = m_grid->viewport();
    const QPoint at = centreOf(2, 2);
    // Events are built by hand so their timestamps can be set: the second press comes 120 ms after
    // the first, so it belongs to a double-click and must not open the editor on the cell the
    // first press made current.
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons, ulong time) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, 100000);
    send(QEvent::MouseButtonRelease, Qt::NoButton, 100050);
    send(QEvent::MouseButtonPress, Qt::LeftButton, 100120);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, 100120);
    send(QEvent::MouseButtonRelease, Qt::NoButton, 100170);
    EXPECT_EQ(m_grid->col(), 2);
    EXPECT_EQ(m_grid->row(), 2);
    EXPECT_FALSE(m_grid->editorOpen());

    // It still makes (1, 0) current but opens nothing.
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, centreOf(1, 0)); // the event alone
    EXPECT_EQ(m_grid->col(), 1);
    EXPECT_EQ(m_grid->row(), 0);
    EXPECT_FALSE(m_grid->editorOpen());
}

TEST_F(StringGridTest, RightClicksAndClicksBeyondTheCellsMoveNothingAndKeepTheEditorOpen)
{
    // Neither a right click on another cell nor a left click past the last column, which ends near
    // x = 82 with cells 40 pixels wide and a 1-pixel line, moves the current cell or disturbs the
    // editor's selection.
    resize(2, 2);
    m_grid->setCell(0, 0, QStringLiteral("abc"));
    press(Qt::Key_F2);
    click(1, 1, Qt::RightButton);
    EXPECT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->inplaceEditor()->selectedText(), QStringLiteral("abc"));
    press(Qt::Key_End);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 10)); // beyond column 1
    EXPECT_TRUE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->inplaceEditor()->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(m_grid->col(), 0);
    EXPECT_EQ(m_grid->row(), 0);
}

TEST_F(StringGridTest, ADisplayOnlyGridIgnoresEditingKeysAndTakesTheFocusOnlyFromAPress)
{
    // Display-only with click focus: Return, F2, A and Backspace open nothing and leave 1; Tab
    // passes over the grid from m_before to m_after, yet a right press still takes the focus.
    m_grid->setEditable(false);
    m_grid->setFocusPolicy(Qt::ClickFocus);
    m_grid->setCell(0, 0, QStringLiteral("1"));
    for (int key : {int(Qt::Key_Return), int(Qt::Key_F2), int(Qt::Key_A), int(Qt::Key_Backspace)})
        press(key);
    EXPECT_FALSE(m_grid->editorOpen());
    EXPECT_EQ(m_grid->cell(0, 0), QStringLiteral("1"));

    m_before->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), m_after);
    click(0, 0, Qt::RightButton);
    EXPECT_TRUE(m_grid->hasFocus());
}

TEST_F(StringGridTest, ADisplayOnlyGridFollowsTheDraggedPointerAndStepsWhileItIsOutside)
{
    // While the left button is held in a display-only grid the current cell follows the pointer;
    // with the pointer 30 pixels right of the view it keeps stepping right by itself, scrolling
    // leftCol, until the test sees column 8 or beyond.
    m_grid->setEditable(false);
    resize(30, 30);
    QWidget* viewport = m_grid->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, centreOf(1, 1));
    QTest::mouseMove(viewport, centreOf(3, 2));
    EXPECT_EQ(m_grid->col(), 3);
    EXPECT_EQ(m_grid->row(), 2);
    QTest::mouseMove(viewport, QPoint(ViewWidth + 30, centreOf(3, 2).y()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_grid->col() >= 8; }));
    EXPECT_EQ(m_grid->row(), 2);
    EXPECT_GT(m_grid->leftCol(), 0);
    // Releasing the button ends the drag, so no stepping carries on after the test.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(ViewWidth + 30, 10));
}

TEST_F(StringGridTest, AnEditableGridIgnoresTheDraggedPointer)
{
    // An editable grid keeps (1, 1) from the press and ignores the move to (3, 3) and the release
    // there.
    resize(5, 5);
    QWidget* viewport = m_grid->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, centreOf(1, 1));
    QTest::mouseMove(viewport, centreOf(3, 3));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, centreOf(3, 3));
    EXPECT_EQ(m_grid->col(), 1);
    EXPECT_EQ(m_grid->row(), 1);
}

TEST_F(StringGridTest, TheScrollBarsMoveTheViewWhenTheThumbIsReleased)
{
    // Fifty rows overflow the view so the bar has a range; while the slider is down, moving it to
    // 7 leaves topRow at 0, and the view follows only on release, without moving the current cell.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resize(3, 50);
    QScrollBar* bar = m_grid->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setSliderDown(true);
    bar->setSliderPosition(7);
    EXPECT_EQ(m_grid->topRow(), 0);
    bar->setSliderDown(false);
    EXPECT_EQ(m_grid->topRow(), 7);
    EXPECT_EQ(m_grid->row(), 0); // scrolling moves no cell
}

TEST_F(StringGridTest, AnEditableGridTakesTheFocusFromItsScrollBarADisplayOnlyGridDoesNot)
{
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resize(3, 50);
    QScrollBar* bar = m_grid->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }));
    // Half the bar's width across and one bar width plus 4 pixels above its bottom: below the
    // thumb while the view is at the top, so a click there pages the view down.
    const QPoint below(bar->width() / 2, bar->height() - bar->width() - 4);

    m_before->setFocus();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_TRUE(m_grid->hasFocus());
    EXPECT_GT(m_grid->topRow(), 0);

    // Through the window, as the window system delivers it.
    m_grid->setEditable(false);
    m_grid->setFocusPolicy(Qt::ClickFocus);
    m_before->setFocus();
    const int top = m_grid->topRow();
    // Clicked through the top-level window's handle so the press takes the window system's path;
    // the display-only grid then scrolls but leaves the focus with m_before.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, bar->mapTo(m_window.get(), below));
    EXPECT_EQ(focused(), m_before);
    EXPECT_GT(m_grid->topRow(), top);
    // The test waits until the focus policy reads ClickFocus again before clicking a cell, which
    // must then take the focus.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_grid->focusPolicy() == Qt::ClickFocus; }));
    click(1, 1);
    EXPECT_TRUE(m_grid->hasFocus());
}

TEST_F(StringGridTest, HugeCountsStayUsable)
{
    // Ctrl+End reaches (MaxCount - 1, MaxCount - 1) with leftCol MaxCount - 5, so the last cell is
    // the fifth visible one each way: x = 4 * 41 = 164, y = 4 * 21 = 84, 40 by 20 pixels.
    resize(MaxCount, MaxCount);
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(m_grid->col(), MaxCount - 1);
    EXPECT_EQ(m_grid->row(), MaxCount - 1);
    EXPECT_EQ(m_grid->leftCol(), MaxCount - 5);
    EXPECT_EQ(m_grid->cellRect(MaxCount - 1, MaxCount - 1), QRect(4 * 41, 4 * 21, 40, 20));
    // The typed 3 stays in the open editor through Down and Right, which have nowhere to go from
    // the last cell; Return then stores it.
    type(QStringLiteral("3"));
    press(Qt::Key_Down); // the last row: stays open
    press(Qt::Key_Right);
    EXPECT_TRUE(m_grid->editorOpen());
    press(Qt::Key_Return);
    EXPECT_EQ(m_grid->cell(MaxCount - 1, MaxCount - 1), QStringLiteral("3"));
    const QImage image = m_grid->viewport()->grab().toImage();
    EXPECT_FALSE(image.isNull());

    // Shrinking to 3 x 3 clamps the current cell to (2, 2) and scrolls back to the corner; growing
    // back shows the far corner's text again.
    resize(3, 3);
    EXPECT_EQ(m_grid->col(), 2);
    EXPECT_EQ(m_grid->row(), 2);
    EXPECT_EQ(m_grid->leftCol(), 0);
    EXPECT_EQ(m_grid->topRow(), 0);
    resize(MaxCount, MaxCount);
    EXPECT_EQ(m_grid->cell(MaxCount - 1, MaxCount - 1), QStringLiteral("3"));
}

TEST_F(StringGridTest, AMegabytePasteIsStoredAndEditedWhole)
{
    // 1 << 20 = 1048576 sevens; F2 on the empty cell puts the caret at the end, so the paste and
    // the typed 8 give 1048577 characters, which are stored, stored again through setCell, drawn
    // and still end in 78.
    const QString big(1 << 20, QLatin1Char('7'));
    QGuiApplication::clipboard()->setText(big);
    press(Qt::Key_F2);
    press(Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents(); // the clipboard's answer
    type(QStringLiteral("8"));
    EXPECT_EQ(m_grid->cell(0, 0).size(), big.size() + 1);
    press(Qt::Key_Return);
    m_grid->setCell(0, 0, m_grid->cell(0, 0));
    EXPECT_FALSE(m_grid->viewport()->grab().isNull());
    EXPECT_TRUE(m_grid->cell(0, 0).endsWith(QStringLiteral("78")));
}

} // namespace
