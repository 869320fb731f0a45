#pragma once

#include <string>

// What the clipboard door carries, apart from the door itself.

enum class ClipboardMode { Clipboard, Selection }; // the CLIPBOARD, or the X11 primary selection

// UTF-8 texts; each form is empty when the owner offers none.
struct ClipboardContent
{
    std::string text;
    std::string html;
    std::string csv{};      // text/csv
    std::string sheetXml{}; // a spreadsheet's own cells with their values (application/x-gnumeric)
    bool operator==(const ClipboardContent&) const = default;
};

// The forms of content the door reads and writes; each fills its member of ClipboardContent.
enum class ClipboardForm : unsigned { Text = 1u << 0, Html = 1u << 1, Csv = 1u << 2, SheetXml = 1u << 3 };

// A set of forms: what a read asks for, or what an owner offers.
class ClipboardForms
{
public:
    constexpr ClipboardForms() = default;
    constexpr ClipboardForms(ClipboardForm form)
        : m_bits(unsigned(form))
    {
    }

    constexpr bool has(ClipboardForm form) const { return (m_bits & unsigned(form)) != 0; }
    constexpr bool covers(ClipboardForms other) const { return (other.m_bits & ~m_bits) == 0; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr ClipboardForms operator|(ClipboardForms other) const
    {
        ClipboardForms both;
        both.m_bits = m_bits | other.m_bits;
        return both;
    }
    constexpr ClipboardForms& operator|=(ClipboardForms other) { return *this = *this | other; }
    constexpr bool operator==(const ClipboardForms&) const = default;

private:
    unsigned m_bits = 0;
};

constexpr ClipboardForms operator|(ClipboardForm a, ClipboardForm b)
{
    return ClipboardForms(a) | b;
}

// Every form a paste reads: the CSV is only written, beside a text that says the same.
inline constexpr ClipboardForms EveryClipboardForm =
    ClipboardForm::Text | ClipboardForm::Html | ClipboardForm::SheetXml;
