#include "platform/desktop/ClipboardReply.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace {

const std::vector<ClipboardFormNames> FormTable{
    {ClipboardForm::Text,
     &ClipboardContent::text,
     {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING", "TEXT"}},
    {ClipboardForm::Html, &ClipboardContent::html, {"text/html"}},
    {ClipboardForm::Csv, &ClipboardContent::csv, {"text/csv"}},
    {ClipboardForm::SheetXml, &ClipboardContent::sheetXml, {"application/x-gnumeric"}},
};

// A text in valid UTF-8 is handed on as it came, so a large one is never held twice; only a broken one is
// mended, with replacement characters. The check decodes a slice at a time and keeps nothing of it.
std::string fromUtf8(std::string bytes)
{
    constexpr std::size_t Slice = std::size_t(1) << 16;
    QStringDecoder decode(QStringDecoder::Utf8);
    for (std::size_t at = 0; at < bytes.size() && !decode.hasError(); at += Slice)
        (void)QString(decode(QByteArrayView(bytes.data() + at, qsizetype(std::min(Slice, bytes.size() - at)))));
    if (!decode.hasError())
        return bytes;
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).toStdString();
}

// Browsers hand text/html over in UTF-16 with a byte order mark; everyone else in UTF-8.
std::string htmlFrom(std::string bytes)
{
    if (bytes.size() >= 2
        && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
        const QByteArray raw(bytes.data(), qsizetype(bytes.size()));
        auto decode = QStringDecoder(QStringDecoder::Utf16);
        return QString(decode(raw)).toStdString();
    }
    return fromUtf8(std::move(bytes));
}

std::string decoded(ClipboardReply& reply)
{
    if (reply.type == "STRING")
        return QString::fromLatin1(reply.bytes.data(), qsizetype(reply.bytes.size())).toStdString();
    if (reply.form == ClipboardForm::Html)
        return htmlFrom(std::move(reply.bytes));
    return fromUtf8(std::move(reply.bytes));
}

} // namespace

const std::vector<ClipboardFormNames>& ClipboardFormTable()
{
    return FormTable;
}

bool IsTextReply(std::string_view type, int format)
{
    return format == 8 && (type == "UTF8_STRING" || type == "STRING" || type == "TEXT" || type.substr(0, 5) == "text/");
}

std::optional<ClipboardContent> ContentOf(ClipboardReplies replies)
{
    std::optional<ClipboardContent> content;
    for (ClipboardReply& reply : replies.replies) {
        const auto row = std::find_if(FormTable.begin(), FormTable.end(),
                                      [&](const ClipboardFormNames& names) { return names.form == reply.form; });
        if (row == FormTable.end())
            continue;
        // A form that is no text by name (a spreadsheet's XML) comes under its own name.
        const bool ownType =
            reply.format == 8 && std::find(row->names.begin(), row->names.end(), reply.type) != row->names.end();
        if (!IsTextReply(reply.type, reply.format) && !ownType)
            continue;
        if (!content)
            content.emplace();
        (*content).*(row->field) = decoded(reply);
    }
    return content;
}
