#pragma once

#include <string>
#include <string_view>

// HTML passed on piece by piece with at most MaxAttributes attributes in each tag; the rest of a tag's
// attributes are left out. An HTML parser checks each attribute of a tag against those before it, so a tag
// with a hundred thousand attributes takes seconds; no table a sheet writes has more than a few per cell.
// Tags, quoted values and comments are followed across pieces, as a parser would read them.
class HtmlAttributeLimit
{
public:
    static constexpr int MaxAttributes = 32;

    // Appends what is kept of `piece` to `out`.
    void filter(std::string_view piece, std::string& out);

private:
    enum class State {
        Text,
        TagOpen,
        TagName,
        BeforeName,
        Name,
        AfterName,
        BeforeValue,
        QuotedValue,
        Value,
        Comment,
    };

    State m_state = State::Text;
    char m_quote = 0;
    int m_attributes = 0;
    int m_commentDashes = 0;
    std::string m_opening; // "<!-" seen so far, when a comment may begin
};
