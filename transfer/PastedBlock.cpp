/*
 * Reads pasted text into a PastedBlock bounded by a BlockRoom. NextLine cuts a text into lines for
 * readers that go line by line. BlockBuilder lets a reader gather rows and fields, and refuses
 * once either count passes the room. ReadTabSeparatedBlock scans tab-separated text itself, keeps
 * only views until every line is known to fit, and converts the fields with PastedFieldText at the
 * end.
 */
#include "transfer/PastedBlock.h"

#include "transfer/PastedField.h"

#include <algorithm>

int PastedBlock::width() const
{
    // Rows without fields count as zero, so take treats a block of only empty rows as Empty.
    std::size_t widest = 0;
    for (const std::vector<std::string>& row : rows)
        widest = std::max(widest, row.size());
    return int(widest);
}

std::string_view NextLine(std::string_view text, std::size_t& at)
{
    // A search for each of the two bytes, a window at a time, so that a long line is scanned once and a short
    // one is not searched beyond.
    constexpr std::size_t Window = 4096;
    std::size_t end = at;
    while (end < text.size()) {
        const std::string_view window = text.substr(end, Window);
        // npos is the largest size_t, so the minimum is the nearer break, or npos when the window
        // holds neither; for "ab\r\ncd" at 0 it is 2, the line is "ab" and at moves to 4.
        const std::size_t found = std::min(window.find('\n'), window.find('\r'));
        if (found != std::string_view::npos) {
            end += found;
            break;
        }
        end += window.size();
    }
    const std::string_view line = text.substr(at, end - at);
    at = end;
    // A line that runs to the end of the text has no break to skip, and at stays at text.size().
    if (at < text.size())
        at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    return line;
}

bool BlockBuilder::startRow()
{
    // Clearing the rows on refusal frees what was gathered, and the flag keeps every later call
    // refusing.
    if (m_tooLarge || m_block.height() == m_room.rows) {
        m_tooLarge = true;
        m_block.rows.clear();
        return false;
    }
    m_block.rows.emplace_back();
    return true;
}

bool BlockBuilder::addField(std::string field)
{
    // A first field given without a startRow opens the first row.
    if (!m_tooLarge && m_block.rows.empty() && !startRow())
        return false;
    if (m_tooLarge || int(m_block.rows.back().size()) == m_room.cols) {
        m_tooLarge = true;
        m_block.rows.clear();
        return false;
    }
    m_block.rows.back().push_back(std::move(field));
    return true;
}

PastedBlock BlockBuilder::take()
{
    if (m_tooLarge)
        return PastedBlock{PastedBlock::Fit::TooLarge, {}};
    if (m_block.width() == 0)
        return PastedBlock{};
    m_block.fit = PastedBlock::Fit::Fits;
    return std::move(m_block);
}

PastedBlock ReadTabSeparatedBlock(std::string_view text, BlockRoom room, const NumberSeparators& separators)
{
    // The fields are kept as views into `text` until the whole block is known to fit.
    std::vector<std::vector<std::string_view>> lines;
    bool everyLineEndsInTab = true;
    bool someLineOneTooWide = false;
    const PastedBlock tooLarge{PastedBlock::Fit::TooLarge, {}};
    std::size_t at = 0;
    while (at < text.size()) {
        // This is checked only while text remains, so the empty last line after a final break
        // never counts against the rows.
        if (int(lines.size()) == room.rows)
            return tooLarge;
        std::vector<std::string_view> fields;
        std::size_t fieldStart = at;
        while (at < text.size() && text[at] != '\n' && text[at] != '\r') {
            if (text[at] == '\t') {
                fields.push_back(text.substr(fieldStart, at - fieldStart));
                fieldStart = at + 1;
                // One field more than the room is allowed for now: it may be the empty field after a closing tab.
                if (int(fields.size()) > room.cols)
                    return tooLarge;
            }
            ++at;
        }
        fields.push_back(text.substr(fieldStart, at - fieldStart));
        // A line needs at least one tab to end in one; a line without tabs is a single field,
        // empty or not.
        const bool endsInTab = fields.size() > 1 && fields.back().empty();
        everyLineEndsInTab = everyLineEndsInTab && endsInTab;
        someLineOneTooWide = someLineOneTooWide || int(fields.size()) > room.cols;
        // With room.cols 2, "a\tb\t" has three fields and is kept only while every line so far
        // ends in a tab; the first line without one refuses the block.
        if (someLineOneTooWide && !everyLineEndsInTab)
            return tooLarge;
        lines.push_back(std::move(fields));
        if (at < text.size())
            at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    }
    if (lines.empty())
        return PastedBlock{};

    PastedBlock block{PastedBlock::Fit::Fits, {}};
    block.rows.reserve(lines.size());
    for (std::vector<std::string_view>& fields : lines) {
        // Each line then ends in one empty field, which is dropped here.
        if (everyLineEndsInTab)
            fields.pop_back();
        std::vector<std::string>& row = block.rows.emplace_back();
        row.reserve(fields.size());
        for (const std::string_view field : fields)
            row.push_back(PastedFieldText(field, separators));
    }
    return block;
}
