/*
 * Reads comma-separated text in which each unquoted field is blank or a number, and any field may
 * be quoted; anything else gives nothing. One pass splits lines and fields into Field records. It
 * notes whether some line has two fields, whether some quoted field is a number, and whether each
 * line could be a single number written with a decimal comma; only then are fields converted to
 * stored texts. Too many lines or fields give a TooLarge block at once.
 */
#include "transfer/CsvBlock.h"

#include "arithmetic/Digit.h"
#include "arithmetic/Utf8.h"
#include "transfer/PastedField.h"

#include <vector>

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The end of an unquoted field: the first ',', CR, LF, tab or quote from `at`.
std::size_t fieldEnd(std::string_view text, std::size_t at)
{
    // A tab or quote is returned as an end so the caller can refuse the field.
    while (at < text.size()) {
        const char c = text[at];
        if (c == ',' || c == '\r' || c == '\n' || c == '\t' || c == '"')
            return at;
        ++at;
    }
    return at;
}

// A line that is one number as a person writes it: "1,5" in German, not "1," or ",5", which are two fields.
bool isOneNumber(std::string_view line, const NumberSeparators& separators)
{
    // Needs a digit on each side of the decimal separator, or no separator at all. Where the
    // thousands separator appears, the decimal is looked for in PastedFieldText's stored form
    // rather than in the trimmed line.
    if (!PastesAsNumber(line, separators))
        return false;
    const std::string_view trimmed = TrimmedField(line);
    const bool plain = separators.thousands == 0 || trimmed.find(Utf8Of(separators.thousands)) == std::string::npos;
    const std::string stored = plain ? std::string() : PastedFieldText(line, separators);
    const std::string_view number = plain ? trimmed : std::string_view(stored);
    const std::string decimal = Utf8Of(separators.decimal);
    const std::size_t point = number.find(decimal);
    if (point == std::string::npos)
        return true;
    const std::size_t after = point + decimal.size();
    return point > 0 && IsDigit(number[point - 1]) && after < number.size() && IsDigit(number[after]);
}

// A field as it stood: a view of an unquoted one, the text of a quoted one.
struct Field
{
    // Views into the pasted text, so they are valid only while that text is.
    std::string_view raw;
    std::string quoted;
    bool isQuoted = false;
};

} // namespace

std::optional<PastedBlock> ReadCsvBlock(std::string_view text, BlockRoom room, const NumberSeparators& separators)
{
    // Fields are kept as they stand until the text is known to be CSV that fits.
    std::vector<std::vector<Field>> rows;
    bool twoFields = false;
    bool quotedNumber = false;
    bool everyLineANumber = true;
    const PastedBlock tooLarge{PastedBlock::Fit::TooLarge, {}};
    std::size_t at = 0;
    while (at < text.size()) {
        // Checked before each new line, so with room for n rows the n+1st line gives TooLarge; a
        // final line break starts no row.
        if (int(rows.size()) == room.rows)
            return tooLarge;
        std::vector<Field>& row = rows.emplace_back();
        const std::size_t lineStart = at;
        bool quotedLine = false;
        while (true) {
            // Checked before each new field, so with room for n columns an n+1st field gives
            // TooLarge.
            if (int(row.size()) == room.cols)
                return tooLarge;
            Field& field = row.emplace_back();
            if (at < text.size() && text[at] == '"') {
                quotedLine = field.isQuoted = true;
                ++at;
                while (true) {
                    // A doubled quote inside a quoted field is one quote, so "a""b" gives a"b; a
                    // quote never closed means the text is not CSV.
                    const std::size_t quote = text.find('"', at);
                    if (quote == std::string_view::npos)
                        return std::nullopt;
                    field.quoted.append(text, at, quote - at);
                    at = quote + 1;
                    if (at < text.size() && text[at] == '"') {
                        field.quoted += '"';
                        ++at;
                    } else {
                        break;
                    }
                }
                // After the closing quote only a ',', a line end or the end of the text may
                // follow.
                if (at < text.size() && text[at] != ',' && !isLineEnd(text[at]))
                    return std::nullopt;
                quotedNumber = quotedNumber || PastesAsNumber(field.quoted, separators);
            } else {
                const std::size_t end = fieldEnd(text, at);
                // A tab marks tab-separated text and a stray quote malformed text, so either gives
                // nothing; so does an unquoted field that is neither blank nor a number.
                if (end < text.size() && (text[end] == '\t' || text[end] == '"'))
                    return std::nullopt;
                field.raw = text.substr(at, end - at);
                if (!TrimmedField(field.raw).empty() && !PastesAsNumber(field.raw, separators))
                    return std::nullopt;
                at = end;
            }
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            break;
        }
        twoFields = twoFields || row.size() > 1;
        const std::string_view line = text.substr(lineStart, at - lineStart);
        // A line with a quoted field never counts as a single number.
        everyLineANumber = everyLineANumber && !quotedLine && (line.empty() || isOneNumber(line, separators));
        if (at < text.size())
            at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    }
    // Nothing unless some line has two fields or some quoted field is a number, and nothing when
    // every line reads as a single number, as "1,5" does with a decimal comma.
    if (!(twoFields || quotedNumber) || everyLineANumber)
        return std::nullopt;

    PastedBlock block{PastedBlock::Fit::Fits, {}};
    for (std::vector<Field>& fields : rows) {
        std::vector<std::string>& stored = block.rows.emplace_back();
        for (Field& field : fields)
            stored.push_back(field.isQuoted ? StoredFieldText(std::move(field.quoted), separators)
                                            : PastedFieldText(field.raw, separators));
    }
    return block;
}
