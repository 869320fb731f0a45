/*
 * Implements the grid's one-line editor as a widget over a LineText model, turning keys, mouse
 * clicks, clipboard answers and input-method events into selection moves or replace calls on that
 * model. Edits made through replace, undo and redo all funnel into changed, which scrolls the
 * view, shows the caret, tells a listening screen reader the changed piece and emits textChanged.
 * Each edit path captures the caret and anchor before it changes anything, so the accessibility
 * events can report only what moved. Keys that belong to the grid leave as signals, and a closing
 * counter bumped on hide keeps late clipboard answers out of a reopened editor.
 */
#include "platform/grid/GridInplaceEditor.h"

#include "arithmetic/NumberText.h"
#include "platform/desktop/Clipboard.h"
#include "platform/widgets/PopupMenu.h"
#include "platform/widgets/TextBoxMenu.h"
#include "platform/window/ErrorReport.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCharFormat>

#include <algorithm>
#include <utility>

namespace {

// What an input method sees of the text on either side of the caret.
constexpr qsizetype SurroundingReach = 256;

// True when the event matches at least one of the listed standard keys; an empty list gives false.
bool matchesAny(const QKeyEvent* event, std::initializer_list<QKeySequence::StandardKey> keys)
{
    return std::any_of(keys.begin(), keys.end(),
                       [event](QKeySequence::StandardKey key) { return event->matches(key); });
}

// Ctrl+Shift+Z and Ctrl+Y both redo, whichever of them the platform's key scheme names.
bool isRedoKey(const QKeyEvent* event)
{
    // Compared as whole combinations, so Ctrl+Alt+Y or Ctrl+Shift+Y does not count as redo.
    const QKeyCombination keys = event->keyCombination();
    return event->matches(QKeySequence::Redo) || keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
           || keys == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

// Only a keypad key with no Ctrl, Alt or Meta held counts, though Shift may be held; either its
// key code or its text must be a period, a comma or the Arabic separator, so layouts that put any
// of these on that key all match.
bool isKeypadDecimal(const QKeyEvent& event)
{
    if (!(event.modifiers() & Qt::KeypadModifier)
        || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QString text = event.text();
    return event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma || text == u"." || text == u","
           || text == u"\u066B"; // the Arabic decimal separator
}

} // namespace

QString TypedText(const QKeyEvent& event)
{
    // Every other key types its own text, which may be empty; the keypad decimal key types the
    // separator from CurrentNumberSeparators, built as a single code point.
    if (!isKeypadDecimal(event))
        return event.text();
    const char32_t decimal = CurrentNumberSeparators().decimal;
    return QString::fromUcs4(&decimal, 1);
}

GridInplaceEditor::GridInplaceEditor(QWidget* parent)
    : QWidget(parent)
{
    // Needed for the widget to receive inputMethodEvent and to be asked inputMethodQuery.
    setAttribute(Qt::WA_InputMethodEnabled);
    // Declares that the editor paints all of its own pixels, so Qt does not erase the area behind
    // it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::IBeamCursor);
    // Reached by the grid itself, never by Tab.
    setFocusPolicy(Qt::ClickFocus);
}

GridInplaceEditor::~GridInplaceEditor() = default;

// The caret and anchor are read first because the accessibility events compare against them.
// m_first is pulled back to the new caret so the view cannot start past it; with an unchanged text
// only the caret move is told and no textChanged goes out.
void GridInplaceEditor::setText(const QString& text)
{
    const qsizetype cursorBefore = cursorPosition();
    const qsizetype anchorBefore = m_line.anchor();
    const QString before = m_line.text();
    m_line.setText(text);
    m_preedit.clear();
    m_first = std::min(m_first, cursorPosition());
    scrollToCursor();
    update();
    if (before == text) {
        announceCaret(cursorBefore, anchorBefore);
        return;
    }
    // The whole old text counts as removed and the new one as inserted at 0: from an empty text
    // this is an insert event, and from "ab" to "xy" it is one update event carrying both strings.
    announceEdit(LineText::Change{0, before, text}, cursorBefore, anchorBefore);
    emit textChanged(text);
}

void GridInplaceEditor::setCursorPosition(qsizetype position)
{
    // Clamped to 0..size, so 10 on a 4-character text puts the caret at 4; any selection is
    // dropped.
    moveCursor(std::clamp<qsizetype>(position, 0, m_line.size()), false);
}

void GridInplaceEditor::setSelection(qsizetype anchor, qsizetype cursor)
{
    // The before values let announceCaret tell only what actually moved; the view is scrolled to
    // the caret before the caret is shown.
    const qsizetype cursorBefore = cursorPosition();
    const qsizetype anchorBefore = m_line.anchor();
    m_line.setSelection(anchor, cursor);
    scrollToCursor();
    showCaret();
    announceCaret(cursorBefore, anchorBefore);
}

void GridInplaceEditor::selectAll()
{
    setSelection(0, m_line.size());
}

// Collapses the selection onto the caret without scrolling, since the caret stays put; at most a
// selection event results, never a caret event.
void GridInplaceEditor::deselect()
{
    const qsizetype anchorBefore = m_line.anchor();
    m_line.setSelection(cursorPosition(), cursorPosition());
    update();
    announceCaret(cursorPosition(), anchorBefore);
}

void GridInplaceEditor::home(bool mark)
{
    moveCursor(0, mark);
}

void GridInplaceEditor::end(bool mark)
{
    moveCursor(m_line.size(), mark);
}

void GridInplaceEditor::insert(const QString& text)
{
    // An empty text with no selection would be an edit that changes nothing, so none is recorded;
    // with a selection, an empty text deletes it as a typing step.
    if (text.isEmpty() && !hasSelectedText())
        return;
    replace(selectionStart(), selectionEnd(), text, EditKind::Typing);
}

void GridInplaceEditor::replaceRange(qsizetype from, qsizetype to, const QString& text)
{
    // from is clamped first and to no lower than from, so (5, 2) on a 10-character text becomes
    // the empty range 5..5 and only inserts.
    from = std::clamp<qsizetype>(from, 0, m_line.size());
    to = std::clamp<qsizetype>(to, from, m_line.size());
    if (from == to && text.isEmpty())
        return;
    replace(from, to, text, EditKind::Other);
}

void GridInplaceEditor::backspace()
{
    // deleteTo removes the selection instead when there is one, so the grapheme boundary only
    // matters when nothing is selected.
    deleteTo(m_line.previousGrapheme(cursorPosition()));
}

void GridInplaceEditor::del()
{
    deleteTo(m_line.nextGrapheme(cursorPosition()));
}

void GridInplaceEditor::cut()
{
    if (!hasSelectedText())
        return;
    // The copy comes first because the deletion clears the selection it reads.
    copy();
    deleteSelection();
}

void GridInplaceEditor::copy() const
{
    if (hasSelectedText())
        PlaceTextOnClipboard(selectedText().toStdString());
}

void GridInplaceEditor::paste()
{
    requestPaste(ClipboardMode::Clipboard);
}

void GridInplaceEditor::requestPaste(ClipboardMode mode)
{
    // The answer goes in where the caret is when it comes, unless the editor has closed since.
    RequestClipboardFirstLine(this, mode, [this, mode, closings = m_closings](const QString& text) {
        // The captured count differs once hideEvent has run since the request, so an answer meant
        // for a closed or reopened editor is dropped, and one arriving while the editor is hidden
        // is dropped too.
        if (closings != m_closings || !isVisible())
            return;
        RunGuarded([this, mode, &text] {
            // Selection mode, the middle-button paste, inserts at the caret and leaves any
            // selection as it is; clipboard mode replaces the selection, and an empty answer still
            // deletes a selected stretch.
            if (mode == ClipboardMode::Selection) {
                if (!text.isEmpty())
                    replace(cursorPosition(), cursorPosition(), text, EditKind::Other);
            } else if (!text.isEmpty() || hasSelectedText()) {
                replace(selectionStart(), selectionEnd(), text, EditKind::Other);
            }
        });
    });
}

void GridInplaceEditor::undo()
{
    const qsizetype cursorBefore = cursorPosition();
    const qsizetype anchorBefore = m_line.anchor();
    // Both before values are taken ahead of undo, which moves the caret and anchor; an empty
    // history yields no change and nothing is told.
    if (const std::optional<LineText::Change> change = m_line.undo())
        changed(*change, cursorBefore, anchorBefore);
}

void GridInplaceEditor::redo()
{
    const qsizetype cursorBefore = cursorPosition();
    const qsizetype anchorBefore = m_line.anchor();
    if (const std::optional<LineText::Change> change = m_line.redo())
        changed(*change, cursorBefore, anchorBefore);
}

PopupMenu* GridInplaceEditor::createStandardContextMenu()
{
    TextBoxMenuItems items;
    items.canUndo = isUndoAvailable();
    items.canRedo = isRedoAvailable();
    items.hasSelection = hasSelectedText();
    // Select All is offered unless the text is empty or already selected from 0 to its end.
    items.canSelectAll = m_line.size() > 0 && !(selectionStart() == 0 && selectionEnd() == m_line.size());
    items.undo = [this] { undo(); };
    items.redo = [this] { redo(); };
    items.cut = [this] { cut(); };
    items.copy = [this] { copy(); };
    items.paste = [this] { paste(); };
    items.deleteSelection = [this] { deleteSelection(); };
    items.selectAll = [this] { selectAllFromMenu(); };
    return CreateTextBoxMenu(this, items);
}

bool GridInplaceEditor::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Tab is taken before keyPressEvent would see it; it must move the focus on from the grid, not
        // from this child of the grid.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool noCtrlAlt = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (noCtrlAlt && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            // Backtab and Shift+Tab both mean backward; only Tab without Shift goes forward.
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            emit tabPressed(forward);
            return true;
        }
    } else if (event->type() == QEvent::ShortcutOverride) {
        // The editing keys belong to the editor, not to a shortcut of the window that holds the grid.
        if (isEditingKey(static_cast<QKeyEvent*>(event))) {
            // Accepting the override makes Qt deliver the key to this widget as a KeyPress instead
            // of firing the window's shortcut.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void GridInplaceEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The grid receives the key with its modifiers and decides what the move or Enter does;
        // the editor itself does nothing more with it.
        emit gridKeyPressed(event->key(), event->modifiers());
        break;
    case Qt::Key_Escape:
        // An edit is never undone.
        break;
    case Qt::Key_F10:
        // The keypad flag is masked off, so plain Shift+F10 alone opens the menu at the centre of
        // the caret; sendEvent delivers it at once, running contextMenuEvent before this returns.
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            // The menu's other key, which the platform does not turn into a menu request as it does the Menu key.
            const QPoint at = caretRect().center();
            QContextMenuEvent request(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event->modifiers());
            QCoreApplication::sendEvent(this, &request);
        }
        break;
    default:
        RunGuarded([this, event] { editKey(event); });
        break;
    }
    // Whatever the editor does not use must not reach the grid underneath as a key of its own.
    event->accept();
}

// A key counts when the editor handles it itself: caret keys, deletions, Insert, the clipboard,
// undo and select-all standard keys, redo, or any key whose text starts with a printable
// character. Up, Down and Enter are not listed, so window shortcuts on them still fire.
bool GridInplaceEditor::isEditingKey(const QKeyEvent* event) const
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
        return true;
    default:
        break;
    }
    if (matchesAny(event, {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
                           QKeySequence::Undo, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
        || isRedoKey(event))
        return true;
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint();
}

void GridInplaceEditor::editKey(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier)
        return; // Insert alone does nothing
    const qsizetype cursorBefore = cursorPosition();
    const qsizetype anchorBefore = m_line.anchor();
    editWithKey(event);
    // Only when something is selected and the caret or anchor moved is the selection handed to
    // PlaceTextOnSelection, so keys that change nothing do not hand it over again.
    if (hasSelectedText() && (cursorPosition() != cursorBefore || m_line.anchor() != anchorBefore))
        offerSelection();
}

void GridInplaceEditor::editWithKey(const QKeyEvent* event)
{
    // Ctrl held without Alt; a Ctrl+Alt combination, as AltGr is reported on Windows, can still
    // type its character below.
    const bool ctrlOnly = (event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier);
    // Read once before any branch, so each target is computed from where the caret started.
    const qsizetype cursor = cursorPosition();
    // The first matching branch wins, and standard keys are tested before the Backspace and
    // typed-text fallbacks, so a combination that is a standard key never also types. Left or
    // Right with a selection only collapses it to its start or end.
    if (event->matches(QKeySequence::Undo))
        undo();
    else if (isRedoKey(event))
        redo();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Cut))
        cut();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (event->matches(QKeySequence::MoveToNextChar))
        moveCursor(hasSelectedText() ? selectionEnd() : m_line.nextGrapheme(cursor), false);
    else if (event->matches(QKeySequence::MoveToPreviousChar))
        moveCursor(hasSelectedText() ? selectionStart() : m_line.previousGrapheme(cursor), false);
    else if (event->matches(QKeySequence::SelectNextChar))
        moveCursor(m_line.nextGrapheme(cursor), true);
    else if (event->matches(QKeySequence::SelectPreviousChar))
        moveCursor(m_line.previousGrapheme(cursor), true);
    else if (event->matches(QKeySequence::MoveToNextWord))
        moveCursor(m_line.nextWord(cursor), false);
    else if (event->matches(QKeySequence::MoveToPreviousWord))
        moveCursor(m_line.previousWord(cursor), false);
    else if (event->matches(QKeySequence::SelectNextWord))
        moveCursor(m_line.nextWord(cursor), true);
    else if (event->matches(QKeySequence::SelectPreviousWord))
        moveCursor(m_line.previousWord(cursor), true);
    else if (matchesAny(event, {QKeySequence::MoveToStartOfLine, QKeySequence::MoveToStartOfBlock,
                                QKeySequence::MoveToStartOfDocument}))
        home(false);
    else if (matchesAny(event, {QKeySequence::SelectStartOfLine, QKeySequence::SelectStartOfBlock,
                                QKeySequence::SelectStartOfDocument}))
        home(true);
    else if (matchesAny(event, {QKeySequence::MoveToEndOfLine, QKeySequence::MoveToEndOfBlock,
                                QKeySequence::MoveToEndOfDocument}))
        end(false);
    else if (matchesAny(event, {QKeySequence::SelectEndOfLine, QKeySequence::SelectEndOfBlock,
                                QKeySequence::SelectEndOfDocument}))
        end(true);
    else if (event->matches(QKeySequence::DeleteStartOfWord))
        deleteTo(m_line.previousWord(cursor));
    else if (event->matches(QKeySequence::DeleteEndOfWord))
        deleteTo(m_line.nextWord(cursor));
    else if (event->matches(QKeySequence::DeleteEndOfLine))
        deleteTo(m_line.size());
    else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        // Selecting everything and deleting it makes the whole-line deletion a single replace, one
        // step in the history.
        selectAll();
        deleteSelection();
    } else if (event->matches(QKeySequence::Delete))
        del();
    else if (event->key() == Qt::Key_Backspace && !ctrlOnly)
        backspace();
    else if (const QString typed = TypedText(*event); !ctrlOnly && !typed.isEmpty() && typed.front().isPrint())
        insert(typed);
}

void GridInplaceEditor::moveCursor(qsizetype position, bool mark)
{
    // With mark the anchor stays and the selection stretches to position; without it both land on
    // position, dropping any selection.
    setSelection(mark ? m_line.anchor() : position, position);
}

void GridInplaceEditor::replace(qsizetype from, qsizetype to, const QString& text, EditKind kind)
{
    // Captured before LineText::replace moves the caret past the new text.
    const qsizetype cursorBefore = cursorPosition();
    const qsizetype anchorBefore = m_line.anchor();
    changed(m_line.replace(from, to, text, kind), cursorBefore, anchorBefore);
}

void GridInplaceEditor::changed(const LineText::Change& change, qsizetype cursorBefore, qsizetype anchorBefore)
{
    // The view's start is pulled back to where the change began: with the view at 40 and an edit
    // at 10 it becomes 10, and scrollToCursor then brings the caret into view from there.
    m_first = std::min(m_first, change.position);
    scrollToCursor();
    showCaret();
    announceEdit(change, cursorBefore, anchorBefore);
    emit textChanged(m_line.text());
}

// The same events a text box of Qt's own sends, carrying only the piece that changed, never the whole of
// a long text.
void GridInplaceEditor::announceCaret(qsizetype cursorBefore, qsizetype anchorBefore)
{
    // Nothing is built or sent when no accessibility client is listening.
    if (!QAccessible::isActive())
        return;
    // Moving an empty selection is only a caret move.
    const bool selectedBefore = cursorBefore != anchorBefore;
    // A selection event goes out only if either side had a selection and the ordered range
    // differs: anchor 2 and cursor 5 becoming anchor 5 and cursor 2 keeps 2..5, so only the caret
    // event is sent.
    const bool selectionChanged = (selectedBefore || hasSelectedText())
                                  && (std::min(cursorBefore, anchorBefore) != selectionStart()
                                      || std::max(cursorBefore, anchorBefore) != selectionEnd());
    if (selectionChanged) {
        // No selection is told as -1 to -1.
        const bool selected = hasSelectedText();
        QAccessibleTextSelectionEvent event(this, selected ? int(selectionStart()) : -1,
                                            selected ? int(selectionEnd()) : -1);
        // The selection event also carries the caret, so the client learns both at once.
        event.setCursorPosition(int(cursorPosition()));
        QAccessible::updateAccessibility(&event);
    }
    if (cursorPosition() != cursorBefore) {
        QAccessibleTextCursorEvent event(this, int(cursorPosition()));
        QAccessible::updateAccessibility(&event);
    }
}

void GridInplaceEditor::announceEdit(const LineText::Change& change, qsizetype cursorBefore, qsizetype anchorBefore)
{
    if (!QAccessible::isActive())
        return;
    const int position = int(change.position);
    // Pure insertion, pure removal and replacement map to the three text events; a change with
    // both strings empty sends none of them, only the caret announcement.
    if (change.removed.isEmpty() && !change.inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(this, position, change.inserted);
        QAccessible::updateAccessibility(&event);
    } else if (!change.removed.isEmpty() && change.inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, position, change.removed);
        QAccessible::updateAccessibility(&event);
    } else if (!change.removed.isEmpty()) {
        QAccessibleTextUpdateEvent event(this, position, change.removed, change.inserted);
        QAccessible::updateAccessibility(&event);
    }
    announceCaret(cursorBefore, anchorBefore);
}

void GridInplaceEditor::deleteSelection()
{
    // Recorded as EditKind::Other rather than as typing; nothing happens without a selection.
    if (hasSelectedText())
        replace(selectionStart(), selectionEnd(), QString(), EditKind::Other);
}

void GridInplaceEditor::offerSelection() const
{
    // Called after mouse, keyboard and menu selection; with nothing selected nothing is handed
    // over.
    if (hasSelectedText())
        PlaceTextOnSelection(selectedText().toStdString());
}

void GridInplaceEditor::selectAllFromMenu()
{
    // Unlike the selectAll that keys and callers use, the menu's Select All also offers the
    // selection, as a drag or double-click does.
    selectAll();
    offerSelection();
}

void GridInplaceEditor::deleteTo(qsizetype position)
{
    // A selection takes priority over the target; otherwise the span between caret and position
    // goes, whichever side it lies on, so caret 7 and target 4 removes 4..7, and a target equal to
    // the caret removes nothing.
    if (hasSelectedText())
        deleteSelection();
    else if (position != cursorPosition())
        replace(std::min(position, cursorPosition()), std::max(position, cursorPosition()), QString());
}

qsizetype GridInplaceEditor::nextCodePoint(qsizetype position) const
{
    const QString& text = m_line.text();
    // At or past the end it returns the size; otherwise it steps one code unit, and one more when
    // that lands between the halves of a surrogate pair, so with a pair at 3..4 it goes from 3 to
    // 5.
    if (position >= text.size())
        return text.size();
    ++position;
    if (position < text.size() && text[position].isLowSurrogate() && text[position - 1].isHighSurrogate())
        ++position;
    return position;
}

void GridInplaceEditor::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The caret is shown again after focusOutEvent stopped its blink timer.
    showCaret();
    AnnounceFocusBackFromMenu(this, event);
}

void GridInplaceEditor::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_blink.stop();
    update();
    // Another window in front, or a popup, leaves the editing where it is.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // Any other reason, a click elsewhere included, emits focusLeft.
    emit focusLeft();
}

// Every mouse event stops here, as it would in a text box: the grid underneath must not take a click on
// the editor for a click on its cell.
void GridInplaceEditor::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Offsets are measured from the text area's left edge, which is the coordinate positionAt
    // works in.
    const qsizetype position = positionAt(int(event->position().x()) - textArea().left());
    // Shift with a left click extends the selection from the existing anchor.
    if (event->button() == Qt::LeftButton)
        moveCursor(position, event->modifiers() & Qt::ShiftModifier);
    else if (event->button() == Qt::MiddleButton && ClipboardSupportsSelection())
        moveCursor(position, false); // the selection's text goes in here when the button is released
}

void GridInplaceEditor::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // When ClipboardSupportsSelection is false, a release neither offers the selection nor pastes.
    if (!ClipboardSupportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        offerSelection();
    } else if (event->button() == Qt::MiddleButton) {
        // The middle-button paste is requested on release, after the press has put the caret under
        // the pointer.
        RunGuarded([this] { requestPaste(ClipboardMode::Selection); });
    }
}

void GridInplaceEditor::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Beyond either edge the selection reaches one character past what shows, so the text scrolls.
    const int x = int(event->position().x()) - textArea().left();
    // Left of the box the target is the grapheme before m_first, right of it visibleEnd: with the
    // view starting at 20, dragging to the left selects to 19, and each further move walks one
    // step on as the view scrolls.
    const qsizetype position =
        x < 0 ? m_line.previousGrapheme(m_first) : (x > textArea().width() ? visibleEnd() : positionAt(x));
    moveCursor(position, true);
}

void GridInplaceEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // A double-click on an empty text selects nothing; otherwise the word that wordAt finds under
    // the pointer is selected and offered.
    if (event->button() != Qt::LeftButton || m_line.size() == 0)
        return;
    const auto [start, stop] = m_line.wordAt(positionAt(int(event->position().x()) - textArea().left()));
    setSelection(start, stop);
    offerSelection();
}

void GridInplaceEditor::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    RunGuarded([this, event] {
        // Any menu still open is closed before a new one opens, so m_menu tracks at most one.
        if (m_menu)
            m_menu->close();
        // A popup, not a modal loop: the grid and its editor stay as they are while it shows, and taking
        // the focus with PopupFocusReason does not count as leaving the cell.
        PopupMenu* menu = createStandardContextMenu();
        m_menu = menu;
        // The menu deletes itself when closed, and m_menu, a QPointer, then reads null, so later
        // checks see no menu.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Whether the request came from the keyboard is passed along to open.
        menu->open(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
    });
}

void GridInplaceEditor::hideEvent(QHideEvent* event)
{
    // A menu left open would edit a closed editor, and a paste still on its way would go into another cell.
    if (m_menu)
        m_menu->close();
    // Only hides made by the program count as closings; a spontaneous one from the window system,
    // such as minimizing, keeps a pending paste valid.
    if (!event->spontaneous())
        ++m_closings;
    // An unfinished composition is discarded rather than carried into the next opening.
    m_preedit.clear();
    QWidget::hideEvent(event);
}

void GridInplaceEditor::inputMethodEvent(QInputMethodEvent* event)
{
    RunGuarded([this, event] {
        const bool composing = !event->preeditString().isEmpty();
        // Text goes in when the input method commits, replaces surrounding text, or starts
        // composing over a selection, which insert then removes; a mere preedit update changes no
        // text.
        if (!event->commitString().isEmpty() || event->replacementLength() > 0 || (composing && hasSelectedText())) {
            if (event->replacementLength() > 0) {
                // The replacement is relative to the caret and clamped into the text: caret 5,
                // start -2 and length 2 select 3..5, which insert then replaces with the commit
                // string, empty or not.
                const qsizetype from =
                    std::clamp<qsizetype>(cursorPosition() + event->replacementStart(), 0, m_line.size());
                const qsizetype to = std::clamp<qsizetype>(from + event->replacementLength(), 0, m_line.size());
                m_line.setSelection(from, to);
            }
            insert(event->commitString());
        }
        // The preedit is set after the commit, so it is scrolled into view at the caret's new
        // place.
        setPreedit(event);
    });
    event->accept();
}

void GridInplaceEditor::setPreedit(const QInputMethodEvent* event)
{
    // The defaults put the preedit caret at the end of the composition, shown, with no formats;
    // the event's attributes then override them.
    m_preedit = event->preeditString();
    m_preeditFormats.clear();
    m_preeditCursor = m_preedit.size();
    m_preeditCaretShown = true;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            // The start is clamped into the preedit, and a Cursor attribute of length 0 hides the
            // preedit caret.
            m_preeditCursor = std::clamp<qsizetype>(attribute.start, 0, m_preedit.size());
            m_preeditCaretShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            // Only valid character formats are kept; other TextFormat values are skipped.
            if (format.isValid())
                m_preeditFormats.append({attribute.start, attribute.length, format});
        }
    }
    scrollToCursor();
    showCaret();
}

QVariant GridInplaceEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The input method sees a stretch of text around the caret, never the whole of a long text.
    const qsizetype cursor = cursorPosition();
    // The window reaches SurroundingReach code units to each side: with the caret at 1000 the
    // input method gets the text 744..1256 with its caret at 256, and near the start the window
    // begins at 0.
    const qsizetype from = std::max<qsizetype>(0, cursor - SurroundingReach);
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return caretRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return int(cursor - from);
    case Qt::ImAnchorPosition:
        // The anchor is clamped into the window, so a selection reaching far beyond it shows as
        // ending at the window's edge.
        return int(std::clamp(m_line.anchor(), from, cursor + SurroundingReach) - from);
    case Qt::ImSurroundingText:
        return m_line.text().mid(from, cursor + SurroundingReach - from);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImHints:
        return int(inputMethodHints());
    default:
        return QWidget::inputMethodQuery(query);
    }
}
