#pragma once

#include <string>
#include <string_view>

// `text` appended to HTML or XML as character data or an attribute value: the markup characters as entities,
// tabs and line breaks as character references (an attribute keeps them so), and any other control character,
// which neither language holds, as U+FFFD, so that it still shows where one stood:
//   "a<b & \"c\"" -> "a&lt;b &amp; &quot;c&quot;"    "1\t2" -> "1&#9;2"    "1\0" "2" -> "1&#xFFFD;2"
void AppendMarkupText(std::string& out, std::string_view text);
