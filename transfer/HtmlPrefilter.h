#pragma once

#include <string>
#include <string_view>
#include <vector>

// HTML as the parser is to see it, piece by piece. A tag keeps at most MaxAttributes attributes: an HTML parser
// checks each attribute of a tag against those before it, so a tag with a hundred thousand attributes takes
// seconds, and no table a sheet writes has more than a few per cell. A long text between tags (no '<' or '&' in
// it) is set aside and stands in the HTML as an empty element <RunElement n="k">: the parser reads text a
// byte at a time, and a cell of 32 MB took it most of a second. Elements nested deeper than MaxDepth (other
// than a table's own) are left out, each tag as a blank: a million nested elements took the parser a quarter
// of a second, and no sheet nests a hundredth of that. A table's own tags are counted apart, since their ends
// may be left out (an unclosed <td> would soon look deep): a table nested deeper than MaxTableDepth tables is
// left out with its rows and cells, their end tags too (which would close a table that is kept), so its texts
// are parts of the cell around it; 350,000 nested tables took the parser half a second. Tags, quoted values and
// comments are followed across pieces, as a parser would read them.
class HtmlPrefilter
{
public:
    static constexpr int MaxAttributes = 32;
    static constexpr int MaxDepth = 512;
    static constexpr int MaxTableDepth = 32;
    static constexpr std::size_t LongText = 4096;
    static constexpr std::string_view RunElement = "quorlintextrun";

    explicit HtmlPrefilter(std::string_view html)
        : m_html(html)
    {
    }

    // Appends what the parser is to see of the next `size` bytes or so; false once the HTML is all given.
    bool next(std::string& out, std::size_t size);
    // The text set aside as element `n`; empty for a number never given.
    std::string_view run(std::size_t n) const { return n < m_runs.size() ? m_runs[n] : std::string_view(); }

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

    void step(char c, std::string& out);
    // The tag whose name is complete: kept, or left out when it lies too deep.
    void openTag(std::string& out);

    // A tag's start is held back until its name shows whether it is kept; a name longer than this is kept.
    static constexpr std::size_t MaxHeldName = 64;

    std::string_view m_html;
    std::size_t m_at = 0;
    std::vector<std::string_view> m_runs;
    State m_state = State::Text;
    char m_quote = 0;
    int m_attributes = 0;
    int m_commentDashes = 0;
    std::string m_opening; // the tag's start held back: '<', then '/' or '!', then its name so far
    std::string m_name;    // lower case
    bool m_endTag = false;
    bool m_dropping = false;
    int m_depth = 0;      // elements opened and not closed, as far as tags tell
    int m_tableDepth = 0; // tables opened and not closed, those left out included
};
