// Copy Matrix of a full R in both formats (against snprintf("%.21Lg") of the same 400 values), and pastes of
// 30 MB blocks: refused ones, which must stop early, and fitting ones made of huge cells. peak_MiB is the
// resident high-water mark during the run above the resident size at its start (the input included there).
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true and compare the medians.
#include "arithmetic/NumberText.h"
#include "arithmetic/Product.h"
#include "calculator/MatrixTransfer.h"
#include "model/MatrixModel.h"

#include "bench/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr std::size_t ThirtyMiB = 30u << 20;

ExtendedMatrix fullResult()
{
    ExtendedMatrix r(MatrixCountLimit, MatrixCountLimit);
    for (int row = 0; row < r.rows; ++row) {
        for (int col = 0; col < r.cols; ++col)
            r.at(row, col) = (row * 37 + col * 11 + 1) / 7.0L * 1000.123456789L;
    }
    return r;
}

void CopyMatrixBothFormats(benchmark::State& state)
{
    SetNumberSeparators({});
    const ExtendedMatrix r = fullResult();
    const std::vector<std::string> texts = ResultTexts(r);
    MatrixModel matrix;
    matrix.setCounts({r.rows, r.cols});
    for (int row = 0; row < r.rows; ++row) {
        for (int col = 0; col < r.cols; ++col)
            matrix.setText(row, col, texts[std::size_t(row * r.cols + col)]);
    }
    for (auto _ : state) {
        const CopiedBlock block = WriteCopiedBlock(CopiedRowsOf(matrix, ValuesOfMatrix(r)));
        benchmark::DoNotOptimize(block.html.data());
    }
}
BENCHMARK(CopyMatrixBothFormats)->Unit(benchmark::kMicrosecond);

void SnprintfOfTheSameValues(benchmark::State& state)
{
    const ExtendedMatrix r = fullResult();
    for (auto _ : state) {
        std::string out;
        char buffer[64];
        for (const Extended value : r.values) {
            const int length = std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
            out.append(buffer, std::size_t(length));
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(SnprintfOfTheSameValues)->Unit(benchmark::kMicrosecond);

// Pastes `text` (or `html`) at the first cell of a 1 x 1 matrix, expecting `outcome`.
void pasteBlock(benchmark::State& state, const std::string& text, const std::string& html, PasteOutcome outcome)
{
    SetNumberSeparators({});
    const PeakMemory peak;
    for (auto _ : state) {
        MatrixModel matrix;
        if (PasteBlock(matrix, {text, html, {}}, {0, 0}) != outcome)
            state.SkipWithError("unexpected outcome");
        benchmark::DoNotOptimize(matrix.text(0, 0).data());
    }
    state.counters["peak_MiB"] = peak.mibAbove();
}

void OversizedRowsRefused(benchmark::State& state)
{
    pasteBlock(state, RepeatedTo("1\t2\t3\n", ThirtyMiB), "", PasteOutcome::TooLarge);
}
BENCHMARK(OversizedRowsRefused)->Unit(benchmark::kMillisecond);

void OversizedLineRefused(benchmark::State& state)
{
    pasteBlock(state, RepeatedTo("1\t", ThirtyMiB), "", PasteOutcome::TooLarge);
}
BENCHMARK(OversizedLineRefused)->Unit(benchmark::kMillisecond);

// The worst case for the scan: 20 lines of huge cells, then a 21st line.
void OversizedAtTheLastLineRefused(benchmark::State& state)
{
    const std::string line = std::string(ThirtyMiB / 20, '7') + "\n";
    pasteBlock(state, RepeatedTo(line, 20 * line.size()) + "7", "", PasteOutcome::TooLarge);
}
BENCHMARK(OversizedAtTheLastLineRefused)->Unit(benchmark::kMillisecond);

void OversizedHtmlRefused(benchmark::State& state)
{
    pasteBlock(state, "1", "<table>" + RepeatedTo("<tr><td>1</td><td>2</td></tr>\n", ThirtyMiB),
               PasteOutcome::TooLarge);
}
BENCHMARK(OversizedHtmlRefused)->Unit(benchmark::kMillisecond);

void HugeSingleCellPasted(benchmark::State& state)
{
    pasteBlock(state, std::string(ThirtyMiB, '7'), "", PasteOutcome::Changed);
}
BENCHMARK(HugeSingleCellPasted)->Unit(benchmark::kMillisecond);

void HugeCellsTwentyByTwentyPasted(benchmark::State& state)
{
    const std::string cell(ThirtyMiB / 400, '7');
    std::string line = cell;
    for (int col = 1; col < 20; ++col)
        line += "\t" + cell;
    pasteBlock(state, RepeatedTo(line + "\n", 20 * (line.size() + 1)), "", PasteOutcome::Changed);
}
BENCHMARK(HugeCellsTwentyByTwentyPasted)->Unit(benchmark::kMillisecond);

void HugeCellsTwentyByTwentyHtmlPasted(benchmark::State& state)
{
    std::string rowOfTwenty = "<tr>";
    for (int col = 0; col < 20; ++col)
        rowOfTwenty += "<td>" + std::string(ThirtyMiB / 400, '7') + "</td>";
    rowOfTwenty += "</tr>";
    pasteBlock(state, "1", "<table>" + RepeatedTo(rowOfTwenty, 20 * rowOfTwenty.size()) + "</table>",
               PasteOutcome::Changed);
}
BENCHMARK(HugeCellsTwentyByTwentyHtmlPasted)->Unit(benchmark::kMillisecond);

} // namespace
