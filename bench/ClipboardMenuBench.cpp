// How long the grid's menu and the cell editor's menu take to open, and how long a paste key holds the cell
// editor. All ask the clipboard; run on a display (QT_QPA_PLATFORM=xcb) whose clipboard owner never answers
// to see that none waits for it.
#include "calculator/Main.h"
#include "platform/grid/GridInplaceEditor.h"
#include "platform/grid/StringGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Opens the menu with `open`, waits until it shows, and closes it; the time until it shows is the figure.
template <class Open>
void measureMenu(benchmark::State& state, Open open)
{
    for (auto _ : state) {
        open();
        while (!QApplication::activePopupWidget())
            QCoreApplication::processEvents();
        state.PauseTiming();
        QApplication::activePopupWidget()->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The cell editor open on A's current cell, with the focus.
GridInplaceEditor* openEditorInA(TFM_Main& window)
{
    auto* grid = window.findChild<StringGrid*>(QStringLiteral("grdMatrixA"));
    grid->setFocus(Qt::OtherFocusReason);
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &f2);
    return grid->inplaceEditor();
}

void BM_GridMenuOpens(benchmark::State& state)
{
    TFM_Main window;
    window.show();
    auto* grid = window.findChild<StringGrid*>(QStringLiteral("grdMatrixA"));
    grid->setFocus(Qt::OtherFocusReason);
    measureMenu(state, [grid] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &key);
    });
}
BENCHMARK(BM_GridMenuOpens)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CellEditorMenuOpens(benchmark::State& state)
{
    TFM_Main window;
    window.show();
    GridInplaceEditor* editor = openEditorInA(window);
    measureMenu(state, [editor] {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), editor->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(editor, &event);
    });
}
BENCHMARK(BM_CellEditorMenuOpens)->Unit(benchmark::kMillisecond)->Iterations(20);

// Twenty presses in a row, as an impatient user makes them: the time until the editor is free for the
// next key after the last of them.
void BM_CellEditorPasteKeys(benchmark::State& state)
{
    TFM_Main window;
    window.show();
    GridInplaceEditor* editor = openEditorInA(window);
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::sendEvent(editor, &paste);
            QCoreApplication::processEvents();
        }
    }
}
BENCHMARK(BM_CellEditorPasteKeys)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
