// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CClock.h"
#include "game/CellCodes.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ViewHarness.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// A shown view of the main window's size over a half-full board with its
// three previews, as in the middle of a game.
struct ShownGame : ViewHarness
{
    ShownGame() : ViewHarness(&realClock)
    {
        options.ShowNextStep = 1;
        for (int row = 1; row <= kBoardSize; ++row)
            for (int col = 1; col <= kBoardSize; ++col)
                document.Board[GridIndex(row, col)] = (row * col) % 2 ? (row + col) % kColorCount : CELL_EMPTY;
        for (int slot = 0; slot < 3; ++slot) {
            document.Next[slot] = {2, 2 + 2 * slot, slot};
            document.Board[GridIndex(2, 2 + 2 * slot)] = CELL_PREVIEW;
        }
        view.show();
        QCoreApplication::processEvents();
    }

    // The screen's device pixels per point, shown beside every figure.
    std::string Scale() const { return QString::number(view.devicePixelRatioF()).toStdString() + "x"; }

    // The play clock ticks with the time of day.
    static inline const CClock realClock{};
};

void FullRepaint(benchmark::State& state)
{
    ShownGame game;
    state.SetLabel(game.Scale());
    for (auto _ : state)
        game.view.RepaintAll();
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMicrosecond);

void DrawOneCell(benchmark::State& state)
{
    ShownGame game;
    state.SetLabel(game.Scale());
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
    state.SetLabel(game.Scale());
    game.rules.OnInitialUpdate();
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
BENCHMARK(WaitingGame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// Without a scale of its own the benchmark runs at one device pixel per
// point, then once more at two, as on a sharp screen.
int main(int argc, char** argv)
{
    const bool scaleGiven = !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR");
    if (!scaleGiven)
        qputenv("QT_SCALE_FACTOR", "1");
    PrepareIsolatedTestEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (scaleGiven)
        return 0;
    QProcess sharp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    sharp.setProcessEnvironment(environment);
    sharp.setProcessChannelMode(QProcess::ForwardedChannels);
    sharp.start(QCoreApplication::applicationFilePath(), arguments);
    sharp.waitForFinished(-1);
    return sharp.exitCode();
}
