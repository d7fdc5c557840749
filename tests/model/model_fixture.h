#pragma once
// Small hand-made mazes and games for the model tests: no window, no
// application object.
#include <QByteArray>
#include <QFile>

#include "model/game_model.h"

namespace fixture {

constexpr int T = CELL_SIZE;
constexpr int WALL = cell::FIRST_WALL;

// Every cell of the grid set to `code`.
inline Grid filled(int code) {
    Grid grid{};
    for (auto& row : grid) {
        row.fill(static_cast<int16_t>(code));
    }
    return grid;
}

// Cells from (row1, column1) to (row2, column2), bounds included, set to `code`.
inline void dig(Grid& grid, int row1, int column1, int row2, int column2,
                int code = cell::CORRIDOR) {
    for (int r = row1; r <= row2; ++r) {
        for (int c = column1; c <= column2; ++c) {
            grid[r][c] = static_cast<int16_t>(code);
        }
    }
}

// A level text of one level holding `grid`.
inline QByteArray level_text(const Grid& grid) {
    QByteArray text = "one level\r\n";
    for (const auto& row : grid) {
        for (const int16_t code : row) {
            text += QByteArray::number(code).rightJustified(2, '0');
        }
        text += "\r\n";
    }
    return text;
}

// The built-in level set, from the source tree.
inline QByteArray builtin_levels() {
    QFile file(QStringLiteral(GLOUTO_SOURCE_DIR "resources/levels/builtin_levels.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A game started on a one-level text of `grid` and played until its banner
// ends (4.5 s): the tick due at that moment has run too, so the glouto has
// eaten its start cell and made its first step.
inline void play_on(GameModel& model, const Grid& grid, int difficulty = 1, uint32_t seed = 1) {
    GameSetup setup;
    setup.level_text = level_text(grid);
    setup.difficulty = difficulty;
    setup.seed = seed;
    model.start_game(setup);
    model.advance(model.timers().banner.interval());
    model.take_report();
}

// Whether the report holds an event of `kind`.
inline bool has(const Report& report, EventKind kind) {
    for (const GameEvent& event : report) {
        if (event.kind == kind) {
            return true;
        }
    }
    return false;
}

// A game in play on `grid` without a start: no banner, no timer running, no
// ghost, the glouto at (0, 0) standing still, the random generator not
// drawn from yet. Tests then place the figures they need and call the
// rules (tick, glouto_step, ghosts_step) or advance().
inline void playing_on(GameModel& model, const Grid& grid) {
    GameState& s = model.setup_state();
    s.phase = Phase::Playing;
    s.waiting_start = false;
    s.grid = grid;
    s.pellets_left = count_pellets(grid);
    s.ghost_count = 0;
    s.lives = 3;
}

// One ghost in play, standing on cell (row, column) and moving in
// `direction`, as a level start places it.
inline Ghost& one_ghost(GameModel& model, int row, int column, uint8_t direction) {
    GameState& s = model.setup_state();
    s.ghost_count = 1;
    Ghost& ghost = s.ghosts[0];
    ghost = Ghost{};
    ghost.x = static_cast<int16_t>(column * T);
    ghost.y = static_cast<int16_t>(row * T);
    ghost.direction = direction;
    return ghost;
}

// The glouto at pixel (x, y), alive and without any power.
inline void place_glouto(GameModel& model, int x, int y) {
    Glouto& g = model.setup_state().glouto;
    g.x = static_cast<int16_t>(x);
    g.y = static_cast<int16_t>(y);
    g.mask = POWER_OFF;
    g.invisible = POWER_OFF;
    g.dead = false;
}

// A direction's name, for failure messages.
inline const char* direction_name(int direction) {
    static const char* const names[] = {"up", "down", "right", "left", "none"};
    return direction >= 0 && direction <= 4 ? names[direction] : "?";
}

}  // namespace fixture

// ---- Timed rules and report readers ------------------------------------
#include <QPoint>
#include <QStringList>

namespace fixture {

// Game time until `timer` fires next.
inline int64_t until(const GameModel& model, const GameTimer& timer) {
    return timer.deadline() - model.now();
}

// Ticks pushed out of reach: the tick already due runs, then only the timed
// rules do; nothing moves or eats by itself.
inline void hold_ticks(GameModel& model) {
    const int pending = model.tick_ms();
    model.set_tick_ms(1'000'000'000);
    model.advance(pending);
}

// How many events of `kind` the report holds.
inline int count(const Report& report, EventKind kind) {
    int n = 0;
    for (const GameEvent& event : report) {
        n += event.kind == kind ? 1 : 0;
    }
    return n;
}

// The position of the first event of `kind` in the report, or -1.
inline int first(const Report& report, EventKind kind) {
    for (int i = 0; i < int(report.size()); ++i) {
        if (report[i].kind == kind) {
            return i;
        }
    }
    return -1;
}

// The cells the report says changed, as (column, row), in order.
inline QList<QPoint> changed_cells(const Report& report) {
    QList<QPoint> cells;
    for (const GameEvent& event : report) {
        if (event.kind == EventKind::CellChanged) {
            cells << QPoint(event.column, event.row);
        }
    }
    return cells;
}

// The report's sound events in order: "stop", "play <sound>" (starts unless
// it plays) or "replay <sound>" (starts again from its beginning).
inline QStringList sounds(const Report& report) {
    static const char* const NAMES[] = {"Pellet",     "PowerPellet", "ItemEaten",
                                        "Explosion",  "GameLost",    "LevelStart",
                                        "GhostEaten", "ItemPlaced",  "GloutoCaught"};
    QStringList list;
    for (const GameEvent& event : report) {
        const QString name = QString::fromLatin1(NAMES[int(event.sound)]);
        if (event.kind == EventKind::StopSounds) {
            list << QStringLiteral("stop");
        } else if (event.kind == EventKind::PlaySound) {
            list << QStringLiteral("play ") + name;
        } else if (event.kind == EventKind::ReplaySound) {
            list << QStringLiteral("replay ") + name;
        }
    }
    return list;
}

}  // namespace fixture
