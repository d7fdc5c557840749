#include "model/autoplay.h"

#include "model/invariants.h"
#include "model/random.h"

AutoplayResult autoplay(GameModel& model, const GameSetup& setup, uint32_t player_seed,
                        int64_t game_ms) {
    AutoplayResult result;
    Random player;
    player.seed(player_seed);
    model.start_game(setup);
    model.take_report();
    int32_t score_before = 0;
    while (model.now() < game_ms) {
        const Phase phase = model.state().phase;
        if (phase == Phase::Stopped ||
            (phase == Phase::GameOver && model.time_to_next_event() < 0) ||
            (phase == Phase::Won && model.time_to_next_event() < 0)) {
            break;
        }
        // About one new direction every quarter second of play.
        const int roll = player.draw_below(1000);
        if (roll < 40) {
            model.request_direction(static_cast<uint8_t>(player.draw_below(4)));
        } else if (roll == 40) {
            model.use_bomb();
        } else if (roll == 41 && phase == Phase::Playing) {
            model.player_pause();
            model.player_pause();
        }
        model.advance(model.tick_ms());
        model.take_report();
        ++result.ticks;
        const QString broken = broken_invariant(model.state(), score_before);
        if (!broken.isEmpty()) {
            result.broken = broken;
            break;
        }
        score_before = model.state().score;
    }
    result.game_ms = model.now();
    result.score = model.state().score;
    result.level = model.state().level;
    result.phase = model.state().phase;
    return result;
}
