// Cost of one tick's drawing with the glouto and five ghosts moving, against
// redrawing the whole 702 x 442 frame from the maze image.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <vector>

#include "ui/main_window.h"
#include "platform/toolkit.h"

namespace {

TForm1* fenetre = nullptr;

void preparer(TForm1& f) {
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
    f.dessiner_grille(f.img_cache_level);
    f.dessiner_grille(f.img_mem);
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

void avancer(TForm1& f, int64_t tic) {
    GameState& s = f.model_for_tests().setup_state();
    const int pas = (tic % 600) < 300 ? 1 : -1;
    s.glouto.x = int16_t(s.glouto.x + pas);
    for (int i = 0; i < 5; ++i) {
        s.ghosts[i].x = int16_t(s.ghosts[i].x + (i % 2 ? -pas : pas));
    }
}

void BM_tic_dessin(benchmark::State& state) {
    TForm1& f = *fenetre;
    preparer(f);
    int64_t tic = 0;
    for (auto _ : state) {
        avancer(f, tic++);
        f.dessiner_image();
        benchmark::DoNotOptimize(f.img_mem.constBits());
    }
}
BENCHMARK(BM_tic_dessin)->Repetitions(5)->ReportAggregatesOnly(true);

// The same tick with the caches emptied first, as in the game, where the
// process sleeps between two ticks and other work evicts its data.
void BM_tic_dessin_froid(benchmark::State& state) {
    TForm1& f = *fenetre;
    preparer(f);
    std::vector<char> balai(64 << 20, 1);
    int64_t tic = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Read, not written: no dirty lines left to write back in the timed part.
        unsigned somme = 0;
        for (size_t i = 0; i < balai.size(); i += 64) {
            somme += static_cast<unsigned char>(balai[i]);
        }
        benchmark::DoNotOptimize(somme);
        state.ResumeTiming();
        avancer(f, tic++);
        f.dessiner_image();
        benchmark::DoNotOptimize(f.img_mem.constBits());
    }
}
BENCHMARK(BM_tic_dessin_froid)->Iterations(400)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_image_entiere(benchmark::State& state) {
    TForm1& f = *fenetre;
    preparer(f);
    for (auto _ : state) {
        QPainter p(&f.img_mem);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), f.img_cache_level);
        p.end();
        benchmark::DoNotOptimize(f.img_mem.constBits());
    }
}
BENCHMARK(BM_image_entiere)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    toolkit::intercepter_messages([](const toolkit::Message&) {});
    QTemporaryDir dossier;
    TForm1 f(nullptr, dossier.path());
    fenetre = &f;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
