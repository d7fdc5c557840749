// Bonus items and the glouto's two powers.
//
// Items come and go by the items timer: a wait of 10 to 23 s, then an item
// on a random pellet or empty cell for 9.3 s, then a wait again, whether the
// item ran out or was eaten. The item lies in the grid as code 80 + kind;
// the code it covers is kept and given back when it goes. While it lies
// there it shows frame 0 for 3.3 s, then frames 1, 2, 1, 2, 1, 2 for 50 ms
// each.
//
// The mask and invisibility powers last 9 s steady, then 4 s of warning
// during which the power flips between POWER_ON and POWER_BLINK every
// 150 ms, so that its special picture blinks.
#include <algorithm>

#include "model/game_model.h"

namespace {

constexpr int ITEM_MS = 9300;
constexpr int WAIT_MIN_MS = 10000;
constexpr int WAIT_RANDOM_MS = 13000;
constexpr int POWER_MS = 9000;
constexpr int POWER_WARNING_MS = 4000;
constexpr int FIRST_FRAME_MS = 3300;
constexpr int OTHER_FRAMES_MS = 50;
constexpr int ANIMATION_START_MS = 150;
constexpr int CUP_POINTS = 150;
constexpr int STAR_POINTS = 70;
constexpr int PELLET_POINTS = 2;
// Random cells drawn before the placement falls back to scanning the grid.
constexpr int MAX_CELL_DRAWS = 20000;

bool free_cell(int code) {
    return code == cell::PELLET || code == cell::CORRIDOR;
}

void flip_blink(uint8_t& power) {
    if (power == POWER_ON) {
        power = POWER_BLINK;
    } else if (power == POWER_BLINK) {
        power = POWER_ON;
    }
}

}  // namespace

int GameModel::item_kind(int draw) {
    // Draws 0 to 18: cup 4, heart 2, star 4, hammer 2, bomb 3, mask 2,
    // invisibility 2.
    static constexpr int KIND_END[ITEM_KINDS] = {4, 6, 10, 12, 15, 17, 19};
    for (int i = 0; i < ITEM_KINDS; ++i) {
        if (draw < KIND_END[i]) {
            return i;
        }
    }
    return ITEM_KINDS - 1;
}

void GameModel::schedule_next_item() {
    timers_.items.set_interval(WAIT_MIN_MS + random_.draw_below(WAIT_RANDOM_MS), now_);
}

void GameModel::show_item_frame(int frame) {
    BonusItem& item = state_.item;
    const int code = state_.grid[item.row][item.column];
    if (code < cell::FIRST_ITEM || code - cell::FIRST_ITEM >= ITEM_KINDS) {
        return;
    }
    item.frame = static_cast<uint8_t>(frame);
    post_cell(item.row, item.column);
}

void GameModel::on_items() {
    GameState& s = state_;
    if (s.item.present || s.phase != Phase::Playing) {
        remove_item();
        return;
    }
    // A maze without a pellet or empty cell has no room: try again later.
    bool room = false;
    for (const auto& row : s.grid) {
        for (const int16_t code : row) {
            room = room || free_cell(code);
        }
    }
    if (!room) {
        return;
    }

    s.item.present = true;
    post_sound(EventKind::ReplaySound, Sound::ItemPlaced);
    timers_.items.set_interval(ITEM_MS, now_);
    const int kind = item_kind(random_.draw_below(19));

    int row = 0, column = 0;
    bool found = false;
    for (int n = 0; n < MAX_CELL_DRAWS && !found; ++n) {
        row = random_.draw_below(MAZE_ROWS);
        column = random_.draw_below(MAZE_COLUMNS);
        found = free_cell(s.grid[row][column]);
    }
    // The draws never met a free cell: take the next one in reading order.
    for (int n = 0; n < MAZE_ROWS * MAZE_COLUMNS && !found; ++n) {
        if (++column == MAZE_COLUMNS) {
            column = 0;
            row = (row + 1) % MAZE_ROWS;
        }
        found = free_cell(s.grid[row][column]);
    }

    BonusItem& item = s.item;
    item.column = static_cast<int16_t>(column);
    item.row = static_cast<int16_t>(row);
    item.under = s.grid[row][column];
    item.step = 0;
    enable(timers_.item_frames, false);
    timers_.item_frames.set_interval(ANIMATION_START_MS, now_);
    enable(timers_.item_frames);
    s.grid[row][column] = static_cast<int16_t>(cell::FIRST_ITEM + kind);
    show_item_frame(0);
}

void GameModel::remove_item() {
    GameState& s = state_;
    if (!s.item.present) {
        return;
    }
    s.item.present = false;
    enable(timers_.item_frames, false);
    schedule_next_item();
    s.grid[s.item.row][s.item.column] = s.item.under;
    post_cell(s.item.row, s.item.column);
}

void GameModel::on_item_frame() {
    BonusItem& item = state_.item;
    const int step = item.step;
    timers_.item_frames.set_interval(step == 0 ? FIRST_FRAME_MS : OTHER_FRAMES_MS, now_);
    // Steps 3 and 5 show frame 1, steps 4 and 6 frame 2.
    show_item_frame(step < 3 ? step : 2 - step % 2);
    item.step = static_cast<uint8_t>(step >= 6 ? 0 : step + 1);
}

void GameModel::take_item(int kind) {
    GameState& s = state_;
    BonusItem& item = s.item;
    // Only the item lying under the glouto counts: an item code left
    // anywhere else would give its effect again at every pass.
    if (!item.present || s.glouto.x / CELL_SIZE != item.column ||
        s.glouto.y / CELL_SIZE != item.row ||
        s.grid[item.row][item.column] != cell::FIRST_ITEM + kind) {
        return;
    }
    switch (kind) {
        case CUP:
            s.score += CUP_POINTS;
            post(EventKind::ScoreChanged);
            break;
        case HEART:
            s.lives = static_cast<uint16_t>(std::min<int>(s.lives + 1, GameState::MAX_LIVES));
            post(EventKind::LivesChanged);
            break;
        case STAR:
            s.score += STAR_POINTS;
            post(EventKind::ScoreChanged);
            break;
        case HAMMER:
            power_pellet_eaten();
            break;
        case BOMB:
            s.explosion_frame = 0;
            s.bombs += 1;
            post(EventKind::BombsChanged);
            break;
        case MASK:
            start_power(timers_.mask, timers_.mask_blink, mask_period_, s.glouto.mask);
            break;
        case INVISIBILITY:
            start_power(timers_.invisible, timers_.invisible_blink, invisible_period_,
                        s.glouto.invisible);
            break;
        default:
            break;
    }
    if (item.under == cell::PELLET) {
        // The item lay on a pellet: it is eaten with the item.
        if (s.pellets_left > 0) {
            --s.pellets_left;
        }
        s.score += PELLET_POINTS;
        post(EventKind::ScoreChanged);
        check_level_end();
    }
    item.under = cell::CORRIDOR;
    remove_item();
}

void GameModel::start_power(GameTimer& main, GameTimer& blink, uint8_t& period, uint8_t& power) {
    power = POWER_ON;
    period = 1;
    enable(main, false);
    enable(blink, false);
    main.set_interval(POWER_MS, now_);
    enable(main);
}

void GameModel::end_power_period(GameTimer& main, GameTimer& blink, uint8_t& period,
                                 int& saved_interval, uint8_t& power) {
    if (period == 1) {
        period = 2;
        saved_interval = main.interval();
        main.set_interval(POWER_WARNING_MS, now_);
        enable(blink);
    } else {
        main.set_interval(saved_interval, now_);
        power = POWER_OFF;
        enable(main, false);
        enable(blink, false);
    }
}

void GameModel::on_mask() {
    end_power_period(timers_.mask, timers_.mask_blink, mask_period_, mask_interval_,
                     state_.glouto.mask);
}

void GameModel::on_mask_blink() {
    flip_blink(state_.glouto.mask);
}

void GameModel::on_invisible() {
    end_power_period(timers_.invisible, timers_.invisible_blink, invisible_period_,
                     invisible_interval_, state_.glouto.invisible);
}

void GameModel::on_invisible_blink() {
    flip_blink(state_.glouto.invisible);
}
