/*
 * Copies HTML to out one character at a time, leaving out the characters of a tag's attributes
 * beyond MaxAttributes. The parse state lives in members, so a tag, comment or quoted value split
 * across calls continues where the previous piece stopped. The pieces must therefore go, in order,
 * to one object. Every attribute name begun in a tag adds to m_attributes, which resets when a new
 * tag name starts.
 */
#include "transfer/HtmlAttributeLimit.h"

#include <cctype>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

} // namespace

void HtmlAttributeLimit::filter(std::string_view piece, std::string& out)
{
    // Output never exceeds input, so this single reserve covers the whole piece.
    out.reserve(out.size() + piece.size());
    for (const char c : piece) {
        bool keep = true;
        switch (m_state) {
        case State::Text:
            if (c == '<') {
                m_state = State::TagOpen;
                m_opening = "<";
            }
            break;
        case State::TagOpen:
            m_opening += c;
            // "<!" and "<!-" may still start a comment, so the decision waits for the next
            // character.
            if (m_opening == "<!" || m_opening == "<!-") {
                break;
            } else if (m_opening == "<!--") {
                m_state = State::Comment;
                m_commentDashes = 0;
            } else if (m_opening.size() == 2 && (std::isalpha(static_cast<unsigned char>(c)) || c == '/')) {
                m_state = State::TagName;
                m_attributes = 0;
            } else {
                // Another '<' may start a tag in turn, so the opening restarts from it.
                m_state = c == '<' ? State::TagOpen : State::Text;
                if (c == '<')
                    m_opening = "<";
            }
            break;
        case State::Comment:
            if (c == '>' && m_commentDashes >= 2)
                m_state = State::Text;
            // The dash count resets on any other character, so only "--" right before '>' ends the
            // comment.
            m_commentDashes = c == '-' ? m_commentDashes + 1 : 0;
            break;
        case State::TagName:
        case State::BeforeName:
        case State::AfterName:
            if (c == '>') {
                m_state = State::Text;
            } else if (isSpace(c) || c == '/') {
                if (m_state == State::TagName)
                    m_state = State::BeforeName;
            } else if (m_state == State::AfterName && c == '=') {
                m_state = State::BeforeValue;
            } else if (m_state != State::TagName) {
                ++m_attributes;
                m_state = State::Name;
            }
            break;
        case State::Name:
            if (c == '>')
                m_state = State::Text;
            else if (c == '=')
                m_state = State::BeforeValue;
            else if (isSpace(c) || c == '/')
                m_state = State::AfterName;
            break;
        case State::BeforeValue:
            if (c == '>') {
                m_state = State::Text;
            } else if (c == '"' || c == '\'') {
                m_quote = c;
                m_state = State::QuotedValue;
            } else if (!isSpace(c)) {
                m_state = State::Value;
            }
            break;
        case State::QuotedValue:
            // After the closing quote the next attribute may follow, even with no blank between.
            if (c == m_quote)
                m_state = State::BeforeName;
            break;
        case State::Value:
            if (c == '>')
                m_state = State::Text;
            else if (isSpace(c))
                m_state = State::BeforeName;
            break;
        }
        // An attribute beyond the limit is left out with the blanks before it, up to the tag's end.
        const bool inTag = m_state == State::Name || m_state == State::AfterName || m_state == State::BeforeValue
                           || m_state == State::QuotedValue || m_state == State::Value || m_state == State::BeforeName;
        // Characters of the tag name, text and comments are always kept, and so is the '>' that
        // ends a tag. With 40 attributes, everything from the 33rd attribute's name up to the '>'
        // is dropped.
        keep = !(inTag && m_attributes > MaxAttributes);
        if (keep)
            out += c;
    }
}
