/*
 * Decides whether a pasted text is lines of numbers parted by spaces, as a program displays a
 * matrix, and builds the block if so. ReadSpacedLines keeps each field as a view. It tracks
 * whether every field so far is a number in the locale and, once one is not, whether every field
 * is a number as code writes it. The helpers recognise the display's name line, its Columns lines
 * and the Inf and NaN spellings. Fields are converted only after the whole text is read, by the
 * form all of them share.
 */
#include "transfer/SpacedLines.h"

#include "arithmetic/Digit.h"
#include "transfer/PastedField.h"

#include <vector>

namespace {

// Octave's "A =" or "ans =" before a matrix it displays.
bool isNameLine(std::string_view line)
{
    line = TrimmedField(line);
    // A lone "=" is refused, since a name must stand before it.
    if (!line.ends_with('=') || line.size() < 2)
        return false;
    line = TrimmedField(line.substr(0, line.size() - 1));
    if (line.empty() || IsDigit(line[0]))
        return false;
    for (const char c : line) {
        if (!IsDigit(c) && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '_')
            return false;
    }
    return true;
}

// " Columns 1 through 8:", " Columns 9 and 10:", " Column 11:".
bool isColumnsLine(std::string_view line)
{
    line = TrimmedField(line);
    const std::size_t word = line.starts_with("Columns ") ? 8 : line.starts_with("Column ") ? 7 : 0;
    return word > 0 && line.size() > word && IsDigit(line[word]);
}

std::string specialValue(std::string_view field)
{
    const bool minus = field.starts_with('-');
    if (minus)
        field.remove_prefix(1);
    // A minus is kept only for infinities, so "-NaN" is no special value.
    if (field == "Inf" || field == "inf")
        return minus ? "-INF" : "INF";
    if (!minus && (field == "NaN" || field == "nan" || field == "NA"))
        return "NAN";
    return std::string();
}

bool isCodeNumber(std::string_view field, const NumberSeparators& separators)
{
    return !specialValue(field).empty() || !CodeNumberFieldText(field, separators).empty();
}

} // namespace

std::optional<PastedBlock> ReadSpacedLines(std::string_view text, BlockRoom room, const NumberSeparators& separators)
{
    // Any tab leaves the text to the other readers.
    if (text.find('\t') != std::string_view::npos)
        return std::nullopt;
    // Views into the text until the form of every field is known.
    std::vector<std::vector<std::string_view>> rows;
    bool locale = true;
    bool code = true;
    bool everyLineANumber = true;
    bool tooLarge = false;
    std::size_t chunkRow = 0;
    bool inChunk = false;
    bool sawLine = false;
    bool printed = false; // a name or Columns line: a program's display
    bool severalFields = false;
    std::size_t at = 0;
    while (at < text.size() && !tooLarge) {
        const std::string_view line = NextLine(text, at);
        if (TrimmedField(line).empty())
            continue;
        // Only the first non-blank line may be a name line.
        if (!sawLine && isNameLine(line)) {
            sawLine = true;
            printed = true;
            continue;
        }
        sawLine = true;
        if (isColumnsLine(line)) {
            printed = true;
            // Example: Columns 1 through 2 over "1 2" and "3 4", then Columns 3 and 4 over "5 6"
            // and "7 8". The first Columns line only marks the display. The second turns chunk
            // mode on with chunkRow 0, and the later lines extend rows 0 and 1 to {1 2 5 6} and {3
            // 4 7 8}. A part with another row count is refused here or after the loop.
            if (inChunk && chunkRow != rows.size())
                return std::nullopt;
            inChunk = !rows.empty() || inChunk;
            chunkRow = 0;
            continue;
        }
        // A later part may not have more rows than the first.
        if (inChunk && chunkRow >= rows.size() && !rows.empty())
            return std::nullopt;
        if (!inChunk || rows.empty()) {
            if (int(rows.size()) == room.rows) {
                tooLarge = true;
                break;
            }
            rows.emplace_back();
        }
        std::vector<std::string_view>& row = inChunk && chunkRow < rows.size() ? rows[chunkRow] : rows.back();
        ++chunkRow;
        // The whole line is also tested as one number, for the check after the loop.
        everyLineANumber = everyLineANumber && PastesAsNumber(line, separators);
        std::size_t start = 0;
        while (start < line.size()) {
            // Fields are parted only at spaces.
            start = line.find_first_not_of(' ', start);
            if (start == std::string_view::npos)
                break;
            const std::size_t end = std::min(line.find(' ', start), line.size());
            const std::string_view field = line.substr(start, end - start);
            start = end;
            const bool wasLocale = locale;
            locale = locale && PastesAsNumber(field, separators);
            // Every field gathered so far, this row's included, is checked now, so code ends up
            // covering every field; the current field is checked just below.
            if (wasLocale && !locale) {
                // Code's numbers are looked at only once the locale's do not do.
                for (const std::vector<std::string_view>& before : rows) {
                    for (const std::string_view earlier : before)
                        code = code && isCodeNumber(earlier, separators);
                }
            }
            if (!locale)
                code = code && isCodeNumber(field, separators);
            if (!locale && !code)
                return std::nullopt;
            // Columns count across all parts, so a row is refused once it holds room.cols fields.
            if (int(row.size()) == room.cols) {
                tooLarge = true;
                break;
            }
            row.push_back(field);
            severalFields = severalFields || row.size() > 1;
        }
    }
    if (tooLarge)
        return PastedBlock{PastedBlock::Fit::TooLarge, {}};
    if (inChunk && chunkRow != rows.size())
        return std::nullopt;
    // With a blank as thousands separator, lines that each paste whole as one number are taken for
    // grouped numbers, not rows of fields, and are left to the readers after this one.
    if (rows.empty() || (everyLineANumber && separators.thousands == U' '))
        return std::nullopt;
    // One number a line, in the locale, reads the same as tab-separated text, which keeps its empty lines.
    if (!severalFields && !printed && locale)
        return std::nullopt;

    PastedBlock block{PastedBlock::Fit::Fits, {}};
    for (const std::vector<std::string_view>& fields : rows) {
        std::vector<std::string>& stored = block.rows.emplace_back();
        for (const std::string_view field : fields) {
            std::string special = specialValue(field);
            // The locale form wins when every field passed it; otherwise every field passed the
            // code form, with Inf and NaN given their special spellings.
            stored.push_back(locale             ? PastedFieldText(field, separators)
                             : !special.empty() ? std::move(special)
                                                : CodeNumberFieldText(field, separators));
        }
    }
    return block;
}
