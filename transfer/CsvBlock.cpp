#include "transfer/CsvBlock.h"

#include "transfer/PastedField.h"

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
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
        everyLineANumber = everyLineANumber && !quotedLine && (line.empty() || PastesAsNumber(line, separators));
        if (at < text.size())
            at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    }
    if (!(twoFields || quotedNumber) || everyLineANumber)
        return std::nullopt;
    return builder.take();
}
