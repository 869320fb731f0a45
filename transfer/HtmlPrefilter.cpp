/*
 * Hands HTML on in pieces through next, which copies plain text and quoted values in bulk and
 * passes every other byte to step. Step is a tag-tracking state machine that also holds back each
 * tag's opening until openTag has seen the full name. openTag keeps element and table depth and
 * sets m_dropping, under which a whole tag becomes one blank. A long text run is kept in m_runs as
 * a view into m_html and written as an empty RunElement naming its index, which run(n) resolves,
 * so the HTML must outlive the prefilter and its runs.
 */
#include "transfer/HtmlPrefilter.h"

#include "transfer/HtmlSyntax.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Void elements have no end tag, so opening one must not raise the depth.
bool isVoid(std::string_view name)
{
    static constexpr std::string_view Void[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                                "input", "link", "meta", "param", "source", "track", "wbr"};
    return std::find(std::begin(Void), std::end(Void), name) != std::end(Void);
}

} // namespace

bool HtmlPrefilter::next(std::string& out, std::size_t size)
{
    const std::size_t end = std::min(m_html.size(), m_at + size);
    out.reserve(out.size() + size);
    while (m_at < end) {
        if (m_state == State::Text) {
            const std::size_t stop = std::min(m_html.find_first_of("<&", m_at), m_html.size());
            // A run of LongText bytes or more is taken whole even past end, so one piece can cover
            // more input than size. 5000 bytes without '<' or '&' become <RunElement
            // n="0"></RunElement>, with m_runs[0] viewing them.
            if (stop - m_at >= LongText) {
                out += "<" + std::string(RunElement) + " n=\"" + std::to_string(m_runs.size()) + "\"></"
                       + std::string(RunElement) + ">";
                m_runs.push_back(m_html.substr(m_at, stop - m_at));
                m_at = stop;
                continue;
            }
            const std::size_t text = std::min(stop, end);
            // A shorter run is copied only up to end; its rest comes in the next call and is
            // shorter still, so it is never set aside.
            out.append(m_html, m_at, text - m_at);
            m_at = text;
            if (m_at == end)
                break;
        } else if (m_state == State::QuotedValue) {
            // A value goes on in one piece, or is left out in one.
            const std::size_t close = std::min(m_html.find(m_quote, m_at), end);
            if (!m_dropping && m_attributes <= MaxAttributes)
                out.append(m_html, m_at, close - m_at);
            m_at = close;
            if (m_at == end)
                break;
        }
        // Reached at '<', '&' or a closing quote, or at any byte inside a tag or comment.
        step(m_html[m_at++], out);
    }
    return m_at < m_html.size();
}

void HtmlPrefilter::step(char c, std::string& out)
{
    switch (m_state) {
    case State::Text:
        if (c == '<') {
            m_state = State::TagOpen;
            m_opening = "<";
            return;
        }
        break;
    case State::TagOpen:
        m_opening += c;
        // "<!" and "<!-" are held until "<!--" is complete or fails; "<!x" then writes "<!" as
        // text.
        if (m_opening.size() < 4 && m_opening[1] == '!' && (m_opening.size() == 2 || c == '-'))
            return;
        if (m_opening.size() == 4 && m_opening[1] == '!' && c == '-') {
            m_state = State::Comment;
            m_commentDashes = 0;
            // A comment is never dropped, so its held opening goes out and its body passes
            // through.
            out += m_opening;
            return;
        }
        // The opening stays held, unwritten, until openTag decides on the full lower-case name.
        if (m_opening.size() == 2 && (std::isalpha(static_cast<unsigned char>(c)) || c == '/')) {
            m_state = State::TagName;
            m_endTag = c == '/';
            m_name = m_endTag ? std::string() : std::string(1, char(std::tolower(static_cast<unsigned char>(c))));
            return;
        }
        // No tag after all: what was held back is text.
        out.append(m_opening, 0, m_opening.size() - 1);
        m_state = State::Text;
        // For example, with "<3" the '<' is written, then '3' is handled again as text.
        return step(c, out);
    case State::Comment:
        if (c == '>' && m_commentDashes >= 2)
            m_state = State::Text;
        m_commentDashes = c == '-' ? m_commentDashes + 1 : 0;
        break;
    case State::TagName:
        // A name longer than MaxHeldName is decided on its first part; the rest of it is handled
        // as attributes.
        if (c != '>' && c != '/' && !IsHtmlSpace(c) && m_opening.size() < MaxHeldName) {
            m_opening += c;
            m_name += char(std::tolower(static_cast<unsigned char>(c)));
            return;
        }
        // The byte that ended the name is handled again, so a '>' right after the name closes the
        // tag.
        openTag(out);
        m_state = State::BeforeName;
        return step(c, out);
    case State::BeforeName:
    case State::AfterName:
        if (c == '>') {
            m_state = State::Text;
        } else if (IsHtmlSpace(c) || c == '/') {
            // Between attributes.
        } else if (m_state == State::AfterName && c == '=') {
            m_state = State::BeforeValue;
        } else {
            ++m_attributes;
            m_state = State::Name;
        }
        break;
    case State::Name:
        if (c == '>')
            m_state = State::Text;
        else if (c == '=')
            m_state = State::BeforeValue;
        else if (IsHtmlSpace(c) || c == '/')
            m_state = State::AfterName;
        break;
    case State::BeforeValue:
        if (c == '>') {
            m_state = State::Text;
        } else if (c == '"' || c == '\'') {
            m_quote = c;
            m_state = State::QuotedValue;
        } else if (!IsHtmlSpace(c)) {
            m_state = State::Value;
        }
        break;
    case State::QuotedValue:
        if (c == m_quote)
            m_state = State::BeforeName;
        break;
    case State::Value:
        if (c == '>')
            m_state = State::Text;
        else if (IsHtmlSpace(c))
            m_state = State::BeforeName;
        break;
    }
    if (m_dropping) {
        // A tag left out shows as a blank, which keeps the texts around it apart as the element did.
        if (m_state == State::Text) {
            out += ' ';
            m_dropping = false;
        }
        return;
    }
    // An attribute beyond the limit is left out with the blanks before it, up to the tag's end.
    const bool inTag = m_state != State::Text && m_state != State::Comment;
    if (!(inTag && m_attributes > MaxAttributes))
        out += c;
}

void HtmlPrefilter::openTag(std::string& out)
{
    m_attributes = 0;
    const bool table = m_name == "table";
    if (m_endTag) {
        // End tags lower the depth, never below zero, since unbalanced HTML may close more than it
        // opened.
        m_depth = std::max(m_depth - 1, 0);
        // The test comes before the decrement, so the end tags of a dropped table are dropped too.
        // With 33 tables open, "</td>" is dropped, and so is "</table>", which brings the count
        // back to 32.
        m_dropping = m_tableDepth > MaxTableDepth && IsTableStructure(m_name);
        if (table)
            m_tableDepth = std::max(m_tableDepth - 1, 0);
    } else {
        m_tableDepth += table;
        // Table structure is judged only by table depth, other elements only by element depth. A
        // dropped element still raises m_depth, so its end tag lowers it again.
        m_dropping = IsTableStructure(m_name) ? m_tableDepth > MaxTableDepth : m_depth >= MaxDepth;
        if (!isVoid(m_name))
            ++m_depth;
    }
    if (!m_dropping)
        out += m_opening;
}
