/*
 * Reads the X11 CLIPBOARD or PRIMARY selection over a connection of its own, with one deadline for
 * the whole read. ReadX11Selection creates an input-only window and asks for TARGETS, then for
 * each form asked tries the form's names through fetch. fetch sends ConvertSelection, waits for
 * SelectionNotify through Connection::waitFor, reads the result with takeProperty, and collects
 * INCR pieces when the value is large. Every wait checks the same deadline, and the first Late
 * answer ends the read with what came so far.
 */
#include "platform/desktop/X11Selection.h"

#if QUORLIN_HAVE_XCB

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Lets unique_ptr release the replies and events xcb hands back, which are freed with free.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Owns one connection to the display in DISPLAY, closed with the object; xcb_connect returns an
// object even on failure, so ok() must be checked before use.
class Connection
{
public:
    Connection()
        : m_c(xcb_connect(nullptr, nullptr))
    {
    }
    ~Connection() { xcb_disconnect(m_c); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* get() const { return m_c; }
    bool ok() const { return xcb_connection_has_error(m_c) == 0; }

    // Interns with only_if_exists 0, so an unknown name is created; NONE comes only when no reply
    // does.
    xcb_atom_t atom(const char* name) const
    {
        const auto cookie = xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name);
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_c, cookie, nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::string atomName(xcb_atom_t atom) const
    {
        if (atom == XCB_ATOM_NONE)
            return {};
        const Reply<xcb_get_atom_name_reply_t> reply(
            xcb_get_atom_name_reply(m_c, xcb_get_atom_name(m_c, atom), nullptr));
        if (!reply)
            return {};
        return std::string(xcb_get_atom_name_name(reply.get()),
                           std::size_t(xcb_get_atom_name_name_length(reply.get())));
    }

    // The next event of `type` (for PropertyNotify, on `property`), waiting no later than `deadline`.
    Reply<xcb_generic_event_t> waitFor(uint8_t type, xcb_atom_t property, Clock::time_point deadline) const
    {
        for (;;) {
            // Queued events are drained first; each one that does not match is freed and is lost
            // to later waits.
            while (xcb_generic_event_t* raw = xcb_poll_for_event(m_c)) {
                Reply<xcb_generic_event_t> event(raw);
                // The top bit marks events another client sent with SendEvent, as an owner's
                // SelectionNotify is, so it is masked off.
                const uint8_t kind = event->response_type & 0x7f;
                if (kind != type)
                    continue;
                if (kind == XCB_PROPERTY_NOTIFY) {
                    const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
                    // Only a new value of our property counts; the deletions takeProperty causes
                    // raise PropertyNotify too.
                    if (notify->atom != property || notify->state != XCB_PROPERTY_NEW_VALUE)
                        continue;
                }
                return event;
            }
            if (!ok())
                return nullptr;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return nullptr;
            // The extra millisecond keeps poll from waking just short of the deadline after the
            // rounding down, which would loop once more for nothing.
            pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
            ::poll(&fd, 1, int(left.count()) + 1);
        }
    }

private:
    xcb_connection_t* m_c;
};

struct Property
{
    xcb_atom_t type = XCB_ATOM_NONE;
    uint8_t format = 0;
    std::string bytes;
};

// Reads and deletes the property.
std::optional<Property> takeProperty(const Connection& c, xcb_window_t window, xcb_atom_t property)
{
    constexpr uint32_t Longs = 1u << 24; // 64 MB in 32-bit units, more than any clipboard text we take
    // delete is 1, so the server removes the property once it is read in full; for INCR that
    // deletion tells the owner to send the next piece.
    const auto cookie = xcb_get_property(c.get(), 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, Longs);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c.get(), cookie, nullptr));
    if (!reply)
        return std::nullopt;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    return Property{reply->type, reply->format, std::string(bytes, std::size_t(std::max(length, 0)))};
}

// Given carries a value, Refused lets the caller try the next name, and Late ends the whole read.
enum class Answer { Given, Refused, Late };

// Asks the owner of `selection` for `target` into `property` of `window`, following a value that comes in
// pieces (INCR) to its end; the pieces' type and format are the value's.
Answer fetch(const Connection& c, xcb_window_t window, xcb_atom_t selection, xcb_atom_t target, xcb_atom_t property,
             Clock::time_point deadline, Property& value)
{
    xcb_convert_selection(c.get(), window, selection, target, property, XCB_CURRENT_TIME);
    xcb_flush(c.get());
    // SelectionNotify reaches the window without an event mask; the property argument is ignored
    // for this type.
    const Reply<xcb_generic_event_t> event = c.waitFor(XCB_SELECTION_NOTIFY, XCB_ATOM_NONE, deadline);
    if (!event)
        return Answer::Late;
    if (reinterpret_cast<xcb_selection_notify_event_t*>(event.get())->property == XCB_ATOM_NONE)
        return Answer::Refused; // no owner, or not in this form
    std::optional<Property> first = takeProperty(c, window, property);
    xcb_flush(c.get());
    if (!first)
        return Answer::Refused;
    // A first value of type INCR only announces a transfer in pieces; its bytes are dropped, and
    // the deletion in takeProperty has already asked for the first piece.
    if (first->type != c.atom("INCR")) {
        value = std::move(*first);
        return Answer::Given;
    }
    // A large value comes in pieces, each announced by a new value of the property; an empty piece ends it.
    value = Property{};
    // Example: pieces of 4, 4 and 0 bytes leave 8 bytes in value, with the type and format of the
    // first piece.
    for (bool firstPiece = true;; firstPiece = false) {
        if (!c.waitFor(XCB_PROPERTY_NOTIFY, property, deadline))
            return Answer::Late;
        const std::optional<Property> piece = takeProperty(c, window, property);
        xcb_flush(c.get());
        if (!piece)
            return Answer::Refused;
        if (firstPiece) {
            value.type = piece->type;
            value.format = piece->format;
        }
        if (piece->bytes.empty())
            return Answer::Given;
        value.bytes += piece->bytes;
    }
}

// The atoms the owner lists as its targets; nothing when it does not say.
std::optional<std::vector<xcb_atom_t>> targetsOf(const Property& listed)
{
    // TARGETS must come as 32-bit items; any other format counts as no list, so every name is then
    // tried.
    if (listed.format != 32)
        return std::nullopt;
    // Each item arrives as four bytes, the size of xcb_atom_t: 12 bytes give 3 atoms, and a
    // trailing partial item is dropped.
    std::vector<xcb_atom_t> atoms(listed.bytes.size() / sizeof(xcb_atom_t));
    std::memcpy(atoms.data(), listed.bytes.data(), atoms.size() * sizeof(xcb_atom_t));
    return atoms;
}

} // namespace

ClipboardReplies ReadX11Selection(ClipboardMode mode, ClipboardForms forms, Clock::time_point deadline)
{
    ClipboardReplies replies;
    const Connection c;
    // A display that cannot be reached gives empty replies that are not late, the same as no
    // owner.
    if (!c.ok())
        return replies;
    const xcb_atom_t selection = mode == ClipboardMode::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY) : c.atom("CLIPBOARD");
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c.get(), xcb_get_selection_owner(c.get(), selection), nullptr));
    if (!owner || owner->owner == XCB_NONE)
        return replies;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data;
    // The owner writes the converted value into a property of this window, which needs
    // PropertyChange events for INCR pieces; closing the connection at the end frees it.
    const xcb_window_t window = xcb_generate_id(c.get());
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c.get(), XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t property = c.atom("QUORLIN_CLIPBOARD_TEXT");

    Property value;
    std::optional<std::vector<xcb_atom_t>> targets;
    // TARGETS and each form are fetched into the same property, and each Given answer overwrites
    // value.
    switch (fetch(c, window, selection, c.atom("TARGETS"), property, deadline, value)) {
    case Answer::Late:
        replies.late = true;
        return replies;
    case Answer::Given:
        targets = targetsOf(value);
        break;
    case Answer::Refused:
        break; // an owner that does not list its targets is asked for each name in turn
    }
    for (const ClipboardFormNames& row : ClipboardFormTable()) {
        std::vector<xcb_atom_t> candidates;
        for (const std::string_view name : row.names) {
            const xcb_atom_t atom = c.atom(std::string(name).c_str());
            if (!targets || std::find(targets->begin(), targets->end(), atom) != targets->end())
                candidates.push_back(atom);
        }
        // Without a list of targets only a read tells whether a form is there.
        if (!candidates.empty() && (targets || !forms.has(row.form)))
            replies.offered |= row.form;
        // Forms not asked for are only reported, never read.
        if (!forms.has(row.form))
            continue;
        for (const xcb_atom_t candidate : candidates) {
            // A refusal moves on to the next candidate; a form whose candidates all refuse gets no
            // reply.
            const Answer answer = fetch(c, window, selection, candidate, property, deadline, value);
            if (answer == Answer::Late) {
                replies.late = true;
                return replies;
            }
            if (answer == Answer::Given) {
                replies.offered |= row.form;
                // The type is the name the owner gave the value, which ContentOf checks, and the
                // format is as it came.
                replies.replies.push_back({row.form, c.atomName(value.type), value.format, std::move(value.bytes)});
                break;
            }
        }
    }
    return replies;
}

#endif
