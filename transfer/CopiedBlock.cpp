#include "transfer/CopiedBlock.h"

#include "arithmetic/ExportText.h"
#include "arithmetic/FullValue.h"
#include "transfer/MarkupText.h"

namespace {

// The full value for the attributes, or empty where a sheet's double cannot hold it.
std::string attributeValue(const std::optional<Extended>& value)
{
    if (!value || !HoldsAsDouble(*value))
        return std::string();
    return FullValueTextForDoubles(*value);
}

} // namespace

CopiedBlock WriteCopiedBlock(const CopiedRows& rows)
{
    CopiedBlock block;
    // The charset is stated because a sheet reading HTML without one takes it for Latin-1.
    block.html = "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"></head>"
                 "<body><table>\n";
    for (const std::vector<CopiedCell>& row : rows) {
        block.html += "<tr>";
        bool first = true;
        for (const CopiedCell& cell : row) {
            if (!first)
                block.text += '\t';
            first = false;
            block.text += cell.text;

            const std::string value = attributeValue(cell.value);
            if (value.empty()) {
                block.html += "<td>";
            } else {
                // One sheet reads sdval only beside an sdnum; "General" keeps the sheet's own number format.
                block.html += "<td sdval=\"" + value + "\" sdnum=\"1033;0;General\" x:num=\"" + value + "\">";
            }
            AppendMarkupText(block.html, cell.text);
            block.html += "</td>";
        }
        block.text += '\n';
        block.html += "</tr>\n";
    }
    block.html += "</table></body></html>\n";
    return block;
}

ExportOffer WriteExportOffer(const CopiedRows& rows)
{
    std::vector<std::vector<std::string>> texts;
    texts.reserve(rows.size());
    for (const std::vector<CopiedCell>& row : rows) {
        std::vector<std::string>& line = texts.emplace_back();
        for (const CopiedCell& cell : row)
            line.push_back(cell.text);
    }
    ExportOffer offer;
    offer.text = ExportText(texts);
    offer.csv = offer.text;
    offer.html = WriteCopiedBlock(rows).html;
    return offer;
}
