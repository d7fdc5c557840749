// Commands, the scheduler of ticks and timed rules, and recorded inputs.
#include "model/game_model.h"

#include <algorithm>

#include "model/replay.h"

GameModel::GameModel() = default;

// The table is rebuilt from timers_ on each call; its order decides which timer fires first when
// deadlines are equal.
std::array<std::pair<GameTimer*, void (GameModel::*)()>, 17> GameModel::timer_table() {
    Timers& t = timers_;
    return {{{&t.banner, &GameModel::on_banner},
             {&t.death_frames, &GameModel::on_death_frame},
             {&t.death, &GameModel::on_death},
             {&t.game_over, &GameModel::on_game_over},
             {&t.game_won, &GameModel::on_game_won},
             {&t.power_pellet_blink, &GameModel::on_power_pellet_blink},
             {&t.edible, &GameModel::on_edible},
             {&t.edible_warning, &GameModel::on_edible_warning},
             {&t.edible_blink, &GameModel::on_edible_blink},
             {&t.items, &GameModel::on_items},
             {&t.item_frames, &GameModel::on_item_frame},
             {&t.mask, &GameModel::on_mask},
             {&t.mask_blink, &GameModel::on_mask_blink},
             {&t.invisible, &GameModel::on_invisible},
             {&t.invisible_blink, &GameModel::on_invisible_blink},
             {&t.explosion, &GameModel::on_explosion},
             {&t.popups, &GameModel::on_popups}}};
}

void GameModel::stop_timers() {
    for (auto& [timer, handler] : timer_table()) {
        // Going through set_enabled means a timer enabled again later restarts with its full
        // interval.
        timer->set_enabled(false, now_);
    }
}

void GameModel::post_cell(int row, int column) {
    GameEvent event{EventKind::CellChanged};
    event.row = row;
    event.column = column;
    report_.push_back(event);
}

void GameModel::post_sound(EventKind kind, Sound sound) {
    GameEvent event{kind};
    event.sound = sound;
    report_.push_back(event);
}

void GameModel::record(Input::Kind kind, int value) {
    if (state_.phase != Phase::Stopped) {
        // Nothing is recorded once the game is stopped; the checksum of the state before the
        // command lets a replay check that it reached the same state.
        inputs_.push_back(Input{now_, kind, value, state_checksum(state_)});
    }
}

Report GameModel::take_report() {
    Report taken;
    // Swapping leaves report_ empty for the next events.
    taken.swap(report_);
    return taken;
}

void GameModel::start_loop() {
    // The first tick falls one period after the current time.
    next_tick_ = now_ + tick_ms_;
}

void GameModel::request_direction(uint8_t direction) {
    record(Input::Direction, direction);
    state_.glouto.requested = direction;
}

void GameModel::player_pause() {
    // The command is recorded even when the banner makes it ignored; apply repeats the same test,
    // so a replay matches.
    record(Input::PlayerPause, 0);
    if (!state_.waiting_start) {
        toggle_pause_unrecorded();
    }
}

void GameModel::toggle_pause() {
    record(Input::TogglePause, 0);
    toggle_pause_unrecorded();
}

void GameModel::set_tick_ms(int ms) {
    // Periods of zero or less, and the current period, are ignored and not recorded.
    if (ms > 0 && ms != tick_ms_) {
        record(Input::TickPeriod, ms);
        tick_ms_ = ms;
    }
}

// Replays a command as the matching public command would, minus the recording; the bomb keeps its
// own checks inside use_bomb_unrecorded.
void GameModel::apply(const Input& input) {
    switch (input.kind) {
        case Input::Direction:
            state_.glouto.requested = static_cast<uint8_t>(input.value);
            break;
        case Input::PlayerPause:
            if (!state_.waiting_start) {
                toggle_pause_unrecorded();
            }
            break;
        case Input::TogglePause:
            toggle_pause_unrecorded();
            break;
        case Input::Bomb:
            use_bomb_unrecorded();
            break;
        case Input::TickPeriod:
            if (input.value > 0) {
                tick_ms_ = input.value;
            }
            break;
    }
}

void GameModel::use_bomb() {
    record(Input::Bomb, 0);
    use_bomb_unrecorded();
}

int64_t GameModel::time_to_next_event() const {
    if (state_.phase == Phase::Paused) {
        return -1;
    }
    int64_t next = state_.phase == Phase::Playing ? next_tick_ : -1;
    // timer_table is not const, but the loop only reads the timers.
    auto& self = const_cast<GameModel&>(*this);
    for (auto& [timer, handler] : self.timer_table()) {
        if (timer->armed() && (next < 0 || timer->deadline() < next)) {
            next = timer->deadline();
        }
    }
    // An overdue deadline gives 0, not a negative time.
    return next < 0 ? -1 : std::max<int64_t>(0, next - now_);
}

void GameModel::advance(int64_t ms) {
    if (state_.phase == Phase::Paused || ms < 0) {
        return;
    }
    const int64_t target = now_ + ms;
    // Each pass runs the earliest thing due: a timer when it falls at or before the next tick,
    // else the tick. With tick 10, an explosion due at 40 and advance(50) from 0: ticks at 10, 20
    // and 30, the explosion at 40, then ticks at 40 and 50.
    for (;;) {
        if (state_.phase == Phase::Paused) {
            // A handler cannot pause, but stay safe: paused time stands still.
            return;
        }
        GameTimer* due = nullptr;
        void (GameModel::*handler)() = nullptr;
        for (auto& [timer, on_timeout] : timer_table()) {
            // Strict < keeps the earlier table entry when two deadlines are equal.
            if (timer->due_by(target) && (due == nullptr || timer->deadline() < due->deadline())) {
                due = timer;
                handler = on_timeout;
            }
        }
        const bool ticking = state_.phase == Phase::Playing && next_tick_ <= target;
        if (due != nullptr && (!ticking || due->deadline() <= next_tick_)) {
            // max keeps the clock from going back when a deadline was already passed.
            now_ = std::max(now_, due->deadline());
            due->fired();
            (this->*handler)();
        } else if (ticking) {
            now_ = std::max(now_, next_tick_);
            // The next tick is set before tick() runs, so rules run inside it see the following
            // deadline.
            next_tick_ += tick_ms_;
            tick();
        } else {
            break;
        }
    }
    // The clock reaches the target even when nothing was due.
    now_ = target;
}

void GameModel::tick() {
    GameState& s = state_;
    if (!s.waiting_start) {
        if (on_cell(s.glouto.x, s.glouto.y)) {
            eat_cell();
        }
        // Checked again because eat_cell may change the banner state or the phase.
        if (!s.waiting_start && s.phase == Phase::Playing) {
            glouto_step();
        }
    }
    // Ghosts step even when the glouto stood still this tick, but not under the banner.
    if (!s.waiting_start && s.phase == Phase::Playing) {
        ghosts_step();
    }
}
