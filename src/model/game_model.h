#pragma once
// The game model: the maze, the glouto, the ghosts, the bonus item, bombs,
// pop-ups, score, lives and level, and every rule of a game, without any
// window. It owns its random generator and its game clock.
//
// The model is driven by commands (a direction, the pause, a bomb, a new
// game) and by advance(ms), the game time that passed; it answers with
// events (report.h) for the window to draw and play. Game time advances
// only through advance(): the window stops calling it while the game is
// held (paused, in a dialog, behind an open menu), so nothing moves and
// every timed rule keeps its remaining time. The window advances by one
// tick period per tick of its own timer: a slow machine slows movement and
// timed rules together.
//
// While a game runs (phase Playing) a tick falls every tick_ms of game time:
// the glouto eats and moves one pixel, then each ghost steps. The timed
// rules (banner, edible period and its blink, powers, item schedule,
// explosion and pop-up frames, death and end sequences) are GameTimers on
// the same clock; a timer due at the same moment as a tick fires first.
//
// The rules live in one source file per concern:
//   game_model.cpp   commands, the scheduler, recorded inputs
//   level_flow.cpp   game and level start, figure placement, banner, level
//                    end, death, game lost and won, pause
//   glouto_rules.cpp the glouto's step, the wall test, eating
//   ghost_rules.cpp  the ghosts' step, decisions, contact with the glouto
//   power_rules.cpp  power pellets, edible ghosts, eaten ghosts going home
//   item_rules.cpp   bonus items and the mask and invisibility powers
//   bomb_rules.cpp   bombs, explosions, score pop-ups
#include <QByteArray>
#include <array>
#include <cstdint>
#include <vector>

#include "model/figures.h"
#include "model/game_timer.h"
#include "model/maze.h"
#include "model/random.h"
#include "model/report.h"

// What a game is played with: the level set, the difficulty, the tick
// period and the seed of the random generator.
struct GameSetup {
    QByteArray level_text;  // a whole level set
    int header_lines = 0;   // header lines after line 0 (personal level files)
    int first_level = 1;    // the level the game starts on (tools and tests)
    int difficulty = 1;     // 0 easy (4 ghosts, range 2), 1 normal (4, 4), 2 hard (5, 5)
    int tick_ms = 10;
    uint32_t seed = 0;
};

enum class Phase : uint8_t {
    Stopped,  // no game, or a game abandoned
    Playing,  // ticks run (also under the level banner)
    Paused,
    Dying,     // the glouto was caught; its death plays
    GameOver,  // the closing circle, then the lost panel
    Won,
};

// A player's command, as recorded for a replay: at game time `time`.
struct Input {
    enum Kind : uint8_t { Direction, PlayerPause, TogglePause, Bomb, TickPeriod };
    int64_t time = 0;
    Kind kind = Direction;
    int value = 0;          // the direction, or the tick period
    uint64_t checksum = 0;  // of the state just before the command
};

// Everything the rules change. The game model owns it; the window reads it.
struct GameState {
    static constexpr int MAX_GHOSTS = 5;
    static constexpr int MAX_POPUPS = 5;
    static constexpr int MAX_LIVES = 7;

    Phase phase = Phase::Stopped;
    bool waiting_start = false;  // the level banner shows
    Grid grid{};
    int pellets_left = 0;
    uint16_t level = 0, level_count = 0;
    int32_t score = 0;
    uint16_t lives = 0;
    uint16_t bombs = 0;

    Glouto glouto;
    std::array<Ghost, MAX_GHOSTS> ghosts{};
    int ghost_count = 0;    // ghosts in play on this level
    int ghosts_wanted = 0;  // by the difficulty
    int ghost_range = 4;    // cells within which a ghost notices the glouto

    int death_frame = 0;      // of the dying glouto's picture strip
    int explosion_frame = 0;  // of the exploding ghosts' strip, 0 to 8
    BonusItem item;
    uint8_t power_pellet_frame = 1;  // 0 dim flash, 1 the pellet as the maze shows it
    std::vector<std::pair<int, int>> power_pellet_cells;  // (row, column) at level start
    std::array<Popup, MAX_POPUPS> popups{};
    int popup_count = 0;
    bool no_points = false;  // the next eaten ghost scores nothing (a bomb's)
};

class GameModel {
public:
    GameModel();

    // ---- Commands ---------------------------------------------------------
    // A new game on level 1 of the set; the events report a damaged level.
    void start_game(const GameSetup& setup);
    // The game is left: every timer stops, nothing moves any more.
    void stop();
    // The glouto takes the direction as soon as it can.
    void request_direction(uint8_t direction);
    // The player's pause key: ignored under the level banner.
    void player_pause();
    // Pauses a running game, or resumes a paused one.
    void toggle_pause();
    // Blows up every living ghost when a bomb is left.
    void use_bomb();
    // The game speed: ticks from now on fall every `ms` of game time.
    void set_tick_ms(int ms);
    // Game time passes: every tick and timer due by then runs, in order.
    // Nothing happens while paused.
    void advance(int64_t ms);

    // The events since the last call.
    Report take_report();

    const GameState& state() const { return state_; }
    // For tests and tools that set up a position; the window never calls it.
    GameState& setup_state() { return state_; }
    const GameSetup& setup() const { return setup_; }
    int64_t now() const { return now_; }
    int tick_ms() const { return tick_ms_; }
    // Game time until the next tick or timed rule, or -1 when none is due.
    int64_t time_to_next_event() const;
    // The commands given since the game started, for a replay.
    const std::vector<Input>& inputs() const { return inputs_; }
    // Applies a recorded command (without recording it again).
    void apply(const Input& input);

    // ---- Rules, public for the tests ------------------------------------
    void tick();
    // glouto_rules.cpp
    bool passage_open(int y, int x, int highest_code, bool vertical) const;
    void glouto_step();
    void eat_cell();
    // ghost_rules.cpp
    void ghosts_step();
    void decide(Ghost& ghost);
    void wander(Ghost& ghost);
    void choose_direction(Ghost& ghost, bool no_turning_back);
    void ghost_contact(Ghost& ghost);
    // power_rules.cpp
    void power_pellet_eaten();
    void ghost_eaten(Ghost& ghost);
    // Aims the ghost at the nearest ghost-house cell, searching rings of
    // growing size (max_rings 0: no limit); false leaves its target alone.
    bool find_home(Ghost& ghost, int max_rings);
    // item_rules.cpp
    static int item_kind(int draw);  // the kind of a draw from 0 to 18
    void take_item(int kind);
    void remove_item();
    // level_flow.cpp
    void place_figures();
    void check_level_end();

    // The timed rules; the tests may look at them.
    struct Timers {
        GameTimer banner{4500};
        GameTimer death_frames{140};
        GameTimer death{2700};
        GameTimer game_over{3000};
        GameTimer game_won{4000};
        GameTimer power_pellet_blink{1500};
        GameTimer edible{6000};
        GameTimer edible_warning{3000};
        GameTimer edible_blink{150};
        GameTimer items{10000};
        GameTimer item_frames{150};
        GameTimer mask{9000};
        GameTimer mask_blink{150};
        GameTimer invisible{9000};
        GameTimer invisible_blink{150};
        GameTimer explosion{40};
        GameTimer popups{50};
    };
    const Timers& timers() const { return timers_; }

private:
    // The timers with their handlers, in the order they fire when due at
    // the same moment.
    std::array<std::pair<GameTimer*, void (GameModel::*)()>, 17> timer_table();
    void enable(GameTimer& timer, bool on = true) { timer.set_enabled(on, now_); }
    void stop_timers();
    void post(EventKind kind) { report_.push_back(GameEvent{kind}); }
    void post_cell(int row, int column);
    void post_sound(EventKind kind, Sound sound);
    void record(Input::Kind kind, int value);
    void start_loop();
    void toggle_pause_unrecorded();
    void use_bomb_unrecorded();

    // level_flow.cpp
    void start_level();
    void show_level();
    void add_ghost(int column, int row, int& count);
    void on_banner();
    void begin_death();
    void on_death_frame();
    void on_death();
    void game_lost();
    void on_game_over();
    void game_won();
    void on_game_won();
    // power_rules.cpp
    void on_edible();
    void on_edible_warning();
    void on_edible_blink();
    void on_power_pellet_blink();
    // item_rules.cpp
    void schedule_next_item();
    void on_items();
    void on_item_frame();
    void show_item_frame(int frame);
    void on_mask();
    void on_mask_blink();
    void on_invisible();
    void on_invisible_blink();
    void end_power_period(GameTimer& main, GameTimer& blink, uint8_t& period, int& saved_interval,
                          uint8_t& power);
    void start_power(GameTimer& main, GameTimer& blink, uint8_t& period, uint8_t& power);
    // bomb_rules.cpp
    void on_explosion();
    void add_popup(int x, int y);
    void on_popups();

    GameSetup setup_;
    GameState state_;
    Timers timers_;
    Random random_;
    Report report_;
    std::vector<Input> inputs_;
    int64_t now_ = 0;
    int64_t next_tick_ = 0;
    int tick_ms_ = 10;
    int ghost_step_ = 1;
    // Power periods: 1 steady, 2 the warning; the main timer's interval is
    // kept while the warning runs.
    uint8_t mask_period_ = 0, invisible_period_ = 0;
    int mask_interval_ = 0, invisible_interval_ = 0;
    int power_pellet_interval_ = 0;  // kept while the dim flash shows
    uint8_t power_pellet_next_ = 0;  // the frame the blink shows next
};
