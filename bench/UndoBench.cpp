// Undo and Redo of a 20 x 20 paste through the window, Ctrl+Z and Ctrl+Y on Matrix A: the texts, the counts it
// grew and everything that follows them (the dimension editors, B and R, R out of date, the announcement).
#include "calculator/GridMenu.h"
#include "calculator/Main.h"
#include "platform/grid/StringGrid.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include <string>

namespace {

constexpr int Size = 20;

void key(QWidget* to, int code, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, code, modifiers);
    QCoreApplication::sendEvent(to, &press);
}

void BM_UndoAndRedoOfAPaste(benchmark::State& state)
{
    TFM_Main window;
    window.show();
    auto* a = window.findChild<StringGrid*>(QStringLiteral("grdMatrixA"));
    std::string block;
    for (int row = 0; row < Size; ++row) {
        for (int col = 0; col < Size; ++col)
            block += std::to_string(1234.5 * (row + 1) * (col + 1)) + (col + 1 < Size ? "\t" : "\n");
    }
    a->findChild<GridMenu*>()->paste({block, {}});
    if (window.matrixA().rows() != Size)
        state.SkipWithError("the paste did not land");
    a->setFocus(Qt::OtherFocusReason);
    for (auto _ : state) {
        key(a, Qt::Key_Z, Qt::ControlModifier);
        key(a, Qt::Key_Y, Qt::ControlModifier);
    }
    if (window.matrixA().rows() != Size || window.matrixB().rows() != Size)
        state.SkipWithError("the redo did not take the paste again");
    state.SetLabel("an undo and a redo");
}
BENCHMARK(BM_UndoAndRedoOfAPaste)->Unit(benchmark::kMicrosecond);

} // namespace
