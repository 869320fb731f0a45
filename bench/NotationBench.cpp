// Copy As of a full 20 x 20 result in each notation (against snprintf("%.21Lg") of the same 400 values), reading a
// 20 x 20 paste in each form (against strtold of its 400 numbers), hostile HTML (against a scan of the same text
// for '>'), and 30 MB texts that cannot fit, refused in each form. peak_MiB is the resident high-water mark during
// the run above the resident size at its start (the input included there).
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true and compare the medians.
#include "arithmetic/NumberText.h"
#include "transfer/CopyAs.h"
#include "transfer/GnumericClipboard.h"
#include "transfer/PasteReader.h"

#include "bench/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int Side = 20;
constexpr std::size_t ThirtyMiB = 30u << 20;
constexpr BlockRoom Whole{Side, Side};

CopiedRows fullResult()
{
    CopiedRows rows(Side);
    for (int row = 0; row < Side; ++row) {
        for (int col = 0; col < Side; ++col) {
            const Extended value = (row * 37 + col * 11 + 1) / 7.0L * 1000.123456789L * (col % 2 ? -1 : 1);
            rows[std::size_t(row)].push_back({FormatResult(value), value});
        }
    }
    return rows;
}

void CopyAs(benchmark::State& state)
{
    SetNumberSeparators({});
    const CopiedRows rows = fullResult();
    const Notation notation = Notation(state.range(0));
    for (auto _ : state) {
        const std::string text = notation == Notation(5) ? WriteGnumericClipboard(rows) : WriteNotation(notation, rows);
        benchmark::DoNotOptimize(text.data());
    }
}
// 0 LaTeX, 1 Markdown, 2 MATLAB/Octave, 3 NumPy, 4 Wolfram, 5 the spreadsheet XML.
BENCHMARK(CopyAs)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void SnprintfOfTheSameValues(benchmark::State& state)
{
    const CopiedRows rows = fullResult();
    for (auto _ : state) {
        std::string out;
        char buffer[64];
        for (const std::vector<CopiedCell>& row : rows) {
            for (const CopiedCell& cell : row)
                out.append(buffer, std::size_t(std::snprintf(buffer, sizeof buffer, "%.21Lg ", *cell.value)));
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(SnprintfOfTheSameValues)->Unit(benchmark::kMicrosecond);

// A full 20 x 20 result in the form each reader takes, as its program writes or prints it.
std::string pastedForm(int form)
{
    const CopiedRows rows = fullResult();
    std::string numbers; // "n n n\n" lines, '.' as the decimal mark
    for (const std::vector<CopiedCell>& row : rows) {
        for (const CopiedCell& cell : row)
            numbers += std::to_string(double(*cell.value)) + (&cell == &row.back() ? "\n" : "   ");
    }
    switch (form) {
    case 0:
        return WriteNotation(Notation::Latex, rows);
    case 1:
        return WriteNotation(Notation::Markdown, rows);
    case 2:
        return WriteNotation(Notation::Matlab, rows);
    case 3:
        return WriteNotation(Notation::NumPy, rows);
    case 4:
        return WriteNotation(Notation::Wolfram, rows);
    case 5: {
        std::string csv;
        for (const std::vector<CopiedCell>& row : rows) {
            for (const CopiedCell& cell : row)
                csv += "\"" + cell.text + "\"" + (&cell == &row.back() ? "\r\n" : ",");
        }
        return csv;
    }
    case 6:
        return "A =\n\n" + numbers + "\n";
    default:
        return WriteCopiedBlock(rows).text;
    }
}

// 0 LaTeX, 1 Markdown, 2 MATLAB/Octave, 3 NumPy, 4 Wolfram, 5 CSV, 6 spaced lines, 7 tab-separated,
// 8 HTML, 9 the spreadsheet XML.
void Read20x20(benchmark::State& state)
{
    SetNumberSeparators({});
    const int form = int(state.range(0));
    const CopiedRows rows = fullResult();
    const std::string text = form < 8 ? pastedForm(form) : "";
    const std::string html = form == 8 ? WriteCopiedBlock(rows).html : "";
    const std::string xml = form == 9 ? WriteGnumericClipboard(rows) : "";
    for (auto _ : state) {
        const PastedBlock block = ReadPastedForms({text, html, xml}, Whole, {});
        if (block.height() != Side || block.width() != Side)
            state.SkipWithError("not read as 20 x 20");
        benchmark::DoNotOptimize(block.rows.data());
    }
}
BENCHMARK(Read20x20)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

void StrtoldOfTheSameNumbers(benchmark::State& state)
{
    const std::string text = pastedForm(6).substr(5);
    for (auto _ : state) {
        const char* at = text.c_str();
        char* end = nullptr;
        long double sum = 0;
        for (int i = 0; i < Side * Side; ++i, at = end)
            sum += std::strtold(at, &end);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(StrtoldOfTheSameNumbers)->Unit(benchmark::kMicrosecond);

std::string hostileHtml(int kind)
{
    if (kind == 0) {
        std::string cell = "<table><tr><td";
        for (int i = 0; i < 100000; ++i)
            cell += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
        return cell + ">1</td></tr></table>";
    }
    if (kind == 1)
        return "<table><tr><td>" + RepeatedTo("<div>", 5u << 20) + "x</td></tr></table>";
    if (kind == 3)
        return "<table><tr><td>" + RepeatedTo("<table><tr><td>", 5u << 20) + "x</td></tr></table>";
    // 32 MB in one cell, which fits.
    return "<table><tr><td>" + std::string(32u << 20, '7') + "</td></tr></table>";
}

// 0: 100,000 attributes on a cell; 1: 5 MB of nesting; 2: one cell of 32 MB; 3: 5 MB of nested tables.
void HostileHtml(benchmark::State& state)
{
    SetNumberSeparators({});
    const std::string html = hostileHtml(int(state.range(0)));
    const PeakMemory peak;
    for (auto _ : state) {
        const PastedBlock block = ReadPastedForms({"x", html, ""}, Whole, {});
        benchmark::DoNotOptimize(block.rows.data());
    }
    state.counters["peak_MiB"] = peak.mibAbove();
}
BENCHMARK(HostileHtml)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void ScanOfTheSameHtml(benchmark::State& state)
{
    const std::string html = hostileHtml(int(state.range(0)));
    for (auto _ : state) {
        std::size_t count = 0;
        for (const char* at = html.data();
             (at = static_cast<const char*>(std::memchr(at, '>', std::size_t(html.data() + html.size() - at)))); ++at)
            ++count;
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(ScanOfTheSameHtml)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

std::string oversized(int form)
{
    switch (form) {
    case 0:
        return "\\begin{bmatrix}" + RepeatedTo("1 & 2 \\\\\n", ThirtyMiB);
    case 1:
        return "|  |  |\n|--|--|\n" + RepeatedTo("| 1 | 2 |\n", ThirtyMiB);
    case 2:
        return "[" + RepeatedTo("1 2; ", ThirtyMiB);
    case 3:
        return "np.array([" + RepeatedTo("[1, 2], ", ThirtyMiB);
    case 4:
        return "{" + RepeatedTo("{1, 2}, ", ThirtyMiB);
    case 5:
        return RepeatedTo("1,2\r\n", ThirtyMiB);
    case 6:
        return RepeatedTo("1 2\n", ThirtyMiB);
    default:
        return RepeatedTo("a b\n", ThirtyMiB);
    }
}

// 30 MB that cannot fit: 0 LaTeX, 1 Markdown, 2 MATLAB/Octave, 3 NumPy, 4 Wolfram, 5 CSV, 6 spaced lines,
// 7 lines of words (tried as each form, read as tab-separated text).
void OversizedRefused(benchmark::State& state)
{
    SetNumberSeparators({});
    const std::string text = oversized(int(state.range(0)));
    const PeakMemory peak;
    for (auto _ : state) {
        const PastedBlock block = ReadPastedForms({text, "", ""}, {1, 20}, {});
        if (block.fit != PastedBlock::Fit::TooLarge)
            state.SkipWithError("not refused");
        benchmark::DoNotOptimize(block.rows.data());
    }
    state.counters["peak_MiB"] = peak.mibAbove();
}
BENCHMARK(OversizedRefused)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

} // namespace
