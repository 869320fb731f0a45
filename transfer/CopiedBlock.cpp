/*
 * Writes copied cells in the clipboard forms: a tab-separated text of the shown texts and, through
 * copiedHtml, an HTML table whose numeric cells also carry the value from SheetValueText.
 * WriteCopiedBlock and WriteExportOffer share that table and differ in their plain text.
 */
#include "transfer/CopiedBlock.h"

#include "arithmetic/ExportText.h"
#include "arithmetic/FullValue.h"
#include "transfer/MarkupText.h"

std::string SheetValueText(const std::optional<Extended>& value)
{
    // A missing value and one HoldsAsDouble rejects both give an empty text, which copiedHtml
    // takes as a cell without value attributes.
    if (!value || !HoldsAsDouble(*value))
        return std::string();
    return FullValueTextForDoubles(*value);
}

namespace {

std::string copiedHtml(const CopiedRows& rows)
{
    // The charset is stated because a sheet reading HTML without one takes it for Latin-1.
    std::string html = "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"></head>"
                       "<body><table>\n";
    for (const std::vector<CopiedCell>& row : rows) {
        html += "<tr>";
        for (const CopiedCell& cell : row) {
            // The same value text fills all three attributes, while the cell's content stays its
            // shown text, markup-escaped.
            const std::string value = SheetValueText(cell.value);
            if (value.empty()) {
                html += "<td>";
            } else {
                // One sheet reads sdval only beside an sdnum; "General" keeps the sheet's own number format.
                html += "<td sdval=\"" + value + "\" sdnum=\"1033;0;General\" x:num=\"" + value + "\">";
            }
            AppendMarkupText(html, cell.text);
            html += "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table></body></html>\n";
}

} // namespace

CopiedBlock WriteCopiedBlock(const CopiedRows& rows)
{
    CopiedBlock block;
    for (const std::vector<CopiedCell>& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            block.text += (i ? "\t" : "") + row[i].text;
        block.text += '\n';
    }
    block.html = copiedHtml(rows);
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
    // csv is a copy of text.
    offer.csv = offer.text;
    offer.html = copiedHtml(rows);
    return offer;
}
