#include "transfer/HtmlTable.h"

#include "transfer/HtmlPrefilter.h"
#include "transfer/HtmlSyntax.h"
#include "transfer/PastedField.h"
#include "transfer/SpannedRows.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Elements that show apart from the text around them: a cell's parts in them are kept apart by a blank.
bool isBlockElement(std::string_view name)
{
    static constexpr std::string_view Blocks[] = {
        "br",      "p",          "div",    "li",      "ul",      "ol",      "dl",    "dt",    "dd",
        "table",   "tr",         "td",     "th",      "h1",      "h2",      "h3",    "h4",    "h5",
        "h6",      "blockquote", "pre",    "hr",      "section", "article", "thead", "tbody", "tfoot",
        "caption", "header",     "footer", "address", "figure",  "center",  "form",
    };
    return std::find(std::begin(Blocks), std::end(Blocks), name) != std::end(Blocks);
}

// The value of an attribute, or null.
const char* attributeOf(const xmlChar** attributes, std::string_view name)
{
    for (int i = 0; attributes && attributes[i]; i += 2) {
        if (name == reinterpret_cast<const char*>(attributes[i]))
            return attributes[i + 1] ? reinterpret_cast<const char*>(attributes[i + 1]) : "";
    }
    return nullptr;
}

// Hidden by its style (display:none) or by the hidden attribute.
bool isHidden(const xmlChar** attributes)
{
    if (attributeOf(attributes, "hidden"))
        return true;
    const char* style = attributeOf(attributes, "style");
    if (!style)
        return false;
    std::string compact;
    for (const char* c = style; *c; ++c) {
        if (!IsHtmlSpace(*c))
            compact += char(std::tolower(static_cast<unsigned char>(*c)));
    }
    return compact.find("display:none") != std::string::npos;
}

// A span attribute as a browser reads it: its leading digits, within [least, most]; `least` when absent.
int spanOf(const xmlChar** attributes, std::string_view name, int least, int most)
{
    const char* value = attributeOf(attributes, name);
    if (!value)
        return std::max(least, 1);
    while (IsHtmlSpace(*value))
        ++value;
    long long span = 0;
    bool digits = false;
    for (; *value >= '0' && *value <= '9'; ++value) {
        digits = true;
        span = std::min<long long>(span * 10 + (*value - '0'), most);
    }
    return digits ? std::clamp(int(span), least, most) : std::max(least, 1);
}

// What the parser's callbacks build, one event at a time.
class TableReader
{
public:
    TableReader(const HtmlPrefilter& prefilter, BlockRoom room, const NumberSeparators& separators)
        : m_prefilter(prefilter)
        , m_room(room)
        , m_separators(separators)
        , m_groups{SpannedRows(room.cols), SpannedRows(room.cols), SpannedRows(room.cols)}
    {
    }

    void startElement(std::string_view name, const xmlChar** attributes)
    {
        if (m_done)
            return;
        if (name == HtmlPrefilter::RunElement) {
            // Text set aside before parsing, where it stood.
            const char* number = attributeOf(attributes, "n");
            if (number && m_hidden == 0)
                characters(m_prefilter.run(std::size_t(std::strtoull(number, nullptr, 10))));
            return;
        }
        if (m_hidden > 0) {
            ++m_hidden;
            return;
        }
        if (name == "table")
            ++m_tableDepth;
        if (m_tableDepth == 0)
            return;
        if (m_tableDepth > 1 || !IsTableStructure(name)) {
            if (m_inCell && isHidden(attributes))
                m_hidden = 1;
            else if (m_inCell && isBlockElement(name))
                m_partBreak = true;
            return;
        }
        if (name == "thead" || name == "tbody" || name == "tfoot") {
            endCell();
            m_group = name == "thead" ? Head : name == "tfoot" ? Foot : Body;
            // A row does not go on into another group.
            m_inRow = false;
        } else if (name == "tr") {
            endCell();
            if (isHidden(attributes)) {
                m_inRow = false;
                m_hidden = 1;
                return;
            }
            if (m_rowCount == m_room.rows)
                return stop();
            ++m_rowCount;
            m_groups[m_group].startRow();
            m_inRow = true;
        } else if (name == "td" || name == "th") {
            endCell();
            if (isHidden(attributes)) {
                m_hidden = 1;
                return;
            }
            if (!m_inRow) {
                // A cell before any <tr> opens a row of its own, as browsers read it.
                startElement("tr", nullptr);
                if (m_done)
                    return;
            }
            m_inCell = true;
            m_partBreak = false;
            m_cellText.clear();
            m_pieces.clear();
            m_fullValue.clear();
            m_colspan = spanOf(attributes, "colspan", 1, 1000);
            m_rowspan = spanOf(attributes, "rowspan", 0, 65534);
            if (m_rowspan == 0)
                m_rowspan = m_room.rows;
            readFullValue(attributes);
        }
    }

    void endElement(std::string_view name)
    {
        if (m_done || m_tableDepth == 0 || name == HtmlPrefilter::RunElement)
            return;
        if (m_hidden > 0) {
            --m_hidden;
            return;
        }
        if (name == "table") {
            if (--m_tableDepth == 0) {
                endCell();
                m_done = true;
            } else if (m_inCell) {
                m_partBreak = true;
            }
        } else if (m_tableDepth == 1 && (name == "td" || name == "th")) {
            endCell();
        } else if (m_tableDepth == 1 && name == "tr") {
            endCell();
            m_inRow = false;
        } else if (m_tableDepth == 1 && (name == "thead" || name == "tbody" || name == "tfoot")) {
            endCell();
            m_group = Body;
            m_inRow = false;
        } else if (m_inCell && isBlockElement(name)) {
            m_partBreak = true;
        }
    }

    void characters(std::string_view text)
    {
        if (m_done || !m_inCell || m_hidden > 0)
            return;
        // Blanks in HTML show as one; a break between parts shows as one too.
        std::size_t at = 0;
        while (at < text.size()) {
            if (IsHtmlSpace(text[at])) {
                m_partBreak = m_partBreak || !cellEmpty();
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < text.size() && !IsHtmlSpace(text[end]))
                ++end;
            if (m_partBreak && !cellEmpty())
                m_cellText += ' ';
            m_partBreak = false;
            m_cellText.append(text, at, end - at);
            if (m_cellText.size() >= Piece)
                m_pieces.push_back(std::exchange(m_cellText, std::string()));
            at = end;
        }
    }

    bool done() const { return m_done; }

    // The table read so far, its row groups in the order a sheet shows them; nothing when no cell was seen.
    std::optional<PastedBlock> result()
    {
        endCell();
        if (m_tooLarge)
            return PastedBlock{PastedBlock::Fit::TooLarge, {}};
        if (!m_sawCell)
            return std::nullopt;
        PastedBlock block{PastedBlock::Fit::Fits, {}};
        int width = 0;
        for (const SpannedRows& group : m_groups)
            width = std::max(width, group.width());
        for (SpannedRows& group : m_groups)
            group.appendTo(block.rows, width);
        return block;
    }

private:
    enum Group { Head, Body, Foot };

    void readFullValue(const xmlChar** attributes)
    {
        for (int i = 0; attributes && attributes[i]; i += 2) {
            const std::string_view name(reinterpret_cast<const char*>(attributes[i]));
            const char* value = reinterpret_cast<const char*>(attributes[i + 1]);
            // An x:num with no value says the cell's text is its value, which the text rule reads.
            if ((name == "sdval" || name == "x:num") && value && m_fullValue.empty())
                m_fullValue = FullValueFieldText(value, m_separators);
        }
    }

    void endCell()
    {
        if (!m_inCell)
            return;
        m_inCell = false;
        m_sawCell = true;
        std::string field = m_fullValue.empty() ? StoredFieldText(joinedText(), m_separators) : std::move(m_fullValue);
        if (!m_groups[m_group].place(std::move(field), m_colspan, m_rowspan))
            stop();
        m_cellText.clear();
        m_fullValue.clear();
    }

    bool cellEmpty() const { return m_cellText.empty() && m_pieces.empty(); }

    std::string joinedText()
    {
        if (m_pieces.empty())
            return std::move(m_cellText);
        std::size_t size = m_cellText.size();
        for (const std::string& piece : m_pieces)
            size += piece.size();
        std::string text;
        text.reserve(size);
        for (std::string& piece : m_pieces) {
            text += piece;
            std::string().swap(piece);
        }
        text += m_cellText;
        m_pieces.clear();
        return text;
    }

    void stop()
    {
        m_tooLarge = true;
        m_done = true;
    }

    const HtmlPrefilter& m_prefilter;
    BlockRoom m_room;
    NumberSeparators m_separators;
    SpannedRows m_groups[3];
    Group m_group = Body;
    int m_rowCount = 0;
    int m_tableDepth = 0;
    int m_hidden = 0; // open elements inside a hidden one, itself included
    int m_colspan = 1;
    int m_rowspan = 1;
    bool m_inRow = false;
    bool m_inCell = false;
    bool m_partBreak = false;
    bool m_sawCell = false;
    bool m_tooLarge = false;
    bool m_done = false;
    // A cell's text in pieces of about Piece bytes, joined once at its end: a huge cell is held about twice at
    // most, not the four times a doubling buffer comes to.
    static constexpr std::size_t Piece = 1 << 20;
    std::vector<std::string> m_pieces;
    std::string m_cellText;
    std::string m_fullValue;
};

TableReader& readerOf(void* context)
{
    return *static_cast<TableReader*>(static_cast<htmlParserCtxtPtr>(context)->_private);
}

std::string_view nameOf(const xmlChar* name)
{
    return name ? std::string_view(reinterpret_cast<const char*>(name)) : std::string_view();
}

// Stops the parser as soon as the reader has what it needs, so the rest of the text is not read.
void stopWhenDone(void* context)
{
    if (readerOf(context).done())
        xmlStopParser(static_cast<htmlParserCtxtPtr>(context));
}

htmlSAXHandler tableEvents()
{
    htmlSAXHandler events;
    std::memset(&events, 0, sizeof events);
    events.startElement = [](void* context, const xmlChar* name, const xmlChar** attributes) {
        readerOf(context).startElement(nameOf(name), attributes);
        stopWhenDone(context);
    };
    events.endElement = [](void* context, const xmlChar* name) {
        readerOf(context).endElement(nameOf(name));
        stopWhenDone(context);
    };
    events.characters = [](void* context, const xmlChar* text, int length) {
        readerOf(context).characters(std::string_view(reinterpret_cast<const char*>(text), std::size_t(length)));
    };
    events.ignorableWhitespace = events.characters;
    // Script and style text is no part of a cell's value.
    events.cdataBlock = [](void*, const xmlChar*, int) {};
    return events;
}

struct ContextDeleter
{
    void operator()(htmlParserCtxtPtr context) const { htmlFreeParserCtxt(context); }
};

} // namespace

std::optional<PastedBlock> ReadHtmlTable(std::string_view html, BlockRoom room, const NumberSeparators& separators)
{
    HtmlPrefilter prefilter(html);
    TableReader reader(prefilter, room, separators);
    htmlSAXHandler events = tableEvents();
    const std::unique_ptr<htmlParserCtxt, ContextDeleter> context(
        htmlCreatePushParserCtxt(&events, nullptr, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8));
    if (!context)
        return std::nullopt;
    context->_private = &reader;
    htmlCtxtUseOptions(context.get(), HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET
                                          | HTML_PARSE_IGNORE_ENC);
    // Fed in pieces, so that a table that ends, or stops fitting, early leaves the rest unread.
    constexpr std::size_t Piece = 64 * 1024;
    std::string piece;
    bool more = true;
    while (more && !reader.done() && !context->disableSAX) {
        piece.clear();
        more = prefilter.next(piece, Piece);
        htmlParseChunk(context.get(), piece.data(), int(piece.size()), 0);
    }
    if (!reader.done() && !context->disableSAX)
        htmlParseChunk(context.get(), nullptr, 0, 1);
    return reader.result();
}
