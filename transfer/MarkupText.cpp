/*
 * Escapes text one byte at a time for HTML or XML.
 */
#include "transfer/MarkupText.h"

void AppendMarkupText(std::string& out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\t':
        case '\n':
        case '\r':
            // '\t' becomes "&#9;", '\n' "&#10;".
            out += "&#" + std::to_string(int(c)) + ";";
            break;
        default:
            // Unsigned, so UTF-8 bytes above 0x7F pass through.
            if (static_cast<unsigned char>(c) < 0x20)
                out += "&#xFFFD;";
            else
                out += c;
        }
    }
}
