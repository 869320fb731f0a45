#pragma once

#include "platform/desktop/ClipboardContent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the clipboard's owner answers, before the door turns it into content: the names each form is
// offered under, the bytes handed over for one name, and the rule for what counts as text.

struct ClipboardFormNames
{
    ClipboardForm form;
    std::string ClipboardContent::*field;
    // The names (X11 targets, MIME types) programs offer the form under, the one we prefer first.
    std::vector<std::string_view> names;
};

// Every form the door reads and writes, in the order a read asks for them.
const std::vector<ClipboardFormNames>& ClipboardFormTable();

// The bytes the owner handed over for one name of a form, with the type and format it gave them (an
// X11 property's type name and its 8, 16 or 32 bits per item; where the desktop has no types, the name
// asked for and 8).
struct ClipboardReply
{
    ClipboardForm form;
    std::string type;
    int format = 8;
    std::string bytes;
};

struct ClipboardReplies
{
    ClipboardForms offered; // what the owner says it has, whether or not it was asked for
    std::vector<ClipboardReply> replies;
    bool late = false; // the owner did not answer in time (nothing more is asked of it for this read)
};

// A reply is text when it comes in 8-bit items with a text type:
//   ("UTF8_STRING", 8) ("STRING", 8) ("TEXT", 8) ("text/html", 8) -> true
//   ("INTEGER", 32) ("UTF8_STRING", 32) ("image/png", 8) ("", 0)  -> false
bool IsTextReply(std::string_view type, int format);

// The content the replies hold, each decoded by its type: STRING as Latin-1, html from UTF-16 when it
// starts with a byte order mark, everything else as UTF-8 (invalid sequences mended). A reply that is not
// text (nor 8-bit items under one of its form's own names) counts as no reply; nothing when no form is left.
std::optional<ClipboardContent> ContentOf(ClipboardReplies replies);
