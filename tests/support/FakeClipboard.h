#pragma once

#include "platform/Seam.h"
#include "platform/desktop/Clipboard.h"

#include <QObject>
#include <QTimer>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

// Stands in for the desktop's clipboard and primary selection for as long as it lives. Either can be held
// by "another program", which then keeps it whatever is handed over. Its owner answers a read on the next
// turn of the event loop; one that never answers ends its reads empty as at the deadline, only at once;
// a slow one answers only when the test says so. Whatever is unanswered when it goes ends as late.
class FakeClipboard : public ClipboardService
{
public:
    struct Store
    {
        std::optional<std::string> text; // nothing: no text offered
        std::string html;                // empty: no html offered
        // What the owner says its text is when it hands it over.
        std::string textType = "UTF8_STRING";
        int textFormat = 8;
        std::string csv{}; // empty: none offered, as each form below
        std::string sheetXml{};
    };

    FakeClipboard()
        : m_guard(this)
    {
    }
    ~FakeClipboard() override
    {
        silent = true;
        while (!m_unanswered.empty())
            answerOne();
    }

    void place(ClipboardMode mode, const ClipboardContent& placed) override
    {
        if (!held)
            store(mode) = {placed.text, placed.html, "UTF8_STRING", 8, placed.csv, placed.sheetXml};
    }
    bool owns(ClipboardMode) const override { return !held; }
    bool supportsSelection() const override { return true; }

    void request(ClipboardMode mode, ClipboardForms forms, std::function<void(ClipboardReplies)> done) override
    {
        ++reads;
        lastAsked = forms;
        m_unanswered.push_back({mode, forms, std::move(done)});
        if (!slow)
            QTimer::singleShot(0, &m_owner, [this] { answerOne(); });
    }

    // Answers every read made so far (not those the answers lead to), with what the stores hold now.
    void answer()
    {
        for (std::size_t n = m_unanswered.size(); n > 0; --n)
            answerOne();
    }

    Store& store(ClipboardMode mode) { return mode == ClipboardMode::Selection ? selection : content; }

    Store content{"old", {}}; // the clipboard
    Store selection;
    bool held = false;        // another program holds both and keeps them
    bool silent = false;      // their owner never answers a read
    bool slow = false;        // their owner answers only when answer() is called
    int reads = 0;            // reads asked of the owner so far
    ClipboardForms lastAsked; // what the last of them asked for (none: only what is offered)

private:
    struct Read
    {
        ClipboardMode mode;
        ClipboardForms forms;
        std::function<void(ClipboardReplies)> done;
    };

    void answerOne()
    {
        if (m_unanswered.empty())
            return;
        Read read = std::move(m_unanswered.front());
        m_unanswered.erase(m_unanswered.begin());
        read.done(replies(read.mode, read.forms));
    }

    ClipboardReplies replies(ClipboardMode mode, ClipboardForms forms)
    {
        ClipboardReplies replies;
        if (silent) {
            replies.late = true;
            return replies;
        }
        const Store& from = store(mode);
        if (from.text) {
            replies.offered |= ClipboardForm::Text;
            if (forms.has(ClipboardForm::Text))
                replies.replies.push_back({ClipboardForm::Text, from.textType, from.textFormat, *from.text});
        }
        for (const auto& [form, type, bytes] : {std::tuple{ClipboardForm::Html, "text/html", &from.html},
                                                {ClipboardForm::Csv, "text/csv", &from.csv},
                                                {ClipboardForm::SheetXml, "application/x-gnumeric", &from.sheetXml}}) {
            if (bytes->empty())
                continue;
            replies.offered |= form;
            if (forms.has(form))
                replies.replies.push_back({form, type, 8, *bytes});
        }
        return replies;
    }

    SeamGuard<ClipboardService> m_guard;
    QObject m_owner; // posts the answers; what it has not posted when it goes is answered at once
    std::vector<Read> m_unanswered;
};
