#include "framework/CClock.h"
#include "game/CellCodes.h"
#include "game/CGameRules.h"
#include "game/CZuvaltrinDoc.h"
#include "settings/CGameOptions.h"
#include "tests/support/BoardRecorder.h"
#include "tests/support/TestEnvironment.h"
#include "view/CZuvaltrinView.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// A shown view of the main window's size over a half-full board with its
// three previews, as in the middle of a game.
struct ShownGame
{
    ShownGame()
    {
        options.ShowNextStep = 1;
        for (int row = 1; row <= kBoardSize; ++row)
            for (int col = 1; col <= kBoardSize; ++col)
                document.Board[GridIndex(row, col)] = (row * col) % 2 ? (row + col) % kColorCount : CELL_EMPTY;
        for (int slot = 0; slot < 3; ++slot) {
            document.Next[slot] = {2, 2 + 2 * slot, slot};
            document.Board[GridIndex(2, 2 + 2 * slot)] = CELL_PREVIEW;
        }
        view.SetRules(&rules);
        view.resize(684, 570);
        view.show();
        QCoreApplication::processEvents();
    }

    CClock clock;
    CGameOptions options;
    CZuvaltrinDoc document{clock};
    CZuvaltrinView view{document, options};
    BoardRecorder events;
    CGameRules rules{document, options, view, events};
};

void FullRepaint(benchmark::State& state)
{
    ShownGame game;
    for (auto _ : state)
        game.view.RepaintAll();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

void DrawOneCell(benchmark::State& state)
{
    ShownGame game;
    int frame = 0;
    for (auto _ : state)
        game.view.DrawCell({4, 4}, 2, frame++ % 6);
}
BENCHMARK(DrawOneCell)->Unit(benchmark::kMicrosecond);

// Three seconds of a game waiting for the player: the clock ticks and
// repaints its display. The CPU column is the processor time spent.
void WaitingGame(benchmark::State& state)
{
    ShownGame game;
    game.rules.OnInitialUpdate();
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
BENCHMARK(WaitingGame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    PrepareIsolatedTestEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
