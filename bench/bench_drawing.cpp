// Cost of one tick's drawing with the glouto and five ghosts moving, against
// redrawing the whole 702 x 442 frame from the maze image.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <vector>

#include "platform/toolkit.h"
#include "ui/main_window.h"

namespace {

MainWindow* main_window = nullptr;

void prepare(MainWindow& f) {
    GameState& s = f.model_for_tests().setup_state();
    for (int l = 0; l < MAZE_ROWS; ++l) {
        for (int c = 0; c < MAZE_COLUMNS; ++c) {
            s.grid[l][c] = (l == 0 || c == 0 || l == 16 || c == 26) ? 4 : 0;
        }
    }
    s.power_pellet_cells = {{1, 1}, {1, 25}, {15, 1}, {15, 25}};
    for (const auto& [l, c] : s.power_pellet_cells) {
        s.grid[l][c] = cell::POWER_PELLET;
    }
    f.draw_grid(f.maze_image);
    f.draw_grid(f.frame_image);
    s.glouto.x = 26;
    s.glouto.y = 26;
    s.glouto.direction = RIGHT;
    s.ghost_count = 5;
    for (int i = 0; i < 5; ++i) {
        s.ghosts[i].x = int16_t(26 * (5 + 3 * i));
        s.ghosts[i].y = 26 * 8;
        s.ghosts[i].colour = uint8_t(i);
        s.ghosts[i].direction = i % 2 ? LEFT : RIGHT;
    }
}

void move_figures(MainWindow& f, int64_t tick) {
    GameState& s = f.model_for_tests().setup_state();
    const int step = (tick % 600) < 300 ? 1 : -1;
    s.glouto.x = int16_t(s.glouto.x + step);
    for (int i = 0; i < 5; ++i) {
        s.ghosts[i].x = int16_t(s.ghosts[i].x + (i % 2 ? -step : step));
    }
}

void BM_tick_drawing(benchmark::State& state) {
    MainWindow& f = *main_window;
    prepare(f);
    int64_t tick = 0;
    for (auto _ : state) {
        move_figures(f, tick++);
        f.draw_frame();
        benchmark::DoNotOptimize(f.frame_image.constBits());
    }
}
BENCHMARK(BM_tick_drawing)->Repetitions(5)->ReportAggregatesOnly(true);

// The same tick with the caches emptied first, as in the game, where the
// process sleeps between two ticks and other work evicts its data.
void BM_tick_drawing_cold(benchmark::State& state) {
    MainWindow& f = *main_window;
    prepare(f);
    std::vector<char> eviction_buffer(64 << 20, 1);
    int64_t tick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Read, not written: no dirty lines left to write back in the timed part.
        unsigned sum = 0;
        for (size_t i = 0; i < eviction_buffer.size(); i += 64) {
            sum += static_cast<unsigned char>(eviction_buffer[i]);
        }
        benchmark::DoNotOptimize(sum);
        state.ResumeTiming();
        move_figures(f, tick++);
        f.draw_frame();
        benchmark::DoNotOptimize(f.frame_image.constBits());
    }
}
BENCHMARK(BM_tick_drawing_cold)->Iterations(400)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_whole_frame(benchmark::State& state) {
    MainWindow& f = *main_window;
    prepare(f);
    for (auto _ : state) {
        QPainter p(&f.frame_image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), f.maze_image);
        p.end();
        benchmark::DoNotOptimize(f.frame_image.constBits());
    }
}
BENCHMARK(BM_whole_frame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    toolkit::intercept_messages([](const toolkit::Message&) {});
    QTemporaryDir folder;
    MainWindow f(nullptr, folder.path());
    main_window = &f;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
