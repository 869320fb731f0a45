#pragma once

#include "platform/desktop/ClipboardContent.h"
#include "platform/desktop/ClipboardService.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QObject;

// The one door to the clipboard and the X11 primary selection: every read and write of the program goes
// through the functions below, and tests stand in for the desktop with a ClipboardService.

// Replaces everything on the clipboard with `text` as plain text only. Throws
// std::runtime_error("Cannot open clipboard") when, once the text is handed over, the program does not
// hold the clipboard; what was on it then stays.
void PlaceTextOnClipboard(const std::string& text);
// The same with every form of `content` that is not empty (the text always), handed over together.
void PlaceOnClipboard(const ClipboardContent& content);
// Offers `text` as the primary selection, as selecting text does; nothing where there is none.
void PlaceTextOnSelection(const std::string& text);
bool ClipboardSupportsSelection();

// Every read returns at once and answers later on the GUI thread: `done` runs exactly once, within the
// deadline (ClipboardReadTimeoutMs), and not at all once `context` is destroyed. There is one read at a
// time for the clipboard and one for the selection: a request made while one is under way starts none of
// its own and takes that read's answer, or, when that read did not ask for all it wants, a read of its own
// once that one is over (nothing, if the owner did not answer that one in time).

// What the clipboard (or the primary selection) holds in `forms`: nothing when it has no owner, none of
// those forms, or the owner has not answered in time.
void RequestClipboard(QObject* context, ClipboardMode mode, std::function<void(std::optional<ClipboardContent>)> done,
                      ClipboardForms forms = EveryClipboardForm);
// The forms it offers, for a menu's Paste. Where the desktop announces them (Wayland) this reads nothing.
void RequestClipboardForms(QObject* context, ClipboardMode mode, std::function<void(ClipboardForms)> done);
// What a one-line box takes from a paste: the text up to its first line break (CR, LF or CR LF), all of
// it when it has none ("5\r\n" -> "5", "7\r8" -> "7", "12" -> "12"); empty when there is no text.
void RequestClipboardFirstLine(QObject* context, ClipboardMode mode, std::function<void(const QString&)> done);

// For a text box menu's Paste item: disables it and asks the clipboard, then enables it if text is offered.
void EnablePasteOnAnswer(QAction* paste);
