/*
 * Reads and writes the clipboard XML of one sheet program. ReadGnumericClipboard feeds the text in
 * 64 KiB chunks to a libxml2 SAX2 push parser. The callbacks from rangeEvents find the RangeReader
 * through the context's _private pointer and hand it each element start, element end and text run.
 * RangeReader sizes the block from the ClipboardRange attributes and then fills each Cell at its
 * row and column less the range's base. stopWhenDone halts the parser once the reader is done.
 * WriteGnumericClipboard writes a range based at 0 with one Cell per non-empty cell.
 */
#include "transfer/GnumericClipboard.h"

#include "arithmetic/FullValue.h"
#include "transfer/MarkupText.h"
#include "transfer/PastedField.h"

#include <libxml/parser.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>

namespace {

// The value types of a cell in that XML.
constexpr int FloatValue = 40;
constexpr int StringValue = 60;

// Collects one range from SAX events. A range element must come before its cells, since cells are
// taken only once the block has rows. The first range either sizes the block or ends reading.
class RangeReader
{
public:
    RangeReader(BlockRoom room, const NumberSeparators& separators)
        : m_room(room)
        , m_separators(separators)
    {
    }

    // The SAX2 callback passes the local name, so "gnm:ClipboardRange" arrives as
    // "ClipboardRange".
    void startElement(std::string_view name, const xmlChar** attributes, int count)
    {
        if (m_done)
            return;
        if (name == "ClipboardRange") {
            m_rows = attribute(attributes, count, "Rows");
            m_cols = attribute(attributes, count, "Cols");
            // A negative base is taken as 0.
            m_baseRow = std::max(attribute(attributes, count, "BaseRow"), 0);
            m_baseCol = std::max(attribute(attributes, count, "BaseCol"), 0);
            // A size that is missing, zero, negative or unreadable (attribute gives -1) ends
            // reading, and result then gives nothing.
            if (m_rows <= 0 || m_cols <= 0) {
                m_done = true;
            } else if (m_rows > m_room.rows || m_cols > m_room.cols) {
                m_tooLarge = true;
                m_done = true;
            } else {
                // For example, Rows="2" Cols="3" gives two rows of three empty fields for the
                // cells to fill.
                m_block.rows.assign(std::size_t(m_rows), std::vector<std::string>(std::size_t(m_cols)));
            }
        } else if (name == "Cell" && !m_block.rows.empty()) {
            // Positions are relative to the base: BaseRow="5" with Row="6" lands in row 1.
            m_row = attribute(attributes, count, "Row") - m_baseRow;
            m_col = attribute(attributes, count, "Col") - m_baseCol;
            m_type = attribute(attributes, count, "ValueType");
            m_inCell = true;
            m_text.clear();
            // A formula's cell holds the formula; its value is an attribute.
            m_value = text(attributes, count, "Value");
        }
    }

    void endElement(std::string_view name)
    {
        // Only the end of a Cell begun by startElement stores anything; other end tags pass.
        if (m_done || name != "Cell" || !m_inCell)
            return;
        m_inCell = false;
        // A cell outside the stated range is dropped without ending the read.
        if (m_row < 0 || m_row >= m_rows || m_col < 0 || m_col >= m_cols)
            return;
        // A Value attribute, even an empty one, takes precedence over the element's text.
        const std::string& value = m_value ? *m_value : m_text;
        std::string field;
        if (m_type == FloatValue)
            field = FullValueFieldText(ShortestFullValueText(value), m_separators);
        // When the full-value reading gives nothing, or the cell is not a FloatValue, the value is
        // read as pasted text instead.
        if (field.empty())
            field = PastedFieldText(value, m_separators);
        // A later cell at the same position replaces an earlier one.
        m_block.rows[std::size_t(m_row)][std::size_t(m_col)] = std::move(field);
    }

    void characters(std::string_view text)
    {
        if (!m_done && m_inCell)
            m_text += text;
    }

    bool done() const { return m_done; }

    std::optional<PastedBlock> result()
    {
        if (m_tooLarge)
            return PastedBlock{PastedBlock::Fit::TooLarge, {}};
        // No range was read, or its size was refused as zero or less.
        if (m_block.rows.empty())
            return std::nullopt;
        // A range of empty cells pastes as empty cells, as the sheet pastes it.
        m_block.fit = PastedBlock::Fit::Fits;
        return std::move(m_block);
    }

private:
    // A whole-number attribute of a SAX2 element (localname, prefix, URI, value, end per attribute); 0 when
    // missing.
    static int attribute(const xmlChar** attributes, int count, std::string_view name)
    {
        // SAX2 gives five pointers per attribute; the value runs from entry[3] to entry[4] and has
        // no terminating null, so from_chars is given its end.
        for (int i = 0; i < count; ++i) {
            const xmlChar** entry = attributes + 5 * i;
            if (name != reinterpret_cast<const char*>(entry[0]))
                continue;
            const char* begin = reinterpret_cast<const char*>(entry[3]);
            const char* end = reinterpret_cast<const char*>(entry[4]);
            int value = 0;
            const std::from_chars_result read = std::from_chars(begin, end, value);
            // Leading digits are enough ("12x" reads as 12); a value with no leading number, such
            // as "x" or "+3", gives -1.
            return read.ec == std::errc() ? value : -1;
        }
        return 0;
    }

    // Returns the raw value of an attribute, or nothing when it is absent, so absence and an empty
    // value stay distinct.
    static std::optional<std::string> text(const xmlChar** attributes, int count, std::string_view name)
    {
        for (int i = 0; i < count; ++i) {
            const xmlChar** entry = attributes + 5 * i;
            if (name == reinterpret_cast<const char*>(entry[0]))
                return std::string(reinterpret_cast<const char*>(entry[3]), reinterpret_cast<const char*>(entry[4]));
        }
        return std::nullopt;
    }

    BlockRoom m_room;
    NumberSeparators m_separators;
    PastedBlock m_block;
    // The current cell's Value attribute, when it has one.
    std::optional<std::string> m_value;
    int m_rows = 0;
    int m_cols = 0;
    int m_baseRow = 0;
    int m_baseCol = 0;
    int m_row = 0;
    int m_col = 0;
    int m_type = 0;
    bool m_inCell = false;
    bool m_tooLarge = false;
    bool m_done = false;
    // Text of the current cell, appended over as many characters events as the parser splits it
    // into.
    std::string m_text;
};

// Relies on _private having been set to the reader before the first chunk is parsed.
RangeReader& readerOf(void* context)
{
    return *static_cast<RangeReader*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

void stopWhenDone(void* context)
{
    // Called after start and end events only, since characters never sets done.
    if (readerOf(context).done())
        xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

xmlSAXHandler rangeEvents()
{
    xmlSAXHandler events;
    // The handler is zeroed so every callback not set here stays null, and XML_SAX2_MAGIC makes
    // libxml2 use the namespace-aware startElementNs and endElementNs.
    std::memset(&events, 0, sizeof events);
    events.initialized = XML_SAX2_MAGIC;
    events.startElementNs = [](void* context, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**,
                               int count, int, const xmlChar** attributes) {
        readerOf(context).startElement(reinterpret_cast<const char*>(name), attributes, count);
        stopWhenDone(context);
    };
    events.endElementNs = [](void* context, const xmlChar* name, const xmlChar*, const xmlChar*) {
        readerOf(context).endElement(reinterpret_cast<const char*>(name));
        stopWhenDone(context);
    };
    events.characters = [](void* context, const xmlChar* text, int length) {
        readerOf(context).characters(std::string_view(reinterpret_cast<const char*>(text), std::size_t(length)));
    };
    // CDATA counts as cell text, the same as characters.
    events.cdataBlock = events.characters;
    return events;
}

struct ContextDeleter
{
    void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
};

} // namespace

std::optional<PastedBlock> ReadGnumericClipboard(std::string_view xml, BlockRoom room,
                                                 const NumberSeparators& separators)
{
    RangeReader reader(room, separators);
    xmlSAXHandler events = rangeEvents();
    const std::unique_ptr<xmlParserCtxt, ContextDeleter> context(
        xmlCreatePushParserCtxt(&events, nullptr, nullptr, 0, nullptr));
    if (!context)
        return std::nullopt;
    context->_private = &reader;
    // NONET keeps the parser from fetching anything over the network; NOERROR and NOWARNING
    // silence its reports.
    xmlCtxtUseOptions(context.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    constexpr std::size_t Piece = 64 * 1024;
    std::size_t at = 0;
    // Stops early once the reader is done or the parser has disabled SAX, after xmlStopParser or a
    // fatal error; each chunk is at most 64 KiB, so int(length) cannot overflow.
    while (at < xml.size() && !reader.done() && !context->disableSAX) {
        const std::size_t length = std::min(Piece, xml.size() - at);
        xmlParseChunk(context.get(), xml.data() + at, int(length), 0);
        at += length;
    }
    if (!reader.done() && !context->disableSAX)
        xmlParseChunk(context.get(), nullptr, 0, 1);
    return reader.result();
}

std::string WriteGnumericClipboard(const CopiedRows& rows)
{
    // Column count is the longest row's length; no rows gives Cols="0", which
    // ReadGnumericClipboard reads back as nothing.
    std::size_t cols = 0;
    for (const std::vector<CopiedCell>& row : rows)
        cols = std::max(cols, row.size());
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gnm:ClipboardRange xmlns:gnm=\"http://www.gnumeric.org/v10.dtd\" Cols=\""
                      + std::to_string(cols) + "\" Rows=\"" + std::to_string(rows.size())
                      + "\" BaseCol=\"0\" BaseRow=\"0\">\n<gnm:Cells>\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const CopiedCell& cell = rows[r][c];
            // A cell with neither text nor value is left out; a reader leaves it empty.
            if (cell.text.empty() && !cell.value)
                continue;
            const std::string value = SheetValueText(cell.value);
            xml += "<gnm:Cell Row=\"" + std::to_string(r) + "\" Col=\"" + std::to_string(c) + "\" ValueType=\""
                   + std::to_string(value.empty() ? StringValue : FloatValue) + "\">";
            AppendMarkupText(xml, value.empty() ? cell.text : value);
            xml += "</gnm:Cell>\n";
        }
    }
    return xml + "</gnm:Cells>\n</gnm:ClipboardRange>\n";
}
