// Bombs, explosions and score pop-ups.
//
// A bomb blows up every living ghost at once: the ghosts freeze (the ghost
// step skips them) and show the nine explosion frames, one every 40 ms; then
// each becomes eyes going home, with no points and no pop-up.
//
// A pop-up is the small "100" over an eaten ghost. Every 50 ms each live
// pop-up grows one step older (it is drawn one pixel higher); after eleven
// steps it is gone.
#include <algorithm>

#include "model/game_model.h"

namespace {

constexpr int LAST_EXPLOSION_FRAME = 8;
constexpr int POPUP_LAST_AGE = 10;

}  // namespace

void GameModel::use_bomb_unrecorded() {
    GameState& s = state_;
    if (s.bombs == 0 || s.waiting_start || s.phase != Phase::Playing) {
        return;
    }
    s.bombs -= 1;
    s.explosion_frame = 0;
    post(EventKind::BombsChanged);
    post_sound(EventKind::ReplaySound, Sound::Explosion);
    const int n = std::min(s.ghost_count, GameState::MAX_GHOSTS);
    for (int i = 0; i < n; ++i) {
        if (!s.ghosts[i].eyes) {
            s.ghosts[i].exploding = true;
        }
    }
    enable(timers_.explosion);
}

void GameModel::on_explosion() {
    GameState& s = state_;
    s.explosion_frame += 1;
    if (s.explosion_frame <= LAST_EXPLOSION_FRAME) {
        return;
    }
    const int n = std::min(s.ghost_count, GameState::MAX_GHOSTS);
    for (int i = 0; i < n; ++i) {
        if (s.ghosts[i].exploding) {
            s.no_points = true;
            ghost_eaten(s.ghosts[i]);
            s.ghosts[i].exploding = false;
        }
    }
    enable(timers_.explosion, false);
}

void GameModel::add_popup(int x, int y) {
    GameState& s = state_;
    // With five pop-ups alive a further one is not shown.
    if (s.popup_count >= GameState::MAX_POPUPS) {
        return;
    }
    s.popups[s.popup_count] = Popup{static_cast<int16_t>(x), static_cast<int16_t>(y), 0};
    ++s.popup_count;
}

void GameModel::on_popups() {
    GameState& s = state_;
    int i = 0;
    while (i < s.popup_count) {
        Popup& popup = s.popups[i];
        popup.age += 1;
        if (popup.age <= POPUP_LAST_AGE) {
            ++i;
            continue;
        }
        std::copy(s.popups.begin() + i + 1, s.popups.begin() + s.popup_count, s.popups.begin() + i);
        --s.popup_count;
    }
}
