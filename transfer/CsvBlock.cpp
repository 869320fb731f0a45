#include "transfer/CsvBlock.h"

#include "arithmetic/Digit.h"
#include "arithmetic/Utf8.h"
#include "transfer/PastedField.h"

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// A line that is one number as a person writes it: "1,5" in German, not "1," or ",5", which are two fields.
bool isOneNumber(std::string_view line, const NumberSeparators& separators)
{
    if (!PastesAsNumber(line, separators))
        return false;
    const std::string stored = PastedFieldText(line, separators);
    const std::string decimal = Utf8Of(separators.decimal);
    const std::size_t point = stored.find(decimal);
    if (point == std::string::npos)
        return true;
    const std::size_t after = point + decimal.size();
    return point > 0 && IsDigit(stored[point - 1]) && after < stored.size() && IsDigit(stored[after]);
}

} // namespace

std::optional<PastedBlock> ReadCsvBlock(std::string_view text, BlockRoom room, const NumberSeparators& separators)
{
    BlockBuilder builder(room);
    bool twoFields = false;
    bool quotedNumber = false;
    bool everyLineANumber = true;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!builder.startRow())
            return builder.take();
        const std::size_t lineStart = at;
        bool quotedLine = false;
        std::size_t fields = 0;
        while (true) {
            std::string field;
            if (at < text.size() && text[at] == '"') {
                quotedLine = true;
                for (++at;; ++at) {
                    if (at >= text.size())
                        return std::nullopt;
                    if (text[at] == '"') {
                        if (at + 1 < text.size() && text[at + 1] == '"')
                            ++at;
                        else
                            break;
                    }
                    field += text[at];
                }
                ++at;
                if (at < text.size() && text[at] != ',' && !isLineEnd(text[at]))
                    return std::nullopt;
                quotedNumber = quotedNumber || PastesAsNumber(field, separators);
            } else {
                const std::size_t end = std::min(text.find_first_of(",\r\n\t\"", at), text.size());
                if (end < text.size() && (text[end] == '\t' || text[end] == '"'))
                    return std::nullopt;
                const std::string_view raw = text.substr(at, end - at);
                if (!TrimmedField(raw).empty() && !PastesAsNumber(raw, separators))
                    return std::nullopt;
                field = std::string(raw);
                at = end;
            }
            ++fields;
            if (!builder.addField(PastedFieldText(field, separators)))
                return builder.take();
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            break;
        }
        twoFields = twoFields || fields > 1;
        const std::string_view line = text.substr(lineStart, at - lineStart);
        everyLineANumber = everyLineANumber && !quotedLine && (line.empty() || isOneNumber(line, separators));
        if (at < text.size())
            at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    }
    if (!(twoFields || quotedNumber) || everyLineANumber)
        return std::nullopt;
    return builder.take();
}
