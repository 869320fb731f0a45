/*
 * Picks the form of a pasted text by trying each reader in turn, falling back to tab-separated
 * text, which takes any text.
 */
#include "transfer/PastedText.h"

#include "transfer/BracketMatrix.h"
#include "transfer/CsvBlock.h"
#include "transfer/LatexMatrix.h"
#include "transfer/MarkdownTable.h"
#include "transfer/SpacedLines.h"

#include <optional>

PastedText ReadPastedText(std::string_view text, BlockRoom room, const NumberSeparators& separators)
{
    using Reader = std::optional<PastedBlock> (*)(std::string_view, BlockRoom, const NumberSeparators&);
    const std::pair<TextForm, Reader> readers[] = {
        {TextForm::Latex, ReadLatexMatrix},       {TextForm::Code, ReadBracketMatrix},
        {TextForm::Markdown, ReadMarkdownTable},  {TextForm::Csv, ReadCsvBlock},
        {TextForm::SpacedLines, ReadSpacedLines},
    };
    for (const auto& [form, reader] : readers) {
        // A reader that answers ends the search, even when it answers with a TooLarge block; only
        // nullopt passes on to the next reader.
        if (std::optional<PastedBlock> block = reader(text, room, separators))
            return {form, std::move(*block)};
    }
    return {TextForm::TabSeparated, ReadTabSeparatedBlock(text, room, separators)};
}
