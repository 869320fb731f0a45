/*
 * Chooses the richest form of a paste: Gnumeric XML, then HTML, then the plain text, whose reader
 * always yields a block.
 */
#include "transfer/PasteReader.h"

#include "transfer/GnumericClipboard.h"
#include "transfer/HtmlTable.h"
#include "transfer/PastedText.h"

#include <optional>

PastedBlock ReadPastedForms(const PastedForms& forms, BlockRoom room, const NumberSeparators& separators)
{
    // A form that is present but yields no block falls through to the next.
    if (!forms.gnumeric.empty()) {
        if (std::optional<PastedBlock> cells = ReadGnumericClipboard(forms.gnumeric, room, separators))
            return std::move(*cells);
    }
    if (!forms.html.empty()) {
        if (std::optional<PastedBlock> table = ReadHtmlTable(forms.html, room, separators))
            return std::move(*table);
    }
    return ReadPastedText(forms.text, room, separators).block;
}

PastedBlock ReadPastedBlock(std::string_view text, std::string_view html, BlockRoom room,
                            const NumberSeparators& separators)
{
    // No Gnumeric form.
    return ReadPastedForms({text, html, {}}, room, separators);
}
