#pragma once

#include "platform/desktop/ClipboardContent.h"
#include "platform/desktop/ClipboardReply.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

// No read waits longer than this for another program to answer.
inline constexpr int ClipboardReadTimeoutMs = 1000;

// What the door keeps of a clipboard (or the selection) while it reads it: whether a read is under way, what
// that read asked for, and who waits for an answer.
struct ClipboardReadQueue
{
    struct Answer
    {
        ClipboardForms offered;
        std::optional<ClipboardContent> content;
    };
    struct Asker
    {
        QPointer<QObject> context;
        ClipboardForms wants; // none: only what is offered
        std::function<void(Answer)> answer;
    };

    bool underWay = false;
    ClipboardForms asked;
    std::vector<Asker> waiting;
};

// The clipboard as the program sees it. The real one is used unless a test installs a stand-in with
// SeamGuard<ClipboardService> (platform/Seam.h).
class ClipboardService
{
public:
    virtual ~ClipboardService() = default;
    // Hands the content over; the caller then asks owns() whether it took.
    virtual void place(ClipboardMode mode, const ClipboardContent& content) = 0;
    // Whether this program holds the clipboard or the selection now.
    virtual bool owns(ClipboardMode mode) const = 0;
    virtual bool supportsSelection() const = 0;
    // Asks the owner what it offers and for `forms` (none: only what it offers) and returns at once;
    // `done` runs later on the GUI thread, always exactly once, within ClipboardReadTimeoutMs.
    virtual void request(ClipboardMode mode, ClipboardForms forms, std::function<void(ClipboardReplies)> done) = 0;

    // The door's reads of this clipboard; a stand-in starts with none under way.
    ClipboardReadQueue& readQueue(ClipboardMode mode) { return m_readQueues[mode == ClipboardMode::Selection ? 1 : 0]; }

private:
    ClipboardReadQueue m_readQueues[2];
};
