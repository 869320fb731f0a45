/*
 * Routes every clipboard and selection write and read of the program to one ClipboardService: the
 * one installed through Seam when there is one, the desktop's otherwise. Reads are queued per mode
 * in the service's ClipboardReadQueue. ask adds an asker, startIfIdle starts one request for the
 * union of what all waiting askers want, and finish hands the decoded answer to each asker that
 * read covered. Askers the read did not cover are queued again, and their read starts before any
 * callback runs.
 */
#include "platform/desktop/Clipboard.h"

#include "platform/Seam.h"
#include "platform/desktop/SystemClipboard.h"

#include <QAction>
#include <QPointer>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

ClipboardService& service()
{
    static SystemClipboard system;
    ClipboardService* standIn = Seam<ClipboardService>::standIn();
    return standIn ? *standIn : system;
}

using Answer = ClipboardReadQueue::Answer;
using Asker = ClipboardReadQueue::Asker;

void finish(ClipboardService& clipboard, ClipboardMode mode, ClipboardReplies replies);

void startIfIdle(ClipboardService& clipboard, ClipboardMode mode)
{
    ClipboardReadQueue& reads = clipboard.readQueue(mode);
    // A read already under way takes newcomers in finish; an empty queue needs no read.
    if (reads.underWay || reads.waiting.empty())
        return;
    reads.underWay = true;
    reads.asked = {};
    // Example: one asker wants Text and another Text|Html, so the read asks for Text|Html and both
    // are covered in finish.
    for (const Asker& asker : reads.waiting)
        reads.asked |= asker.wants;
    clipboard.request(mode, reads.asked,
                      [&clipboard, mode](ClipboardReplies replies) { finish(clipboard, mode, std::move(replies)); });
}

// Everyone the read asked for gets its answer (the last of them the content itself, the others a copy);
// who wanted more than it asked for is asked for anew, unless the owner ran out of time.
void finish(ClipboardService& clipboard, ClipboardMode mode, ClipboardReplies replies)
{
    ClipboardReadQueue& reads = clipboard.readQueue(mode);
    // The queue is emptied before any callback, so askers added while answering wait for the next
    // read.
    std::vector<Asker> waiting = std::exchange(reads.waiting, {});
    reads.underWay = false;
    const bool late = replies.late;
    Answer answer{replies.offered, ContentOf(std::move(replies))};
    std::vector<Asker*> answered;
    for (Asker& asker : waiting) {
        // Askers whose QObject is gone are dropped without an answer.
        if (!asker.context)
            continue;
        // An asker wanting no forms is always covered, so any read answers it; a late read answers
        // everyone with what came so far.
        if (late || reads.asked.covers(asker.wants))
            answered.push_back(&asker);
        else
            reads.waiting.push_back(std::move(asker));
    }
    // Started before any answer runs, so a callback that asks again queues behind the re-asks.
    startIfIdle(clipboard, mode);
    for (std::size_t i = 0; i < answered.size(); ++i) {
        // An earlier answer can have destroyed this one's context (a menu closing, say).
        if (!answered[i]->context)
            continue;
        // Only the last answer is moved; the earlier ones get copies because answer is still
        // needed.
        answered[i]->answer(i + 1 == answered.size() ? std::move(answer) : answer);
    }
}

void ask(ClipboardMode mode, Asker asker)
{
    ClipboardService& clipboard = service();
    clipboard.readQueue(mode).waiting.push_back(std::move(asker));
    startIfIdle(clipboard, mode);
}

// The first line of a UTF-8 text, found before the text is converted: a line break is a single byte there.
QString firstLineOf(const std::string& text)
{
    const std::size_t end = text.find_first_of("\r\n");
    return QString::fromUtf8(text.data(), qsizetype(end == std::string::npos ? text.size() : end));
}

} // namespace

void PlaceOnClipboard(const ClipboardContent& content)
{
    ClipboardService& clipboard = service();
    clipboard.place(ClipboardMode::Clipboard, content);
    // place reports no failure itself; ownership afterwards is the only sign that the content
    // took.
    if (!clipboard.owns(ClipboardMode::Clipboard))
        throw std::runtime_error("Cannot open clipboard");
}

void PlaceTextOnClipboard(const std::string& text)
{
    PlaceOnClipboard({text, {}});
}

void PlaceTextOnSelection(const std::string& text)
{
    ClipboardService& clipboard = service();
    if (clipboard.supportsSelection())
        clipboard.place(ClipboardMode::Selection, {text, {}});
}

bool ClipboardSupportsSelection()
{
    return service().supportsSelection();
}

void RequestClipboard(QObject* context, ClipboardMode mode, std::function<void(std::optional<ClipboardContent>)> done,
                      ClipboardForms forms)
{
    ask(mode, {context, forms, [done = std::move(done)](Answer answer) { done(std::move(answer.content)); }});
}

void RequestClipboardForms(QObject* context, ClipboardMode mode, std::function<void(ClipboardForms)> done)
{
    // Wanting no forms lets this asker take any read's answer; a read of its own then asks only
    // what is offered.
    ask(mode, {context, {}, [done = std::move(done)](Answer answer) { done(answer.offered); }});
}

void RequestClipboardFirstLine(QObject* context, ClipboardMode mode, std::function<void(const QString&)> done)
{
    RequestClipboard(
        context, mode,
        [done = std::move(done)](std::optional<ClipboardContent> content) {
            // An empty QString comes alike from no owner, no text or a late owner.
            done(content ? firstLineOf(content->text) : QString());
        },
        ClipboardForm::Text);
}

void EnablePasteOnAnswer(QAction* paste)
{
    // The item stays off until the clipboard answers, and for good if paste is destroyed first,
    // since paste is the context.
    paste->setEnabled(false);
    RequestClipboardForms(paste, ClipboardMode::Clipboard,
                          [paste](ClipboardForms offered) { paste->setEnabled(offered.has(ClipboardForm::Text)); });
}
